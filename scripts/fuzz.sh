#!/usr/bin/env bash
# Runs every fuzz target under libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer.
# scripts/fuzz.sh [RUNS]   (default 1000000 a target); new crashes land in build-fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-1000000}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLITQUIZ_FUZZ=ON \
  -DLITQUIZ_SANITIZE=address,undefined -DLITQUIZ_BENCH=OFF >/dev/null
targets=$(grep -o 'foreach(target [a-z_ ]*)' tests/CMakeLists.txt | head -1 | sed 's/foreach(target //; s/)//')
for t in $targets; do cmake --build build-fuzz -j"$(nproc 2>/dev/null || echo 2)" --target "fuzz_$t"; done
mkdir -p build-fuzz/crashes
export UBSAN_OPTIONS="suppressions=$PWD/tools/sanitize/ubsan.supp:print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="detect_leaks=0"
for t in $targets; do
  work="build-fuzz/corpus/$t"
  mkdir -p "$work"
  echo "== fuzz_$t: $runs runs"
  ./build-fuzz/tests/fuzz_$t -runs="$runs" -max_len=4096 -artifact_prefix=build-fuzz/crashes/"$t"- \
    "$work" "tests/fuzz/corpus/$t" 2>&1 | tail -n 3
done
