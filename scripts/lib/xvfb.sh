# Shared by the scripts and smoke tests that drive the real program on a
# private X server. Source it after setting `work` (a temporary folder) and
# an array `pids` (processes to stop at the end); needs Xvfb, xdotool and
# xwininfo.

# Starts Xvfb on a free display of the given size (WIDTHxHEIGHT) and exports
# DISPLAY. Fails, showing the server's log, when no display comes up.
start_xvfb() {
  exec 3<>"$work/displayfd"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  local display=""
  for _ in $(seq 50); do
    display=$(head -n1 "$work/displayfd" 2>/dev/null || true)
    [ -n "$display" ] && break
    sleep 0.1
  done
  if [ -z "$display" ]; then
    echo "Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$display"
}

# The id of a viewable window of process $1 whose title matches the
# extended regular expression $2.
viewable_window() {
  local w
  for w in $(xdotool search --all --pid "$1" --name "$2" 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q IsViewable && { echo "$w"; return 0; }
  done
  return 1
}

# Waits up to 30 s for such a window; gives up early when the process ends.
wait_window() {
  local w
  for _ in $(seq 150); do
    w=$(viewable_window "$1" "$2") && { echo "$w"; return 0; }
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

# Waits up to $2 seconds (5 when not given) for process $1 to end; fails
# while it still runs.
wait_exit() {
  for _ in $(seq $((${2:-5} * 10))); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# Stops every process in `pids`.
stop_all() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
