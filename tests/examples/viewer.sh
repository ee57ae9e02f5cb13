#!/usr/bin/env bash
# examples/viewer reading a file of its run folder in a real terminal and under Wine, scrolled with
# the same keys: Down, End (the last page of its 16 lines), Up, Home and Page Down (a page of the
# 16) through its window scroll bar's messages. Both runs write the same viewer.log. In the
# terminal too: the bar's thumb dragged to the end shows the last page, and without a viewer.txt
# the program says so and ends with status 1.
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
  "End|End|Viewer: line 25 of 40"
  "Up|Up|Viewer: line 24 of 40"
  "Home|Home|Viewer: line 1 of 40"
  "NPage|Next|Viewer: line 17 of 40"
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
wait_for "Line 17 of the file"
screen | grep -qF "Line 16 of the file" && fail "line 16 is still shown at line 17"
keys M-f
wait_for "Exit"
keys x
check_restored 0

scenario="terminal: the thumb"
thumb_run=$work/run-thumb
mkdir -p "$thumb_run"
cp "$terminal_run/viewer.txt" "$thumb_run/"
tm kill-session -t test
start_from_shell "$thumb_run" "$terminal_program"
wait_for "Line 01 of the file"
# The bar: the column of its arrows; the thumb at the top of the track, dragged to its last cell.
bar_x="" up_y="" down_y="" y=0
while IFS= read -r line; do
  if [[ -z $up_y && $line == *▲* && $line != *"[▲]"* ]]; then
    before=${line%%▲*}
    bar_x=$(LC_ALL=C.UTF-8 bash -c 'printf %s "${#1}"' _ "$before")  # columns, not bytes
    up_y=$y
  elif [[ -n $up_y && -z $down_y && $line == *▼* && $line != *"[▼]"* ]]; then
    down_y=$y
  fi
  y=$((y + 1))
done < <(screen)
[[ -n $bar_x && -n $down_y ]] || fail "no scroll bar on the screen"
keys -l $'\e[<0;'"$((bar_x + 1));$((up_y + 2))M"
keys -l $'\e[<32;'"$((bar_x + 1));$((down_y))M"
keys -l $'\e[<0;'"$((bar_x + 1));$((down_y))m"
wait_for "Viewer: line 25 of 40"
wait_for "Line 40 of the file"
keys M-f
wait_for "Exit"
keys x
check_restored 0

scenario="terminal: no file"
missing_run=$work/run-missing
mkdir -p "$missing_run"
tm kill-session -t test
start_from_shell "$missing_run" "$terminal_program"
wait_for "viewer.txt cannot be read"
keys Enter
check_restored 1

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
top 24, the bar at 24
top 23, the bar at 23
top 0, the bar at 0
top 16, the bar at 16'
cmp <(printf '%s\n' "$expected" | sed 's/$/\r/') "$terminal_run/viewer.log" ||
  fail "viewer.log is not what the keys should give: $(cat "$terminal_run/viewer.log")"
echo "PASS"
