#!/usr/bin/env bash
# Builds the Debian package from this build tree with the project's CPack
# settings, in a temporary folder, and checks it: its file name, its control
# fields, that Depends was computed from the ELF files it holds (the package
# of every library they need is named there, with versions where the
# libraries give them),
# its exact file list, that its ELF files are stripped and carry no run
# path, and that the packaged program, unpacked anywhere, finds
# its shipped content beside it and reports the per-user data folder without
# creating it. Skips (77) where dpkg-deb or dpkg-shlibdeps is missing.
#
# CPack normally builds every target of the tree before it installs; this
# test installs the tree as it stands instead (the same install rules and
# CPack settings), so running it never starts a build.
set -uo pipefail
build=$1 source=$2 version=$3 libdir=$4

for tool in dpkg-deb dpkg-shlibdeps cpack readelf; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cat >"$work/install.cmake" <<CMAKE
set(CMAKE_INSTALL_PREFIX /usr)
set(CMAKE_INSTALL_DO_STRIP 1)
include("$build/cmake_install.cmake")
CMAKE
cd "$work" || exit 1
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" \
     -D CPACK_INSTALL_CMAKE_PROJECTS= -D CPACK_INSTALL_SCRIPTS="$work/install.cmake" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack did not build the package"
  exit 1
fi
arch=$(dpkg --print-architecture)
deb=$work/out/quillora_${version}_${arch}.deb
[ -f "$deb" ] || { ls "$work/out"; echo "FAIL: no package named quillora_${version}_${arch}.deb"; exit 1; }

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quillora ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project's is $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
[ -n "$(field Homepage)" ] || fail "no Homepage"
description=$(field Description)
[ "$(wc -l <<<"$description")" -ge 2 ] || fail "Description has no long description: $description"

# Depends, from the libraries the packaged ELF files need. One dpkg -S call
# for every library file (under each of its /usr-merged names), as each call
# reads the whole package database.
depends=$(field Depends)
depends_names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
dpkg-deb -x "$deb" "$work/root"
elves=0
: >"$work/needed"
while IFS= read -r -d '' file; do
  head -c4 "$file" | grep -q $'\x7fELF' || continue
  elves=$((elves + 1))
  name=${file#"$work/root"}
  readelf -S "$file" | grep -q '\.symtab' && fail "$name is not stripped"
  readelf -d "$file" | grep -qE '\((RPATH|RUNPATH)\)' && fail "$name has a run path"
  for soname in $(readelf -d "$file" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    path=$(ldd "$file" | awk -v s="$soname" '$1 == s {print $3}')
    [ -n "$path" ] || { fail "$soname (needed by $name) is not found"; continue; }
    echo "$soname $path $(readlink -f "$path")" >>"$work/needed"
  done
done < <(find "$work/root" -type f -print0)
[ $elves -eq 2 ] || fail "expected 2 ELF files (the program and its sound module), found $elves"
candidates=$(awk '{print $2; print $3; r = $3; sub("^/usr", "", r); print r; print "/usr" $2}' "$work/needed" | sort -u)
# shellcheck disable=SC2086
dpkg -S $candidates 2>/dev/null | sed 's/, /,/g' >"$work/owners"
while read -r soname path real; do
  pkg=$(awk -v a="$path" -v b="$real" '{p = $NF} p == a || p == b || "/usr" p == b || p == "/usr" a {print $1; exit}' \
        "$work/owners" | cut -d: -f1 | cut -d, -f1)
  if [ -z "$pkg" ]; then fail "no installed package holds $soname ($real)"; continue; fi
  grep -qxF "$pkg" <<<"$depends_names" || fail "Depends lacks $pkg, which holds $soname: $depends"
done < <(sort -u "$work/needed")
grep -q '(>= ' <<<"$depends" || fail "Depends has no versions, so it was not computed: $depends"

# The file list, exactly.
id=io.github.quillora.Quillora
{
  echo "./usr/games/quillora"
  echo "./usr/$libdir/quillora/libquillora_sound.so"
  for f in "$source"/data/*; do echo "./usr/share/quillora/$(basename "$f")"; done
  echo "./usr/share/applications/$id.desktop"
  echo "./usr/share/metainfo/$id.metainfo.xml"
  for size in 16 24 32 48 64 128 256; do echo "./usr/share/icons/hicolor/${size}x${size}/apps/$id.png"; done
  echo "./usr/share/icons/hicolor/scalable/apps/$id.svg"
  echo "./usr/share/man/man6/quillora.6.gz"
  echo "./usr/share/doc/quillora/copyright"
  echo "./usr/share/doc/quillora/changelog.gz"
} | sort >"$work/expected"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$work/actual"
diff "$work/expected" "$work/actual" >"$work/diff" || fail "file list differs (< expected, > in the package):
$(cat "$work/diff")"
dpkg-deb -c "$deb" | awk '$2 != "root/root" {print}' | grep -q . && fail "files not owned by root"

# The unpacked program reports its folders without a display and creates nothing.
home=$work/home
mkdir -p "$home"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QUILLORA_DATA_DIR -u XDG_DATA_HOME -u QT_QPA_PLATFORM HOME="$home" \
      "$work/root/usr/games/quillora" --version 2>&1)
rc=$?
expected="Quillora $version
Data folder: $home/.local/share/quillora
Shipped content: $work/root/usr/share/quillora"
[ $rc -eq 0 ] && [ "$out" = "$expected" ] || fail "quillora --version (exit $rc) printed:
$out
expected:
$expected"
[ ! -e "$home/.local" ] || fail "quillora --version created $home/.local"

[ $failures -eq 0 ] || exit 1
echo "package $(basename "$deb"): $(wc -l <"$work/actual") files; Depends: $depends"
