"""Mode cards: typed answer, quiz, poem, portrait. An engraved icon in the upper 170
units, a calm label band at y 190..250, x 20..300 (the game writes the label in ink). The
icons are drawn on a 300-unit plan, centred on the card."""
import math

from svgkit import (Svg, PAPER, PAPER_SHADE, PAPER_EDGE, PAPER_HI, INK, SEPIA, GOLD, GOLD_HI, GOLD_DEEP, RED,
                    RED_DEEP, mix, rrect_pts, tr, hatch, ellipse_pts, rot)
from chrome import paper_card
from glyphs import glyph_polys, question_mark
from motifs import feather

PICTURES = {}
W, H = 320, 260
PLAN = 300  # the icons' plan, shifted to the card's middle


def card(svg):
    """the card and its label band; the icon that follows is drawn on the plan"""
    m = W / 2
    paper_card(svg, 4, 3, W - 8, 252, r=12, rule=SEPIA, orn_size=1.0)
    # the label band: a quieter strip under a parting rule
    svg.rect(16, 188, W - 32, 56, PAPER_SHADE, fill_opacity=0.45)
    svg.line([(30, 186), (m - 14, 186)], SEPIA, 0.9)
    svg.line([(m + 14, 186), (W - 30, 186)], SEPIA, 0.9)
    svg.poly([(m, 181), (m + 6, 186), (m, 191), (m - 6, 186)], fill=SEPIA)
    svg.circle(m - 10, 186, 1.4, SEPIA)
    svg.circle(m + 10, 186, 1.4, SEPIA)
    svg.group('translate(%s 0)' % svg.f((W - PLAN) / 2))


def keycap(svg, x, y, w, h, letter=None, r=8):
    svg.rect(x + 1, y + 4, w, h, INK, rx=r, fill_opacity=0.18)
    svg.rect(x, y + 3, w, h, mix(PAPER_EDGE, SEPIA, 0.55), rx=r)
    g = svg.lin(0, y, 0, y + h, [(0, PAPER_HI), (1, mix(PAPER, PAPER_SHADE, 0.6))])
    svg.rect(x, y, w, h - 1, g, rx=r)
    svg.rect(x + 4, y + 3, w - 8, h - 9, 'none', rx=r - 3, stroke='#ffffff', stroke_width=1.0, stroke_opacity=0.6)
    svg.rect(x, y, w, h + 3, 'none', rx=r, stroke=INK, stroke_width=1.4)
    if letter:
        polys = glyph_polys(letter, x + w / 2, y + h * 0.78, h * 0.56)
        svg.polys(polys, fill=INK)


def make_typed(path):
    svg = Svg(W, H)
    card(svg)
    keys = [('А', 46), ('Б', 118), ('В', 190)]
    for i, (ch, x) in enumerate(keys):
        keycap(svg, x, 34 + (i % 2) * 4, 64, 64, ch)
    keycap(svg, 46, 114, 40, 34)
    keycap(svg, 94, 114, 112, 34)
    keycap(svg, 214, 114, 40, 34)
    # a typing caret after the letters
    svg.rect(258, 40, 4, 56, RED)
    svg.end()
    svg.save(path)


def make_quiz(path):
    svg = Svg(W, H)
    card(svg)
    pivot = (150, 210)
    for ang in (-33, -11, 11, 33):
        a = math.radians(ang)
        x, y, w, h = 150 - 34, 36, 68, 98
        body = rrect_pts(x, y, w, h, 7, 4)
        lines = [((x + 12, y + 22 + k * 14), (x + w - 12 - (k % 2) * 12, y + 22 + k * 14)) for k in range(5)]
        def T(pts):
            return [rot(p, a, pivot) for p in pts]
        svg.poly(tr(T(body), 1.5, 2.5), fill=INK, fill_opacity=0.15)
        svg.poly(T(body), fill=PAPER_HI, stroke=INK, stroke_width=1.3)
        svg.poly(T(rrect_pts(x + 5, y + 5, w - 10, h - 10, 4, 3)), 'none', SEPIA, 0.7)
        svg.segs([tuple(T(list(s))) for s in lines], SEPIA, 1.6, stroke_opacity=0.55)
    # a medallion with the question mark
    cx, cy, r = 150, 104, 38
    svg.circle(cx + 1.5, cy + 3, r + 2, INK, fill_opacity=0.2)
    g = svg.rad(cx - 10, cy - 12, r * 1.4, [(0, mix(RED, '#ffffff', 0.15)), (1, RED_DEEP)])
    svg.circle(cx, cy, r, g, stroke=mix(RED_DEEP, INK, 0.4), sw=1.4)
    svg.circle(cx, cy, r - 5, 'none', stroke=GOLD, sw=1.6)
    svg.circle(cx, cy, r - 8, 'none', stroke=GOLD, sw=0.6)
    q = question_mark(cx + 1, cy + 26, 54)
    svg.polys([tr(p, 0.8, 1.4) for p in q], fill=RED_DEEP)
    svg.polys(q, fill=PAPER_HI)
    svg.end()
    svg.save(path)


def make_poem(path):
    svg = Svg(W, H)
    card(svg)
    x0, x1, y0, y1 = 78, 212, 36, 162
    # the sheet of the scroll
    svg.rect(x0 + 2, y0 + 4, x1 - x0, y1 - y0, INK, fill_opacity=0.14)
    g = svg.lin(x0, 0, x1, 0, [(0, mix(PAPER, PAPER_SHADE, 0.5)), (0.5, PAPER_HI), (1, PAPER_SHADE)])
    svg.rect(x0, y0, x1 - x0, y1 - y0, g, stroke=INK, stroke_width=1.3)
    # rolls at the top and bottom
    for yy in (y0, y1):
        rx0, rx1 = x0 - 10, x1 + 10
        gr = svg.lin(0, yy - 8, 0, yy + 8, [(0, PAPER_HI), (0.5, PAPER_SHADE), (1, mix(PAPER_EDGE, SEPIA, 0.5))])
        svg.rect(rx0, yy - 8, rx1 - rx0, 16, gr, rx=3, stroke=INK, stroke_width=1.3)
        for ex in (rx0, rx1):
            svg.ellipse(ex, yy, 4.5, 8, mix(PAPER_EDGE, SEPIA, 0.3), stroke=INK, sw=1.2)
            svg.ellipse(ex, yy, 1.8, 3.5, SEPIA)
    # verse lines in a quick hand
    import random
    rnd = random.Random(4)
    lens = [96, 82, 100, 70, 88]
    for k, ln in enumerate(lens):
        y = y0 + 24 + k * 20
        pts = []
        xx = x0 + 14
        while xx < x0 + 14 + ln:
            pts.append((xx, y + math.sin(xx * 0.55 + k) * 2.2 + rnd.uniform(-0.6, 0.6)))
            xx += 2.2
        svg.line(pts, INK, 1.3, stroke_opacity=0.75)
    # the quill resting across the sheet, its nib at the end of the last line
    feather(svg, [(178, 126), (196, 96), (220, 56), (252, 18)], 22, PAPER_HI, PAPER_EDGE, '#ffffff',
            barb_col=SEPIA, barb_op=0.55, outline=INK, outline_w=1.1, barbs=40, barb_w=0.6, shaft_w=3.6,
            vane_from=0.22, nib=True)
    svg.end()
    svg.save(path)


# a writer's bust in profile, facing right, in a 100 x 120 box (head top at y=0)
PROFILE = [(0, 120), (6, 100), (16, 90), (28, 84), (31, 76),
           (26, 72), (22, 64), (17, 60), (18, 52), (14, 45), (18, 38), (16, 30), (22, 24), (24, 16),
           (32, 12), (38, 5), (48, 3), (56, 1), (64, 5), (70, 8), (74, 14), (78, 18), (76, 24),
           (78, 34), (79, 40), (77.5, 43), (80, 48), (86, 56), (84, 58), (80.5, 58.5), (81.5, 61),
           (80, 63), (81, 66), (78.5, 68.5), (79, 72), (76, 77), (70, 79), (64, 81), (62, 86), (66, 92),
           (74, 98), (84, 106), (94, 120)]
COLLAR = [(61, 85), (64, 90), (72, 97), (66, 99), (60, 94), (58, 88)]
CRAVAT = [(58, 93), (65, 99), (62, 106), (57, 101)]


def make_portrait(path):
    from svgkit import catmull
    svg = Svg(W, H)
    card(svg)
    cx, cy, rx, ry = 150, 100, 50, 68
    svg.poly(tr(ellipse_pts(cx, cy, rx + 10, ry + 10, 64), 2, 3.5), fill=INK, fill_opacity=0.18)
    # gilt frame
    g = svg.lin(cx - rx, cy - ry, cx + rx, cy + ry, [(0, GOLD_HI), (0.5, GOLD), (1, GOLD_DEEP)])
    svg.poly(ellipse_pts(cx, cy, rx + 10, ry + 10, 64), fill=g, stroke=mix(GOLD_DEEP, INK, 0.4), stroke_width=1.3)
    beads = [ellipse_pts(cx + (rx + 5) * math.cos(t), cy + (ry + 5) * math.sin(t), 1.6, 1.6, 6)
             for t in (2 * math.pi * i / 40 for i in range(40))]
    svg.polys(beads, fill=GOLD_HI)
    # the picture inside: light from the upper left, hatched shade behind the bust
    bg = svg.rad(cx - 14, cy - 24, ry * 1.2, [(0, PAPER_HI), (1, PAPER_SHADE)])
    inner = ellipse_pts(cx, cy, rx, ry, 64)
    svg.poly(inner, fill=bg)
    svg.segs(hatch([inner], 0, 3.0, keep=lambda m: m[0] > cx + rx * 0.3 or m[1] > cy + ry * 0.45), SEPIA, 0.5,
             stroke_opacity=0.4, cap='butt')
    k = 1.0
    ox, oy = cx - 50 * k - 2, cy - ry + 16

    def place(pts):
        out = []
        for x, y in pts:
            p = (ox + x * k, oy + y * k)
            dx, dy = (p[0] - cx) / rx, (p[1] - cy) / ry
            d = math.hypot(dx, dy)
            if d > 0.985:      # keep the bust inside the oval
                p = (cx + dx / d * rx * 0.985, cy + dy / d * ry * 0.985)
            out.append(p)
        return out
    sil = place(catmull(PROFILE, 5))
    svg.poly(sil, fill=INK)
    svg.poly(place(COLLAR), fill=PAPER_HI, stroke=INK, stroke_width=0.6)
    svg.poly(place(CRAVAT), fill=mix(INK, SEPIA, 0.4))
    # a lit rim along the face
    face = place(catmull(PROFILE[22:39], 5))
    svg.line(face, SEPIA, 1.0, stroke_opacity=0.8)
    svg.poly(inner, 'none', mix(GOLD_DEEP, INK, 0.4), 1.2)
    svg.end()
    svg.save(path)


PICTURES = {'s_mode_typed': make_typed, 's_mode_quiz': make_quiz, 's_mode_poem': make_poem,
            's_mode_portrait': make_portrait}
