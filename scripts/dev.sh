#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine: installs what is missing, builds, then
# runs the game (`run`) or every test (`test`) or the benchmarks (`bench`).
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
          liblz4-dev fonts-paratype libsimpleini-dev libutfcpp-dev nlohmann-json3-dev
          libcli11-dev libgtest-dev libbenchmark-dev
          xvfb                                  # the perf report's real X11 window
          lintian desktop-file-utils appstream  # these three check the .deb
          clang-format)                         # CI checks the formatting

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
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
  *)
    echo "usage: scripts/dev.sh run [game options] | test | bench | install [more packages]" >&2
    exit 2
    ;;
esac
