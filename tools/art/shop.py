"""The coin shop: six power-up cards (on sale and bought), the purchase marker, the
description popup, the balance card and the coin heap of the rewards.

A card is a light paper card (172x168); its icon fills the upper half (centre 86, 54) and
the game writes the name and the price below it, in ink. Bought: the sheet turns a shade
warmer and a green wax seal with a tick is pressed into its top left corner."""
import math

from svgkit import (Svg, PAPER, PAPER_SHADE, PAPER_EDGE, PAPER_HI, INK, SEPIA, GOLD, GOLD_HI, GOLD_DEEP, RED,
                    GREEN, GREEN_DEEP, mix, orient, tr, rrect_pts)
from chrome import paper_card, crested_card
from motifs import feather, chevron_shape, gilt, hourglass, wax_seal
from level import sparkle, QUILL_SHAFT
import toasts

PICTURES = {}
CW, CH = 172, 168
IX, IY = 86, 54          # the icon's centre


def plus_sign(svg, cx, cy, s, col=GREEN, deep=GREEN_DEEP):
    """a bold plus: what a card adds"""
    t = s * 0.17
    arms = [(cx - t, cy - s / 2), (cx + t, cy - s / 2), (cx + t, cy - t), (cx + s / 2, cy - t), (cx + s / 2, cy + t),
            (cx + t, cy + t), (cx + t, cy + s / 2), (cx - t, cy + s / 2), (cx - t, cy + t), (cx - s / 2, cy + t),
            (cx - s / 2, cy - t), (cx - t, cy - t)]
    svg.poly(tr(arms, 0.8, 1.2), fill=INK, fill_opacity=0.35)
    svg.poly(arms, fill=col, stroke=deep, stroke_width=0.9, stroke_linejoin='round')


def coin(svg, cx, cy, r, edge=0.0):
    """a gold coin seen from above, with its milled rim; edge: the thickness seen below"""
    if edge:
        svg.rect(cx - r, cy, 2 * r, edge, GOLD_DEEP)
        svg.ellipse(cx, cy + edge, r, r * 0.42, GOLD_DEEP, stroke=mix(GOLD_DEEP, INK, 0.4), sw=0.9)
        svg.line([(cx - r, cy), (cx - r, cy + edge)], mix(GOLD_DEEP, INK, 0.4), 0.9)
        svg.line([(cx + r, cy), (cx + r, cy + edge)], mix(GOLD_DEEP, INK, 0.4), 0.9)
    g = svg.lin(cx - r, cy - r, cx + r, cy + r, [(0, GOLD_HI), (0.55, GOLD), (1, GOLD_DEEP)])
    svg.ellipse(cx, cy, r, r * 0.42, g, stroke=mix(GOLD_DEEP, INK, 0.4), sw=0.9)
    svg.ellipse(cx, cy, r * 0.72, r * 0.3, 'none', stroke=GOLD_DEEP, sw=0.7, stroke_opacity=0.8)


def coin_stack(svg, cx, base, r, n, edge=5.0):
    """n coins lying one on another, the lowest resting on base"""
    for i in range(n):
        coin(svg, cx + (1.5 if i % 2 else -1.2), base - r * 0.42 - edge - i * edge, r, edge)


# ------------------------------------------------------------------ the six icons
def icon_live(svg):
    shaft = [(IX - 24 + x * 1.3, IY - 50 + y * 1.12) for x, y in QUILL_SHAFT]
    feather(svg, shaft, 16, GOLD, GOLD_DEEP, GOLD_HI, barb_col='#fff1c4', barb_op=0.45,
            outline=mix(GOLD_DEEP, INK, 0.4), outline_w=0.8, barbs=30, barb_w=0.5, shaft_w=2.2)
    sparkle(svg, IX - 20, IY - 26, 7, GOLD)
    sparkle(svg, IX + 26, IY - 10, 4.5, GOLD_HI)
    plus_sign(svg, IX + 32, IY + 22, 22)


def icon_snext(svg):
    polys = [orient(chevron_shape(IX - 26 + 22 * i, IY, 40, thick=0.32)) for i in range(3)]
    gilt(svg, polys, drop=1.4)


def icon_timedel(svg):
    """the toast's crossed-out clock, half as large again"""
    svg.group('translate(%s %s) scale(1.5) translate(%s %s)' % (IX, IY, -toasts.BX, -toasts.BY))
    toasts.icon_130(svg)
    svg.end()


def icon_stime(svg):
    hourglass(svg, IX - 10, IY, 70)
    plus_sign(svg, IX + 30, IY + 20, 24)


def icon_smoney(svg):
    coin_stack(svg, IX - 16, IY + 34, 20, 4)
    coin_stack(svg, IX + 10, IY + 36, 20, 2)
    plus_sign(svg, IX + 32, IY - 16, 24)


def icon_podsk(svg):
    """the toast's oil lamp, larger, and the plus"""
    svg.group('translate(%s %s) scale(1.6) translate(%s %s)' % (IX + 2, IY + 2, -toasts.BX, -toasts.BY))
    toasts.icon_124(svg)
    svg.end()
    plus_sign(svg, IX - 36, IY - 22, 20)


ICONS = {'live': icon_live, 'snext': icon_snext, 'timedel': icon_timedel, 'stime': icon_stime,
         'smoney': icon_smoney, 'podsk': icon_podsk}


def make_card(icon, bought):
    def fn(path):
        svg = Svg(CW, CH)
        if bought:
            paper_card(svg, 3, 2, CW - 6, CH - 6, r=8, fill=(PAPER_SHADE, mix(PAPER_SHADE, PAPER_EDGE, 0.5)),
                       rule=GREEN, orn_size=0.8)
        else:
            paper_card(svg, 3, 2, CW - 6, CH - 6, r=8, orn_size=0.8)
        # a thin rule between the icon and the writing
        svg.line([(40, 98), (CW - 40, 98)], SEPIA, 0.8, stroke_opacity=0.55)
        icon(svg)
        if bought:
            # the seal is drawn at the size of the verdicts' and scaled down: its shadow
            # rings are made for that size
            svg.group('translate(30 30) scale(%s)' % svg.f(20 / 104))
            wax_seal(svg, 0, 0, 104, GREEN, GREEN_DEEP, seed=11, mark='tick', mark_col=mix(PAPER, '#ffffff', 0.3))
            svg.end()
        svg.save(path)
    return fn


for _name, _icon in ICONS.items():
    PICTURES['s_%s_0' % _name] = make_card(_icon, False)
    PICTURES['s_%s_1' % _name] = make_card(_icon, True)


def make_table6(path):
    """the purchase marker: a gilt frame round the card bought in this visit"""
    w, h = CW + 20, CH + 20
    svg = Svg(w, h)
    outer = rrect_pts(2, 2, w - 4, h - 4, 14)
    inner = rrect_pts(8, 8, w - 16, h - 16, 10)
    svg.ring(outer, inner, GOLD)
    svg.poly_frame(outer, GOLD_DEEP, 1.2)
    svg.poly_frame(inner, GOLD_DEEP, 1.0)
    svg.poly_frame(rrect_pts(4.5, 4.5, w - 9, h - 9, 12), GOLD_HI, 0.8, op=0.9)
    for x, y in ((10, 10), (w - 10, 10), (w - 10, h - 10), (10, h - 10)):
        d = 6
        svg.poly([(x, y - d), (x + d, y), (x, y + d), (x - d, y)], fill=GOLD_HI, stroke=GOLD_DEEP, stroke_width=0.8)
    svg.save(path)


def make_table4(path):
    """the description popup: a wide crested card for two lines and a quiet hint"""
    crested_card(path, 820, 200, GOLD)


def make_table5(path):
    """the balance: a paper card with a heap of coins at its left"""
    w, h = 300, 104
    svg = Svg(w, h)
    paper_card(svg, 3, 2, w - 6, h - 8, r=8, rule=GOLD, orn_size=0.8)
    coin_stack(svg, 58, 80, 24, 3, edge=6)
    coin(svg, 88, 76, 16, 4)
    svg.save(path)


def make_money(path):
    """the coins of a reward: a small stack"""
    svg = Svg(44, 44, prec=2)
    coin_stack(svg, 22, 40, 17, 3, edge=4.5)
    svg.save(path)


PICTURES['s_table6'] = make_table6
PICTURES['s_table4'] = make_table4
PICTURES['s_table5'] = make_table5
PICTURES['s_money'] = make_money
