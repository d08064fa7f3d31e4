#!/usr/bin/env python3
"""Writes every litquiz picture into assets/ (Python 3, standard library only):

    python3 tools/art/make_art.py            # all pictures
    python3 tools/art/make_art.py s_board    # just some

The committed SVGs are this script's output: change the drawing code, not the SVGs.
The look is described in docs/style.md."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ASSETS = os.path.normpath(os.path.join(HERE, '..', '..', 'assets'))

import backgrounds  # noqa: E402
import badges  # noqa: E402
import chrome  # noqa: E402
import icon  # noqa: E402
import level  # noqa: E402
import modes  # noqa: E402
import shop  # noqa: E402
import speaker  # noqa: E402
import tiles  # noqa: E402
import toasts  # noqa: E402

PICTURES = {}
for _m in (backgrounds, badges, chrome, icon, level, modes, shop, speaker, tiles, toasts):
    PICTURES.update(_m.PICTURES)

LIMIT = 30000   # bytes a picture may take


def main(argv):
    os.makedirs(ASSETS, exist_ok=True)
    names = argv or sorted(PICTURES)
    unknown = [n for n in names if n not in PICTURES]
    if unknown:
        sys.exit('no such picture: ' + ', '.join(unknown))
    over = []
    for name in names:
        out = os.path.join(ASSETS, name + '.svg')
        PICTURES[name](out)
        size = os.path.getsize(out)
        if size >= LIMIT:
            over.append(name)
        print('%-16s %6d bytes' % (name, size))
    if over:
        sys.exit('too big: ' + ', '.join(over))


if __name__ == '__main__':
    main(sys.argv[1:])
