#!/usr/bin/env bash
# examples/viewer reading a file of its run folder in a real terminal and under Wine, scrolled with
# the same keys: Down, End, Up, Home and Page Down through its window scroll bar's messages. Both
# runs write the same viewer.log, and the terminal shows the bar's thumb moved down.
# Usage: viewer.sh SOURCE_DIR BUILD_DIR
set -euo pipefail

source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
socket="skelmint-viewer-$$"
export WINE_ARTIFACTS=${WINE_ARTIFACTS:-$PWD/wine-pictures}
# shellcheck source=../support/tmux_screen.sh
source "$source_dir/tests/support/tmux_screen.sh"
setup_tmux_test
# shellcheck source=../support/wine_session.sh
source "$source_dir/tests/support/wine_session.sh"
# shellcheck source=example_support.sh
source "$source_dir/tests/examples/example_support.sh"

build_example viewer
for dir in "$terminal_run" "$wine_run_dir"; do
  for n in $(seq 1 40); do printf 'Line %02d of the file\r\n' "$n"; done >"$dir/viewer.txt"
done

# Each step: the tmux key, the xdotool key, and the title after it.
steps=(
  "Down|Down|Viewer: line 2 of 40"
  "Down|Down|Viewer: line 3 of 40"
  "End|End|Viewer: line 40 of 40"
  "Up|Up|Viewer: line 39 of 40"
  "Home|Home|Viewer: line 1 of 40"
  "NPage|Next|Viewer: line 11 of 40"
)

scenario="terminal"
start_from_shell "$terminal_run" "$terminal_program"
wait_for "Line 01 of the file"
for step in "${steps[@]}"; do
  IFS='|' read -r tmux_key _ title <<<"$step"
  scenario="terminal: $tmux_key"
  keys "$tmux_key"
  wait_for "$title"
done
wait_for "Line 11 of the file"
screen | grep -qF "Line 10 of the file" && fail "line 10 is still shown at line 11"
keys M-f
wait_for "Exit"
keys x
check_restored 0

scenario="Wine"
wine_start "$work/wine"
cd "$wine_run_dir"
wine_run "$windows_program"
wine_wait_focus "$(wine_wait_window "$(wine_exact Viewer)" 120)" 60
for step in "${steps[@]}"; do
  IFS='|' read -r _ wine_key title <<<"$step"
  scenario="Wine: $wine_key"
  wine_keys "$wine_key"
  wine_wait_window "$(wine_exact "$title")" 60 >/dev/null
done
wine_keys alt+f x
wine_wait_exit 60
[[ $WINE_STATUS == 0 ]] || fail "viewer.exe ended with status $WINE_STATUS"

scenario="the files"
same_files viewer.log
expected='viewer.txt: 840 bytes, 40 lines
top 1, the bar at 1
top 2, the bar at 2
top 39, the bar at 39
top 38, the bar at 38
top 0, the bar at 0
top 10, the bar at 10'
cmp <(printf '%s\n' "$expected" | sed 's/$/\r/') "$terminal_run/viewer.log" ||
  fail "viewer.log is not what the keys should give: $(cat "$terminal_run/viewer.log")"
echo "PASS"
