#!/usr/bin/env bash
# c_directory_calls.c built with the cross compiler against the real API's headers and run under
# Wine in an empty folder: its log must be c_directory_calls.expected, the one the platform's
# build of the same source gives (CDirectoryCalls.WorkAndFailAsTheRealRuntimesDo).
# Usage: c_directory_calls_wine.sh SOURCE_DIR
set -euo pipefail
here=$(realpath "$1")/tests/platform/dos
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
# shellcheck source=../../support/wine_session.sh
source "$here/../../support/wine_session.sh"
command -v "$WINE_CROSS_CC" >/dev/null || { echo "SKIP: no $WINE_CROSS_CC"; exit 77; }
[[ -x $WINE_BIN ]] || { echo "SKIP: no $WINE_BIN"; exit 77; }

"$WINE_CROSS_CC" -std=c89 -Wall -Wextra -Werror -o "$work/calls.exe" \
  "$here/c_directory_calls_main.c" "$here/c_directory_calls.c" || fail "the C source does not build"
wine_start "$work/wine"
mkdir "$work/run"
cd "$work/run"
wine_run "$work/calls.exe" log.txt
wine_wait_exit 120 || fail "calls.exe did not end"
[[ $WINE_STATUS == 0 ]] || fail "calls.exe ended with status $WINE_STATUS"
cmp "$here/c_directory_calls.expected" log.txt || {
  diff "$here/c_directory_calls.expected" log.txt || true
  fail "the log under Wine is not c_directory_calls.expected"
}
echo "PASS"
