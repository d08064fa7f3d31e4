#!/usr/bin/env python3
"""Scores a blind reading of the portraits against a round's key (Python 3, standard library):

    python3 tools/art/portraits/score_round.py ROUND/key.json READING.txt

READING.txt: one line a picture, "number: name, sure|likely|guess" (any of ":", "-", tab or
"." after the number; the confidence is the last word; a name may be a surname alone or
"?" for none).  A name is right when its surname is the answer's (ё read as е, case and
initials ignored).  Prints, for the reading: right and sure or likely, right in all, sure in
all, right among the sure; and each wrong read as "number: said -> answer"."""
import json
import re
import sys

LEVELS = ('sure', 'likely', 'guess')


def surname(name):
    name = name.lower().replace('ё', 'е')
    name = re.sub(r'[«(].*$', '', name)
    words = [w for w in re.split(r'[\s.]+', name) if w]
    return words[-1] if words else ''


def read(path):
    out = {}
    with open(path, encoding='utf-8') as fh:
        for line in fh:
            m = re.match(r'\s*(\d+)\s*[:\-.\t]\s*(.*)$', line)
            if not m:
                continue
            rest = m.group(2).strip()
            conf = 'guess'
            words = re.split(r'[\s,;()]+', rest)
            words = [w for w in words if w]
            if words and words[-1].lower() in LEVELS:
                conf = words[-1].lower()
                rest = rest[:rest.lower().rfind(conf)].strip(' ,;:(-\u2013\u2014')
            out[int(m.group(1))] = (rest, conf)
    return out


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    with open(argv[0], encoding='utf-8') as fh:
        key = {int(k): v for k, v in json.load(fh).items()}
    said = read(argv[1])
    right = right_conf = sure = right_sure = 0
    wrong = []
    for n in sorted(key):
        answer = key[n].get('answer', key[n]['writer'])
        name, conf = said.get(n, ('', 'guess'))
        ok = surname(name) == surname(answer) and name not in ('', '?')
        right += ok
        right_conf += ok and conf in ('sure', 'likely')
        sure += conf == 'sure'
        right_sure += ok and conf == 'sure'
        if not ok:
            wrong.append('%d: %s -> %s' % (n, name or '(none)', answer))
    total = len(key)
    print('pictures %d, answered %d' % (total, len(said)))
    print('right and sure or likely: %d' % right_conf)
    print('right: %d (%.0f %%)' % (right, 100.0 * right / total))
    print('sure: %d (%.0f %%), right among them: %d' % (sure, 100.0 * sure / total, right_sure))
    for w in wrong:
        print('  ' + w)


if __name__ == '__main__':
    main(sys.argv[1:])
