#!/bin/sh
# Regenerates the writers' portraits (assets/s_por_*.svg) and their contact sheets:
#   tools/art/portraits/make.sh            # every portrait, both sheets
#   tools/art/portraits/make.sh --time     # also rasterize every picture at 1080p and compare
# The sheets (names, numbers, and the key) go to build-portraits/, which is not committed.
set -e
ROOT=$(cd "$(dirname "$0")/../../.." && pwd)
BUILD="$ROOT/build-portraits"
python3 "$ROOT/tools/art/portraits/make_portraits.py"
cmake -S "$ROOT/tools/portrait_sheet" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j4 >/dev/null
"$BUILD/portrait_sheet" --list "$ROOT/tools/art/portraits/writers.tsv" --assets "$ROOT/assets" --out "$BUILD"
if [ "$1" = "--time" ]; then
  "$BUILD/portrait_sheet" --time --assets "$ROOT/assets" | tail -3
fi
