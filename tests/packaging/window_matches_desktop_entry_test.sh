#!/usr/bin/env bash
# An X11 desktop finds the desktop entry (and so the icon and name a dock or
# window list shows) from the program's windows by the entry's
# StartupWMClass, which must be the class or the instance in the window's
# WM_CLASS. (Wayland desktops match the application id, the desktop file name
# main.cpp gives Qt.) Starts the real program on its own Xvfb display and
# reads its main window's WM_CLASS. Skips (77) where Xvfb, xdotool or xprop
# is missing. Usage: window_matches_desktop_entry_test.sh PROGRAM SOURCE
set -uo pipefail
program=$1 source=$2
id=io.github.quillora.Quillora
entry=$source/packaging/$id.desktop

source "$source/scripts/lib/xvfb.sh"
skip_without_x_tools
command -v xprop >/dev/null || { echo "SKIPPED: xprop is not installed (scripts/install-deps.sh installs it)"; exit 77; }
work=$(mktemp -d)
pids=()
trap 'stop_all; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

start_xvfb 1280x1024 || { echo "FAIL: Xvfb did not start"; exit 1; }
QUILLORA_DATA_DIR="$work/data" QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
pids+=($!)
if ! window=$(wait_window "${pids[-1]}" '^Quillora$'); then
  echo "FAIL: the main window did not appear"
  cat "$work/app.log"
  exit 1
fi

# WM_CLASS(STRING) = "instance", "class"
wm_class=$(xprop -id "$window" WM_CLASS)
read -r instance class < <(sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)", "\([^"]*\)"$/\1 \2/p' <<<"$wm_class")
[ -n "${class:-}" ] || fail "the main window has no WM_CLASS: $wm_class"
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
if [ -z "$startup_class" ]; then
  fail "the desktop entry has no StartupWMClass (the window's WM_CLASS is \"${instance:-}\", \"${class:-}\")"
elif [ "$startup_class" != "${class:-}" ] && [ "$startup_class" != "${instance:-}" ]; then
  fail "StartupWMClass=$startup_class matches neither part of the window's WM_CLASS \"${instance:-}\", \"${class:-}\""
fi

[ $failures -eq 0 ] || exit 1
echo "the main window (WM_CLASS \"$instance\", \"$class\") is matched to $id.desktop"
