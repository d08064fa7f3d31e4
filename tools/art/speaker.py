"""The sound switch on the menu: a round dark button with a gilt speaker. On, sound waves
run from it; off, the speaker goes grey and a red cross stands where the waves were, so
the two differ by shape, not colour alone."""
from svgkit import Svg, GOLD_HI, LOCKED, RED, RED_DEEP, INK, mix, arc, orient, tr

from chrome import round_plate
from motifs import gilt

SIZE = 68  # a finger wide on a phone; drawn on a 56-unit plan, scaled up
PLAN = 56
C = 28  # centre of the plate on the plan


def speaker_shape(cx, cy):
    """the speaker: a small box and its flared cone, facing right"""
    return orient([(cx - 10, cy - 4.5), (cx - 5, cy - 4.5), (cx + 2.5, cy - 11), (cx + 2.5, cy + 11),
                   (cx - 5, cy + 4.5), (cx - 10, cy + 4.5)])


def wave(cx, cy, r, w, span=42):
    """a sound wave: a thick arc about the speaker's mouth"""
    outer = arc(cx, cy, r + w / 2, r + w / 2, -span, span, 12)
    inner = arc(cx, cy, r - w / 2, r - w / 2, span, -span, 12)
    return orient(outer + inner)


def bar(cx, cy, length, w, ang):
    half = length / 2
    return orient(tr([(cx - half, cy - w / 2), (cx + half, cy - w / 2), (cx + half, cy + w / 2),
                      (cx - half, cy + w / 2)], ang=ang, c=(cx, cy)))


def make_sound_on(path):
    svg = Svg(SIZE, SIZE, prec=2)
    svg.group('scale(%s)' % svg.f(SIZE / PLAN))
    round_plate(svg, C, C - 1, 26)
    sx, sy = C - 5, C - 1
    gilt(svg, [speaker_shape(sx, sy), wave(sx + 2.5, sy, 8.5, 2.6), wave(sx + 2.5, sy, 14.5, 2.6)],
         sw=0.7, drop=1.0)
    svg.end()
    svg.save(path)


def make_sound_off(path):
    svg = Svg(SIZE, SIZE, prec=2)
    svg.group('scale(%s)' % svg.f(SIZE / PLAN))
    round_plate(svg, C, C - 1, 26)
    sx, sy = C - 5, C - 1
    grey = LOCKED
    gilt(svg, [speaker_shape(sx, sy)], col=grey, hi=mix(grey, '#ffffff', 0.35), deep=mix(grey, INK, 0.5),
         sw=0.7, drop=1.0)
    cx, cy = sx + 13, sy
    cross = [bar(cx, cy, 13, 3.2, 0.785398), bar(cx, cy, 13, 3.2, -0.785398)]
    gilt(svg, cross, col=RED, hi=mix(RED, GOLD_HI, 0.45), deep=RED_DEEP, sw=0.7, drop=1.0)
    svg.end()
    svg.save(path)


PICTURES = {'s_sound_on': make_sound_on, 's_sound_off': make_sound_off}
