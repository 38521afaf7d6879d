#!/usr/bin/env bash
# Takes the screenshots that the AppStream metainfo shows, from the program
# itself: the main window, a crossword and The Daily Planner, each on a
# private 1280x720 Xvfb screen with openbox for window frames, with a fresh
# data folder. Writes small palette PNGs.
#
# Usage: tools/take_screenshots.sh QUILLORA_BINARY [OUTPUT_FOLDER]
#        (default OUTPUT_FOLDER: packaging/screenshots)
# Needs Xvfb, openbox, xdotool and ImageMagick (import, convert):
#   apt-get install xvfb openbox xdotool imagemagick
set -euo pipefail
program=$(readlink -f "$1")
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${2:-$root/packaging/screenshots}
mkdir -p "$out"
for tool in Xvfb openbox xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

source "$root/scripts/lib/xvfb.sh"
work=$(mktemp -d)
pids=()
trap 'stop_all; rm -rf "$work"' EXIT

start_xvfb 1280x720
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# Waits for a viewable window of the given process with the given title.
wait_for_window() {
  wait_window "$1" "^$2\$" || { echo "the window '$2' did not appear" >&2; exit 1; }
}

start_program() {
  QUILLORA_DATA_DIR="$work/data" QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 "$program" >>"$work/app.log" 2>&1 &
  app_pid=$!
  pids+=("$app_pid")
  main_window=$(wait_for_window "$app_pid" Quillora)
}

stop_program() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
}

# Full-colour screen grab, then a 256-colour palette PNG without metadata:
# the windows are flat colours, so this keeps them sharp and small.
shoot() {
  sleep 1.5
  import -window root "$work/shot.png"
  convert "$work/shot.png" -strip -dither None -colors 256 "PNG8:$out/$1"
  echo "$out/$1: $(stat -c %s "$out/$1") bytes"
}

# The main window with its Activities menu open.
start_program
xdotool windowfocus --sync "$main_window" key --delay 200 alt+a
shoot main-window.png
xdotool key Escape
sleep 0.5

# A crossword: started, the first puzzle offered taken (a random one), a word chosen.
xdotool windowfocus --sync "$main_window" key --delay 200 alt+a c
crossword=$(wait_for_window "$app_pid" "Crossword Activity")
xdotool windowfocus --sync "$crossword" key Return sleep 1 key alt+u sleep 1
xdotool mousemove --sync 316 201 click 1   # the top-left cell: its word and clue light up
shoot crossword.png
stop_program

# The Daily Planner with a few appointments typed in (not saved).
start_program
xdotool windowfocus --sync "$main_window" key --delay 200 alt+p t
wait_for_window "$app_pid" "The Daily Planner" >/dev/null
type_at() { xdotool mousemove --sync "$1" "$2" click 1 sleep 0.3 type --delay 60 "$3"; }  # screen x, y
type_at 308 388 "9:00 AM"
type_at 500 388 "Dentist for Emma"
type_at 308 418 "4:30 PM"
type_at 500 418 "Piano lesson"
type_at 676 388 "6:30 PM"
type_at 868 388 "Grandma's birthday dinner"
shoot planner.png
stop_program
