#!/usr/bin/env bash
# The display size through the real menu: the program starts at 100 % in the
# smaller-screen display, the user picks Options > Program Display > Display
# Size > 150 %, the program starts anew at that size, and the main window
# and the Hangman window it opens are 1.5 times their 100 % size. Runs on
# its own Xvfb without a window manager; skips (exit 77) where Xvfb or
# xdotool is absent.
set -uo pipefail
program=$1

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"
skip_without_x_tools
work=$(mktemp -d)
pids=()
trap 'stop_all; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; for log in "$work"/*.log; do echo "--- $log"; cat "$log"; done; exit 1; }

start_xvfb 1920x1080 || fail "Xvfb did not start"

# The smaller-screen display ("Yes" in record 35 of GColor3.Fil, 20-byte
# records), so the windows keep their own size instead of filling the screen.
mkdir -p "$work/data"
head -c 680 /dev/zero >"$work/data/GColor3.Fil"
printf '\003\000Yes' >>"$work/data/GColor3.Fil"
head -c 15 /dev/zero >>"$work/data/GColor3.Fil"

size_of() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'; }

# Starts the program; its process id in $started.
start() {
  QUILLORA_DATA_DIR="$work/data" QT_QPA_PLATFORM=xcb "$program" "$@" >>"$work/app.log" 2>&1 &
  started=$!
  pids+=("$started")
}

# The Hangman window of the program running as $1: its size.
hangman_size() {
  local main hangman
  main=$(wait_window "$1" '^Quillora$') || return 1
  xdotool windowfocus --sync "$main" key --delay 200 alt+a h
  hangman=$(wait_window "$1" '^Hangman Activity$') || return 1
  sleep 0.5
  size_of "$hangman"
}

# 100 %: the sizes to compare with.
start
first=$started
main=$(wait_window "$first" '^Quillora$') || fail "the main window did not appear"
read -r main_w main_h < <(size_of "$main")
read -r hang_w hang_h < <(hangman_size "$first") || fail "the Hangman window did not open at 100 %"
echo "at 100 %: main window ${main_w}x${main_h}, Hangman ${hang_w}x${hang_h}"
kill "$first"; wait "$first" 2>/dev/null

# Through the menu: Options > Program Display > Display Size > 150 %. An
# access key that two items share moves between them: S reaches "Display
# Size" at its second press (after "Smaller Screen Display") and opens it,
# and 5 reaches 150 % at its second (after 125 %).
start
second=$started
main=$(wait_window "$second" '^Quillora$') || fail "the main window did not appear again"
xdotool windowfocus --sync "$main" key --delay 250 alt+o p s s 5 5 Return
wait_exit "$second" 10 || fail "the program did not close after choosing 150 %"
wait "$second"; status=$?
[ "$status" -eq 0 ] || fail "the closing program ended with status $status"

# The new process: found by its main window.
restarted=""
for _ in $(seq 150); do
  for w in $(xdotool search --all --name '^Quillora$' 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q IsViewable && restarted=$(xdotool getwindowpid "$w") && break
  done
  [ -n "$restarted" ] && break
  sleep 0.2
done
[ -n "$restarted" ] || fail "the program did not start again"
pids+=("$restarted")
main=$(viewable_window "$restarted" '^Quillora$')
read -r big_main_w big_main_h < <(size_of "$main")
read -r big_hang_w big_hang_h < <(hangman_size "$restarted") || fail "the Hangman window did not open at 150 %"
echo "at 150 %: main window ${big_main_w}x${big_main_h}, Hangman ${big_hang_w}x${big_hang_h}"

# 1.5 times, give or take the rounding of one pixel at each edge.
near() { local want=$(($1 * 3 / 2)); [ "$2" -ge $((want - 2)) ] && [ "$2" -le $((want + 2)) ]; }
near "$main_w" "$big_main_w" && near "$main_h" "$big_main_h" || fail "the main window is not 1.5 times its size"
near "$hang_w" "$big_hang_w" && near "$hang_h" "$big_hang_h" || fail "the Hangman window is not 1.5 times its size"
# The choice was saved: record 36 holds "150".
[ "$(od -An -tx1 -j700 -N5 "$work/data/GColor3.Fil" | tr -d ' ')" = "0300313530" ] || fail "150 was not saved"
echo "restarted at 150 %"
