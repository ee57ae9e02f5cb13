#!/usr/bin/env bash
# examples/tally driven in a real terminal and under Wine with the same keys: its menus built at
# run time from the string table, commands by accelerator (F5, F6, Ctrl+R, F7), by the bar's
# mnemonics, from the same popup tracked near the window and from an item of its own on the
# system menu; a greyed item's key doing nothing. Both runs write the same tally.log.
# Usage: tally.sh SOURCE_DIR BUILD_DIR
set -euo pipefail

source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
socket="skelmint-tally-$$"
export WINE_ARTIFACTS=${WINE_ARTIFACTS:-$PWD/wine-pictures}
# shellcheck source=../support/tmux_screen.sh
source "$source_dir/tests/support/tmux_screen.sh"
setup_tmux_test
# shellcheck source=../support/wine_session.sh
source "$source_dir/tests/support/wine_session.sh"
# shellcheck source=example_support.sh
source "$source_dir/tests/examples/example_support.sh"

build_example tally

# Each step: the tmux keys, the xdotool keys, and the title the window has after it.
steps=(
  "F5|F5|Tally: 1"
  "F5|F5|Tally: 2"
  "F5|F5|Tally: 3"
  "F6|F6|Tally: 2"
  "M-c m|alt+c m|Tally: 2"
  "M-i Down Enter|alt+i Down Return|Tally: 2"
  "C-r|ctrl+r|Tally: 0"
  "C-r|ctrl+r|Tally: 0"
  "F7 a|F7 a|Tally: 1"
  "M-Space t|alt+space t|Tally: 1"
)

scenario="terminal"
start_from_shell "$terminal_run" "$terminal_program"
wait_for "File  Count  Items"
for step in "${steps[@]}"; do
  IFS='|' read -r tmux_keys _ title <<<"$step"
  scenario="terminal: $tmux_keys"
  for key in $tmux_keys; do keys "$key"; done
  wait_for "$title"
done
keys M-f
wait_for "Exit"
keys x
check_restored 0

scenario="Wine"
wine_start "$work/wine"
cd "$wine_run_dir"
wine_run "$windows_program"
wine_wait_focus "$(wine_wait_window "$(wine_exact Tally)" 120)" 60
for step in "${steps[@]}"; do
  IFS='|' read -r _ wine_key_list title <<<"$step"
  scenario="Wine: $wine_key_list"
  # shellcheck disable=SC2086 # one key a word
  wine_keys $wine_key_list
  wine_wait_window "$(wine_exact "$title")" 60 >/dev/null
done
wine_keys alt+f x
wine_wait_exit 60
[[ $WINE_STATUS == 0 ]] || fail "tally.exe ended with status $WINE_STATUS"

scenario="the files"
same_files tally.log
# The second Ctrl+R finds Reset greyed (nothing to take): no line for it. Text mode: CR LF.
expected='add: count 1, 1 items, the last "Item &1", mark off, 6 in Count
add: count 2, 2 items, the last "Item &2", mark off, 6 in Count
add: count 3, 3 items, the last "Item &3", mark off, 6 in Count
take: count 2, 2 items, the last "Item &2", mark off, 6 in Count
mark: count 2, 2 items, the last "Item &2", mark on, 6 in Count
item 2: count 2, 2 items, the last "Item &2", mark on, 6 in Count
reset: count 0, 0 items, the last "", mark on, 6 in Count
popup chose 102
add: count 1, 1 items, the last "Item &1", mark on, 6 in Count
stamp: count 1, 1 items, the last "Item &1", mark on, 6 in Count'
cmp <(printf '%s\n' "$expected" | sed 's/$/\r/') "$terminal_run/tally.log" ||
  fail "tally.log is not what the keys should give: $(cat "$terminal_run/tally.log")"
echo "PASS"
