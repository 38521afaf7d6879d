#!/usr/bin/env bash
# Starts the real program on its own Xvfb display, waits until the main
# window is mapped, closes it through its Options > Exit menu item and
# checks that it ends cleanly. Skips (exit 77) where Xvfb or xdotool is absent.
set -uo pipefail
program=$1

for tool in Xvfb xdotool xwininfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid="" app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Let Xvfb pick a free display and tell us which.
exec 3<> "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  display=$(head -n1 "$work/displayfd" 2>/dev/null)
  [ -n "$display" ] && break
  sleep 0.1
done
[ -n "${display:-}" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$display"

QUILLORA_DATA_DIR="$work/data" QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
app_pid=$!

window=""
for _ in $(seq 100); do
  window=$(xdotool search --all --pid "$app_pid" --name '^Quillora$' 2>/dev/null | head -n1)
  [ -n "$window" ] && xwininfo -id "$window" 2>/dev/null | grep -q "IsViewable" && break
  window=""
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.2
done
if [ -z "$window" ]; then
  echo "FAIL: the main window did not appear"
  cat "$work/app.log"
  exit 1
fi
echo "main window $window is shown"
[ -f "$work/data/HelpM.Fil" ] || { echo "FAIL: the data folder was not seeded"; exit 1; }

xdotool windowfocus --sync "$window" key --delay 150 alt+o x
for _ in $(seq 50); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
  echo "FAIL: the program did not end after Options > Exit"
  exit 1
fi
wait "$app_pid"
status=$?
app_pid=""
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; cat "$work/app.log"; exit 1; }
echo "closed cleanly"
