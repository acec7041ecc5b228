#!/usr/bin/env bash
# Installs the game as a user would and plays a headless replay from there: once with
# `cmake --install` into a temporary prefix, once from the Debian package CPack builds (unpacked
# into a temporary root). Both runs must give the build tree's trace, with no source or build
# folder reachable through the environment. The package must be lintian-clean (no error or
# warning; pedantic and informational tags are listed), its AppStream metadata valid, and its
# executable hardened (PIE, full RELRO, stack protector, fortified calls).
# Needs the default build: tools/package_test.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/play.jsonl" <<'SCRIPT'
{"t":2,"accel":[-0.9848,0.1736,0]}
{"t":6,"accel":[0,-1,0]}
{"t":7,"key":"F"}
{"t":9,"key":"Escape"}
SCRIPT
play() {  # play <executable> <trace>
    env -u BRIMMORA_ASSETS "$1" --headless --scene Game --drink 1 --seed 3 --seconds 10 \
        --replay "$work/play.jsonl" --trace "$2" 2>"$work/stderr.txt" ||
        { cat "$work/stderr.txt" >&2; echo "package test: $1 failed" >&2; exit 1; }
}
same() {  # same <trace> <what>
    if ! cmp -s "$work/reference.jsonl" "$1"; then
        echo "package test: $2 plays differently from the build tree" >&2
        diff <(head -c 2000 "$work/reference.jsonl") <(head -c 2000 "$1") >&2 || true
        exit 1
    fi
}
play "$build/brimmora" "$work/reference.jsonl"
grep -q '"coins":[1-9]' "$work/reference.jsonl" || { echo "package test: the replay paid nothing" >&2; exit 1; }

# 1. cmake --install into a prefix.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in games/brimmora share/brimmora/assets/drinks.json share/applications/org.brimmora.brimmora.desktop \
    share/metainfo/org.brimmora.brimmora.metainfo.xml share/icons/hicolor/scalable/apps/brimmora.svg \
    share/icons/hicolor/{48x48,64x64,128x128,256x256,512x512}/apps/brimmora.png \
    share/man/man6/brimmora.6.gz share/doc/brimmora/copyright share/doc/brimmora/changelog.gz; do
    [ -e "$work/prefix/$f" ] || { echo "package test: the install has no $f" >&2; exit 1; }
done
"$work/prefix/games/brimmora" --version | grep -q '^brimmora [0-9]'
play "$work/prefix/games/brimmora" "$work/installed.jsonl"
same "$work/installed.jsonl" "the installed game"

# 2. The Debian package: its dependencies are declared, and unpacked it runs.
(cd "$build" && cpack -B "$work/deb" >"$work/cpack.txt" 2>&1) ||
    { cat "$work/cpack.txt" >&2; exit 1; }
deb=$(ls "$work"/deb/brimmora_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-image libsdl2-ttf libsdl2-mixer libsqlite3 libbox2d libfontconfig \
    fonts-wqy-microhei; do
    case "$depends" in *"$lib"*) ;; *) echo "package test: Depends lacks $lib: $depends" >&2; exit 1 ;; esac
done
dpkg-deb -x "$deb" "$work/root"
exe=$work/root/usr/games/brimmora
play "$exe" "$work/packaged.jsonl"
same "$work/packaged.jsonl" "the packaged game"

# 3. Hardening of the packaged executable.
hardening() {  # hardening <what> <command...>: the command must succeed
    local what=$1
    shift
    "$@" >/dev/null || { echo "package test: the packaged executable is not hardened: $what" >&2; exit 1; }
}
hardening "not position-independent (type DYN)" grep -q 'Type: *DYN' <(readelf -h "$exe")
hardening "no BIND_NOW" grep -q 'BIND_NOW' <(readelf -d "$exe")
hardening "no GNU_RELRO segment" grep -q 'GNU_RELRO' <(readelf -lW "$exe")
readelf --dyn-syms -W "$exe" >"$work/symbols.txt"
hardening "no __stack_chk_fail import" grep -q ' UND __stack_chk_fail' "$work/symbols.txt"
hardening "no fortified (_chk) import" grep -qE ' UND __[a-z_]+_chk(@|$)' "$work/symbols.txt"

# 4. The package's metadata and lintian, which must report no error and no warning.
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.brimmora.brimmora.metainfo.xml" \
    >"$work/appstream.txt" 2>&1 || { cat "$work/appstream.txt" >&2; echo "package test: AppStream metadata invalid" >&2; exit 1; }
code=0
lintian --fail-on error,warning --display-info --pedantic "$deb" >"$work/lintian.txt" 2>&1 || code=$?
grep -v '^running with root privileges' "$work/lintian.txt" | sed 's/^/lintian: /' || true
if [ $code -ne 0 ]; then
    echo "package test: lintian reports errors or warnings on $(basename "$deb") (exit $code)" >&2
    exit 1
fi
echo "package test: installed and packaged game ($(basename "$deb")) replay as the build tree; hardened, lintian-clean"
