"""Menu and shell chrome: buttons, panels, dialogs, popup, round buttons, coin, mode cards."""
import math

from svgkit import (Svg, PAPER, PAPER_EDGE, PAPER_HI, INK, SEPIA, GOLD, GOLD_HI, GOLD_DEEP, LEATHER, RED, mix,
                    arc, bez, rrect_pts, notched_pts, tr, taper, leaf, ellipse_pts, soft_shadow)


# ------------------------------------------------------------------ dark button plate
def fleuron(svg, cx, cy, direction, col, size=1.0, op=1.0):
    """a small gilt ornament: a diamond with a leaf pointing along direction (+1 right, -1 left)"""
    d = 3.2 * size
    svg.poly([(cx, cy - d), (cx + d, cy), (cx, cy + d), (cx - d, cy)], fill=col, fill_opacity=op)
    a = 0 if direction > 0 else 180
    svg.poly(leaf((cx + direction * d * 1.4, cy), a, 13 * size, 3.6 * size, n=8), fill=col, fill_opacity=op)
    svg.poly(leaf((cx - direction * d * 1.4, cy), 180 - a, 6 * size, 2.6 * size, n=6), fill=col, fill_opacity=op)


def dark_plate(svg, x, y, w, h, r=10, ornaments=True, body=None, rim=GOLD, pad=4.0):
    """the game's button: dark leather, gilt double rule, soft shadow; the label goes
    in paper colour in the calm middle"""
    soft_shadow(svg, lambda g: rrect_pts(x - g * 0.3, y + g * 0.2, w + g * 0.6, h + g * 0.2, r + g), steps=3,
                dy=2.0, spread=1.0, op=0.12, hole=rrect_pts(x + 5, y + 5, w - 10, h - 10, max(1, r - 5)))
    top, bot = body or (mix(SEPIA, LEATHER, 0.55), mix(LEATHER, INK, 0.7))
    g = svg.lin(0, y, 0, y + h, [(0, top), (0.5, mix(top, bot, 0.55)), (1, bot)])
    svg.rect(x, y, w, h, g, rx=r)
    # a soft sheen across the upper half, as on polished leather
    k = h / w
    svg.group('translate(%s %s) scale(1 %s)' % (svg.f(x + w / 2), svg.f(y + h * 0.3), svg.f(k * 1.6)))
    gl = svg.rad(0, 0, w * 0.48, [(0, GOLD_HI, 0.12), (1, GOLD_HI, 0)])
    svg.circle(0, 0, w * 0.48, gl)
    svg.end()
    # lit top edge and dark lower lip
    svg.line(arc(x + r, y + r, r - 1.2, r - 1.2, 180, 270, 5) + arc(x + w - r, y + r, r - 1.2, r - 1.2, 270, 360, 5),
             PAPER_HI, 1.2, stroke_opacity=0.22)
    svg.rect(x, y, w, h, 'none', rx=r, stroke=INK, stroke_width=1.4)
    # gilt rules
    svg.rect(x + pad, y + pad, w - 2 * pad, h - 2 * pad, 'none', rx=max(1, r - pad), stroke=rim, stroke_width=1.6)
    p2 = pad + 3.4
    c = min(7.0, h * 0.12)
    svg.poly(notched_pts(x + p2, y + p2, w - 2 * p2, h - 2 * p2, c), 'none', rim, 0.8, stroke_opacity=0.8)
    if ornaments:
        sz = min(1.25, h / 56)
        fleuron(svg, x + p2 + 10 * sz, y + h / 2, 1, rim, size=sz)
        fleuron(svg, x + w - p2 - 10 * sz, y + h / 2, -1, rim, size=sz)


def make_button(path):
    svg = Svg(380, 76)
    dark_plate(svg, 3, 2, 374, 68, r=12)
    svg.save(path)


def make_button_half(path):
    """the menu's buttons two to a row: the same plate, narrower"""
    svg = Svg(304, 76)
    dark_plate(svg, 3, 2, 298, 68, r=12)
    svg.save(path)


PICTURES = {'s_button': make_button, 's_button_half': make_button_half}


# ------------------------------------------------------------------ paper cards
def corner_ornament(svg, cx, cy, sx, sy, col, size=1.0, op=1.0):
    """a quarter flourish turned into the corner (sx, sy = +-1 point into the card)"""
    s = size
    # a curl along each edge and a dot where they meet
    c1 = bez((cx, cy), (cx + sx * 10 * s, cy - sy * 1 * s), (cx + sx * 16 * s, cy + sy * 4 * s), (cx + sx * 22 * s, cy + sy * 0.5 * s), 10)
    c2 = bez((cx, cy), (cx - sx * 1 * s, cy + sy * 10 * s), (cx + sx * 4 * s, cy + sy * 16 * s), (cx + sx * 0.5 * s, cy + sy * 22 * s), 10)
    svg.poly(taper(c1, lambda t: 2.4 * s * math.sin(math.pi * min(1, t * 1.1)) + 0.3), fill=col, fill_opacity=op)
    svg.poly(taper(c2, lambda t: 2.4 * s * math.sin(math.pi * min(1, t * 1.1)) + 0.3), fill=col, fill_opacity=op)
    d = 2.6 * s
    svg.poly([(cx - d, cy), (cx, cy - d), (cx + d, cy), (cx, cy + d)], fill=col, fill_opacity=op)
    svg.circle(cx + sx * 7 * s, cy + sy * 7 * s, 1.5 * s, col, fill_opacity=op)


def paper_card(svg, x, y, w, h, r=6, fill=(PAPER_HI, PAPER), rule=SEPIA, inset=8, ornaments=True,
               shadow=True, orn_size=1.0, edge=PAPER_EDGE, double=True):
    """a light paper card: soft shadow, warm sheet, a ruled frame with corner flourishes;
    the game writes on it in ink"""
    if shadow:
        soft_shadow(svg, lambda g: rrect_pts(x - g * 0.4, y + g * 0.3, w + g * 0.8, h + g * 0.4, r + g), steps=4,
                    dy=2.5, spread=1.2, op=0.07, hole=rrect_pts(x + 6, y + 6, w - 12, h - 12, max(1, r - 6)))
    g = svg.lin(0, y, 0, y + h, [(0, fill[0]), (1, fill[1])])
    svg.rect(x, y, w, h, g, rx=r)
    # a warmer rim just inside the edge, like sun on an old sheet
    svg.rect(x + 1.5, y + 1.5, w - 3, h - 3, 'none', rx=max(1, r - 1.5), stroke=edge, stroke_width=3,
             stroke_opacity=0.45)
    svg.rect(x, y, w, h, 'none', rx=r, stroke=mix(edge, SEPIA, 0.5), stroke_width=1.1)
    if rule:
        svg.rect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, 'none', stroke=rule, stroke_width=1.2)
        if double:
            i2 = inset + 3
            svg.rect(x + i2, y + i2, w - 2 * i2, h - 2 * i2, 'none', stroke=rule, stroke_width=0.5,
                     stroke_opacity=0.8)
        if ornaments:
            o = inset + 3
            for cx, cy, sx, sy in ((x + o, y + o, 1, 1), (x + w - o, y + o, -1, 1),
                                   (x + w - o, y + h - o, -1, -1), (x + o, y + h - o, 1, -1)):
                corner_ornament(svg, cx, cy, sx, sy, rule, orn_size)


def make_board(path):
    svg = Svg(940, 210)
    paper_card(svg, 3, 2, 934, 203, r=8)
    # a silk bookmark hanging from the top edge, right of the longest verse line
    from motifs import ribbon_tail
    svg.poly([(878, 2), (900, 2), (902, 6), (876, 6)], fill=mix(RED, INK, 0.5))
    ribbon_tail(svg, [(889, 4), (889, 30), (889, 58), (889, 74)], 17, RED)
    svg.save(path)


PICTURES['s_board'] = make_board


def crest(svg, cx, y, col, size=1.0, fill=PAPER_HI):
    """a small ornament sitting on a frame's top rule: a diamond flanked by scrolls"""
    s = size
    svg.poly([(cx - 34 * s, y - 4 * s), (cx + 34 * s, y - 4 * s), (cx + 34 * s, y + 4 * s), (cx - 34 * s, y + 4 * s)],
             fill=fill)
    for sgn in (1, -1):
        sc = bez((cx + sgn * 7 * s, y), (cx + sgn * 16 * s, y - 7 * s), (cx + sgn * 26 * s, y + 5 * s),
                 (cx + sgn * 34 * s, y), 12)
        svg.poly(taper(sc, lambda t: 2.2 * s * math.sin(math.pi * (0.15 + 0.85 * t)) + 0.4), fill=col)
        svg.circle(cx + sgn * 18 * s, y + 3.5 * s, 1.3 * s, col)
    d = 5 * s
    svg.poly([(cx, y - d), (cx + d, y), (cx, y + d), (cx - d, y)], fill=col)
    svg.poly([(cx, y - d * 0.45), (cx + d * 0.45, y), (cx, y + d * 0.45), (cx - d * 0.45, y)], fill=fill)


def crested_card(path, w, h, rule):
    """a parchment card with a crest at the middle of its top and bottom edges"""
    svg = Svg(w, h)
    paper_card(svg, 4, 3, w - 8, h - 10, r=10, rule=rule, orn_size=1.2)
    crest(svg, w / 2, 14, rule, 1.1)
    crest(svg, w / 2, h - 18, rule, 1.1)
    svg.save(path)


def make_dialog(path):
    """the yes/no dialog: question in the upper part, the game's buttons (s_dialog_btn)
    along the bottom"""
    crested_card(path, 680, 300, SEPIA)


def make_popup(path):
    """the description popup: a wide card for a title and three lines"""
    crested_card(path, 820, 260, GOLD)


def make_dialog_btn(path):
    """a dialog's button, a finger high on a phone: "Да" / "Нет" / "OK" centred"""
    svg = Svg(220, 72)
    dark_plate(svg, 3, 2, 214, 65, r=12, ornaments=True)
    svg.save(path)


PICTURES['s_dialog'] = make_dialog
PICTURES['s_popup'] = make_popup
PICTURES['s_dialog_btn'] = make_dialog_btn


# ------------------------------------------------------------------ round buttons, coin
def round_plate(svg, cx, cy, r):
    """a round dark button with a gilt ring"""
    svg.circle(cx + 0.5, cy + 2, r, INK, fill_opacity=0.25)
    g = svg.lin(0, cy - r, 0, cy + r, [(0, mix(SEPIA, LEATHER, 0.55)), (1, mix(LEATHER, INK, 0.7))])
    svg.circle(cx, cy, r, g, stroke=INK, sw=1.4)
    svg.circle(cx, cy, r - 3.5, 'none', stroke=GOLD, sw=1.6)
    svg.circle(cx, cy, r - 6.5, 'none', stroke=GOLD, sw=0.6, stroke_opacity=0.75)
    svg.line(arc(cx, cy, r - 1.3, r - 1.3, 200, 340, 16), PAPER_HI, 1.0, stroke_opacity=0.22)


def make_back(path):
    """back: a round dark button with a gilt arrow pointing left"""
    from motifs import arrow_shape, gilt
    from svgkit import orient
    svg = Svg(72, 72, prec=2)
    round_plate(svg, 36, 35, 33)
    gilt(svg, [orient(arrow_shape(35, 35, 34, direction=-1))])
    svg.save(path)


# A round button a finger wide on a phone: drawn on a 56-unit plan, scaled up.
ROUND = 68


def make_info(path):
    """info: a round dark button with a serif "i" drawn in gilt"""
    from motifs import gilt
    from svgkit import orient
    svg = Svg(ROUND, ROUND, prec=2)
    svg.group('scale(%s)' % svg.f(ROUND / 56))
    round_plate(svg, 28, 27, 26)
    dot = orient(ellipse_pts(28, 15.5, 3.6, 3.6, 16))
    stem = orient([(25, 22), (31, 22), (31, 36.5), (34, 37.5), (34, 39.5), (22, 39.5), (22, 37.5), (25, 36.5),
                   (25, 25.5), (22.5, 24.5), (22.5, 23)])
    gilt(svg, [dot, stem], sw=0.7, drop=1.0)
    svg.end()
    svg.save(path)


def make_coin(path):
    """a gold coin stamped with a small quill"""
    svg = Svg(40, 40, prec=2)
    cx, cy, r = 20, 19.5, 17.5
    svg.circle(cx + 0.6, cy + 1.4, r, INK, fill_opacity=0.3)
    svg.circle(cx, cy + 1.0, r, GOLD_DEEP)
    g = svg.lin(cx - r, cy - r, cx + r, cy + r, [(0, GOLD_HI), (0.55, GOLD), (1, GOLD_DEEP)])
    svg.circle(cx, cy, r, g, stroke=mix(GOLD_DEEP, INK, 0.4), sw=1.0)
    # milled rim
    ticks = []
    for i in range(40):
        a = 2 * math.pi * i / 40
        ticks.append(((cx + (r - 1) * math.cos(a), cy + (r - 1) * math.sin(a)),
                      (cx + (r - 3) * math.cos(a), cy + (r - 3) * math.sin(a))))
    svg.segs(ticks, GOLD_DEEP, 0.6, stroke_opacity=0.7, cap='butt')
    svg.circle(cx, cy, r - 4.2, 'none', stroke=GOLD_DEEP, sw=0.8)
    g2 = svg.lin(cx + r, cy + r, cx - r, cy - r, [(0, GOLD_HI), (0.5, GOLD), (1, mix(GOLD, GOLD_DEEP, 0.5))])
    svg.circle(cx, cy, r - 5, g2)
    # the stamped quill: a leaf-like vane and a shaft
    vane = leaf((cx - 6.5, cy + 7.5), -52, 19, 7.0, bend=0.12, n=10)
    svg.poly(tr(vane, 0.6, 0.8), fill=GOLD_DEEP, fill_opacity=0.8)
    svg.poly(vane, fill=GOLD_HI, stroke=GOLD_DEEP, stroke_width=0.6)
    svg.line([(cx - 9, cy + 10.5), (cx + 5, cy - 7)], GOLD_DEEP, 0.8)
    svg.line(arc(cx, cy, r - 1.6, r - 1.6, 200, 290, 10), '#fff6d8', 1.1, stroke_opacity=0.7)
    svg.save(path)


def make_purse(path):
    """the plate the coin count sits on: a small paper card, the coin at its left end and
    six figures after it (the game draws both)"""
    svg = Svg(184, 52)
    paper_card(svg, 2, 2, 180, 46, r=8, inset=5, ornaments=False, double=False, orn_size=0.6)
    svg.save(path)


PICTURES['s_back'] = make_back
PICTURES['s_purse'] = make_purse
PICTURES['s_info'] = make_info
PICTURES['s_coin'] = make_coin
