#!/usr/bin/env bash
# examples/controls cross-built by scripts/build-project.sh --windows and run under Wine: the same
# row of keys as under tmux (controls_keys.sh) typed into its dialog of every control, and the
# file its OK writes, byte for byte the one the terminal build writes. Window pictures of a failed
# step go to wine-pictures/ in the current directory.
# Usage: controls_wine.sh SOURCE_DIR BUILD_DIR
set -euo pipefail

source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
export WINE_ARTIFACTS=${WINE_ARTIFACTS:-$PWD/wine-pictures}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
# shellcheck source=../support/wine_session.sh
source "$source_dir/tests/support/wine_session.sh"
# shellcheck source=controls_keys.sh
source "$source_dir/tests/examples/controls_keys.sh"

# shellcheck source=example_support.sh
source "$source_dir/tests/examples/example_support.sh"
build_example controls

wine_start "$work/wine"
cd "$wine_run_dir"
wine_run "$windows_program"
dialog=$(wine_wait_window "$(wine_exact "Every control")" 120)
wine_wait_focus "$dialog" 60
for key in "${controls_keys[@]}"; do
  case $key in
    text:*) wine_type "${key#text:}" ;;
    Space) wine_keys space ;;
    Enter) wine_keys Return ;;
    *) wine_keys "$key" ;;
  esac
done
wine_wait_exit 60
[[ $WINE_STATUS == 0 ]] || fail "controls.exe ended with status $WINE_STATUS"
[[ -f controls.txt ]] || fail "OK wrote no controls.txt"
printf '%s' "$controls_expected" >"$work/expected.txt"
if ! cmp -s "$work/expected.txt" controls.txt; then
  diff "$work/expected.txt" controls.txt || true
  fail "controls.txt under Wine is not what the keys make of the controls"
fi
echo "PASS"
