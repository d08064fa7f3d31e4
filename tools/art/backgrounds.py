"""Screen backgrounds: s_bg (every screen) and s_bg_menu (the main menu)."""
import math
import random

from svgkit import (Svg, PAPER, PAPER_SHADE, PAPER_EDGE, PAPER_HI, INK, SEPIA, RED, mix, tr, hatch,
                    ellipse_pts, lp)

W, H = 1024, 576


def paper(svg, seed=7, fibres=220):
    """warm paper with a faint oval vignette, fibres and a few foxing spots"""
    # oval vignette: a circular gradient inside a scaled group
    k = W / H
    svg.group('scale(%s 1)' % svg.f(k))
    g = svg.rad(H / 2, H / 2, H * 0.78, [(0, PAPER_HI), (0.42, PAPER), (0.8, mix(PAPER, PAPER_SHADE, 0.75)),
                                         (1, mix(PAPER_SHADE, PAPER_EDGE, 0.55))])
    svg.rect(0, 0, H, H, g)
    svg.end()
    rnd = random.Random(seed)
    # long soft clouds in the paper (laid-paper unevenness)
    for i in range(6):
        cx, cy = rnd.uniform(0, W), rnd.uniform(0, H)
        rx, ry = rnd.uniform(110, 260), rnd.uniform(40, 90)
        soft_blob(svg, cx, cy, rx, ry, PAPER_SHADE if i % 3 else PAPER_HI, 0.45)
    # fibres: short hair-thin curls
    segs = []
    for i in range(fibres):
        x, y = rnd.uniform(30, W - 30), rnd.uniform(30, H - 30)
        a = rnd.uniform(0, math.pi)
        ln = rnd.uniform(4, 11)
        b = rnd.uniform(-2, 2)
        p0 = (x, y)
        p2 = (x + math.cos(a) * ln, y + math.sin(a) * ln)
        p1 = (lp(p0, p2, 0.5)[0] - math.sin(a) * b, lp(p0, p2, 0.5)[1] + math.cos(a) * b)
        segs.append([p0, p1, p2] if b > 1.2 else [p0, p2])
    svg.path(''.join(svg.d_poly(s, False) for s in segs), 'none', SEPIA, 0.5, stroke_opacity=0.13,
             stroke_linecap='round')
    # foxing: faint brown spots, kept near the edges
    spots = []
    for i in range(18):
        side = rnd.random()
        if side < 0.5:
            x, y = rnd.choice((rnd.uniform(26, 120), rnd.uniform(W - 120, W - 26))), rnd.uniform(30, H - 30)
        else:
            x, y = rnd.uniform(30, W - 30), rnd.choice((rnd.uniform(26, 80), rnd.uniform(H - 80, H - 26)))
        r = rnd.uniform(1.0, 3.4)
        spots.append(tr(ellipse_pts(0, 0, r, r * rnd.uniform(0.7, 1), 10), x, y))
    svg.polys(spots, fill=SEPIA, fill_opacity=0.1)


def soft_blob(svg, cx, cy, rx, ry, col, op):
    """a soft-edged oval stain: a circular fading gradient in a scaled group"""
    svg.group('translate(%s %s) scale(%s %s)' % (svg.f(cx), svg.f(cy), svg.f(rx / 100), svg.f(ry / 100)))
    g = svg.rad(0, 0, 100, [(0, col, op), (1, col, 0)])
    svg.circle(0, 0, 100, g)
    svg.end()


def border(svg, inset=14, col=SEPIA, w=W, h=H, band=13, heavy=2.4, hair=1.0, tint=0.28):
    """engraved double border: a firm outer rule, a tinted band and a hairline whose ends
    run out to the rule, closing a small square with a diamond in each corner"""
    i2 = inset + band
    outer = [(inset, inset), (w - inset, inset), (w - inset, h - inset), (inset, h - inset)]
    inner = [(i2, i2), (w - i2, i2), (w - i2, h - i2), (i2, h - i2)]
    svg.path(svg.d_poly(outer) + svg.d_poly(inner), PAPER_EDGE, fill_opacity=tint, fill_rule='evenodd')
    svg.rect(inset, inset, w - 2 * inset, h - 2 * inset, 'none', stroke=col, stroke_width=heavy)
    segs = [((inset, i2), (w - inset, i2)), ((inset, h - i2), (w - inset, h - i2)),
            ((i2, inset), (i2, h - inset)), ((w - i2, inset), (w - i2, h - inset))]
    svg.segs(segs, col, hair, cap='butt')
    dots = []
    m = band / 2
    for cx, cy in ((inset + m, inset + m), (w - inset - m, inset + m),
                   (inset + m, h - inset - m), (w - inset - m, h - inset - m)):
        r = band * 0.3
        dots.append([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)])
    svg.polys(dots, fill=col)


def make_bg(path):
    """the paper of every screen; calm inside the border (x 30..994, y 30..546)"""
    svg = Svg(W, H)
    paper(svg)
    border(svg)
    svg.save(path)
    return svg


def still_life(svg):
    """the menu's engraving: an oval plate of fine rules behind a stack of books, a lit
    candle and an inkwell with a quill standing in it"""
    from motifs import book_spine, ribbon_tail, candle, inkwell, feather
    cx, cy, rx, ry = 200, 262, 150, 205
    ov = ellipse_pts(cx, cy, rx, ry, 90)
    svg.poly(ov, fill=PAPER_SHADE, fill_opacity=0.35)
    svg.segs(hatch([ov], 0, 5.2), SEPIA, 0.7, stroke_opacity=0.26, cap='butt')
    svg.poly(ov, 'none', SEPIA, 2.0)
    svg.poly(ellipse_pts(cx, cy, rx + 6, ry + 6, 90), 'none', SEPIA, 0.8)
    soft_blob(svg, 200, 512, 175, 20, INK, 0.4)
    book_spine(svg, 52, 458, 300, 52, '#2f4a37', seed=1)
    ribbon_tail(svg, [(252, 446), (254, 470), (250, 500), (255, 530)], 9, RED)
    book_spine(svg, 76, 414, 256, 44, '#5b2320', seed=2)
    book_spine(svg, 60, 374, 244, 40, SEPIA, seed=3)
    candle(svg, 98, 374, h=118)
    m = inkwell(svg, 196, 374, 118, 84)
    feather(svg, [(m[0] + 2, m[1] + 6), (m[0] + 18, m[1] - 80), (m[0] + 66, m[1] - 190), (m[0] + 130, m[1] - 252)],
            40, PAPER_HI, PAPER_EDGE, '#ffffff', barb_col=SEPIA, barb_op=0.55, outline=INK, outline_w=1.3,
            barbs=60, barb_w=0.7, shaft_w=5, nib=False, vane_from=0.2)


def make_bg_menu(path):
    """s_bg plus the still life on the left third; the menu sits on x 380..1000"""
    svg = Svg(W, H)
    paper(svg, fibres=110)
    border(svg)
    still_life(svg)
    svg.save(path)
    return svg


PICTURES = {'s_bg': make_bg, 's_bg_menu': make_bg_menu}
