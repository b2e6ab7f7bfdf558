#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ (or $QD4715_FUZZ_DIR) and runs each for a
# fixed time, starting from its seed corpus. An input that crashes a target or breaks
# one of its checks is kept in build-fuzz/crashes/ and fails the run; turn it into a
# table case of the unit's test.
#   QD4715_FUZZ_SECONDS  seconds per target (default 15)
#   arguments            the targets to run (default: all), e.g. record_listing
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${QD4715_FUZZ_DIR:-$here/build-fuzz}
seconds=${QD4715_FUZZ_SECONDS:-15}
jobs=${QD4715_JOBS:-$(nproc 2>/dev/null || echo 2)}
[ "$jobs" -gt 8 ] && jobs=8

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$here"/tests/fuzz/fuzz_*.cpp; do
    t=$(basename "$f" .cpp)
    targets+=("${t#fuzz_}")
  done
fi

"$here/scripts/setup.sh"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: clang++ is missing (scripts/setup.sh installs it)" >&2
  exit 1
fi
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DQD_FUZZ=ON -DQD_SANITIZE=address,undefined >/dev/null
cmake --build "$build" -j"$jobs" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
mkdir -p "$build/crashes"
status=0
for t in "${targets[@]}"; do
  # New inputs go to the working corpus; the seeds in the source tree stay as they are.
  work="$build/corpus/$t"
  mkdir -p "$work"
  dict=()
  [ -f "$here/tests/fuzz/$t.dict" ] && dict=(-dict="$here/tests/fuzz/$t.dict")
  echo "== fuzz_$t: ${seconds}s"
  if ! "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/crashes/$t-" "${dict[@]}" \
      "$work" "$here/tests/fuzz/corpus/$t" 2>"$build/fuzz_$t.log"; then
    echo "fuzz_$t FAILED; the input is in $build/crashes/, the log in $build/fuzz_$t.log" >&2
    tail -40 "$build/fuzz_$t.log" >&2
    status=1
  else
    grep -E "stat::number_of_executed_units|stat::new_units_added" "$build/fuzz_$t.log" | tr '\n' ' '
    echo
  fi
done
exit $status
