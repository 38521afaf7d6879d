# Shared by the scripts and smoke tests that drive the real program on a
# private X server. Source it after setting `work` (a temporary folder) and
# an array `pids` (processes to stop at the end); needs Xvfb, xdotool and
# xwininfo.

# For tests: ends the script as skipped (CTest's exit 77) where a tool the
# helpers below need is not installed.
skip_without_x_tools() {
  local tool
  for tool in Xvfb xdotool xwininfo; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it)"
      exit 77
    fi
  done
}

# Starts Xvfb on a free display of the given size (WIDTHxHEIGHT) and exports
# DISPLAY. Two servers starting at the same moment can pick the same free
# display, and the loser ends at once: it is tried again, up to three times.
# Fails, showing the server's log, when no display comes up.
start_xvfb() {
  local display="" server attempt
  for attempt in 1 2 3; do
    exec 3<>"$work/displayfd$attempt"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    server=$!
    for _ in $(seq 50); do
      display=$(head -n1 "$work/displayfd$attempt" 2>/dev/null || true)
      [ -n "$display" ] && break
      kill -0 "$server" 2>/dev/null || break
      sleep 0.1
    done
    if [ -n "$display" ]; then
      pids+=("$server")
      export DISPLAY=":$display"
      return 0
    fi
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    sleep 0.$((RANDOM % 9 + 1))
  done
  echo "Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  return 1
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
