#!/usr/bin/env bash
# The long soak: 10^6 frames a seed under AddressSanitizer and UndefinedBehaviorSanitizer.
# scripts/soak.sh [FRAMES] [SEEDS]   (defaults: 1000000 1-3)
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-1000000}
seeds=${2:-1-3}
cmake -S . -B build-soak -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLITQUIZ_SANITIZE=address,undefined \
      -DLITQUIZ_BENCH=OFF >/dev/null
cmake --build build-soak -j"$(nproc 2>/dev/null || echo 2)" --target litquiz_soak
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitize/lsan.supp"
export UBSAN_OPTIONS="suppressions=$PWD/tools/sanitize/ubsan.supp:print_stacktrace=1:halt_on_error=1"
time ./build-soak/tests/litquiz_soak --frames "$frames" --seeds "$seeds"
