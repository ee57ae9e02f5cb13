#!/usr/bin/env bash
# examples/jotter typed into in a real terminal and under Wine with the same keys: its text kept
# in global memory, saved with F2 (an accelerator) as text through the C library, as bytes
# through the era's file calls and as a report of what the calls answered. The two runs write
# the same files, and the text file ends its lines in CR LF.
# Usage: jotter.sh SOURCE_DIR BUILD_DIR
set -euo pipefail

source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
socket="skelmint-jotter-$$"
export WINE_ARTIFACTS=${WINE_ARTIFACTS:-$PWD/wine-pictures}
# shellcheck source=../support/tmux_screen.sh
source "$source_dir/tests/support/tmux_screen.sh"
setup_tmux_test
# shellcheck source=../support/wine_session.sh
source "$source_dir/tests/support/wine_session.sh"
# shellcheck source=example_support.sh
source "$source_dir/tests/examples/example_support.sh"

build_example jotter

scenario="terminal"
start_from_shell "$terminal_run" "$terminal_program"
wait_for "File"
keys -l "hello"
keys Enter
# An accented letter, taken back with Backspace: "world" stands only if both were taken.
keys -l "worlé"
wait_for "worlé"
keys BSpace
keys -l "d"
wait_for "world"
keys F2
wait_for "Saved 11 characters"
keys M-f
wait_for "Exit"
keys x
check_restored 0

scenario="Wine"
wine_start "$work/wine"
cd "$wine_run_dir"
wine_run "$windows_program"
wine_wait_focus "$(wine_wait_window "$(wine_exact Jotter)" 120)" 60
wine_type "hello"
wine_keys Return
wine_type "worlé"
wine_keys BackSpace
wine_type "d"
wine_keys F2
wine_wait_window "$(wine_exact "Saved 11 characters")" 60 >/dev/null
wine_keys alt+f x
wine_wait_exit 60
[[ $WINE_STATUS == 0 ]] || fail "jotter.exe ended with status $WINE_STATUS"

scenario="the files"
same_files jotter.txt jotter.raw jotter.log
[[ $(od -An -c "$terminal_run/jotter.txt" | tr -s ' ') == *"o \r \n w"* ]] ||
  fail "jotter.txt does not end its first line in CR LF: $(od -c "$terminal_run/jotter.txt")"
cmp <(printf 'hello\nworld') "$terminal_run/jotter.raw" || fail "jotter.raw is not the bytes typed"
echo "PASS"
