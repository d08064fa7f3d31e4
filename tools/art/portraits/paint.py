"""The portraits' SVG writer: shapes of one paint, grouped into as few paths as pay.

nanosvg draws each path on its own: on every row a path touches it clears, fills and
blends from the path's leftmost to its rightmost edge, so a path costs its rows times its
span there plus a fixed price per path (a fill and a stroke are two passes).  Painter
takes the sub-shapes of one paint (a fill colour, or a stroke colour and width) and
writes them as the few paths that cost least by that measure: things on the same rows
far apart go in paths of their own, things stacked on different rows share one.
Painter.cost adds up the estimate (room units squared, see OVERHEAD), which the
portraits keep within a budget."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))

from svgkit import Svg, clip_convex, orient  # noqa: E402

ROW = 0.8          # room units a row of the estimate (1.5 pixel rows at 1080p)
# The estimate in room units squared of span: at 1080p a unit of span takes ~0.04 us to
# clear, fill and blend, a pass ~18 us before it paints anything (it walks every row of
# the picture), and points cost a little (more in a stroke: each becomes a ring of edges).
OVERHEAD = 450.0   # a pass
STROKE_PT = 6.0    # a point of a stroked line
FILL_PT = 3.0      # a point of a filled outline
TOL = 0.22         # outlines are thinned to within this of their drawn course


def spans(poly, pad=0.0, closed=True):
    """row -> (leftmost, rightmost) x of an outline (or an open line padded by pad)"""
    rows = {}
    pts = list(poly) + [poly[0]] if closed else list(poly)
    if len(pts) == 1:
        pts = pts * 2
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if y1 < y0:
            x0, y0, x1, y1 = x1, y1, x0, y0
        ya, yb = y0 - pad, y1 + pad
        for r in range(int(math.floor(ya / ROW)), int(math.floor(yb / ROW)) + 1):
            lo_y, hi_y = max(y0, r * ROW), min(y1, (r + 1) * ROW)
            if y1 - y0 > 1e-9 and hi_y >= lo_y:
                xa = x0 + (x1 - x0) * (lo_y - y0) / (y1 - y0)
                xb = x0 + (x1 - x0) * (hi_y - y0) / (y1 - y0)
            else:
                xa, xb = x0, x1
            lo, hi = min(xa, xb) - pad, max(xa, xb) + pad
            if r in rows:
                a, b = rows[r]
                rows[r] = (min(a, lo), max(b, hi))
            else:
                rows[r] = (lo, hi)
    return rows


def merge_spans(a, b):
    out = dict(a)
    for r, (lo, hi) in b.items():
        if r in out:
            x0, x1 = out[r]
            out[r] = (min(x0, lo), max(x1, hi))
        else:
            out[r] = (lo, hi)
    return out


def simplify(pts, tol=TOL, closed=False):
    """Ramer-Douglas-Peucker: the fewest points that stay within tol of the line"""
    if len(pts) < 4:
        return list(pts)
    if closed:
        # split at the point farthest from the first, thin both halves
        far = max(range(len(pts)), key=lambda i: (pts[i][0] - pts[0][0]) ** 2 + (pts[i][1] - pts[0][1]) ** 2)
        a = simplify(pts[:far + 1], tol)
        b = simplify(pts[far:] + [pts[0]], tol)
        out = a[:-1] + b[:-1]
        return out if len(out) >= 3 else list(pts)
    keep = [False] * len(pts)
    keep[0] = keep[-1] = True
    stack = [(0, len(pts) - 1)]
    while stack:
        i, j = stack.pop()
        (x0, y0), (x1, y1) = pts[i], pts[j]
        dx, dy = x1 - x0, y1 - y0
        ln = math.hypot(dx, dy)
        best, bi = -1.0, -1
        for k in range(i + 1, j):
            x, y = pts[k]
            d = abs(dy * (x - x0) - dx * (y - y0)) / ln if ln > 1e-9 else math.hypot(x - x0, y - y0)
            if d > best:
                best, bi = d, k
        if best > tol:
            keep[bi] = True
            stack.append((i, bi))
            stack.append((bi, j))
    return [p for p, k in zip(pts, keep) if k]


def chop_line(ln, width):
    out, cur = [], [ln[0]]
    x0 = ln[0][0]
    for pt in ln[1:]:
        cur.append(pt)
        if abs(pt[0] - x0) >= width and len(cur) >= 2:
            out.append(cur)
            cur = [pt]
            x0 = pt[0]
    if len(cur) >= 2:
        out.append(cur)
    return out


def span_cost(sp):
    return OVERHEAD + ROW * sum(hi - lo + 0.6 for lo, hi in sp.values())


def cluster(items):
    """items: (spans, payload, fixed cost); groups them so that the sum of span_cost is
    small; returns [spans, cost with the fixed costs, payloads]"""
    items = sorted(items, key=lambda it: min((lo for lo, hi in it[0].values()), default=0))
    groups = []      # [spans, cost, payloads]
    fixed = {}
    for sp, pay, fx in items:
        c = span_cost(sp)
        best, best_gain = None, 0.0
        for g in groups:
            m = merge_spans(g[0], sp)
            gain = g[1] + c - span_cost(m)
            if gain > best_gain:
                best, best_gain, best_m = g, gain, m
        if best is None:
            groups.append([sp, c, [pay]])
            fixed[id(groups[-1])] = fx
        else:
            best[0] = best_m
            best[1] = span_cost(best_m)
            best[2].append(pay)
            fixed[id(best)] += fx
    return [[g[0], g[1] + fixed[id(g)], g[2]] for g in groups]


def _shape_list(shapes):
    """a polygon, a list of polygons, or a list of shapes (each a list of polygons)"""
    if not shapes:
        return []
    if isinstance(shapes[0][0], (int, float)):
        return [[shapes]]
    out = []
    for s in shapes:
        if not s:
            continue
        if isinstance(s[0][0], (int, float)):
            out.append([s])
        else:
            out.append([p for p in s if len(p) >= 2])
    return out


class Painter:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.svg = Svg(w, h, prec=1, split_frames=False)
        self.cost = 0.0
        self.passes = 0
        self.clip = None     # a convex outline everything drawn with clipped=True is cut to
        self.part = ''
        self.parts = {}      # part name -> estimated cost, for finding what is dear
        self.log = []

    def _add(self, c, what=''):
        self.log.append((self.part, round(c), what))
        self.cost += c
        self.passes += 1
        self.parts[self.part] = self.parts.get(self.part, 0.0) + c

    def _clip(self, poly):
        if self.clip is None:
            return poly
        return clip_convex(poly, self.clip)

    # A batch gathers the shapes of several parts of one layer (the features of a face)
    # and writes each paint once, in the order the paints first came: shapes of one
    # paint share paths, so a layer of many small things takes few passes.
    def begin(self):
        self.flush()
        self._batch = []          # [(key, kind, args, items)]

    def end(self):
        batch, self._batch = self._batch, None
        for key, kind, args, items in batch:
            if kind == 'fill':
                self._emit_fill(items, *args)
            else:
                self._emit_stroke(items, *args)

    _batch = None
    # Outside a batch, calls of one paint that follow each other (nothing drawn between
    # them) are gathered too and written when another paint comes: the order of what is
    # drawn stays the same.
    _run = None

    def flush(self):
        run, self._run = self._run, None
        if run:
            key, kind, args, items, part = run
            now, self.part = self.part, part
            if kind == 'fill':
                self._emit_fill(items, *args)
            else:
                self._emit_stroke(items, *args)
            self.part = now

    def _follow(self, key, kind, args, items):
        if self._run and self._run[0] == key:
            self._run[3].extend(items)
            return
        self.flush()
        self._run = (key, kind, args, list(items), self.part)

    def _queue(self, key, kind, args, items):
        for k, kd, a, its in self._batch:
            if k == key:
                its.extend(items)
                return
        self._batch.append((key, kind, args, list(items)))

    def fill(self, shapes, col, op=1.0, evenodd=False, clipped=False, group=True):
        items = []
        for shape in _shape_list(shapes):
            polys = [simplify(self._clip(p) if clipped else p, closed=True) for p in shape]
            polys = [p for p in polys if len(p) >= 3]
            if not polys:
                continue
            sp = {}
            for p in polys:
                sp = merge_spans(sp, spans(p))
            items.append((sp, polys, FILL_PT * sum(len(p) for p in polys)))
        if not items:
            return
        if self._batch is not None and group and not evenodd:
            self._queue(('f', col, round(op, 3)), 'fill', (col, op, evenodd, group), items)
            return
        if self._batch is not None:
            self._emit_fill(items, col, op, evenodd, group)
            return
        self._follow(('f', col, round(op, 3), evenodd, group), 'fill', (col, op, evenodd, group), items)

    def _emit_fill(self, items, col, op, evenodd, group):
        groups = cluster(items) if group else [[it[0], span_cost(it[0]) + it[2], [it[1]]] for it in items]
        kw = {}
        if op < 1:
            kw['fill_opacity'] = round(op, 3)
        if evenodd:
            kw['fill_rule'] = 'evenodd'
        dear = 1.0     # a linear gradient costs about what a flat fill does
        for sp, c, pays in groups:
            d = ''.join(self.svg.d_polys(polys) for polys in pays)
            self.svg.path(d, fill=col, **kw)
            self._add(OVERHEAD + (c - OVERHEAD) * dear, 'fill %s %s' % (col, op))

    def stroke(self, lines, col, sw, op=1.0, cap='round', closed=False, chop=None):
        """chop: cut open lines into pieces at most this wide, so long strands can be
        grouped by strips"""
        items = []
        if chop and not closed:
            lines = [piece for ln in lines for piece in chop_line(ln, chop)]
        for ln in lines:
            if len(ln) < 2:
                continue
            ln = simplify(ln, closed=closed)
            items.append((spans(ln, sw / 2 + 0.3, closed=closed), ln, STROKE_PT * (len(ln) + (2 if cap == 'round' else 0))))
        if not items:
            return
        key = ('s', col, round(sw, 2), round(op, 3), cap, closed)
        if self._batch is not None:
            self._queue(key, 'stroke', (col, sw, op, cap, closed), items)
            return
        self._follow(key, 'stroke', (col, sw, op, cap, closed), items)

    def _emit_stroke(self, items, col, sw, op, cap, closed):
        kw = dict(stroke_linecap=cap, stroke_linejoin='round')
        if op < 1:
            kw['stroke_opacity'] = round(op, 3)
        for sp, c, pays in cluster(items):
            d = ''.join(self.svg.d_poly(ln, closed) for ln in pays)
            self.svg.path(d, fill='none', stroke=col, sw=sw, **kw)
            self._add(c, 'stroke %s %s %s' % (col, sw, op))

    def fill_split(self, poly, col, at, overlap=0.6, clipped=False):
        """one opaque outline drawn as its parts left and right of x = at (overlapping a
        little), when that is cheaper: a ring of hair round a face spans only its sides"""
        if clipped:
            poly = self._clip(poly)
        if len(poly) < 3:
            return
        poly = simplify(poly, closed=True)
        whole = span_cost(spans(poly))
        big = 1e4
        left = clip_convex(poly, [(-big, -big), (at + overlap / 2, -big), (at + overlap / 2, big), (-big, big)])
        right = clip_convex(poly, [(at - overlap / 2, -big), (big, -big), (big, big), (at - overlap / 2, big)])
        parts = [p for p in (left, right) if len(p) >= 3]
        split = sum(span_cost(spans(p)) for p in parts)
        if split < whole and len(parts) == 2:
            for p in parts:
                self.fill([p], col, group=False)
        else:
            self.fill([poly], col, group=False)

    def lin(self, *a):
        return self.svg.lin(*a)

    def text(self, out_w=None, out_h=None):
        """the SVG; out_w x out_h: the picture's size, the drawing scaled to fill it"""
        self.flush()
        if not out_w or (out_w == self.w and out_h == self.h):
            return self.svg.text()
        k = out_w / self.w
        svg = self.svg
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (out_w, out_h, out_w, out_h))
        defs = '<defs>' + ''.join(svg.defs) + '</defs>' if svg.defs else ''
        return (head + '\n' + defs + ('\n' if defs else '') + '<g transform="scale(%.5g)">\n' % k +
                '\n'.join(svg.body) + '\n</g>\n</svg>\n')


def ellipse_poly(cx, cy, rx, ry, n=64, a0=0.0):
    return [(cx + rx * math.cos(a0 + 2 * math.pi * i / n), cy + ry * math.sin(a0 + 2 * math.pi * i / n))
            for i in range(n)]


__all__ = ['Painter', 'spans', 'span_cost', 'cluster', 'ellipse_poly', 'orient', 'ROW', 'OVERHEAD']
