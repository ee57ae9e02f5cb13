#!/usr/bin/env bash
# The Windows build's runtime (platform/win32/include/dos.h) in a console probe of its own, built
# with the cross compiler and run under Wine in a fresh prefix: what it finds must be what the
# stand-in's runtime gives the same calls.
# Usage: dos_runtime.sh SOURCE_DIR
set -euo pipefail
source_dir=$(realpath "$1")
cross=${WINE_CROSS_CXX:-x86_64-w64-mingw32-g++}
wine=${WINE_BIN:-/usr/lib/wine/wine64}
wineserver=${WINESERVER_BIN:-/usr/lib/wine/wineserver}
command -v "$cross" >/dev/null || { echo "SKIP: no $cross"; exit 77; }
[[ -x $wine ]] || { echo "SKIP: no $wine"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all
stop() {
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$work"
}
trap stop EXIT
"$cross" -std=c++20 -static -Wall -Wextra -Werror -I "$source_dir/platform/win32/include" \
  "$source_dir/tests/wine/dos_runtime/dos_probe.cpp" -o "$work/dos_probe.exe" ||
  fail "the probe does not build"
mkdir "$work/run"
got=$(cd "$work/run" && DISPLAY='' timeout 120 "$wine" ../dos_probe.exe 2>"$work/errors" | tr -d '\r') ||
  fail "the probe failed: $(head -c 2000 "$work/errors")"
expected='files: a.txt abcdefg.text bee.dat end 18 again 18
with directories: . .. a.txt abcdefg.text bee.dat sub end 18 again 18
none: end 18 again 18
a.txt: size 5 time 20a3 date 2a43
no directory: end 3 again 18
no drive: end 3 again 18
stat a.txt: 0 size 5 file 1
stat missing: -1
put: room 1 length 3'
[[ $got == "$expected" ]] || fail "the probe found:
$got
where the stand-in's runtime gives:
$expected"
echo "PASS: the Windows runtime under Wine"
