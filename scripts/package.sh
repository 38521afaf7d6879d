#!/usr/bin/env bash
# Builds a release of Quillora and its Debian package with CPack, then checks
# the package with lintian. Usage: scripts/package.sh [OUTPUT_FOLDER]
# (default build/package). Install the result with
#   apt install ./OUTPUT_FOLDER/quillora_<version>_<arch>.deb
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(mkdir -p "${1:-$root/build/package}" && cd "${1:-$root/build/package}" && pwd)
"$root/scripts/install-deps.sh"

# lintian checks the package; only packaging needs it.
if ! command -v lintian >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: lintian"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends lintian
fi

# Built with Debian's hardening flags (fortify, stack protector, relro,
# bind-now), as Debian's own packages are.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
build="$root/build/package-release"

# The same sources give the same binary in any folder: dpkg-buildflags maps
# the folder it runs in to "." in debug information and __FILE__ (so it runs
# here), the program names no build folder (QUILLORA_PACKAGE_BUILD), and the
# pictures compiled in carry the changelog's date, not the time their files
# were checked out.
cd "$root"
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l packaging/changelog -S Timestamp)
export SOURCE_DATE_EPOCH
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DQUILLORA_PACKAGE_BUILD=ON -DQUILLORA_TESTS=OFF -DQUILLORA_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j2
# The packaged files must not depend on where this checkout is.
for file in "$build/quillora" "$build/libquillora_sound.so"; do
  if grep -qF "$root" "$file"; then
    echo "package.sh: $(basename "$file") names the folder it was built in ($root):" >&2
    strings "$file" | grep -F "$root" | head >&2
    exit 1
  fi
done
(cd "$build" && cpack -G DEB -B "$out")
rm -rf "$out/_CPack_Packages"

version=$(sed -n 's/^project(quillora VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
deb="$out/quillora_${version}_$(dpkg --print-architecture).deb"
echo
echo "lintian $(basename "$deb"):"
lintian --info --fail-on error "$deb"
echo
echo "Package: $deb"
echo "Install it with: apt install $deb"
