#!/usr/bin/env python3
"""Writes the decoration sprites into assets/sprites: the sticker pictures (every frame of every
sticker), the glass icons of the panel, the full-screen glass overlays and the
panel's markers. Run from the repository root: tools/make_decoration_svgs.py [--out DIR]
(--out writes into another folder). The output is the same on every run."""

import argparse
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "sprites")


def write(name, width, height, body):
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(text)


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


# --- stickers -------------------------------------------------------------------------------
# A sticker is its shape twice: once in white with a wide stroke (the die-cut border), then in
# colour with a darker outline, then details on top. Frames move, turn or recolour the shape.

def sticker(shapes, details="", transform=""):
    """shapes: list of (svg element with {fill} {stroke} placeholders)."""
    border = "".join(s.format(fill="#FFFFFF", stroke="#FFFFFF", sw=22) for s, _, _ in shapes)
    colour = "".join(s.format(fill=c, stroke=o, sw=5) for s, c, o in shapes)
    shadow = "".join(s.format(fill="#000000", stroke="#000000", sw=22) for s, _, _ in shapes)
    g = f' transform="{transform}"' if transform else ""
    return (f'  <g{g}>\n'
            f'    <g transform="translate(3 5)" opacity="0.18">{shadow}</g>\n'
            f'    {border}\n    {colour}\n    {details}\n  </g>\n')


def P(d):
    return f'<path d="{d}" fill="{{fill}}" stroke="{{stroke}}" stroke-width="{{sw}}" stroke-linejoin="round"/>'


def C(cx, cy, r):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{{fill}}" stroke="{{stroke}}" stroke-width="{{sw}}"/>'


def E(cx, cy, rx, ry):
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{{fill}}" '
            f'stroke="{{stroke}}" stroke-width="{{sw}}"/>')


def star_path(cx, cy, outer, inner, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        pts.append(f"{f(cx + r * math.cos(a))} {f(cy + r * math.sin(a))}")
    return "M" + " L".join(pts) + " Z"


def sparkle(x, y, s, colour="#FFFFFF"):
    d = star_path(x, y, s, s * 0.28, 4, -90)
    return f'<path d="{d}" fill="{colour}" stroke="#FFE27A" stroke-width="1.5"/>'


def shine(d, colour, width=8):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round"/>')


HEART = ("M100 176 C58 146 20 116 20 72 C20 43 42 24 67 24 C84 24 95 33 100 46 "
         "C105 33 116 24 133 24 C158 24 180 43 180 72 C180 116 142 146 100 176 Z")


def face(cx, cy, mood, ink="#5A3A12"):
    """Eyes and mouth: mood 0 smile, 1 wink, 2 open laugh, 3 surprised."""
    out = []
    if mood == 1:
        out.append(f'<ellipse cx="{cx - 26}" cy="{cy - 18}" rx="9" ry="14" fill="{ink}"/>')
        out.append(shine(f"M{cx + 16} {cy - 16} Q{cx + 26} {cy - 26} {cx + 36} {cy - 16}", ink, 7))
    else:
        out.append(f'<ellipse cx="{cx - 26}" cy="{cy - 18}" rx="9" ry="14" fill="{ink}"/>')
        out.append(f'<ellipse cx="{cx + 26}" cy="{cy - 18}" rx="9" ry="14" fill="{ink}"/>')
        out.append(f'<circle cx="{cx - 23}" cy="{cy - 23}" r="3.5" fill="#FFFFFF"/>')
        out.append(f'<circle cx="{cx + 29}" cy="{cy - 23}" r="3.5" fill="#FFFFFF"/>')
    if mood == 2:
        out.append(f'<path d="M{cx - 36} {cy + 10} Q{cx} {cy + 58} {cx + 36} {cy + 10} Z" '
                   f'fill="{ink}"/>')
        out.append(f'<ellipse cx="{cx}" cy="{cy + 30}" rx="14" ry="8" fill="#FF7A8A"/>')
    elif mood == 3:
        out.append(f'<ellipse cx="{cx}" cy="{cy + 22}" rx="12" ry="15" fill="{ink}"/>')
    else:
        out.append(shine(f"M{cx - 36} {cy + 12} C{cx - 24} {cy + 44} {cx + 24} {cy + 44} "
                         f"{cx + 36} {cy + 12}", ink, 8))
    out.append(f'<ellipse cx="{cx - 46}" cy="{cy + 10}" rx="10" ry="6" fill="#FF8E6E" fill-opacity="0.6"/>')
    out.append(f'<ellipse cx="{cx + 46}" cy="{cy + 10}" rx="10" ry="6" fill="#FF8E6E" fill-opacity="0.6"/>')
    return "".join(out)


def frames_star():
    shape = [(P(star_path(100, 106, 84, 38)), "#FFC928", "#E09200")]
    hl = shine("M100 40 L114 74 M86 74 L100 40", "#FFF1A8", 7)
    return [sticker(shape, hl),
            sticker(shape, hl + sparkle(160, 40, 16) + sparkle(36, 150, 11), "rotate(-10 100 106)"),
            sticker(shape, hl + sparkle(40, 46, 14) + sparkle(164, 156, 12), "rotate(10 100 106)")]


def frames_heart():
    shape = [(P(HEART), "#FF5C8A", "#D02A5E")]
    hl = shine("M44 74 C44 56 54 46 70 44", "#FFC2D4", 9)
    return [sticker(shape, hl),
            sticker(shape, hl + sparkle(164, 36, 14), "translate(100 100) scale(1.1) translate(-100 -100)"),
            sticker(shape, hl, "translate(100 100) scale(0.94) translate(-100 -100)")]


def frames_smile():
    shape = [(C(100, 100, 78), "#FFD93B", "#E0A200")]
    hl = shine("M52 72 C58 56 70 44 86 38", "#FFF3B0", 8)
    return [sticker(shape, hl + face(100, 104, 0)), sticker(shape, hl + face(100, 104, 1)),
            sticker(shape, hl + face(100, 104, 2))]


def frames_flower():
    petals = [C(100 + 50 * math.cos(math.radians(-90 + i * 72)),
                100 + 50 * math.sin(math.radians(-90 + i * 72)), 36) for i in range(5)]

    def one(colour, edge, turn):
        shape = [(p, colour, edge) for p in petals] + [(C(100, 100, 30), "#FFD23F", "#E09A00")]
        return sticker(shape, '<circle cx="90" cy="90" r="8" fill="#FFF2A8"/>', f"rotate({turn} 100 100)")

    return [one("#FF8FC8", "#D9559A", 0), one("#B79CFF", "#7A5AD9", 36), one("#FF9F6B", "#D9652A", 18)]


def frames_sun():
    def one(turn, mood):
        rays = P(star_path(100, 100, 92, 66, 12, -90 + turn))
        shape = [(rays, "#FFB324", "#E07A00"), (C(100, 100, 56), "#FFE04A", "#E0A200")]
        return sticker(shape, face(100, 104, mood).replace("26", "20").replace("46", "36"))
    return [one(0, 0), one(15, 1)]


def frames_moon():
    shape = [(P("M128 22 A80 80 0 1 0 178 132 A62 62 0 1 1 128 22 Z"), "#FFE28A", "#D9A93A")]
    hl = shine("M70 60 Q56 88 62 120", "#FFF6D0", 8)
    s1 = sparkle(150, 50, 14, "#FFF7C2") + sparkle(120, 160, 9, "#FFF7C2")
    s2 = sparkle(170, 84, 11, "#FFF7C2") + sparkle(150, 40, 8, "#FFF7C2") + sparkle(140, 170, 13, "#FFF7C2")
    return [sticker(shape, hl + s1), sticker(shape, hl + s2)]


def frames_cloud():
    body = [(C(70, 104, 40), "#FFFFFF", "#8FB8E0"), (C(112, 84, 48), "#FFFFFF", "#8FB8E0"),
            (C(146, 112, 34), "#FFFFFF", "#8FB8E0"), (P("M44 110 L156 110 L156 140 L44 140 Z"), "#FFFFFF", "#FFFFFF")]
    def drops(offset):
        out = ""
        for x, y in ((66, 166), (104, 176), (140, 164)):
            yy = y + offset if x != 104 else y - offset
            out += (f'<path d="M{x} {yy - 16} Q{x + 9} {yy} {x} {yy + 6} Q{x - 9} {yy} {x} {yy - 16} Z" '
                    f'fill="#5AB4F0" stroke="#2E86C8" stroke-width="3"/>')
        return out
    face_ = ('<circle cx="92" cy="108" r="6" fill="#4A5A78"/><circle cx="128" cy="108" r="6" fill="#4A5A78"/>'
             + shine("M98 124 Q110 134 122 124", "#4A5A78", 5))
    return [sticker(body, face_ + drops(0), "translate(0 -14)"), sticker(body, face_ + drops(8), "translate(0 -14)")]


def frames_rainbow():
    def one(colours):
        out = []
        for i, c in enumerate(colours):
            r = 84 - i * 13
            out.append((P(f"M{100 - r} 150 A{r} {r} 0 0 1 {100 + r} 150 L{100 + r - 13} 150 "
                          f"A{r - 13} {r - 13} 0 0 0 {100 - r + 13} 150 Z"), c, c))
        out += [(C(34, 152, 22), "#FFFFFF", "#B0C8E0"), (C(166, 152, 22), "#FFFFFF", "#B0C8E0")]
        return sticker(out)
    base = ["#FF5A5A", "#FFA53A", "#FFE04A", "#5AD16A", "#4AA8FF"]
    return [one(base), one(base[1:] + base[:1]), one(base[2:] + base[:2])]


def frames_bolt():
    shape = "M116 14 L44 112 L92 112 L76 186 L156 80 L106 80 Z"
    return [sticker([(P(shape), "#FFE03A", "#E0A000")], shine("M104 34 L70 92", "#FFF7B8", 7)),
            sticker([(P(shape), "#FFB02E", "#D9700A")], shine("M104 34 L70 92", "#FFE6A8", 7)
                    + sparkle(160, 150, 14) + sparkle(40, 40, 12), "rotate(-6 100 100)")]


def frames_cherry():
    def one(swing):
        stems = (f'<path d="M70 130 Q80 70 {122 + swing} 28 M132 136 Q124 80 {122 + swing} 28" '
                 'fill="none" stroke="#FFFFFF" stroke-width="22" stroke-linecap="round"/>'
                 f'<path d="M70 130 Q80 70 {122 + swing} 28 M132 136 Q124 80 {122 + swing} 28" '
                 'fill="none" stroke="#5A8A2A" stroke-width="7" stroke-linecap="round"/>')
        leaf = (f'<path d="M{122 + swing} 30 Q150 10 176 30 Q150 50 {122 + swing} 30 Z" fill="#6BC04A" '
                'stroke="#3F8A2A" stroke-width="4"/>')
        body = [(C(68, 144, 36), "#E8344E", "#A8142E"), (C(134, 148, 36), "#E8344E", "#A8142E")]
        hl = shine("M52 136 Q54 124 64 120", "#FF9AA8", 7) + shine("M118 140 Q120 128 130 124", "#FF9AA8", 7)
        return stems + leaf + sticker(body, hl, f"rotate({swing / 3} 100 30)")
    return [one(0), one(-10), one(10)]


def frames_lemon():
    def one(turn):
        segs = "".join(
            f'<path d="M100 100 L{f(100 + 58 * math.cos(math.radians(a)))} {f(100 + 58 * math.sin(math.radians(a)))} '
            f'A58 58 0 0 1 {f(100 + 58 * math.cos(math.radians(a + 52)))} {f(100 + 58 * math.sin(math.radians(a + 52)))} Z" '
            f'fill="#FFF07A" stroke="#FFFBE0" stroke-width="5"/>'
            for a in range(turn, turn + 360, 60))
        shape = [(C(100, 100, 80), "#FFE03A", "#D9B000"), (C(100, 100, 66), "#FFFBE0", "#FFFBE0")]
        return sticker(shape, segs + '<circle cx="100" cy="100" r="6" fill="#FFFBE0"/>')
    return [one(0), one(30)]


def frames_drop():
    d = "M100 18 Q160 96 160 128 A60 60 0 0 1 40 128 Q40 96 100 18 Z"
    hl = shine("M70 110 Q66 132 80 150", "#D8F0FF", 9)
    eyes = '<circle cx="84" cy="126" r="7" fill="#1E4A78"/><circle cx="118" cy="126" r="7" fill="#1E4A78"/>'
    return [sticker([(P(d), "#5AB4F0", "#2E86C8")], hl + eyes + shine("M90 146 Q101 156 112 146", "#1E4A78", 5)),
            sticker([(P(d), "#5AB4F0", "#2E86C8")], hl + eyes + shine("M90 146 Q101 156 112 146", "#1E4A78", 5),
                    "translate(100 180) scale(1.12 0.9) translate(-100 -180)")]


def frames_note():
    d = ("M78 40 L160 22 L160 132 A26 22 0 1 1 140 112 L140 62 L98 72 L98 150 A26 22 0 1 1 78 130 Z")
    return [sticker([(P(d), "#7A5AF0", "#4A2AC0")], shine("M86 50 L150 36", "#C8B8FF", 6), "rotate(-8 110 100)"),
            sticker([(P(d), "#F05AB4", "#C02A84")], shine("M86 50 L150 36", "#FFC8E8", 6), "rotate(8 110 100)")]


def frames_crown():
    d = "M24 150 L34 58 L72 102 L100 40 L128 102 L166 58 L176 150 Z"
    gems = ('<circle cx="64" cy="130" r="9" fill="#FF5C8A"/><circle cx="100" cy="128" r="11" fill="#4AA8FF"/>'
            '<circle cx="136" cy="130" r="9" fill="#5AD16A"/>')
    base = [(P(d), "#FFC928", "#D98A00"), (P("M24 150 L176 150 L176 172 L24 172 Z"), "#FFB020", "#D98A00")]
    return [sticker(base, gems + sparkle(100, 26, 14)), sticker(base, gems + sparkle(40, 40, 13) + sparkle(164, 44, 11)),
            sticker(base, gems + sparkle(176, 120, 12) + sparkle(26, 110, 10))]


def frames_diamond():
    d = "M50 60 L150 60 L182 96 L100 184 L18 96 Z"
    facets = ('<path d="M18 96 L182 96 M50 60 L74 96 L100 184 L126 96 L150 60 M74 96 L100 60 L126 96" '
              'fill="none" stroke="#D8F4FF" stroke-width="4" stroke-linejoin="round"/>')
    shape = [(P(d), "#6AD8F8", "#2A98C8")]
    return [sticker(shape, facets + sparkle(160, 40, 16)), sticker(shape, facets + sparkle(40, 150, 14) + sparkle(60, 40, 10)),
            sticker(shape, facets + sparkle(110, 120, 12) + sparkle(176, 150, 10))]


def frames_fish():
    def one(tail, bubbles):
        body = [(P(f"M160 100 Q120 40 60 70 L24 {48 + tail} L34 100 L24 {152 - tail} L60 130 Q120 160 160 100 Z"),
                 "#FF9A3A", "#D9650A")]
        det = ('<circle cx="132" cy="90" r="9" fill="#3A2A1A"/><circle cx="135" cy="87" r="3" fill="#FFFFFF"/>'
               + shine("M96 76 Q110 100 96 124", "#FFD0A0", 6))
        for x, y, r in bubbles:
            det += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#D8F0FF" stroke="#7AB8E0" stroke-width="3"/>'
        return sticker(body, det)
    return [one(0, [(176, 60, 8)]), one(12, [(176, 50, 6), (168, 26, 9)]), one(-8, [(180, 36, 7)])]


def frames_clover():
    leaves = [C(100 + 34 * math.cos(math.radians(a)), 96 + 34 * math.sin(math.radians(a)), 32) for a in (-90, 0, 90, 180)]
    stem = ('<path d="M108 132 Q120 170 146 184" fill="none" stroke="#FFFFFF" stroke-width="22" stroke-linecap="round"/>'
            '<path d="M108 132 Q120 170 146 184" fill="none" stroke="#3F8A2A" stroke-width="8" stroke-linecap="round"/>')
    return [stem + sticker([(l, "#5AC04A", "#2F8A2A") for l in leaves], '<circle cx="100" cy="96" r="8" fill="#8AE07A"/>'),
            stem + sticker([(l, "#5AC04A", "#2F8A2A") for l in leaves],
                           '<circle cx="100" cy="96" r="8" fill="#8AE07A"/>' + sparkle(166, 36, 14), "rotate(20 100 96)")]


def frames_ghost():
    d = "M40 170 L40 90 A60 60 0 0 1 160 90 L160 170 L140 154 L120 172 L100 154 L80 172 L60 154 Z"
    def one(dy, look):
        det = (f'<ellipse cx="{78 + look}" cy="94" rx="10" ry="14" fill="#3A3A5A"/>'
               f'<ellipse cx="{122 + look}" cy="94" rx="10" ry="14" fill="#3A3A5A"/>'
               '<ellipse cx="100" cy="130" rx="10" ry="8" fill="#3A3A5A"/>')
        return sticker([(P(d), "#F4F4FF", "#9A9AC8")], det, f"translate(0 {dy})")
    return [one(0, 0), one(-10, -6), one(-4, 6)]


def frames_planet():
    def one(tilt, colour):
        ring = (f'<ellipse cx="100" cy="100" rx="92" ry="24" transform="rotate({tilt} 100 100)" fill="none" '
                f'stroke="#FFFFFF" stroke-width="26"/><ellipse cx="100" cy="100" rx="92" ry="24" '
                f'transform="rotate({tilt} 100 100)" fill="none" stroke="{colour}" stroke-width="10"/>')
        body = sticker([(C(100, 100, 58), "#B07AF0", "#7A4AC0")], shine("M66 80 Q70 62 86 54", "#E0C8FF", 7))
        return body + ring
    return [one(-18, "#FFC94A"), one(-8, "#FF8A6A")]


def frames_cupcake():
    def one(colours):
        base = [(P("M44 110 L156 110 L140 180 L60 180 Z"), "#FF9AB8", "#D05A80"),
                (P("M36 112 Q40 60 100 56 Q160 60 164 112 Q132 124 100 112 Q68 124 36 112 Z"), "#FFF4E0", "#D9B890"),
                (C(100, 46, 16), "#E8344E", "#A8142E")]
        det = "".join(f'<rect x="{x}" y="{y}" width="12" height="5" rx="2.5" fill="{c}" transform="rotate({r} {x} {y})"/>'
                      for (x, y, r), c in zip(((64, 84, 30), (92, 74, -20), (120, 88, 40), (138, 100, -30), (80, 100, 10)), colours))
        det += shine("M70 130 L76 170 M100 130 L100 172 M130 130 L124 170", "#FFC8D8", 5)
        return sticker(base, det)
    return [one(["#4AA8FF", "#5AD16A", "#FFC94A", "#B07AF0", "#FF5A5A"]),
            one(["#FF5A5A", "#4AA8FF", "#5AD16A", "#FFC94A", "#B07AF0"])]


def frames_cat():
    def one(blink):
        head = [(P("M36 76 L46 24 L86 56 L114 56 L154 24 L164 76 A68 60 0 1 1 36 76 Z"), "#FFB060", "#D0782A")]
        if blink:
            eyes = shine("M62 100 Q74 108 86 100 M114 100 Q126 108 138 100", "#3A2A1A", 6)
        else:
            eyes = '<ellipse cx="74" cy="98" rx="9" ry="13" fill="#3A2A1A"/><ellipse cx="126" cy="98" rx="9" ry="13" fill="#3A2A1A"/>'
        det = (eyes + '<path d="M92 118 L108 118 L100 128 Z" fill="#FF7A8A"/>'
               + shine("M100 128 Q90 140 80 134 M100 128 Q110 140 120 134", "#3A2A1A", 4)
               + shine("M30 120 L64 124 M30 136 L64 132 M170 120 L136 124 M170 136 L136 132", "#7A4A2A", 3)
               + '<path d="M52 40 L60 62 L74 54 Z M148 40 L140 62 L126 54 Z" fill="#FFD8E0"/>')
        return sticker(head, det)
    return [one(False), one(True)]


def frames_lips():
    d = ("M24 100 Q50 56 80 66 Q100 72 100 80 Q100 72 120 66 Q150 56 176 100 Q150 150 100 150 "
         "Q50 150 24 100 Z")
    det = shine("M30 100 Q100 112 170 100", "#A8143E", 5) + shine("M60 80 Q74 72 88 78", "#FFB8C8", 6)
    heart_small = lambda x, y, s: (f'<path d="{HEART}" transform="translate({x} {y}) scale({s}) translate(-100 -100)" '
                                   'fill="#FF5C8A" stroke="#FFFFFF" stroke-width="12"/>')
    return [sticker([(P(d), "#F0345E", "#A8143E")], det),
            sticker([(P(d), "#F0345E", "#A8143E")], det + heart_small(160, 44, 0.22)),
            sticker([(P(d), "#F0345E", "#A8143E")], det + heart_small(40, 40, 0.18) + heart_small(168, 30, 0.14))]


STICKERS = [
    ("star", frames_star), ("heart", frames_heart), ("smile", frames_smile), ("flower", frames_flower),
    ("sun", frames_sun), ("moon", frames_moon), ("cloud", frames_cloud), ("rainbow", frames_rainbow),
    ("bolt", frames_bolt), ("cherry", frames_cherry), ("lemon", frames_lemon), ("drop", frames_drop),
    ("note", frames_note), ("crown", frames_crown), ("diamond", frames_diamond), ("fish", frames_fish),
    ("clover", frames_clover), ("ghost", frames_ghost), ("planet", frames_planet), ("cupcake", frames_cupcake),
    ("cat", frames_cat), ("lips", frames_lips),
]


# --- glasses ------------------------------------------------------------------------------------
# Icons for the panel: the glass's outline, filled with pale glass, on nothing.

GLASS_SHAPES = {
    1: "M34 30 L126 30 L118 182 L42 182 Z",  # tumbler
    2: "M44 14 L116 14 L112 186 L48 186 Z",  # highball
    3: "M40 40 L120 40 L120 52 Q136 60 136 90 L136 170 Q136 186 120 186 L40 186 Q24 186 24 170 "
       "L24 90 Q24 60 40 52 Z",  # jar
    4: "M36 20 L124 20 L124 110 A44 44 0 0 1 80 186 A44 44 0 0 1 36 110 Z",  # round bottom
    5: "M30 20 L130 20 Q134 96 88 122 L88 168 L120 180 L120 188 L40 188 L40 180 L72 168 L72 122 "
       "Q26 96 30 20 Z",  # goblet
    6: "M16 30 L144 30 L88 108 L88 168 L122 180 L122 188 L38 188 L38 180 L72 168 L72 108 Z",  # coupe
    7: "M30 40 L118 40 L118 180 Q118 188 110 188 L38 188 Q30 188 30 180 Z",  # mug
    8: "M46 14 L114 14 Q104 60 124 100 Q140 140 106 170 L106 178 L122 188 L38 188 L54 178 L54 170 "
       "Q20 140 36 100 Q56 60 46 14 Z",  # hurricane
}


def glass_icon(n):
    d = GLASS_SHAPES[n]
    extra = ""
    if n == 7:
        extra = ('<path d="M118 70 Q150 70 150 108 Q150 146 118 146" fill="none" stroke="#FFFFFF" '
                 'stroke-width="26"/><path d="M118 70 Q150 70 150 108 Q150 146 118 146" fill="none" '
                 'stroke="#9ACBEA" stroke-width="12"/>')
    if n == 2:
        extra = ('<path d="M54 60 L106 60 M54 100 L106 100 M54 140 L106 140" stroke="#FFFFFF" '
                 'stroke-opacity="0.7" stroke-width="5"/>')
    body = (f'  <path d="{d}" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="14" stroke-linejoin="round"/>\n'
            f'  {extra}\n'
            f'  <path d="{d}" fill="#CFEAFB" fill-opacity="0.9" stroke="#6FA9D4" stroke-width="5" '
            f'stroke-linejoin="round"/>\n'
            f'  <path d="M50 40 L56 150" stroke="#FFFFFF" stroke-opacity="0.85" stroke-width="9" '
            f'stroke-linecap="round"/>\n')
    write(f"glass_ico_{n}", 160, 200, body)


# Full-screen overlays for the glasses: frosted walls and base drawn in white, so the glass tint
# colours them; the middle stays clear for the drink. Glasses 1 to 4 also draw a thin dark edge
# beside their white outline, so they read as glasses over pale drinks too.

def frosted(d, opacity, extra=""):
    return f'  <path d="{d}" fill="#FFFFFF" fill-opacity="{opacity}" {extra}/>\n'


def outside(d):
    # What lies outside the glass's walls and below its bottom: an opaque pane of frosted glass,
    # so the screen-spanning drink and what floats in it show only inside the glass.
    return f'  <path d="{d}" fill="#EEF4F7" />\n'


def stroke(d, opacity, width):
    return (f'  <path d="{d}" fill="none" stroke="#FFFFFF" stroke-opacity="{opacity}" '
            f'stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>\n')


def edge(d, opacity=0.32, width=4):
    return (f'  <path d="{d}" fill="none" stroke="#1F3C50" stroke-opacity="{opacity}" '
            f'stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>\n')


def overlay_tumbler():
    # A plain tumbler: straight walls, an elliptical rim, a thick base behind the dock.
    wall = "M0 0 L64 0 L64 1884 Q540 1850 1016 1884 L1016 0 L1080 0 L1080 1920 L0 1920 Z"
    body = outside(wall)
    body += edge("M72 0 L72 1878 M1008 0 L1008 1878")
    body += stroke("M64 0 L64 1884 Q540 1850 1016 1884 L1016 0", 0.85, 10)
    body += ('  <ellipse cx="540" cy="64" rx="500" ry="44" fill="none" stroke="#FFFFFF" '
             'stroke-opacity="0.85" stroke-width="14"/>\n')
    body += ('  <ellipse cx="540" cy="64" rx="486" ry="34" fill="none" stroke="#1F3C50" '
             'stroke-opacity="0.28" stroke-width="4"/>\n')
    body += '  <rect x="78" y="220" width="28" height="1320" rx="14" fill="#FFFFFF" fill-opacity="0.6"/>\n'
    body += stroke("M129 305 L129 1195", 0.38, 10)
    body += stroke("M990 370 L990 1330", 0.35, 16)
    return body


def overlay_cut():
    # Cut crystal: narrow walls, a flat rim band and facets rising from the base.
    body = outside("M0 0 L48 0 L48 1892 L1032 1892 L1032 0 L1080 0 L1080 1920 L0 1920 Z")
    body += frosted("M48 0 L1032 0 L1032 40 L48 40 Z", 0.4)
    body += edge("M56 46 L56 1884 L1024 1884 L1024 46 Z")
    body += stroke("M48 0 L48 1892 L1032 1892 L1032 0 M48 40 L1032 40", 0.85, 8)
    body += stroke("M74 150 L74 1130", 0.55, 20)
    body += stroke("M1006 250 L1006 990", 0.35, 12)
    for x0, x1, x2, x3 in ((60, 150, 190, 60), (240, 330, 350, 250), (420, 510, 510, 420),
                           (570, 660, 660, 570), (750, 840, 830, 730), (930, 1020, 1020, 890)):
        body += (f'  <polygon points="{x0},1420 {x1},1420 {x2},1884 {x3},1884" fill="#FFFFFF" '
                 f'fill-opacity="0.2" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="4"/>\n')
    return body


def overlay_frosted():
    # A frosted-top glass: thick walls, three rings under a frosted band, rounded base corners.
    wall = ("M0 0 L70 0 L70 1780 Q70 1892 190 1892 L890 1892 Q1010 1892 1010 1780 L1010 0 "
            "L1080 0 L1080 1920 L0 1920 Z")
    body = outside(wall)
    body += frosted("M70 0 L1010 0 L1010 262 Q540 300 70 262 Z", 0.3)
    body += edge("M78 270 L78 1780 Q78 1884 190 1884 L890 1884 Q1002 1884 1002 1780 L1002 270")
    body += stroke("M70 0 L70 1780 Q70 1892 190 1892 L890 1892 Q1010 1892 1010 1780 L1010 0", 0.85, 10)
    for y in (70, 140, 210):
        body += stroke(f"M20 {y} Q540 {y - 40} 1060 {y + 30}", 0.6, 14)
    body += stroke("M70 262 Q540 300 1010 262", 0.75, 10)
    body += stroke("M103 353 L103 1527", 0.55, 26)
    body += stroke("M987 427 L987 1313", 0.35, 14)
    return body


def overlay_bowl():
    # A rounded bowl: walls that curve into one round bottom.
    left = "M0 0 L44 0 L44 1380 Q84 1880 540 1880 L540 1920 L0 1920 Z"
    right = "M1080 0 L1036 0 L1036 1380 Q996 1880 540 1880 L540 1920 L1080 1920 Z"
    body = outside(left) + outside(right)
    body += edge("M52 24 L52 1380 Q92 1870 540 1870 Q988 1870 1028 1380 L1028 24")
    body += stroke("M44 0 L44 1380 Q84 1880 540 1880 Q996 1880 1036 1380 L1036 0", 0.85, 10)
    body += stroke("M100 260 L100 1300 Q120 1700 400 1800", 0.55, 26)
    body += stroke("M150 420 L150 900", 0.35, 10)
    body += stroke("M990 400 L990 1250 Q975 1500 860 1680", 0.35, 14)
    body += frosted("M0 0 L1080 0 L1080 24 L0 24 Z", 0.55)
    return body


def overlay_goblet():
    body = outside("M0 0 L70 0 Q90 1100 420 1560 L420 1920 L0 1920 Z")
    body += outside("M1080 0 L1010 0 Q990 1100 660 1560 L660 1920 L1080 1920 Z")
    body += outside("M420 1560 L660 1560 L660 1920 L420 1920 Z")
    body += stroke("M70 0 Q90 1100 420 1560 L420 1920 M1010 0 Q990 1100 660 1560 L660 1920", 0.75, 10)
    body += stroke("M130 200 Q150 900 380 1380", 0.5, 26)
    body += stroke("M950 320 Q930 900 760 1300", 0.3, 14)
    body += frosted("M0 0 L1080 0 L1080 22 L0 22 Z", 0.55)
    return body


def overlay_coupe():
    body = outside("M0 0 L0 1920 L470 1920 L470 1500 Z")
    body += outside("M1080 0 L1080 1920 L610 1920 L610 1500 Z")
    body += outside("M470 1500 L610 1500 L610 1920 L470 1920 Z")
    body += stroke("M0 0 L470 1500 L470 1920 M1080 0 L610 1500 L610 1920", 0.75, 10)
    body += stroke("M120 240 L400 1240", 0.45, 24)
    body += stroke("M980 300 L760 1100", 0.3, 12)
    body += frosted("M0 0 L1080 0 L1080 26 L0 26 Z", 0.55)
    return body


def overlay_mug():
    body = outside("M0 0 L64 0 L64 1850 Q64 1896 114 1896 L966 1896 Q1016 1896 1016 1850 L1016 0 "
                   "L1080 0 L1080 1920 L0 1920 Z")
    body += frosted("M1016 420 Q1080 420 1080 520 L1080 1260 Q1080 1360 1016 1360 L1016 1240 "
                    "Q1040 1240 1040 1200 L1040 580 Q1040 540 1016 540 Z", 0.65)
    body += stroke("M64 0 L64 1850 Q64 1896 114 1896 L966 1896 Q1016 1896 1016 1850 L1016 0", 0.8, 10)
    body += stroke("M120 200 L120 1500", 0.5, 30)
    body += stroke("M170 360 L170 900", 0.3, 10)
    body += frosted("M0 0 L1080 0 L1080 30 L0 30 Z", 0.6)
    return body


def overlay_hurricane():
    left = "M0 0 L90 0 Q30 500 140 900 Q260 1320 120 1640 Q90 1760 300 1800 L300 1920 L0 1920 Z"
    right = "M1080 0 L990 0 Q1050 500 940 900 Q820 1320 960 1640 Q990 1760 780 1800 L780 1920 L1080 1920 Z"
    body = outside(left) + outside(right)
    body += outside("M300 1800 L780 1800 L780 1920 L300 1920 Z")
    body += stroke("M90 0 Q30 500 140 900 Q260 1320 120 1640 Q90 1760 300 1800 L780 1800 Q990 1760 960 1640 "
                   "Q820 1320 940 900 Q1050 500 990 0", 0.75, 10)
    body += stroke("M150 220 Q110 520 200 860", 0.5, 24)
    body += stroke("M900 1000 Q840 1300 900 1560", 0.3, 14)
    body += frosted("M0 0 L1080 0 L1080 22 L0 22 Z", 0.55)
    return body


# --- panel markers --------------------------------------------------------------------------------

def markers():
    write("cell_bg", 160, 160,
          '  <rect x="4" y="6" width="152" height="150" rx="28" fill="#000000" fill-opacity="0.12"/>\n'
          '  <rect x="4" y="2" width="152" height="150" rx="28" fill="#FFF8EE" stroke="#E8C9A0" '
          'stroke-width="4"/>\n')
    write("cell_lock", 160, 160,
          '  <rect x="0" y="0" width="160" height="160" rx="28" fill="#3A2A20" fill-opacity="0.42"/>\n'
          '  <path d="M58 74 L58 56 A22 22 0 0 1 102 56 L102 74" fill="none" stroke="#FFFFFF" '
          'stroke-width="12" stroke-linecap="round"/>\n'
          '  <rect x="44" y="72" width="72" height="58" rx="12" fill="#FFC94A" stroke="#FFFFFF" '
          'stroke-width="6"/>\n'
          '  <circle cx="80" cy="96" r="8" fill="#8A5A1A"/>\n'
          '  <rect x="76" y="98" width="8" height="18" rx="3" fill="#8A5A1A"/>\n')
    write("cell_selected", 160, 160,
          '  <rect x="5" y="5" width="150" height="150" rx="26" fill="none" stroke="#FF9A2E" '
          'stroke-width="10"/>\n'
          '  <circle cx="134" cy="26" r="22" fill="#FF9A2E" stroke="#FFFFFF" stroke-width="5"/>\n'
          '  <path d="M123 26 L131 35 L146 18" fill="none" stroke="#FFFFFF" stroke-width="6" '
          'stroke-linecap="round" stroke-linejoin="round"/>\n')
    write("glass_none", 160, 200,
          '  <circle cx="80" cy="100" r="60" fill="#FFFFFF" stroke="#C8A88A" stroke-width="8"/>\n'
          '  <path d="M38 142 L122 58" stroke="#E8344E" stroke-width="12" stroke-linecap="round"/>\n')


def main():
    global OUT
    parser = argparse.ArgumentParser(description="Writes the decoration sprites.")
    parser.add_argument("--out", default=OUT)
    OUT = parser.parse_args().out
    os.makedirs(OUT, exist_ok=True)
    for name, maker in STICKERS:
        for i, body in enumerate(maker(), start=1):
            write(f"sticker_{name}_{i}", 200, 200, body)
    for n in GLASS_SHAPES:
        glass_icon(n)
    for n, maker in ((1, overlay_tumbler), (2, overlay_cut), (3, overlay_frosted), (4, overlay_bowl),
                     (5, overlay_goblet), (6, overlay_coupe), (7, overlay_mug), (8, overlay_hurricane)):
        write(f"glass_{n}", 1080, 1920, maker())
    markers()


if __name__ == "__main__":
    main()
