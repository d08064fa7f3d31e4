#!/usr/bin/env python3
"""Writes the writers' portraits into assets/ as s_por_<name>.svg (Python 3, standard
library only):

    python3 tools/art/portraits/make_portraits.py            # every writer of writers.tsv
    python3 tools/art/portraits/make_portraits.py gogol blok # just some

The list of writers is writers.tsv (kind, choice name, full name, years); the picture of
kind o_por_X is s_por_X.svg.  The facts of each writer are in facts.py; the kit is
kit.py.  Fails if a writer of the list has no facts or no known picture (faces.py) or a picture is 30 KB or more."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..'))
ASSETS = os.path.normpath(os.path.join(HERE, '..', '..', '..', 'assets'))

from facts import FACTS  # noqa: E402
from faces import KNOWN  # noqa: E402
from kit import portrait, OUT_W, OUT_H  # noqa: E402

LIMIT = 30000   # bytes a picture may take


def writers():
    out = []
    with open(os.path.join(HERE, 'writers.tsv'), encoding='utf-8') as fh:
        for line in fh:
            cols = line.rstrip('\n').split('\t')
            if cols and cols[0].startswith('o_por_'):
                out.append(cols[0][len('o_por_'):])
    return out


def main(argv):
    names = argv or writers()
    missing = [n for n in names if n not in FACTS]
    if missing:
        sys.exit('no facts for: ' + ', '.join(missing))
    unknown = [n for n in names if n not in KNOWN]
    if unknown:
        sys.exit('no known picture named for: ' + ', '.join(unknown))
    over = []
    for name in names:
        p = portrait(FACTS[name])
        text = p.text(OUT_W, OUT_H)
        out = os.path.join(ASSETS, 's_por_%s.svg' % name)
        with open(out, 'w', encoding='utf-8') as fh:
            fh.write(text)
        size = len(text.encode('utf-8'))
        if size >= LIMIT:
            over.append(name)
        print('%-22s %6d bytes %4d paths  cost %6.0f' % ('s_por_' + name, size, p.passes, p.cost / 1000))
    if over:
        sys.exit('too big: ' + ', '.join(over))


if __name__ == '__main__':
    main(sys.argv[1:])
