#!/usr/bin/env bash
# examples/controls built for the terminal by scripts/build-project.sh and run in a real terminal
# under tmux: the row of keys of controls_keys.sh typed into its dialog of every control, and the
# file its OK writes, byte for byte what the keys make of the controls.
# Usage: controls_tmux.sh SOURCE_DIR BUILD_DIR
set -euo pipefail

source_dir=$1
build_dir=$2
socket="skelmint-example-controls-$$"
# shellcheck source=../support/tmux_screen.sh
source "$source_dir/tests/support/tmux_screen.sh"
setup_tmux_test
# shellcheck source=controls_keys.sh
source "$source_dir/tests/examples/controls_keys.sh"

# A copy, so the build's folder never lands in the source tree.
cp -r "$source_dir/examples/controls" "$work/project"
SKELMINT_BUILD_DIR=$build_dir SKELMINT_WERROR=ON bash "$source_dir/scripts/build-project.sh" \
  "$work/project" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "build-project.sh failed"; }
built=$(tail -n 1 "$work/build.log")
[[ -x $built ]] || { cat "$work/build.log"; fail "the last line names no program: $built"; }

mkdir "$work/run"
start_from_shell "$work/run" "$built"
wait_for "Every control"
for key in "${controls_keys[@]}"; do
  case $key in
    text:*) keys -l "${key#text:}" ;;
    *) keys "$key" ;;
  esac
done
check_restored 0
[[ -f $work/run/controls.txt ]] || fail "OK wrote no controls.txt"
printf '%s' "$controls_expected" >"$work/expected.txt"
if ! cmp -s "$work/expected.txt" "$work/run/controls.txt"; then
  diff "$work/expected.txt" "$work/run/controls.txt" || true
  fail "controls.txt is not what the keys make of the controls"
fi
echo "PASS"
