#!/usr/bin/env bash
# The multiple-document interface's probe (tests/platform/user/mdi/mdi_probe.c) cross-built and
# run under Wine: the facts the real API gives must be the ones the window system's own test holds it to.
# Usage: mdi.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$(realpath "$1")
work=$2
rm -rf "$work"
mkdir -p "$work/run"
work=$(realpath "$work")
# shellcheck source=../support/wine_session.sh
source "$source_dir/tests/support/wine_session.sh"

probe=$source_dir/tests/platform/user/mdi/mdi_probe.c
"$WINE_CROSS_CC" -O1 -mwindows -Wall -Wextra -Werror -I "$source_dir/tests/platform/user/mdi" \
  -o "$work/mdi_probe.exe" "$probe"
wine_start "$work/wine"
cd "$work/run"
wine_run "$work/mdi_probe.exe"
wine_wait_exit 60
if [[ $WINE_STATUS != 0 ]]; then
  echo "FAIL: the real API's facts differ from the ones the window system is held to (status $WINE_STATUS)"
  diff mdi_expected.txt mdi.txt || true
  exit 1
fi
echo "the real API gives the facts the window system is held to"
