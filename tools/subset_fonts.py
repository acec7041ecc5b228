#!/usr/bin/python3
"""Cuts the browser build's three fonts down to the characters the game can show.

    tools/subset_fonts.py OUTPUT_FOLDER

Writes sans.ttf, sans-bold.ttf and cjk.ttf into the folder: every character in the game's
sources and data, plus Latin and Cyrillic for names. Run from the repository's root. A folder
whose fonts were cut for the same characters is left as it is (chars.txt records them).
Needs Debian's python3-fonttools (hence Debian's own python3).
"""

import pathlib
import subprocess
import sys

SOURCES = ('src/**/*.cpp', 'src/**/*.h', 'assets/**/*.json')
RANGES = [(0x20, 0x7E), (0xA0, 0x17F), (0x400, 0x45F), (0x2010, 0x2027), (0x2030, 0x203A),
          (0x20AC, 0x20AC), (0x2116, 0x2116), (0x2190, 0x2193), (0x2212, 0x2212),
          (0xFFFD, 0xFFFD)]
FONTS = [('sans.ttf', '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf', []),
         ('sans-bold.ttf', '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf', []),
         ('cjk.ttf', '/usr/share/fonts/truetype/wqy/wqy-microhei.ttc', ['--font-number=0'])]


def characters():
    chars = set()
    for pattern in SOURCES:
        for path in pathlib.Path('.').glob(pattern):
            chars |= set(path.read_text(encoding='utf-8', errors='ignore'))
    for lo, hi in RANGES:
        chars |= {chr(c) for c in range(lo, hi + 1)}
    return ''.join(sorted(c for c in chars if c >= ' '))


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: tools/subset_fonts.py OUTPUT_FOLDER')
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    text = characters()
    stamp = out / 'chars.txt'
    if (stamp.exists() and stamp.read_text(encoding='utf-8') == text
            and all((out / name).exists() for name, _, _ in FONTS)):
        return
    wanted = out / 'chars.in'
    wanted.write_text(text, encoding='utf-8')
    try:
        for name, source, extra in FONTS:
            subprocess.run([sys.executable, '-m', 'fontTools.subset', source, *extra,
                            '--text-file=' + str(wanted), '--output-file=' + str(out / name),
                            '--layout-features=*', '--no-hinting', '--desubroutinize'],
                           check=True)
    finally:
        wanted.unlink()
    stamp.write_text(text, encoding='utf-8')


if __name__ == '__main__':
    main()
