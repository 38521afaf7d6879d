#!/usr/bin/env bash
# Start-up benchmark: how fast quillora shows its main window and how much
# memory it takes, against a bare Qt Widgets window (bench/floor) measured in
# the same run on the same private X server.
#
#   bench/startup.sh [options]            measure and judge
#   bench/startup.sh --files [options]    list the files quillora opens in its
#                                         data folder while it starts
#
# Needs a build tree with the targets quillora, quillora_floor and startwatch
# (startwatch needs libx11-dev and libxdamage-dev), and Xvfb; --files also
# needs strace. For meaningful times build in Release.
#
# Both run on a private Xvfb and session bus (when dbus-daemon is installed)
# that the script starts and stops. Each run gets a fresh HOME and a fresh,
# empty data folder (a first start: quillora first fills the folder with its
# shipped files) unless --warm-data is given. The floor and quillora run
# alternately, after warm-up runs of each, so both see the same machine load. Printed per program:
#   map ms     exec -> main window mapped        paint ms  exec -> first pixels
#   cpu@map ms CPU used up to the map
#   hwm MiB    peak resident memory 2 s after the map (VmHWM)
#   rss MiB    resident memory 2 s after the map
#   settle repaints  repaints of the window after the first, in those 2 s
#   idle cpu   CPU used in the following 3 s, in ms, and the wake-ups of all
#              its threads and the repaints of the window in those 3 s
# then the ratios quillora/floor of the median paint time and the median peak
# memory, with PASS/FAIL against the target of 1.3, and the idle verdict.
#
# Options:
#   --build DIR   build tree (default: $QUILLORA_BUILD, else build/ in the
#                 source tree)
#   --runs N      measured runs of each program (default 9)
#   --warmup N    warm-up runs of each, not counted (default 1)
#   --warm-data   all runs of quillora share one data folder that the warm-up
#                 prepared: an everyday start instead of the first one
#   --floor-fill  the floor window covers the screen like quillora's does
#                 (to tell the cost of a screen-sized window from the rest)
#   --display-size N  quillora at the display size N % (125, 150, 175, 200)
#                 against quillora at 100 % in place of the bare window, with
#                 a start-up target of 1.1
#   --screen WxHxD  the X screen (default 1920x1080x24)
#   --raw FILE    also keep the raw key=value results there
# Exit status: 0 when every target is met, 1 when one is missed, 2 on errors.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${QUILLORA_BUILD:-$here/../build}
runs=9 warmup=1 warm_data=0 files=0 screen=1920x1080x24 raw_keep="" floor_args=() display_size=""
while [[ $# -gt 0 ]]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --warmup) warmup=$2; shift 2 ;;
    --warm-data) warm_data=1; shift ;;
    --floor-fill) floor_args=(--fill-screen); shift ;;
    --files) files=1; shift ;;
    --screen) screen=$2; shift 2 ;;
    --display-size) display_size=$2; shift 2 ;;
    --raw) raw_keep=$2; shift 2 ;;
    -h|--help) sed -n '2,40p' "$0"; exit 0 ;;
    *) echo "startup.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
done

quillora=$build/quillora
floor=$build/bench/quillora_floor
startwatch=$build/bench/startwatch
for f in "$quillora" "$floor" "$startwatch"; do
  [[ -x $f ]] || { echo "startup.sh: $f is missing; build the targets quillora quillora_floor startwatch" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "startup.sh: Xvfb is not installed" >&2; exit 2; }
# With a display size, quillora at 100 % stands where the bare window does:
# the figures then tell what the larger size costs.
quillora_args=() time_target=1.3
if [[ -n $display_size ]]; then
  floor=$quillora floor_args=(--display-size 100) quillora_args=(--display-size "$display_size") time_target=1.1
fi

work=$(mktemp -d)
xvfb_pid="" bus_pid=""
cleanup() {
  if [[ -n $bus_pid ]] && kill -0 "$bus_pid" 2>/dev/null; then
    kill "$bus_pid" 2>/dev/null || true
    wait "$bus_pid" 2>/dev/null || true
  fi
  if [[ -n $xvfb_pid ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Our own X server; it picks a free display number and tells it through fd 3.
# -noreset: no server reset (and keymap recompiling) between runs.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "startup.sh: Xvfb failed" >&2; exit 2; }
  sleep 0.1
done
[[ -s $work/display ]] || { echo "startup.sh: Xvfb did not start" >&2; exit 2; }
display=:$(tr -dc '0-9' <"$work/display")

# A private session bus, as a desktop has one; without it each Qt program
# spends time trying to start a bus of its own.
bus_env=()
if command -v dbus-daemon >/dev/null; then
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" --print-address=3 \
    3>"$work/bus-address" >/dev/null 2>&1 &
  bus_pid=$!
  for _ in $(seq 50); do [[ -s $work/bus-address ]] && break; sleep 0.1; done
  [[ -s $work/bus-address ]] && bus_env=(DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus-address")")
fi

# One measured start in a clean environment; prints startwatch's key=value lines.
measure() {
  env -i PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 USER="${USER:-bench}" \
    DISPLAY="$display" QT_QPA_PLATFORM=xcb TMPDIR="$work" "${bus_env[@]}" \
    "$startwatch" "$@" 2>>"$work/stderr.log"
}

if [[ $files == 1 ]]; then
  command -v strace >/dev/null || { echo "startup.sh: --files needs strace" >&2; exit 2; }
  data=$work/data
  mkdir -p "$data"
  if [[ $warm_data == 1 ]]; then measure --data-dir "$data" -- "$quillora" >/dev/null || true; fi
  # -y shows the folder behind AT_FDCWD, so relative names can be resolved.
  result=$(measure --data-dir "$data" -- strace -f -y -ttt -e trace=open,openat -o "$work/trace" "$quillora") || true
  val() { sed -n "s/^$1=//p" <<<"$result"; }
  exec_epoch=$(val exec_epoch) paint_epoch=$(val paint_epoch) settled_epoch=$(val settled_epoch)
  [[ $(val map_ms) != -1.0 ]] || { echo "startup.sh: quillora showed no window" >&2; exit 2; }
  echo "Files opened in the data folder (times in ms from exec; strace slows the program down):"
  awk -v data="$data" -v t0="$exec_epoch" -v paint="$paint_epoch" -v settled="$settled_epoch" '
    / open(at)?\(/ && !/resumed>/ {
      time = $2
      if (!match($0, /"[^"]*"/)) next
      name = substr($0, RSTART + 1, RLENGTH - 2)
      if (name !~ /^\//) {
        if (!match($0, /AT_FDCWD<[^>]*>/)) next
        name = substr($0, RSTART + 9, RLENGTH - 10) "/" name
      }
      total[time < paint ? "start" : "later"]++
      if (index(name, data "/") != 1) next
      phase = time < paint ? "before first paint" : time < settled ? "settling (<2 s after map)" : "idle or closing"
      flags = $0; sub(/.*", /, "", flags); sub(/[,)].*/, "", flags)
      result = ($0 ~ /<unfinished/) ? "?" : ($0 ~ /= -1 /) ? "failed" : "ok"
      printf "  %8.1f  %-26s %-22s %-7s %s\n", (time - t0) * 1000, phase, flags, result, substr(name, length(data) + 2)
      if (time < settled) seen[substr(name, length(data) + 2)] = 1
    }
    END {
      n = 0; list = ""
      for (f in seen) { n++; list = list " " f }
      printf "\n%d distinct data files opened up to 2 s after the map:%s\n", n, list
      printf "%d opens of any file before the first paint, %d after it\n", total["start"], total["later"]
    }' "$work/trace"
  exit 0
fi

raw=$work/raw.tsv
: >"$raw"
data_args=()
if [[ $warm_data == 1 ]]; then
  mkdir -p "$work/data"
  data_args=(--data-dir "$work/data")
fi
run_one() {  # kind label command...
  local kind=$1 label=$2; shift 2
  local args=()
  [[ $label == quillora || -n $display_size ]] && args=("${data_args[@]}")
  local result
  result=$(measure "${args[@]}" -- "$@") || true
  printf '%s\t%s\t%s\n' "$kind" "$label" "$(tr '\n' '\t' <<<"$result")" >>"$raw"
  echo "  $kind $label: $(grep -E '^(paint_ms|hwm_settled_kb|idle_cpu_ms)=' <<<"$result" | tr '\n' ' ')" >&2
}
echo "Display $display, screen $screen; $warmup warm-up and $runs measured runs of each program" >&2
[[ -z $display_size ]] || echo "floor: quillora at 100 %; quillora: at $display_size %" >&2
for ((i = 1; i <= warmup; i++)); do
  run_one warmup floor "$floor" "${floor_args[@]}"
  run_one warmup quillora "$quillora" "${quillora_args[@]}"
done
for ((i = 1; i <= runs; i++)); do
  run_one run floor "$floor" "${floor_args[@]}"
  run_one run quillora "$quillora" "${quillora_args[@]}"
done
[[ -z $raw_keep ]] || cp "$raw" "$raw_keep"

# min, median and max of one figure of one program's measured runs, scaled.
stats() {  # label key scale
  awk -F'\t' -v label="$1" -v key="$2" -v scale="$3" '
    $1 == "run" && $2 == label {
      for (i = 3; i <= NF; i++) if (index($i, key "=") == 1) {
        v = substr($i, length(key) + 2) + 0
        if (v >= 0) print v * scale
      }
    }' "$raw" | sort -g | awk '
    { v[NR] = $1 }
    END {
      if (NR == 0) { print "n/a n/a n/a"; exit }
      med = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%.1f %.1f %.1f\n", v[1], med, v[NR]
    }'
}
median() { stats "$@" | cut -d' ' -f2; }

printf '\n%-10s %-16s %8s %8s %8s\n' program figure min median max
for label in floor quillora; do
  for fig in "map_ms|map ms|1" "paint_ms|paint ms|1" "cpu_map_ms|cpu@map ms|1" \
             "hwm_settled_kb|hwm MiB|0.0009765625" "rss_settled_kb|rss MiB|0.0009765625" \
             "settle_repaints|settle repaints|1" "idle_cpu_ms|idle cpu ms|1" \
             "idle_wakeups|idle wakeups|1" "idle_repaints|idle repaints|1"; do
    IFS='|' read -r key name scale <<<"$fig"
    read -r lo med hi <<<"$(stats "$label" "$key" "$scale")"
    printf '%-10s %-16s %8s %8s %8s\n' "$label" "$name" "$lo" "$med" "$hi"
  done
done
closes=$(awk -F'\t' '$1 == "run" { for (i = 3; i <= NF; i++) if ($i ~ /^(close|window)=/) print $2 ": " $i }' "$raw" | sort | uniq -c)
printf '\nHow the runs ended and window sizes:\n%s\n' "$closes"

verdict=0
judge() {  # name quillora_value floor_value target
  local ratio ok
  ratio=$(awk -v a="$2" -v b="$3" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }')
  ok=$(awk -v r="$ratio" -v t="$4" 'BEGIN { print (r != "n/a" && r + 0 <= t) ? "PASS" : "FAIL" }')
  [[ $ok == PASS ]] || verdict=1
  printf '%-30s %8s x  (target <= %s)  %s\n' "$1" "$ratio" "$4" "$ok"
}
echo
judge "start-up, median paint time" "$(median quillora paint_ms 1)" "$(median floor paint_ms 1)" "$time_target"
judge "peak memory, median VmHWM" "$(median quillora hwm_settled_kb 1)" "$(median floor hwm_settled_kb 1)" 1.3
# Idle: one-second timers cost well under a millisecond a tick; allow 1 % of a core.
idle=$(median quillora idle_cpu_ms 1)
if awk -v c="$idle" 'BEGIN { exit !(c <= 30) }'; then idle_ok=PASS; else idle_ok=FAIL; verdict=1; fi
printf '%-30s %8s ms in 3 s (target <= 30)  %s\n' "idle CPU, median" "$idle" "$idle_ok"
exit $verdict
