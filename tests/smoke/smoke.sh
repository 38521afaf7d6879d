#!/usr/bin/env bash
# Starts the real program on its own Xvfb display, waits until the main
# window is mapped, closes it through its Options > Exit menu item and
# checks that it ends cleanly. Skips (exit 77) where Xvfb or xdotool is absent.
set -uo pipefail
program=$1

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"
skip_without_x_tools
work=$(mktemp -d)
pids=()
trap 'stop_all; rm -rf "$work"' EXIT

start_xvfb 1280x1024 || { echo "FAIL: Xvfb did not start"; exit 1; }

QUILLORA_DATA_DIR="$work/data" QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=("$app_pid")

if ! window=$(wait_window "$app_pid" '^Quillora$'); then
  echo "FAIL: the main window did not appear"
  cat "$work/app.log"
  exit 1
fi
echo "main window $window is shown"
[ -f "$work/data/HelpM.Fil" ] || { echo "FAIL: the data folder was not seeded"; exit 1; }

xdotool windowfocus --sync "$window" key --delay 150 alt+o x
wait_exit "$app_pid" || { echo "FAIL: the program did not end after Options > Exit"; exit 1; }
wait "$app_pid"
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; cat "$work/app.log"; exit 1; }
echo "closed cleanly"
