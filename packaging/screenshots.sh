#!/usr/bin/env bash
# The README's and the metainfo's three screenshots (the menu, a poem question, a level
# grid), taken headless from a built game:
#     packaging/screenshots.sh [BUILD_DIR]      # default: build
# Writes docs/screens/{menu,poem,levels}.png at the room's own size, 1024x576.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=docs/screens
mkdir -p "$out"
script=$(mktemp --suffix=.scn)
trap 'rm -f "$script"' EXIT
cat > "$script" <<SCN
start
set global.money 340
frame
screenshot $PWD/$out/menu.png
set global.dt 1
goto r_vopros
frame 30
screenshot $PWD/$out/poem.png
goto r_rejim3
set o_lvl2.closed1 1
set o_lvl3.closed2 1
set o_lvl4.closed3 1
frame
screenshot $PWD/$out/levels.png
SCN
"$build/litquiz" --headless --script "$script" --seed 1
ls -l "$out"/*.png
