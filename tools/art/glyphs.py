"""The game's own engraved serif figures 0-9 (and a colon), drawn as shapes so the
level tiles and the 50:50 hint carry their numbers without any font.

Each figure is written with a broad rectangular nib held flat (thick uprights, hairline
horizontals, as in a modern-face engraving), plus ball terminals and bracketed serifs.
Units: figure height 140, baseline at y=140."""
import math

from svgkit import arc, bez, nib_stroke, orient, ellipse_pts, tr

NIB_W, NIB_H = 21.0, 4.2      # the main pen: thick vertical, hairline horizontal
THIN_W = 7.0                  # a narrow pen for flags and thin diagonals


def _ball(cx, cy, r=10.5):
    return orient(ellipse_pts(cx, cy, r, r, 20))


def _bar(x0, x1, y0, y1):
    return orient([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def _serif(cx, y, half, h=5.5):
    """a foot serif with small brackets curving into the stem"""
    bar = _bar(cx - half, cx + half, y - h, y)
    br = []
    for s in (1, -1):
        x0 = cx + s * NIB_W / 2
        curve = [(x0, y - h - 9)] + [(x0 + s * 8 * (1 - math.cos(t * math.pi / 2)), y - h - 9 + 9 * math.sin(t * math.pi / 2))
                                     for t in (0.25, 0.5, 0.75, 1.0)]
        br.append(orient(curve + [(x0, y - h)]))
    return [bar] + br


def _pen(pts, w=NIB_W, h=NIB_H):
    return nib_stroke(pts, w, h, 0.0)


def _digit(ch):
    P = []
    if ch == '0':
        P += _pen(arc(44, 70, 33.5, 67.5, 0, 360, 72))
        return 88, P
    if ch == '1':
        P += _pen([(38, 3), (38, 137)])
        P += _pen([(38, 3), (28, 15), (15, 24)], THIN_W, 4.0)
        P += _serif(38, 140, 25)
        return 68, P
    if ch == '2':
        P.append(_ball(19, 36))
        top = arc(42, 40, 27, 36, 205, 380, 36)
        P += _pen(top)
        end = top[-1]
        P += _pen(bez(end, (60, 78), (26, 108), (11, 134), 20), 18.0, NIB_H)
        P.append(_bar(4, 79, 133, 140))
        P.append(orient([(79, 140), (79, 118), (76, 118), (72, 133)]))
        return 84, P
    if ch == '3':
        P.append(_ball(19, 28))
        P += _pen(arc(40, 36, 25, 32, 210, 440, 40))
        P += _pen(arc(40, 102, 31, 36, 262, 510, 44))
        P.append(_ball(16, 114, 11))
        return 82, P
    if ch == '4':
        P += _pen([(60, 3), (60, 137)])
        P += _pen([(58, 5), (6, 100)], THIN_W, 4.0)
        P.append(_bar(3, 82, 97, 103))
        P += _serif(60, 140, 20)
        return 84, P
    if ch == '5':
        P.append(_bar(19, 76, 1, 9))
        P.append(orient([(70, 1), (79, 1), (79, 16), (76, 16), (71, 9)]))
        P += _pen([(22, 4), (20, 66)], 9.0, 4.0)
        P += _pen(arc(42, 96, 31, 40, 232, 510, 44))
        P.append(_ball(16, 116, 11))
        return 82, P
    if ch == '6':
        P.append(_ball(65, 26))
        P += _pen(bez((66, 20), (58, 2), (13, -2), (12, 96), 24), NIB_W, NIB_H)
        P += _pen(arc(43, 98, 31, 40, 0, 360, 60))
        return 84, P
    if ch == '7':
        P.append(_bar(7, 78, 0, 8))
        P += _pen([(9, 2), (8, 18)], 7.0, 4.0)
        P += _pen(bez((76, 6), (56, 48), (38, 92), (36, 137), 24), NIB_W, NIB_H)
        return 80, P
    if ch == '8':
        P += _pen(arc(42, 36, 25, 32, 0, 360, 56), 19.0, NIB_H)
        P += _pen(arc(42, 102, 31, 36, 0, 360, 60))
        return 84, P
    if ch == '9':
        adv, six = _digit('6')
        return adv, [orient([(84 - x, 140 - y) for x, y in p]) for p in six]
    if ch == ':':
        return 40, [_ball(20, 58, 11), _ball(20, 128, 11)]
    raise KeyError(ch)


GLYPHS = {c: _digit(c) for c in '0123456789:'}


def number_polys(text, x, baseline, height, tracking=6.0, align='left'):
    """polygons of a number set at (x, baseline) with the given figure height;
    align: left / centre (x is then the centre); returns (polys, width)"""
    k = height / 140.0
    widths = [GLYPHS[c][0] for c in text]
    total = (sum(widths) + tracking * (len(text) - 1)) * k
    x0 = x - total / 2 if align == 'centre' else x
    out = []
    pen = x0
    for c, w in zip(text, widths):
        for p in GLYPHS[c][1]:
            out.append([(pen + px * k, baseline - (140 - py) * k) for px, py in p])
        pen += (w + tracking) * k
    return out, total
