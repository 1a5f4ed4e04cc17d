#!/usr/bin/env bash
# Runs a program on an X server of its own with a screen of the given size and a window manager,
# and stops both when it ends: a test that needs a screen of one size neither waits for the run's
# display nor changes it. Usage: own-display.sh <width>x<height> <program> [arguments...]
set -euo pipefail
size="$1"
shift
folder="$(mktemp -d "${TMPDIR:-/tmp}/own-display.XXXXXX")"
xvfb_pid= wm_pid=
cleanup() {
    [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$folder"
}
trap cleanup EXIT
# The server picks a free display number itself and writes it once it takes connections.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 200); do
    [[ -s "$folder/display" ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$folder/xvfb.log" >&2; exit 1; }
    sleep 0.05
done
export DISPLAY=":$(tr -d ' \n' <"$folder/display")"
openbox --sm-disable >"$folder/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
status=0
"$@" || status=$?
exit "$status"
