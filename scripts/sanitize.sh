#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/
# (or $QD4715_ASAN_DIR) and runs the test suite there; any sanitizer report fails the run.
# Extra arguments go to ctest (for example -R tst_recorddecoder).
# QD4715_SANITIZE_EXCLUDE: a ctest -E pattern of tests left out (default: none).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${QD4715_ASAN_DIR:-$here/build-asan}
jobs=${QD4715_JOBS:-$(nproc 2>/dev/null || echo 2)}
[ "$jobs" -gt 8 ] && jobs=8

"$here/scripts/setup.sh"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DQD_SANITIZE=address,undefined >/dev/null
cmake --build "$build" -j"$jobs"

# halt_on_error: the first report ends the test; leaks are reported at exit (see
# scripts/lsan.supp for the few leaks of system libraries that are let through).
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$here/scripts/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen

args=(--output-on-failure -j"$jobs")
[ -n "${QD4715_SANITIZE_EXCLUDE:-}" ] && args+=(-E "$QD4715_SANITIZE_EXCLUDE")
cd "$build"
ctest "${args[@]}" "$@"
