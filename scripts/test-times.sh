#!/usr/bin/env bash
# Runs the built suite once and prints its wall time, the sum of all test times and the
# slowest tests: scripts/test-times.sh [JOBS] [ctest options...] (JOBS defaults to the
# number of cores). Other work on the machine stretches the figures: the load average
# before the run is printed beside them.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${QD4715_BUILD_DIR:-$here/build}
jobs=${1:-$(nproc 2>/dev/null || echo 2)}
shift || true
export QT_QPA_PLATFORM=offscreen
log=$(mktemp)
trap 'rm -f "$log"' EXIT
load=$(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo "?")
start=$(date +%s.%N)
status=0
(cd "$build" && ctest --timeout 300 -j"$jobs" "$@") >"$log" 2>&1 || status=$?
end=$(date +%s.%N)
times=$(sed -nE 's/^.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/p' "$log" | sort -rn)
printf 'ctest -j%s: wall %.1f s, sum of test times %.1f s, %d tests (load before: %s)\n' "$jobs" \
  "$(awk -v a="$start" -v b="$end" 'BEGIN {print b - a}')" "$(echo "$times" | awk '{s += $1} END {print s + 0}')" \
  "$(echo "$times" | grep -c .)" "$load"
echo "slowest:"
echo "$times" | head -n "${QD4715_SLOWEST:-15}" | awk '{printf "  %7.2f s  %s\n", $1, $2}'
if [ "$status" -ne 0 ]; then
  grep -E 'tests failed|\*\*\*Failed|Failed|Timeout' "$log" >&2 || true
fi
exit "$status"
