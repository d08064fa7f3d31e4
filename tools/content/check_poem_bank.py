#!/usr/bin/env python3
"""Reads the poem bank's data file and checks each item's source against the team's reference
corpus of poems (a checking aid kept outside the game, see its README): is the quote there, under
the poet of the right answer, and does the reference give it the title the bank gives? Nothing of
the corpus is written anywhere; the script only reports.

  check_poem_bank.py                      summary and every item that needs a reader's look
  check_poem_bank.py --all                one line per item
  check_poem_bank.py --reference DIR      the corpus folder (default: ../shared/reference beside
                                          the repository)
"""
import argparse
import json
import re
import subprocess
import sys
import tempfile
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DATA = ROOT / "src/content/poem_bank_data.inc"
ITEM = re.compile(
    r'\{"((?:[^"\\]|\\.)*)",\s*\{"([^"]*)", "([^"]*)", "([^"]*)", "([^"]*)"\}, (\d), \{(\d), (\d)\},'
    r'\s*"([^"]*)", "([^"]*)", "([^"]*)", "([^"]*)"\}')
LEVEL = re.compile(r"// ---- level (\d+) ----")


def load():
    """Items in order, each a dict with id "level.place" (place counted from 1)."""
    items, level, place = [], None, 0
    text = DATA.read_text(encoding="utf-8")
    for m in re.finditer(LEVEL.pattern + "|" + ITEM.pattern, text):
        if m.group(1):
            level, place = int(m.group(1)), 0
            continue
        place += 1
        g = m.groups()[1:]
        choices = list(g[1:5])
        items.append({
            "id": f"{level}.{place}", "text": g[0], "answer": choices[int(g[5]) - 1],
            "title": g[8], "first_line": g[9], "year": g[10], "poet": g[11],
        })
    return items


def fold(s):
    s = s.lower().replace("ё", "е")
    return re.sub(r"[^0-9a-zа-я]", "", s)


def untitled(title):
    """The reference's way of saying a poem has no title: stars, a cycle number, nothing."""
    return not fold(title) or re.fullmatch(r"[\d\s.*]+", title) is not None


def first_line_title(title):
    return title.endswith("…") or title.endswith("!..") or title.endswith("?..")


def verdict(item, hit):
    """How the reference's title stands to the bank's: the same title (spelling, old letters,
    a subtitle or a cut aside), untitled in both, untitled only there, or another title."""
    ours, theirs = item["title"], hit.get("title") or ""
    if untitled(theirs):
        return "untitled in both" if first_line_title(ours) else "reference untitled"
    a, b = fold(ours), fold(theirs)
    if a == b or (a and (b.startswith(a) or a.startswith(b))):
        return "same title"
    # Old spelling ("сочиненныя", "царствующьму") keeps the words' stems.
    if len(a) > 20 and a[:12] == b[:12]:
        return "same title"
    return "differs"


def lookup(items, reference):
    finder = reference / "find_poem.py"
    if not finder.exists():
        sys.exit(f"no reference corpus at {reference} (give --reference DIR)")
    with tempfile.NamedTemporaryFile("w", suffix=".jsonl", encoding="utf-8", delete=False) as f:
        for it in items:
            f.write(json.dumps({"id": it["id"], "text": it["text"], "author": it["answer"]},
                               ensure_ascii=False) + "\n")
        batch = f.name
    out = subprocess.run([sys.executable, str(finder), "--batch", batch, "--json"], cwd=reference,
                         capture_output=True, text=True, check=True).stdout
    Path(batch).unlink()
    return {r["id"]: r for r in map(json.loads, out.splitlines())}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--reference", type=Path, default=ROOT.parent / "shared/reference")
    ap.add_argument("--all", action="store_true")
    args = ap.parse_args()
    items = load()
    if len(items) != 180:
        print(f"warning: {len(items)} items read, want 180", file=sys.stderr)
    hits = lookup(items, args.reference)
    counts = Counter()
    for it in items:
        hit = hits.get(it["id"], {})
        if not hit.get("found"):
            state = "not in the reference"
        elif not hit.get("author_agrees"):
            state = "AUTHOR DIFFERS"
        else:
            state = verdict(it, hit)
        counts[state] += 1
        if args.all or state not in ("same title", "untitled in both"):
            where = hit.get("title") or "-"
            print(f"{it['id']:>5}  {state:<22} {it['title']!r:<48} reference: {where!r}  "
                  f"({it['year']}, {it['poet']})")
        if hit.get("other_authors"):
            print(f"       also under: {hit['other_authors']}")
    print("\n" + ", ".join(f"{n} {s}" for s, n in counts.most_common()))


if __name__ == "__main__":
    main()
