#!/usr/bin/env bash
# A package build (-DQUILLORA_PACKAGE_BUILD=ON, as scripts/package.sh
# configures it) compiles no path of the source or the build folder into the
# program: no compile definition of any of its sources names either folder,
# so the packaged program looks for its content and sound module only where
# it installs them, and two package builds in two folders give the same
# binary. Configures a package build in a temporary folder (nothing is
# built) and reads the compile commands CMake writes.
# Usage: package_build_paths_test.sh SOURCE_FOLDER
set -uo pipefail
source=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build=$work/package-release

if ! cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
     -DQUILLORA_PACKAGE_BUILD=ON -DQUILLORA_TESTS=OFF -DQUILLORA_BENCH=OFF \
     -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$work/configure.log" 2>&1; then
  cat "$work/configure.log"
  echo "FAIL: the package build does not configure"
  exit 1
fi
commands=$build/compile_commands.json
[ -f "$commands" ] || { echo "FAIL: CMake wrote no compile commands"; exit 1; }

# Every -DNAME=value the compiler is given, one a line.
grep -o -- '-D[A-Za-z0-9_]*=[^ ]*' "$commands" | sort -u >"$work/definitions"
# The folders the program is installed to are named; this shows the list is
# read, so an empty one cannot pass.
grep -q '/usr/share/quillora' "$work/definitions" || {
  echo "FAIL: no definition names the installed content folder:"; cat "$work/definitions"; exit 1; }

failures=0
for folder in "$source" "$build"; do
  if grep -F -- "$folder" "$work/definitions" >"$work/found"; then
    echo "FAIL: compiled in, naming $folder:"
    cat "$work/found"
    failures=$((failures + 1))
  fi
done
[ $failures -eq 0 ] || exit 1
echo "a package build names neither the source nor the build folder in its $(wc -l <"$work/definitions") definitions"
