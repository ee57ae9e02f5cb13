#!/usr/bin/env bash
# examples/controls built for the terminal by scripts/build-project.sh and run in a real terminal
# under tmux: the row of keys of controls_keys.sh typed into its dialog of every control, and the
# file its OK writes, byte for byte what the keys make of the controls.
# Usage: controls_tmux.sh SOURCE_DIR BUILD_DIR
set -euo pipefail

source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
socket="skelmint-example-controls-$$"
# shellcheck source=../support/tmux_screen.sh
source "$source_dir/tests/support/tmux_screen.sh"
setup_tmux_test
# shellcheck source=controls_keys.sh
source "$source_dir/tests/examples/controls_keys.sh"

# shellcheck source=example_support.sh
source "$source_dir/tests/examples/example_support.sh"
build_example controls

start_from_shell "$terminal_run" "$terminal_program"
wait_for "Every control"
for key in "${controls_keys[@]}"; do
  case $key in
    text:*) keys -l "${key#text:}" ;;
    *) keys "$key" ;;
  esac
done
check_restored 0
[[ -f $terminal_run/controls.txt ]] || fail "OK wrote no controls.txt"
printf '%s' "$controls_expected" >"$work/expected.txt"
if ! cmp -s "$work/expected.txt" "$terminal_run/controls.txt"; then
  diff "$work/expected.txt" "$terminal_run/controls.txt" || true
  fail "controls.txt is not what the keys make of the controls"
fi
echo "PASS"
