#!/usr/bin/env bash
# Installs this build tree into a temporary prefix and checks the desktop
# files there: the desktop entry, the AppStream metainfo and the icons are
# named by one application id and agree with each other, the metainfo's
# newest release is the project's version, and desktop-file-validate and
# appstreamcli accept both files without a hint or a warning. Skips (77),
# after the other checks, where a validator is not installed.
set -uo pipefail
build=$1 source=$2 version=$3
id=io.github.quillora.Quillora
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$work/usr" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "install"; exit 1; }
share=$work/usr/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
for f in "$desktop" "$metainfo"; do [ -f "$f" ] || { fail "$f is not installed"; exit 1; }; done

grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
grep -qx "Exec=quillora" "$desktop" || fail "the desktop entry does not start quillora"
[ -x "$work/usr/games/quillora" ] || fail "games/quillora is not installed"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo does not launch $id.desktop"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the metainfo's newest release is '$newest', the project's version is $version"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "the metainfo has no OARS content rating"

# Icons: each size in its own folder, drawn at that size.
for size in 16 24 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/$id.png
  if [ ! -f "$icon" ]; then fail "no ${size}x${size} icon"; continue; fi
  # PNG width and height are the big-endian words at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w x $h" = "$size x $size" ] || fail "the ${size}x${size} icon is $w x $h"
done
svg=$share/icons/hicolor/scalable/apps/$id.svg
[ -f "$svg" ] && head -c 200 "$svg" | grep -q '<svg ' || fail "no scalable SVG icon"

# Every screenshot the metainfo shows is in the repository, and small.
for url in $(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's/<[^>]*>//g'); do
  shot=$source/packaging/screenshots/$(basename "$url")
  if [ ! -f "$shot" ]; then fail "screenshot $(basename "$url") is not in packaging/screenshots"; continue; fi
  size=$(stat -c %s "$shot")
  [ "$size" -le 204800 ] || fail "screenshot $(basename "$url") is $size bytes (keep it under 200 KiB)"
done

missing=()
if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$desktop" 2>&1)
  [ $? -eq 0 ] && [ -z "$out" ] || fail "desktop-file-validate: $out"
else
  missing+=(desktop-file-validate)
fi
if command -v appstreamcli >/dev/null; then
  out=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1)
  rc=$?
  if [ $rc -ne 0 ] || grep -qE '^[EWI]: ' <<<"$out"; then fail "appstreamcli validate: $out"; fi
else
  missing+=(appstreamcli)
fi

[ $failures -eq 0 ] || exit 1
if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIPPED: ${missing[*]} not installed (scripts/install-deps.sh installs them); the other checks passed"
  exit 77
fi
echo "the installed desktop entry, metainfo and icons agree and validate"
