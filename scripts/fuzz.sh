#!/usr/bin/env bash
# Runs every fuzz target under libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer.
# scripts/fuzz.sh [RUNS] [TARGET...]   (default 1000000 runs a target, split over up to 8
# processes; every target); new crashes land in build-fuzz/crashes/. The game's libraries are
# built with libFuzzer's coverage too, so the fuzzer sees the code it feeds.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-1000000}
shift || true
scripts/dev.sh install clang libclang-rt-dev
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLITQUIZ_FUZZ=ON \
  -DLITQUIZ_SANITIZE=address,undefined -DLITQUIZ_BENCH=OFF >/dev/null
targets=${*:-$(grep -o 'foreach(target [a-z_ ]*)' tests/CMakeLists.txt | head -1 | sed 's/foreach(target //; s/)//')}
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
for t in $targets; do cmake --build build-fuzz -j"$(nproc 2>/dev/null || echo 2)" --target "fuzz_$t"; done
mkdir -p build-fuzz/crashes
export UBSAN_OPTIONS="suppressions=$PWD/tools/sanitize/ubsan.supp:print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="detect_leaks=0"
for t in $targets; do
  work="build-fuzz/corpus/$t"
  mkdir -p "$work"
  echo "== fuzz_$t: $runs runs in $jobs processes"
  start=$(date +%s)
  for j in $(seq "$jobs"); do
    ./build-fuzz/tests/fuzz_$t -runs=$((runs / jobs)) -seed="$j" -max_len=4096 \
      -artifact_prefix=build-fuzz/crashes/"$t"- "$work" "tests/fuzz/corpus/$t" > "build-fuzz/$t.$j.log" 2>&1 &
  done
  status=0
  for j in $(seq "$jobs"); do wait -n || status=1; done
  grep -h "^Done\|ERROR\|crash-" build-fuzz/"$t".*.log | sort | uniq -c
  echo "   $(( $(date +%s) - start )) s, exit $status"
done
