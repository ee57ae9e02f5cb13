#!/usr/bin/env bash
# Builds skelmint.exe, the program for the real API's 64-bit successor, with the mingw-w64 cross
# compiler (installed when missing): the program's folders unchanged, the real window-system
# headers, the resource script through windres. Prints the executable's path as its last line.
# Usage: build-windows.sh [BUILD_DIR]   (default build/windows; SKELMINT_WERROR=ON for -Werror)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
# Set up only when a tool is missing: run from inside the test command, which has set up already,
# this must not ask the package manager anything while other tests install packages.
for tool in cmake x86_64-w64-mingw32-g++ x86_64-w64-mingw32-windres; do
  command -v "$tool" >/dev/null || { bash "$top/scripts/setup.sh" cross; break; }
done
build=${1:-$top/build/windows}
cmake -S "$top/platform/win32" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$top/platform/win32/mingw-w64.cmake" \
  -DSKELMINT_WERROR="${SKELMINT_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j "${SKELMINT_JOBS:-$(nproc)}" >&2
echo "$(cd "$build" && pwd)/skelmint.exe"
