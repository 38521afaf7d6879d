#!/usr/bin/env bash
# End-to-end check of a built package on this machine (needs root or sudo;
# not part of the test suite): installs it with apt, starts `quillora` from
# PATH under Xvfb as an ordinary user (nobody, with a fresh home and a
# Debian user's PATH), sees its main window and the seeded data folder,
# removes the package and shows that the data folder is still there,
# unchanged.
# Usage: scripts/check-package.sh [PACKAGE.deb]   (default: the one in build/package)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
deb=$(readlink -f "${1:-$(ls "$root"/build/package/quillora_*.deb | head -n1)}")
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/install-deps.sh installs it)"; exit 1; }
done
if dpkg-query -W -f='${Status}' quillora 2>/dev/null | grep -q "install ok installed"; then
  echo "quillora is already installed; remove it first"
  exit 1
fi

source "$root/scripts/lib/xvfb.sh"
work=$(mktemp -d)
chmod 755 "$work"
pids=()
trap 'stop_all; rm -rf "$work"' EXIT
step() { echo; echo "== $*"; }

step "install $(basename "$deb")"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "$deb" 2>&1 | grep -E '^(Setting up|Unpacking)' || true
dpkg-query -W -f='installed: ${Package} ${Version} (${Status})\n' quillora
echo "Depends: $(dpkg-query -W -f='${Depends}' quillora)"

# A family member: an ordinary user with a fresh home, no data folder yet
# and the PATH Debian's /etc/profile gives users.
home=$work/home
mkdir -p "$home"
chown nobody:nogroup "$home"
data=$home/.local/share/quillora
as_user() {  # runs "$@" in place of this process (exec), so a background job's $! is the program
  exec $sudo setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i HOME="$home" PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games \
    DISPLAY="${DISPLAY:-}" QT_QPA_PLATFORM=xcb "$@"
}

step "quillora from PATH, as user $(id -un nobody)"
echo "command -v quillora: $(as_user sh -c 'command -v quillora')"
(as_user quillora --version)

step "start quillora under Xvfb"
start_xvfb 1280x1024
(as_user quillora) >"$work/app.log" 2>&1 &
app=$!
pids+=("$app")
window=$(wait_window "$app" '^Quillora$') || { echo "FAIL: the main window did not appear"; cat "$work/app.log"; exit 1; }
echo "main window: $(xwininfo -id "$window" | grep -E 'xwininfo|Width|Height|Map State' | sed 's/^ *//' | paste -sd ' ')"
shipped=$(ls /usr/share/quillora | wc -l)
seeded=$(ls "$data" | wc -l)
echo "data folder $data: $seeded files (the package ships $shipped)"
[ "$seeded" -ge "$shipped" ] || { echo "FAIL: the data folder was not seeded"; exit 1; }
xdotool windowfocus --sync "$window" key --delay 150 alt+o x
wait_exit "$app" || { echo "FAIL: Options > Exit did not end the program"; exit 1; }
echo "closed through Options > Exit"

# Something of the family's own, to see it survive.
(as_user sh -c "printf 'our own notes\n' >'$data/family-notes.txt'")
(cd "$data" && find . -type f -exec md5sum {} + | sort -k2) >"$work/before"

step "remove the package"
DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -q quillora 2>&1 | grep -E '^(Removing|The following packages will be REMOVED)' || true
dpkg-query -W -f='${Status}\n' quillora 2>/dev/null | grep -q "install ok installed" && { echo "FAIL: still installed"; exit 1; }
for gone in /usr/games/quillora /usr/share/quillora /usr/share/applications/io.github.quillora.Quillora.desktop; do
  [ -e "$gone" ] && { echo "FAIL: $gone is still there"; exit 1; }
  echo "gone: $gone"
done

step "the data folder after removal"
(cd "$data" && find . -type f -exec md5sum {} + | sort -k2) >"$work/after"
if cmp -s "$work/before" "$work/after"; then
  echo "$data is still there: $(wc -l <"$work/after") files, every one unchanged, family-notes.txt included"
else
  echo "FAIL: the data folder changed:"
  diff "$work/before" "$work/after"
  exit 1
fi
echo
echo "PASS"
