#!/usr/bin/env bash
# Set up, build and start the program on the built-in simulated recorder.
# Demo login: user "demo", password "demo" (from build/demo/default-account.set).
# Without a display, runs the command-line twin instead: a download into a workbook.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/setup.sh"
# Only the two programs: the tests are built by test.sh.
"$here/scripts/build.sh" qd4715 qd4715-cli
build=${QD4715_BUILD_DIR:-$here/build}
data=${QD4715_DEMO_DIR:-$build/demo}
mkdir -p "$data"
# The installation's default account; login.set gets its hash at the first start.
[ -f "$data/default-account.set" ] || printf '"demo","demo"\r\n' >"$data/default-account.set"

if [ "$(uname)" = Linux ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running the command-line twin on the simulated recorder instead." >&2
  export QD4715_USER=demo QD4715_PASSWORD=demo
  out="$data/demo-download"
  mkdir -p "$out"
  "$build/bin/qd4715-cli" --data-dir "$data" --simulate --fast download \
    --raw "$out/raw.txt" --listing "$out/listing.txt" --xls
  echo
  echo "First lines of the listing:"
  head -n 10 "$out/listing.txt"
  exit 0
fi
exec "$build/bin/qd4715" --simulate --data-dir "$data" "$@"
