#!/usr/bin/env python3
"""Draws the selection screen's drink pictures from the drink catalogue.

For every drink of assets/drinks.json it writes assets/sprites/min_NN.svg: a glass filled with the
drink's colours, its bubbles or foam, and small copies of its built-in things. Run it from the
repository root after changing the catalogue; the output is the same on every run.

    python3 tools/make_drink_pictures.py [--catalogue FILE] [--out DIR]

--catalogue reads another drink catalogue, --out writes into another folder (both default to the
repository's assets).
"""

import argparse
import json
import math
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SPRITES = ROOT / "assets" / "sprites"
W, H = 240, 300
# The glass: a tumbler narrowing towards its foot, open at the top.
TOP_L, TOP_R, BOT_L, BOT_R = 36, 204, 58, 182
TOP_Y, BOT_Y = 34, 280
LEVEL = 0.78  # the share of the glass the liquid fills
# The colours of a drink that names none: the game's own defaults (src/game/drink_catalogue.h).
DEFAULT_COLORS = {"bodyColor": "#B3D9FFCC", "deepColor": "#80B3F2E6", "surfaceColor": "#FFFFFFFF"}


def rgba(text):
    text = text.lstrip("#")
    r, g, b = (int(text[i:i + 2], 16) for i in (0, 2, 4))
    a = int(text[6:8], 16) / 255 if len(text) == 8 else 1.0
    return f"#{r:02X}{g:02X}{b:02X}", a


def x_at(y, left):
    share = (y - TOP_Y) / (BOT_Y - TOP_Y)
    return (TOP_L + (BOT_L - TOP_L) * share) if left else (TOP_R + (BOT_R - TOP_R) * share)


def embedded(sprite, prefix, cx, cy, width, rotation):
    """The body of a thing's SVG, its ids prefixed, scaled to `width` and centred at (cx, cy)."""
    text = (SPRITES / f"{sprite}.svg").read_text()
    box = re.search(r'viewBox="([\d.\s-]+)"', text)
    vx, vy, vw, vh = (float(v) for v in box.group(1).split())
    body = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', body)
    body = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", body)
    s = width / vw
    return (f'<g transform="translate({cx:.1f} {cy:.1f}) rotate({-rotation:.1f}) scale({s:.4f}) '
            f'translate({-vx - vw / 2:.1f} {-vy - vh / 2:.1f})">{body}</g>')


def picture(index, drink, things):
    body, body_a = rgba(drink.get("bodyColor", DEFAULT_COLORS["bodyColor"]))
    deep, deep_a = rgba(drink.get("deepColor", DEFAULT_COLORS["deepColor"]))
    surface, _ = rgba(drink.get("surfaceColor", DEFAULT_COLORS["surfaceColor"]))
    # Pale drinks would vanish on the card: every liquid is drawn at least this opaque.
    body_a, deep_a = max(body_a, 0.8), max(deep_a, 0.85)
    level_y = BOT_Y - (BOT_Y - TOP_Y) * LEVEL
    ll, lr = x_at(level_y, True), x_at(level_y, False)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" '
           f'viewBox="0 0 {W} {H}">',
           "  <defs>",
           '    <linearGradient id="liquid" x1="0" y1="0" x2="0" y2="1">',
           f'      <stop offset="0" stop-color="{body}" stop-opacity="{body_a:.2f}"/>',
           f'      <stop offset="1" stop-color="{deep}" stop-opacity="{deep_a:.2f}"/>',
           "    </linearGradient>",
           '    <linearGradient id="shine" x1="0" y1="0" x2="1" y2="0">',
           '      <stop offset="0" stop-color="#FFFFFF" stop-opacity="0.55"/>',
           '      <stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/>',
           "    </linearGradient>",
           "  </defs>",
           # The shadow under the glass and the glass's own faint body.
           f'  <ellipse cx="{W / 2}" cy="{BOT_Y + 8}" rx="74" ry="9" fill="#6B4A2B" '
           'fill-opacity="0.25"/>',
           f'  <path d="M{TOP_L} {TOP_Y} L{TOP_R} {TOP_Y} L{BOT_R} {BOT_Y} L{BOT_L} {BOT_Y} Z" '
           'fill="#FFFFFF" fill-opacity="0.55"/>',
           f'  <path d="M{ll:.1f} {level_y:.1f} L{lr:.1f} {level_y:.1f} L{BOT_R} {BOT_Y} '
           f'L{BOT_L} {BOT_Y} Z" fill="url(#liquid)"/>']
    rng = (index * 7919 + 13) % 997
    if drink.get("foam"):
        # A wavy cap of foam on the surface.
        n = 7
        step = (lr - ll) / n
        d = f"M{ll:.1f} {level_y + 6:.1f} "
        for i in range(n):
            x0 = ll + i * step
            d += f"Q{x0 + step / 2:.1f} {level_y - 16:.1f} {x0 + step:.1f} {level_y + 2:.1f} "
        d += f"L{x_at(level_y + 16, False):.1f} {level_y + 16:.1f} "
        d += f"L{x_at(level_y + 16, True):.1f} {level_y + 16:.1f} Z"
        out.append(f'  <path d="{d}" fill="{surface}"/>')
    else:
        out.append(f'  <ellipse cx="{W / 2}" cy="{level_y:.1f}" rx="{(lr - ll) / 2:.1f}" ry="6" '
                   f'fill="{surface}" fill-opacity="0.85"/>')
    if drink.get("bubbles"):
        for i in range(11):
            rng = (rng * 31 + 17) % 997
            by = level_y + 20 + (rng % 170) * (BOT_Y - level_y - 36) / 170
            rng = (rng * 31 + 17) % 997
            bl, br = x_at(by, True) + 12, x_at(by, False) - 12
            bx = bl + (rng % 100) / 100 * (br - bl)
            r = 3 + (i % 3) * 2
            out.append(f'  <circle cx="{bx:.1f}" cy="{by:.1f}" r="{r}" fill="#FFFFFF" '
                       'fill-opacity="0.45" stroke="#FFFFFF" stroke-opacity="0.8" '
                       'stroke-width="1.5"/>')
    # The built-in things, floating at the surface (a straw leans out of the glass).
    floaters = [b for b in drink.get("builtIn", []) if not things[b["thing"]].get("isTubule")]
    straws = [b for b in drink.get("builtIn", []) if things[b["thing"]].get("isTubule")]
    for n, b in enumerate(straws[:1]):
        out.append("  " + embedded(things[b["thing"]]["sprite"], f"s{n}_", W / 2 + 40,
                                   level_y - 40, 20, -14))
    for n, b in enumerate(floaters[:4]):
        kind = things[b["thing"]]
        share = (n + 0.5) / max(1, min(4, len(floaters)))
        cx = ll + 26 + share * (lr - ll - 52)
        size = 62 * max(kind["size"][0], kind["size"][1]) / 0.95
        cy = level_y + 6 + (n % 2) * 14
        out.append("  " + embedded(kind["sprite"], f"t{n}_", cx, cy, min(size, 70),
                                   b.get("rotation", 0)))
    # The glass's rim, walls and shine over everything.
    out += [f'  <path d="M{TOP_L + 10} {TOP_Y + 14} L{BOT_L + 12} {BOT_Y - 14} L{BOT_L + 30} '
            f'{BOT_Y - 14} L{TOP_L + 34} {TOP_Y + 14} Z" fill="url(#shine)"/>',
            f'  <path d="M{TOP_L} {TOP_Y} L{BOT_L} {BOT_Y} L{BOT_R} {BOT_Y} L{TOP_R} {TOP_Y}" '
            'fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linejoin="round"/>',
            f'  <path d="M{TOP_L} {TOP_Y} L{BOT_L} {BOT_Y} L{BOT_R} {BOT_Y} L{TOP_R} {TOP_Y}" '
            'fill="none" stroke="#8FA7B8" stroke-width="3" stroke-linejoin="round"/>',
            f'  <ellipse cx="{W / 2}" cy="{TOP_Y}" rx="{(TOP_R - TOP_L) / 2}" ry="7" fill="none" '
            'stroke="#8FA7B8" stroke-width="3"/>',
            f'  <rect x="{BOT_L - 2}" y="{BOT_Y - 8}" width="{BOT_R - BOT_L + 4}" height="10" '
            'rx="4" fill="#DCE8EF" stroke="#8FA7B8" stroke-width="2"/>',
            "</svg>"]
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description="Draws the selection screen's drink pictures.")
    parser.add_argument("--catalogue", type=Path, default=ROOT / "assets" / "drinks.json")
    parser.add_argument("--out", type=Path, default=SPRITES)
    args = parser.parse_args()
    catalogue = json.loads(args.catalogue.read_text())
    args.out.mkdir(parents=True, exist_ok=True)
    for index, drink in enumerate(catalogue["drinks"]):
        (args.out / f"min_{index:02d}.svg").write_text(picture(index, drink, catalogue["things"]))


if __name__ == "__main__":
    main()
