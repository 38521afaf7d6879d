#!/usr/bin/env bash
# Memory across windows: opens each window of the main window's button bar
# again and again, in two passes, in one run of the program, and
# reports its resident memory after each pass.
#
#   bench/windows_memory.sh --clickwatch PATH [options]
#
# A pass clicks every bar button but Exit ROUNDS times in turn (each round:
# click, wait for the window's first pixels, Esc, wait for it to go), with the
# shared clickwatch tool. The program runs on a private Xvfb without a window
# manager, with a fresh HOME and an empty data folder; it was started and has
# settled before the first pass. The bar's rows and which of them is Exit are
# read from the launch table (src/app/LaunchTable.cpp): the bar has one button
# per row, in the table's order. Printed: VmRSS before the passes, after pass 1
# and after pass 2, the growth added by pass 2, and PASS/FAIL against the
# targets (at most 49 MiB after both passes, at most 512 KiB added by the
# second). For meaningful figures use a Release build.
#
# Options:
#   --clickwatch PATH  the clickwatch binary (needs libx11, libxtst, libxdamage)
#   --build DIR        build tree with the quillora binary (default:
#                      $QUILLORA_BUILD, else build/ in the source tree)
#   --rounds N         rounds per window and pass (default 16)
#   --passes N         passes (default 2)
#   --env VAR=VALUE    extra environment for quillora (repeatable), e.g. to
#                      try allocator settings
#   --log FILE         keep clickwatch's per-round lines there
# Exit status: 0 when both targets are met, 1 when one is missed, 2 on errors.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${QUILLORA_BUILD:-$here/../build}
clickwatch="" rounds=16 passes=2 log_keep="" extra_env=()
while [[ $# -gt 0 ]]; do
  case $1 in
    --clickwatch) clickwatch=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --passes) passes=$2; shift 2 ;;
    --env) extra_env+=("$2"); shift 2 ;;
    --log) log_keep=$2; shift 2 ;;
    -h|--help) sed -n '2,28p' "$0"; exit 0 ;;
    *) echo "windows_memory.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
done

# The bar positions to click: every row of the launch table but Exit. A row
# starts with its caption and its picture; Exit is the row whose action is
# LaunchAction::Exit.
table=$here/../src/app/LaunchTable.cpp
[[ -r $table ]] || { echo "windows_memory.sh: $table is missing" >&2; exit 2; }
bar_rows=$(awk '
  /^[[:space:]]*\{"[^"]*", ":\/pictures\// { row++ }
  row && /LaunchAction::Exit/ { exit_row = row }
  END { if (!row || !exit_row) exit 1; for (i = 1; i <= row; i++) if (i != exit_row) print i - 1 }' "$table") ||
  { echo "windows_memory.sh: no bar rows or no Exit row found in $table" >&2; exit 2; }
mapfile -t positions <<<"$bar_rows"
windows=${#positions[@]}

quillora=$build/quillora
[[ -x $quillora ]] || { echo "windows_memory.sh: $quillora is missing; build the target quillora" >&2; exit 2; }
[[ -n $clickwatch && -x $clickwatch ]] || { echo "windows_memory.sh: give the clickwatch binary with --clickwatch" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "windows_memory.sh: Xvfb is not installed" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid="" app_pid=""
cleanup() {
  for pid in $app_pid $xvfb_pid; do
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "windows_memory.sh: Xvfb failed" >&2; exit 2; }
  sleep 0.1
done
[[ -s $work/display ]] || { echo "windows_memory.sh: Xvfb did not start" >&2; exit 2; }
export DISPLAY=:$(tr -dc '0-9' <"$work/display")

mkdir -p "$work/home" "$work/data"
env -i PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 USER="${USER:-bench}" HOME="$work/home" \
  DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb TMPDIR="$work" QUILLORA_DATA_DIR="$work/data" \
  "${extra_env[@]}" "$quillora" >"$work/app.log" 2>&1 &
app_pid=$!
# Start-up, first paint and the shipped files copied: the main window shown
# (when xdotool is there to tell), then time to settle.
if command -v xdotool >/dev/null; then
  timeout 120 xdotool search --sync --onlyvisible --name '^Quillora$' >/dev/null 2>&1 || true
fi
sleep 3
kill -0 "$app_pid" 2>/dev/null || { cat "$work/app.log" >&2; echo "windows_memory.sh: quillora did not start" >&2; exit 2; }

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status"; }
# VmRSS is anonymous memory (the heap) + mapped files (code, fonts) + shared
# memory (the X server's shared window images).
parts() { awk '/^Rss(Anon|File|Shmem):/ { printf "%s %.1f  ", substr($1, 4, length($1) - 4), $2 / 1024 }' "/proc/$app_pid/status"; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

before=$(rss_kb)
echo "Display $DISPLAY, $passes passes of $rounds rounds per window; before: $(mib "$before") MiB ($(parts)MiB)"
after=()
for ((pass = 1; pass <= passes; pass++)); do
  for index in "${positions[@]}"; do
    # The bar buttons sit at y = 42, x = 18 + 34.3 * index on a 1920x1080 screen.
    x=$(awk -v i="$index" 'BEGIN { printf "%d", 18 + 34.3 * i }')
    if ! "$clickwatch" "$app_pid" "$x" 42 "$rounds" >"$work/cw.txt" 2>&1; then
      cat "$work/cw.txt" >&2
      echo "windows_memory.sh: pass $pass, bar button $index failed" >&2
      exit 2
    fi
    { echo "pass $pass button $index"; cat "$work/cw.txt"; } >>"$work/rounds.log"
    echo "  pass $pass button $((index + 1)) of $((windows + 1)): $(sed -n 's/^summary: //p' "$work/cw.txt" | grep -o 'rss_last_kb=[0-9]*')"
  done
  after+=("$(rss_kb)")
  echo "after pass $pass: $(mib "${after[-1]}") MiB ($(parts)MiB)"
done
[[ -z $log_keep ]] || cp "$work/rounds.log" "$log_keep"

last=${after[-1]}
added=$(( passes > 1 ? last - after[-2] : 0 ))
status=0
verdict() { if (( $1 )); then echo PASS; else echo FAIL; status=1; fi; }
echo "after all passes: $(mib "$last") MiB (target at most 49 MiB): $(verdict $(( last <= 49 * 1024 )))"
echo "added by the last pass: $added KiB (target at most 512 KiB): $(verdict $(( added <= 512 )))"
exit $status
