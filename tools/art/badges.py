"""The achievements screen: twelve earned badges, the closed badge, and the plaque under
the badges where the game writes how many are open.

An earned badge is the medallion of its toast, larger: a beaded gilt ring round a paper
face with the achievement's small engraving. The closed badge is the same medallion in
locked grey with a padlock on its face, so open and closed differ by shape, not colour."""
import math

from svgkit import Svg, PAPER, PAPER_HI, INK, LOCKED, GOLD, mix, ellipse_pts
from chrome import paper_card, fleuron
from tiles import padlock
import toasts

PICTURES = {}
S = 100                  # the badge's picture, square
K = 1.15                 # the toast medallion (radius 40) grown to radius 46


def medallion_group(svg):
    svg.group('translate(%s %s) scale(%s) translate(%s %s)' % (S / 2, S / 2, K, -toasts.BX, -toasts.BY))


def make_badge(n):
    def fn(path):
        svg = Svg(S, S)
        medallion_group(svg)
        toasts.badge(svg)
        getattr(toasts, 'icon_%d' % n)(svg)
        svg.end()
        svg.save(path)
    return fn


def make_closed2(path):
    svg = Svg(S, S)
    cx = cy = S / 2
    r = toasts.BR * K
    svg.circle(cx, cy + 1.7, r + 1, INK, fill_opacity=0.4)
    g = svg.lin(cx - r, cy - r, cx + r, cy + r, [(0, mix(LOCKED, PAPER, 0.45)), (0.5, LOCKED), (1, mix(LOCKED, INK, 0.45))])
    svg.circle(cx, cy, r, g, stroke=mix(LOCKED, INK, 0.55), sw=1.3)
    beads = [ellipse_pts(cx + (r - 4) * math.cos(t), cy + (r - 4) * math.sin(t), 1.4, 1.4, 6)
             for t in (2 * math.pi * i / 36 for i in range(36))]
    svg.polys(beads, fill=mix(LOCKED, PAPER, 0.55))
    face = svg.rad(cx - 11, cy - 13, r, [(0, mix(LOCKED, PAPER, 0.6)), (1, mix(LOCKED, PAPER, 0.25))])
    svg.circle(cx, cy, r - 8, face, stroke=mix(LOCKED, INK, 0.5), sw=1.1)
    padlock(svg, cx, cy + 2, 30, mix(LOCKED, INK, 0.15), mix(LOCKED, INK, 0.55), mix(LOCKED, PAPER, 0.55),
            mix(LOCKED, INK, 0.3))
    svg.save(path)


def make_systemdost(path):
    """the plaque under the badges: a paper band with gilt ends"""
    w, h = 380, 60
    svg = Svg(w, h)
    paper_card(svg, 3, 2, w - 6, h - 8, r=8, rule=GOLD, orn_size=0.7)
    fleuron(svg, 34, h / 2 - 2, 1, GOLD, size=1.0)
    fleuron(svg, w - 34, h / 2 - 2, -1, GOLD, size=1.0)
    svg.save(path)


NAMES = {120: 's_book', 121: 's_book2', 122: 's_book3', 123: 's_book4', 124: 's_lamp', 125: 's_talmin',
         126: 's_goransky', 127: 's_liventsov', 128: 's_brimzov', 129: 's_dtime', 130: 's_dtime2', 131: 's_dmoney'}
for _n, _name in NAMES.items():
    PICTURES[_name] = make_badge(_n)
PICTURES['s_closed2'] = make_closed2
PICTURES['s_systemdost'] = make_systemdost
