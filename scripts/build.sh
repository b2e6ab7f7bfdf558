#!/usr/bin/env bash
# Configures and builds into build/ (or $QD4715_BUILD_DIR): everything, or only the
# targets named (scripts/build.sh qd4715 qd4715-cli). Shows the build's progress; the
# whole compiler output goes to build/build.log.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${QD4715_BUILD_DIR:-$here/build}
jobs=${QD4715_JOBS:-$(nproc 2>/dev/null || echo 2)}
mkdir -p "$build"

if [ ! -x "$build/bin/qd4715" ]; then
  echo "First build: compiling takes a few minutes ($jobs parallel jobs; several minutes on a small machine)." >&2
  echo "Progress is shown below; the program starts when it is done." >&2
  echo "(Later runs only rebuild what changed.)" >&2
fi
echo "Configuring (cmake)..." >&2
if ! cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$build/configure.log" 2>&1; then
  cat "$build/configure.log" >&2
  echo "Configuring failed (the whole output is in $build/configure.log)." >&2
  exit 1
fi

targets=()
for t in "$@"; do targets+=(--target "$t"); done
log="$build/build.log"

# On a terminal one line shows the percentage and the step; warnings and errors are
# printed in full. Elsewhere (CI, a pipe) every line of the build is printed. All of it
# goes to standard error: standard output stays the programs' own.
progress() {
  local line pct cols
  cols=$(tput cols 2>/dev/null || echo 80)
  while IFS= read -r line; do
    if [[ $line =~ ^\[\ *([0-9]+)%\]\ (.*)$ ]]; then
      pct=${BASH_REMATCH[1]}
    elif [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\ (.*)$ ]]; then # Ninja
      pct=$((100 * BASH_REMATCH[1] / BASH_REMATCH[2]))
    elif [[ $line =~ ^(Consolidate\ compiler|Scanning\ dependencies|make\[|gmake\[) ]]; then
      continue
    else
      printf '\r\033[K%s\n' "$line"
      continue
    fi
    local step=${line#*] }
    printf '\r\033[KBuilding: %3d%%  %.*s' "$pct" $((cols > 30 ? cols - 18 : 12)) "$step"
  done
  printf '\r\033[K'
}

set +e
if [ -t 2 ]; then
  cmake --build "$build" -j"$jobs" "${targets[@]}" 2>&1 | tee "$log" | progress >&2
else
  cmake --build "$build" -j"$jobs" "${targets[@]}" 2>&1 | tee "$log" >&2
fi
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ]; then
  echo "The build failed (the whole output is in $log)." >&2
  exit "$status"
fi
echo "Built." >&2
