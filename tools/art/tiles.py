"""Level tiles s_1..s_18 (numbers drawn with the game's own figures), the locked tile
and the ribbon overlay."""

from svgkit import (Svg, PAPER, PAPER_SHADE, PAPER_EDGE, PAPER_HI, INK, SEPIA, GOLD, GOLD_HI, GOLD_DEEP,
                    LEATHER, RED, RED_DEEP, GREEN, GREEN_DEEP, LOCKED, mix, arc, rrect_pts, tr, soft_shadow, ellipse_pts)
from glyphs import number_polys

PICTURES = {}
S = 112

# tier looks: face gradient top/bottom, rim, rule colour, figure colour, figure light edge
TIERS = {
    1: dict(face=(PAPER_HI, mix(PAPER, PAPER_SHADE, 0.5)), rim=mix(PAPER_EDGE, SEPIA, 0.7), rule=SEPIA,
            fig=INK, fig_hi=PAPER_HI, fig_drop=None, orn=SEPIA),
    2: dict(face=(mix(PAPER_SHADE, GOLD_HI, 0.3), mix(PAPER_EDGE, GOLD, 0.3)), rim=mix(RED, SEPIA, 0.5),
            rule=RED, fig=mix(INK, RED_DEEP, 0.35), fig_hi=mix(PAPER_HI, GOLD_HI, 0.3), fig_drop=None, orn=RED),
    3: dict(face=(mix(SEPIA, LEATHER, 0.5), mix(LEATHER, INK, 0.75)), rim=GOLD_DEEP, rule=GOLD, fig=GOLD,
            fig_hi=GOLD_HI, fig_drop=INK, orn=GOLD),
}


def tile_base(svg, face, rim, rule, orn, shadow=True):
    x, y, w, h, r = 5, 4, 102, 102, 14
    if shadow:
        soft_shadow(svg, lambda g: rrect_pts(x - g * 0.3, y + g * 0.3, w + g * 0.6, h + g * 0.3, r + g), steps=3,
                    dy=2.5, spread=1.2, op=0.1, hole=rrect_pts(x + 5, y + 5, w - 10, h - 10, r - 5))
    # the tile's edge (a ring round what the face covers), then its face
    svg.ring(rrect_pts(x, y + 2, w, h, r), rrect_pts(x + 4, y + 4, w - 8, h - 8, r - 4), mix(rim, INK, 0.3))
    g = svg.lin(0, y, 0, y + h, [(0, face[0]), (1, face[1])])
    svg.rect(x, y, w, h, g, rx=r)
    svg.rect(x + 1.2, y + 1.2, w - 2.4, h - 2.4, 'none', rx=r - 1, stroke='#ffffff', stroke_width=1.0,
             stroke_opacity=0.35)
    svg.rect(x, y, w, h + 2, 'none', rx=r, stroke=mix(rim, INK, 0.4), stroke_width=1.4)
    # ruled frame with beaded corners
    i = 8
    svg.rect(x + i, y + i, w - 2 * i, h - 2 * i, 'none', rx=r - i + 2, stroke=rule, stroke_width=1.4)
    i2 = 11.5
    svg.rect(x + i2, y + i2, w - 2 * i2, h - 2 * i2, 'none', rx=max(1, r - i2 + 2), stroke=rule, stroke_width=0.6,
             stroke_opacity=0.8)
    for cx, cy in ((x + 17, y + 17), (x + w - 17, y + 17), (x + 17, y + h - 17), (x + w - 17, y + h - 17)):
        d = 2.4
        svg.poly([(cx, cy - d), (cx + d, cy), (cx, cy + d), (cx - d, cy)], fill=orn)


def make_tile(n):
    def fn(path):
        t = TIERS[1 if n <= 6 else 2 if n <= 12 else 3]
        svg = Svg(S, S)
        tile_base(svg, t['face'], t['rim'], t['rule'], t['orn'])
        text = str(n)
        height = 50 if n < 10 else 45
        polys, wd = number_polys(text, 56, 78 if n < 10 else 76, height, tracking=5, align='centre')
        if t['fig_drop']:
            svg.polys([tr(p, 0, 1.6) for p in polys], fill=t['fig_drop'], fill_opacity=0.8)
        # letterpress: a light edge below-right, then the figure
        svg.polys([tr(p, 0.9, 1.1) for p in polys], fill=t['fig_hi'], fill_opacity=0.9)
        svg.polys(polys, fill=t['fig'])
        svg.save(path)
    return fn


for _n in range(1, 19):
    PICTURES['s_%d' % _n] = make_tile(_n)


def padlock(svg, cx, cy, s, body, dark, lite, shackle):
    """a padlock centred on (cx, cy), s = body width"""
    bw, bh = s, s * 0.82
    top = cy - bh * 0.15
    # shackle
    sh = arc(cx, top, bw * 0.3, bw * 0.36, 180, 360, 20)
    sh = [(sh[0][0], top + 2)] + sh + [(sh[-1][0], top + 2)]
    svg.line(sh, dark, s * 0.2 + 2.0, cap='butt')
    svg.line(sh, shackle, s * 0.2, cap='butt')
    svg.line(sh[1:len(sh) // 2], lite, s * 0.05, stroke_opacity=0.6, cap='butt')
    # body
    x0, y0 = cx - bw / 2, top
    g = svg.lin(x0, 0, x0 + bw, 0, [(0, lite), (0.35, body), (1, dark)])
    svg.rect(x0, y0, bw, bh, g, rx=s * 0.12, stroke=mix(dark, INK, 0.5), stroke_width=1.4)
    svg.line([(x0 + 3, y0 + bh * 0.18), (x0 + bw - 3, y0 + bh * 0.18)], dark, 0.8, stroke_opacity=0.6)
    svg.line([(x0 + 3, y0 + bh * 0.82), (x0 + bw - 3, y0 + bh * 0.82)], dark, 0.8, stroke_opacity=0.6)
    # keyhole
    k = s * 0.1
    kc = (cx, y0 + bh * 0.45)
    hole = ellipse_pts(kc[0], kc[1], k, k, 16)
    svg.poly(hole, fill=mix(dark, INK, 0.6))
    svg.poly([(kc[0] - k * 0.5, kc[1]), (kc[0] + k * 0.5, kc[1]), (kc[0] + k * 0.8, kc[1] + k * 2.6),
              (kc[0] - k * 0.8, kc[1] + k * 2.6)], fill=mix(dark, INK, 0.6))


def make_closed(path):
    """a locked level: a dimmed tile with a padlock and no number"""
    svg = Svg(S, S)
    tile_base(svg, (mix(LOCKED, PAPER, 0.45), mix(LOCKED, PAPER, 0.15)), mix(LOCKED, INK, 0.3),
              mix(LOCKED, INK, 0.35), mix(LOCKED, INK, 0.35))
    padlock(svg, 56, 58, 36, mix(LOCKED, INK, 0.15), mix(LOCKED, INK, 0.55), mix(LOCKED, PAPER, 0.55),
            mix(LOCKED, INK, 0.25))
    svg.save(path)


def make_lentochka(path):
    """a red silk bookmark hanging over a tile's top-right corner (the rest transparent)"""
    from motifs import ribbon_tail
    svg = Svg(S, S)
    x = 94
    # the ribbon comes over the tile's top edge: a folded stub lying on the top
    svg.poly([(x - 10, 1), (x + 10, 1), (x + 12, 6), (x - 12, 6)], fill=mix(RED, INK, 0.45), stroke=INK,
             stroke_width=0.8)
    ribbon_tail(svg, [(x, 4), (x, 20), (x, 36), (x, 50)], 16, RED)
    svg.save(path)


def make_done(path):
    """a finished level: a small green wax seal with a tick, pressed onto the tile's
    lower right corner (the rest transparent); drawn after the tile, on the same rectangle"""
    from motifs import wax_seal
    svg = Svg(S, S)
    # drawn as a full-size seal, scaled down: its shadow keeps its proportions
    svg.group("translate(89 88) scale(0.17)")
    wax_seal(svg, 0, 0, 104, GREEN, GREEN_DEEP, seed=7, mark='tick', mark_col=mix(PAPER, '#ffffff', 0.3))
    svg.end()
    svg.save(path)


def make_slip(path):
    """a short note on the grid ("Сначала пройдите уровень N"): a narrow paper slip; the
    game writes one line in ink, centred, x 20..400"""
    from chrome import paper_card
    svg = Svg(420, 64)
    paper_card(svg, 3, 3, 414, 54, r=8, inset=6, ornaments=False, double=False)
    svg.save(path)


PICTURES['s_closed'] = make_closed
PICTURES['s_lentochka'] = make_lentochka
PICTURES['s_done'] = make_done
PICTURES['s_slip'] = make_slip
