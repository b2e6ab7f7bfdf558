#!/bin/sh
# Runs a test program inside a private session bus with an unlocked gnome-keyring, in a
# throwaway home so no real keyring is touched. Where no session bus can start (no
# dbus-run-session, no gnome-keyring-daemon, or the bus refuses), the test runs without
# one and its keyring cases skip, saying what they need.
test_program="$1"
shift
if ! command -v dbus-run-session >/dev/null 2>&1 || ! command -v gnome-keyring-daemon >/dev/null 2>&1 ||
   ! dbus-run-session -- true >/dev/null 2>&1; then
    exec "$test_program" "$@"
fi
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/data" "$home/config" "$home/cache" "$home/run"
chmod 700 "$home/run"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$home/run"
dbus-run-session -- sh -c 'printf qd4715-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
exec "$@"' keyring-session "$test_program" "$@"
