#!/usr/bin/env python3
"""Reads the typed-answer bank's data file and checks what the unit test checks, with more to
say: items per level, answer shapes, line lengths, answers used more than twice, the notes'
lengths. With --list it prints every question without its answers (for a second reader) or with
them (--answers); --notes prints each answer beside its note, for checking the notes' facts."""
import re
import sys
from collections import Counter, defaultdict
from pathlib import Path

DATA = Path(__file__).resolve().parents[2] / "src/content/typed_bank_data.inc"
KEYBOARD = set("абвгдежзийклмнопрстуфхцчшщъыьэюя")
COUNTS = [16, 16, 16, 16, 15, 16, 16, 16, 16, 16, 15, 15, 15, 15, 15, 15, 16, 16]


def load():
    levels, current = [], None
    s = r'"((?:[^"\\]|\\.)*)"'
    item = re.compile(r"^\s*\{" + ", ".join([s] * 4) + r"\},\s*$")
    for line in DATA.read_text(encoding="utf-8").splitlines():
        m = re.match(r"constexpr TypedItem kLevel(\d+)\[\]", line)
        if m:
            current = []
            levels.append((int(m.group(1)), current))
            continue
        m = item.match(line)
        if m and current is not None:
            current.append(m.groups())
    return levels


def norm(word):
    return word.lower().replace("ё", "е")


def shape(a, b):
    if "ё" in a and b == norm(a) and a[0].isupper():
        return "yo: capitalised with ё / lower case with е"
    if a == b and a == a.lower():
        return "lower case in both"
    if a != a.lower() and b == a.lower():
        return "capitalised / lower case"
    if a == a.lower() and b != b.lower() and a == b.lower():
        return "lower case / capitalised"
    if norm(a) != norm(b):
        return "two different words"
    return "??"


def main():
    levels = load()
    faults = []
    shapes = Counter()
    uses = defaultdict(list)
    longest = []
    notes = []
    for (n, items), want in zip(levels, COUNTS):
        if len(items) != want:
            faults.append(f"level {n}: {len(items)} items, want {want}")
        for i, (text, a, b, note) in enumerate(items):
            where = f"level {n} item {i}"
            lines = text.split("#")
            lead = len(text) - len(text.lstrip("# "))
            breaks = text[:lead].count("#")
            if breaks not in (1, 2):
                faults.append(f"{where}: starts with {breaks} line breaks")
            if not 2 <= len(lines) <= 5:
                faults.append(f"{where}: {len(lines)} lines")
            if any(not l.strip() for l in lines[breaks:]):
                faults.append(f"{where}: an empty line after the question starts")
            width = max(len(l) for l in lines)
            longest.append(width)
            if width > 82:
                faults.append(f"{where}: a line of {width} characters")
            if text.count("«") != text.count("»"):
                faults.append(f"{where}: unbalanced guillemets")
            for w in (a, b):
                if not w or any(c in w for c in " #-"):
                    faults.append(f"{where}: answer {w!r} has a blank, a hyphen or #")
            if not (set(a) <= KEYBOARD or set(b) <= KEYBOARD):
                faults.append(f"{where}: no answer the keyboard can type")
            if "ё" in b or "ё" in a.lower() and not (a[0].isupper() and b == norm(a)):
                faults.append(f"{where}: ё answer not in the form Capitalised-ё / lower-е")
            if not note.strip() or len(note) > 70 or any(c in note for c in "#\n") or note != note.strip():
                faults.append(f"{where}: note {note!r} is not one line of 1 to 70 characters")
            if note.count("«") != note.count("»"):
                faults.append(f"{where}: unbalanced guillemets in the note")
            notes.append(len(note))
            sh = shape(a, b)
            if sh == "??":
                faults.append(f"{where}: {a}/{b} has no known shape")
            shapes[sh] += 1
            for w in {norm(a), norm(b)}:
                uses[w].append(where)
    for w, where in uses.items():
        if len(where) > 2:
            faults.append(f"answer {w!r} used by {len(where)} items: {where}")
    total = sum(len(items) for _, items in levels)
    print(f"levels {len(levels)}, items {total}")
    print("per level:", " ".join(f"{n}:{len(items)}" for n, items in levels))
    for sh, k in shapes.most_common():
        print(f"  {k:4} {sh}")
    short = sum(1 for w in longest if w <= 56)
    print(f"longest line <= 56 in {short} of {total} items; widest {max(longest)}")
    print(f"answers used twice: {sorted(w for w, v in uses.items() if len(v) == 2)}")
    print(f"notes {len(notes)}, longest {max(notes, default=0)} characters")
    if "--notes" in sys.argv:
        for n, items in levels:
            for i, (text, a, b, note) in enumerate(items):
                print(f"{n}.{i:<2} {a:<16} {note}")
    if "--list" in sys.argv:
        for n, items in levels:
            print(f"-- level {n}")
            for i, (text, a, b, _) in enumerate(items):
                q = " / ".join(l for l in text.split("#") if l.strip())
                print(f"{n}.{i:<2} {q}" + (f"   => {a} | {b}" if "--answers" in sys.argv else ""))
    for f in faults:
        print("FAULT:", f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
