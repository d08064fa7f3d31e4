#!/usr/bin/env python3
"""Writes every litquiz picture into assets/ (run from anywhere):

    python3 tools/art/make_art.py [NAME ...]

The committed SVGs are this script's output; edit the drawing code, not the SVGs."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ASSETS = os.path.normpath(os.path.join(HERE, '..', '..', 'assets'))

import backgrounds  # noqa: E402

PICTURES = {}


def register(module):
    for name, fn in module.PICTURES.items():
        PICTURES[name] = fn


backgrounds.PICTURES = {'s_bg': backgrounds.make_bg, 's_bg_menu': backgrounds.make_bg_menu}
register(backgrounds)
for modname in ('chrome', 'level', 'tiles', 'toasts'):
    try:
        register(__import__(modname))
    except ImportError as e:
        if modname not in str(e):
            raise


def main(argv):
    os.makedirs(ASSETS, exist_ok=True)
    names = argv or sorted(PICTURES)
    for name in names:
        out = os.path.join(ASSETS, name + '.svg')
        PICTURES[name](out)
        size = os.path.getsize(out)
        print('%-16s %6d bytes%s' % (name, size, '  (over 30 KB!)' if size >= 30000 else ''))


if __name__ == '__main__':
    main(sys.argv[1:])
