#!/usr/bin/env bash
# Builds the Debian package of Skelmint with CPack and prints the package's path as its last line.
# Usage: package.sh [BUILD_DIR]
#   Without BUILD_DIR it configures and builds build/package for the prefix /usr. With one, it
#   packages that build as it stands (which must be configured for /usr, as the test command's is).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
bash "$top/scripts/setup.sh"

jobs=${SKELMINT_JOBS:-$(nproc)}
if (($#)); then
  build=$(cd "$1" && pwd)
else
  build=$top/build/package
  # Only the program is built here: installing does not wait for the tests.
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
fi
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
if [[ $prefix != /usr ]]; then
  echo "$build is configured for the prefix ${prefix:-?}; a Debian package needs /usr" >&2
  exit 1
fi
cmake --build "$build" -j "$jobs" --target installed_files

log=$build/cpack.log
if ! (cd "$build" && cpack -G DEB -B "$build/package") >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
deb=$(sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' "$log")
[[ -f $deb ]] || { cat "$log" >&2; echo "cpack named no package" >&2; exit 1; }
echo "$deb"
