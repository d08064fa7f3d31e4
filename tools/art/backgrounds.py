"""Screen backgrounds: s_bg (every screen) and s_bg_menu (the main menu)."""
import math
import random

from svgkit import (Svg, PAPER, PAPER_SHADE, PAPER_EDGE, PAPER_HI, INK, SEPIA, RED, mix, tr, hatch,
                    ellipse_pts, lp, strips, ring_halves, rrect_ring, orient, clip_convex, rot)

W, H = 1024, 576


STOPS = [(0, PAPER_HI), (0.42, PAPER), (0.8, mix(PAPER, PAPER_SHADE, 0.75)),
         (1, mix(PAPER_SHADE, PAPER_EDGE, 0.55))]     # the vignette, centre to corner


def vignette_wedges(svg, wedges=16):
    """the vignette as wedges round the centre, each with the same linear gradient turned
    along the wedge (one gradient serves them all) and stretched a little, so that across
    the wedge it strays from the radial gradient by under one colour level either way; two
    wedges agree where they meet, and overlap there a little, so no seam shows. A linear
    gradient is much cheaper to rasterize than a radial one."""
    k = float(svg.f(W / H))
    c, R = H / 2, H * 0.78          # a circle in a group scaled by k
    svg.group('scale(%s 1)' % svg.f(k))
    far, th, ov = 2 * H, math.pi / wedges, 1.5
    g = svg.lin(c, c, c + R * (1 + math.cos(th)) / 2, c, STOPS)
    # a wedge along +x, its sides moved out by `ov` (so it starts a little behind the
    # centre, where every wedge has the centre's colour); it runs past the corners
    back = ov / math.sin(th)
    half = (far + back) * math.tan(th)
    wedge = [(c - back, c), (c + far, c - half), (c + far, c + half)]
    screen = [(-2, -2), (W / k + 2, -2), (W / k + 2, H + 2), (-2, H + 2)]
    for i in range(wedges):
        a = 360 * i / wedges
        # cut to the screen (in the wedge's own turned frame): a shape's cost grows with
        # the rows its edges cross, on the screen or off it
        local = clip_convex(wedge, [rot(p, math.radians(-a), (c, c)) for p in screen])
        svg.path(svg.d_poly(local), g, transform='rotate(%s %s %s)' % (svg.f(a), svg.f(c), svg.f(c)))
    svg.end()


def paper(svg, seed=7, fibres=160, keep_out=None):
    """warm paper with a faint oval vignette, soft clouds, fibres and a few foxing spots.

    Rasterizing costs per covered pixel and layer, so the vignette, which covers the
    screen, is painted once and cheaply (see vignette_wedges), and the clouds are kept
    small; keep_out = (x0, y0, x1, y1) is left free of clouds and fibres for a picture."""
    vignette_wedges(svg)

    def out(x, y):      # inside keep_out (x0, y0, x1, y1): left to the picture drawn there
        return keep_out is not None and keep_out[0] < x < keep_out[2] and keep_out[1] < y < keep_out[3]
    rnd = random.Random(seed)
    # soft clouds in the paper (laid-paper unevenness): small, so cheap to draw
    for i in range(6):
        cx, cy = rnd.uniform(0, W), rnd.uniform(0, H)
        rx, ry = rnd.uniform(110, 260), rnd.uniform(40, 90)
        if 200 < cx < 824 and 120 < cy < 456 or not 20 < cx < W - 30 or out(cx, cy):
            continue    # none in the calm middle, none lost under the border or the engraving
        soft_blob(svg, cx, cy, rx * 0.5, ry * 0.45, PAPER_SHADE if i % 3 else PAPER_HI, 0.45)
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
    for group in strips([f for f in segs if not out(*f[0])], 512):
        svg.path(''.join(svg.d_poly(s, False) for s in group), 'none', SEPIA, 0.5, stroke_opacity=0.13)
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
    for group in strips(spots, 512):
        svg.polys(group, fill=SEPIA, fill_opacity=0.1)


def soft_blob(svg, cx, cy, rx, ry, col, op):
    """a soft-edged oval stain: a circular fading gradient in a scaled group"""
    svg.group('translate(%s %s) scale(%s %s)' % (svg.f(cx), svg.f(cy), svg.f(rx / 100), svg.f(ry / 100)))
    g = svg.rad(0, 0, 100, [(0, col, op), (1, col, 0)])
    svg.circle(0, 0, 100, g)
    svg.end()


def border(svg, inset=14, col=SEPIA, w=W, h=H, band=13, heavy=2.4, hair=1.0, tint=0.28):
    """engraved double border: a firm outer rule, a tinted band and a hairline whose ends
    run out to the rule, closing a small square with a diamond in each corner.

    Everything is one colour, so it is drawn as two shapes, the left and the right half:
    a shape holding both sides of the screen would be filled across every row."""
    i2 = inset + band
    if tint:
        outer = [(inset, inset), (w - inset, inset), (w - inset, h - inset), (inset, h - inset)]
        inner = [(i2, i2), (w - i2, i2), (w - i2, h - i2), (i2, h - i2)]
        svg.ring(outer, inner, PAPER_EDGE, tint)
    halves = ring_halves(*rrect_ring(inset, inset, w - 2 * inset, h - 2 * inset, 0, heavy), overlap=0.6)
    d, m, r, mid = hair / 2, band / 2, band * 0.3, w / 2
    for k, x0, x1 in ((0, inset, mid + 0.3), (1, mid - 0.3, w - inset)):
        xh = i2 if k == 0 else w - i2
        xd = inset + m if k == 0 else w - inset - m
        polys = [halves[k],
                 [(x0, i2 - d), (x1, i2 - d), (x1, i2 + d), (x0, i2 + d)],
                 [(x0, h - i2 - d), (x1, h - i2 - d), (x1, h - i2 + d), (x0, h - i2 + d)],
                 [(xh - d, inset), (xh + d, inset), (xh + d, h - inset), (xh - d, h - inset)]]
        for cy in (inset + m, h - inset - m):
            polys.append([(xd, cy - r), (xd + r, cy), (xd, cy + r), (xd - r, cy)])
        svg.polys([orient(p) for p in polys], fill=col)


def make_bg(path):
    """the paper of every screen; calm inside the border (x 30..994, y 30..546)"""
    svg = Svg(W, H)
    paper(svg)
    border(svg)
    svg.save(path)
    return svg


PLATE = (200, 262, 150, 205)       # the menu engraving's oval plate: centre, radii


def still_life(svg):
    """the menu's engraving: an oval plate of fine rules behind a stack of books, a lit
    candle and an inkwell with a quill standing in it"""
    from motifs import book_spine, draw_gilt, ribbon_tail, candle, inkwell, feather
    cx, cy, rx, ry = PLATE
    ov = ellipse_pts(cx, cy, rx, ry, 90)
    # its tint stops where the books (from y 414 the full width of the plate) cover it
    svg.poly(clip_convex(ov, [(0, 0), (W, 0), (W, 414.5), (0, 414.5)]), fill=PAPER_SHADE, fill_opacity=0.35)
    svg.segs(hatch([ov], 0, 5.2), SEPIA, 0.7, stroke_opacity=0.26, cap='butt')
    svg.ellipse_frame(cx, cy, rx, ry, SEPIA, 2.0)
    svg.ellipse_frame(cx, cy, rx + 6, ry + 6, SEPIA, 0.8)
    soft_blob(svg, 200, 512, 175, 20, INK, 0.4)
    gilt = {}       # the books' gilt lines, drawn together (none of them meets the ribbon)
    book_spine(svg, 52, 458, 300, 52, '#2f4a37', seed=1, gilt=gilt)
    ribbon_tail(svg, [(252, 446), (254, 470), (250, 500), (255, 530)], 9, RED)
    book_spine(svg, 76, 414, 256, 44, '#5b2320', seed=2, gilt=gilt)
    book_spine(svg, 60, 374, 244, 40, SEPIA, seed=3, gilt=gilt)
    draw_gilt(svg, gilt)
    candle(svg, 98, 374, h=118)
    m = inkwell(svg, 196, 374, 118, 84)
    feather(svg, [(m[0] + 2, m[1] + 6), (m[0] + 18, m[1] - 80), (m[0] + 66, m[1] - 190), (m[0] + 130, m[1] - 252)],
            40, PAPER_HI, PAPER_EDGE, '#ffffff', barb_col=SEPIA, barb_op=0.55, outline=INK, outline_w=1.3,
            barbs=60, barb_w=0.7, shaft_w=5, nib=False, vane_from=0.2)


def make_bg_menu(path):
    """s_bg plus the still life on the left third; the menu sits on x 380..1000"""
    svg = Svg(W, H)
    paper(svg, fibres=100, keep_out=(40, 30, 360, 546))
    border(svg)
    still_life(svg)
    svg.save(path)
    return svg


PICTURES = {'s_bg': make_bg, 's_bg_menu': make_bg_menu}
