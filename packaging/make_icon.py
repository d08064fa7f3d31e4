#!/usr/bin/env python3
"""Writes the game's desktop icon, packaging/litquiz.svg (Python 3, standard library only):

    python3 packaging/make_icon.py

A leather book cover with a gilt rule, a red silk bookmark and a pale writing quill across
it: the game's own pictures in one small square. The build rasterizes it at the sizes the
desktop asks for; the shapes stay bold enough to read at 16 pixels. Drawn with the same
kit as the game's pictures (tools/art)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'tools', 'art'))

from svgkit import (Svg, PAPER, PAPER_HI, INK, SEPIA, RED, RED_DEEP, GOLD, GOLD_DEEP, LEATHER,  # noqa: E402
                    mix, rrect_pts)
from motifs import feather  # noqa: E402

S = 128


def make_icon(path):
    svg = Svg(S, S, prec=2)
    # the cover: dark leather, lit from the upper left
    cover = rrect_pts(6, 6, 116, 116, 20)
    svg.poly([(x + 1.5, y + 2.5) for x, y in cover], fill=INK, fill_opacity=0.35)
    body = svg.lin(6, 6, 122, 122, [(0, mix(SEPIA, LEATHER, 0.35)), (0.55, LEATHER), (1, mix(LEATHER, INK, 0.7))])
    svg.poly(cover, fill=body, stroke=INK, stroke_width=2)
    # a gilt double rule inside the edge
    svg.poly(rrect_pts(15, 15, 98, 98, 13), 'none', GOLD, 3.2)
    svg.poly(rrect_pts(21, 21, 86, 86, 9), 'none', GOLD_DEEP, 1.2)
    # the bookmark hanging from the top edge
    x0, x1 = 82, 96
    svg.poly([(x0, 6), (x1, 6), (x1, 52), ((x0 + x1) / 2, 44), (x0, 52)], fill=RED, stroke=RED_DEEP,
             stroke_width=1.2)
    svg.line([(x0 + 3, 8), (x0 + 3, 46)], mix(RED, PAPER_HI, 0.35), 1.4, stroke_opacity=0.6)
    # the quill, nib at the lower left, tip at the upper right
    shaft = [(30, 106), (38, 80), (62, 48), (104, 20)]
    feather(svg, shaft, 17, PAPER_HI, mix(PAPER, SEPIA, 0.35), PAPER, barb_col=SEPIA, barb_op=0.35,
            outline=INK, outline_w=1.6, barbs=22, barb_w=0.9, shaft_w=4.0, seed=5)
    svg.save(path)


if __name__ == '__main__':
    out = os.path.join(HERE, 'litquiz.svg')
    make_icon(out)
    print('%s %d bytes' % (os.path.relpath(out), os.path.getsize(out)))
