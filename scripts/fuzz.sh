#!/usr/bin/env bash
# Runs every fuzz target under libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer.
# The game's libraries are instrumented for coverage as well as the harnesses
# (LITQUIZ_FUZZ_LIBRARIES=OFF builds them blind, to compare).
# scripts/fuzz.sh [RUNS] [TARGET...]   (default 1000000 runs a target, split over up to 8
# processes; every target); new crashes land in build-fuzz/crashes/. Each target's line says
# the edges it covered (cov) and the runs it made.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-1000000}
shift || true
scripts/dev.sh install clang libclang-rt-dev
build=${LITQUIZ_FUZZ_BUILD:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLITQUIZ_FUZZ=ON \
  -DLITQUIZ_FUZZ_LIBRARIES="${LITQUIZ_FUZZ_LIBRARIES:-ON}" -DLITQUIZ_SANITIZE=address,undefined \
  -DLITQUIZ_BENCH=OFF >/dev/null
targets=${*:-$(grep -o 'foreach(target [a-z_ ]*)' tests/CMakeLists.txt | head -1 | sed 's/foreach(target //; s/)//')}
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 6 ] && jobs=6  # a shared machine: at most six
for t in $targets; do cmake --build "$build" -j"$jobs" --target "fuzz_$t"; done
mkdir -p "$build"/crashes
export UBSAN_OPTIONS="suppressions=$PWD/tools/sanitize/ubsan.supp:print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="detect_leaks=0"
for t in $targets; do
  work="$build/corpus/$t"
  mkdir -p "$work"
  echo "== fuzz_$t: $runs runs in $jobs processes"
  start=$(date +%s)
  for j in $(seq "$jobs"); do
    ./"$build"/tests/fuzz_$t -runs=$((runs / jobs)) -seed="$j" -max_len=4096 \
      -artifact_prefix="$build"/crashes/"$t"- "$work" "tests/fuzz/corpus/$t" > "$build/$t.$j.log" 2>&1 &
  done
  status=0
  for j in $(seq "$jobs"); do wait -n || status=1; done
  grep -h "^Done\|ERROR\|crash-" "$build"/"$t".*.log | sort | uniq -c
  # The widest coverage any process reached, and the runs of all of them.
  cov=$(grep -ho "DONE *cov: [0-9]*" "$build"/"$t".*.log | grep -o "[0-9]*$" | sort -n | tail -1)
  made=$(grep -ho "^Done [0-9]*" "$build"/"$t".*.log | awk '{s += $2} END {print s + 0}')
  echo "   fuzz_$t: ${cov:-?} edges, $made runs"
  echo "   $(( $(date +%s) - start )) s, exit $status"
done
