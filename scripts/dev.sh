#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine: installs what is missing, builds, then
# runs the game (`run`) or every test (`test`) or the benchmarks (`bench`), or serves the game
# as a web page (`web`) or runs it in a headless browser (`web-test`).
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
          liblz4-dev fonts-paratype libsimpleini-dev libutfcpp-dev nlohmann-json3-dev
          libcli11-dev libgtest-dev libbenchmark-dev
          xvfb                                  # the perf report's real X11 window
          lintian desktop-file-utils appstream  # these three check the .deb
          clang-format)                         # CI checks the formatting

# The web build's tools: the compiler and the browser its test drives.
WEB_PACKAGES=(emscripten chromium)
WEB_CACHE=${LITQUIZ_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/litquiz-web}

install_missing() {
  local missing=()
  [ $# -gt 0 ] || set -- "${PACKAGES[@]}"
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# LITQUIZ_CI=1 (set by .ci/run): warnings are errors, and the formatting is checked.
build() {
  local jobs werror=OFF
  jobs=$(nproc 2>/dev/null || echo 2)
  [ -n "${LITQUIZ_CI:-}" ] && werror=ON
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DLITQUIZ_WERROR="$werror" >/dev/null
  cmake --build build -j"$jobs"
}

# The web build's tools: Debian's emscripten and chromium, and the browser test's pinned
# playwright-core (web/package-lock.json) installed into the cache folder, outside the tree.
web_tools() {
  install_missing "${WEB_PACKAGES[@]}" || return 1
  command -v emcc >/dev/null && command -v chromium >/dev/null && command -v npm >/dev/null || return 1
  local npm_dir
  npm_dir="$WEB_CACHE/npm-$(cat web/package.json web/package-lock.json | sha256sum | cut -c1-12)"
  if [ ! -f "$npm_dir/node_modules/playwright-core/package.json" ]; then
    rm -rf "$npm_dir"
    mkdir -p "$npm_dir"
    cp web/package.json web/package-lock.json "$npm_dir/"
    (cd "$npm_dir" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error >&2) || return 1
  fi
  export LITQUIZ_PLAYWRIGHT="$npm_dir/node_modules/playwright-core"
}

# The game as a web page in build-web/: the libraries once (web/deps.sh), then the game.
web_build() {
  local prefix jobs
  jobs=$(nproc 2>/dev/null || echo 2)
  prefix=$(web/deps.sh | tail -1)
  # Debian's emcc runs its JavaScript tools with node, which finds acorn here.
  export NODE_PATH=/usr/share/nodejs
  emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DLITQUIZ_WEB_PREFIX="$prefix" \
    -DLITQUIZ_WERROR="$([ -n "${LITQUIZ_CI:-}" ] && echo ON || echo OFF)" >/dev/null
  cmake --build build-web -j"$jobs"
}

case "${1:-}" in
  run)
    install_missing
    build
    shift
    exec ./build/litquiz "$@"
    ;;
  test)
    install_missing
    [ -n "${LITQUIZ_CI:-}" ] && ./scripts/check_format.sh
    build
    cd build
    ctest --output-on-failure -j"$(nproc 2>/dev/null || echo 2)"
    ;;
  install)
    # What the game needs, and the packages named after it (scripts/fuzz.sh adds clang).
    PACKAGES+=("${@:2}")
    install_missing
    ;;
  bench)
    install_missing
    build
    ./build/bench/litquiz_bench "${@:2}"
    ;;
  web)
    install_missing
    web_tools || { echo "web: the web tools (apt: ${WEB_PACKAGES[*]}; npm) cannot be installed" >&2; exit 1; }
    web_build
    exec node web/serve.mjs build-web "${2:-8080}"
    ;;
  web-test)
    install_missing
    if ! web_tools; then
      echo "web-test: SKIPPED: the web tools (apt: ${WEB_PACKAGES[*]}; npm: playwright-core) cannot be installed"
      exit 0
    fi
    web_build
    node web/test.mjs build-web
    ;;
  *)
    echo "usage: scripts/dev.sh run [game options] | test | bench | install [more packages] | web [PORT] | web-test" >&2
    exit 2
    ;;
esac
