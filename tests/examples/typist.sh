#!/usr/bin/env bash
# examples/typist typed into in a real terminal and under Wine with the same keys: the caret moved
# by Home, End, the arrows, Backspace (a character, and at a line's start the line joined to the
# one above), Enter and Tab, the text typed where it stands. Its settings file, seeded with the
# place, a tab width of 4, the runs so far, the last text, a key the program deletes and a section
# it never touches, is read at start and written at exit. Both runs write the same typist.txt,
# typist.log and TYPIST.INI, and those are what the keys must give. The seeded file has no blank
# line: the platform keeps every line it does not change, where Wine's rewrite drops blank ones.
# Usage: typist.sh SOURCE_DIR BUILD_DIR
set -euo pipefail

source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
socket="skelmint-typist-$$"
export WINE_ARTIFACTS=${WINE_ARTIFACTS:-$PWD/wine-pictures}
# shellcheck source=../support/tmux_screen.sh
source "$source_dir/tests/support/tmux_screen.sh"
setup_tmux_test
# shellcheck source=../support/wine_session.sh
source "$source_dir/tests/support/wine_session.sh"
# shellcheck source=example_support.sh
source "$source_dir/tests/examples/example_support.sh"

build_example typist
settings='; Typist keeps its settings here
[Window]
Place=4 2 64 12
[Typing]
TabWidth=4
Font=Fixedsys
Runs=2
Last=Hello world
[Printer]
Margins=1 1 1 1'
for dir in "$terminal_run" "$wine_run_dir"; do
  printf '%s\n' "$settings" | sed 's/$/\r/' >"$dir/TYPIST.INI"
done

# Each step: the tmux keys, the xdotool keys, or text typed into both ("type TEXT"). The text
# starts as "Hello world" with the caret at its end.
steps=(
  "Home|Home" "type Say: " "End|End" "type !" "BSpace BSpace|BackSpace BackSpace" "type d."
  "Enter|Return" "type a" "Tab|Tab" "type b" "Left Left|Left Left" "type X"
  "Up|Up" "BSpace|BackSpace" "Down|Down" "End|End" "Enter|Return" "type end"
  "Home|Home" "BSpace|BackSpace"
)

scenario="terminal"
start_from_shell "$terminal_run" "$terminal_program"
wait_for "Hello world"
for step in "${steps[@]}"; do
  if [[ $step == type\ * ]]; then
    keys -l "${step#type }"
  else
    # shellcheck disable=SC2086 # a step's keys are words
    keys ${step%%|*}
  fi
done
wait_for "a  X bend"
# The caret is the terminal's cursor, shown after "a  X b", where the joined line was.
read -r x y < <(screen_cell "a  X bend") || fail "no joined line on the screen"
[[ $(flag cursor_flag) == 1 && $(flag cursor_y) == "$y" && $(flag cursor_x) == $((x + 6)) ]] ||
  fail "the cursor is at $(flag cursor_x),$(flag cursor_y) (shown: $(flag cursor_flag)), not after \"a  X b\" on row $y"
keys Escape
check_restored 0

scenario="Wine"
wine_start "$work/wine"
cd "$wine_run_dir"
wine_run "$windows_program"
wine_wait_focus "$(wine_wait_window "$(wine_exact Typist)" 120)" 60
for step in "${steps[@]}"; do
  if [[ $step == type\ * ]]; then
    wine_type "${step#type }"
  else
    # shellcheck disable=SC2086
    wine_keys ${step#*|}
  fi
done
wine_keys Escape
wine_wait_exit 60
[[ $WINE_STATUS == 0 ]] || fail "typist.exe ended with status $WINE_STATUS"

scenario="the files"
same_files typist.txt typist.log TYPIST.INI
crlf() { printf '%s\n' "$1" | sed 's/$/\r/'; }
cmp <(crlf 'Say Hello world.
a  X bend') "$terminal_run/typist.txt" || fail "typist.txt is not what the keys type: $(cat -A "$terminal_run/typist.txt")"
cmp <(crlf 'run 3, tabs every 4
2 lines, the caret at line 2, column 7
GetCaretPos: 6, 1 cells') "$terminal_run/typist.log" || fail "typist.log: $(cat -A "$terminal_run/typist.log")"
cmp <(crlf '; Typist keeps its settings here
[Window]
Place=4 2 64 12
[Typing]
TabWidth=4
Runs=3
Last=Say Hello world.
Lines=2
[Printer]
Margins=1 1 1 1') "$terminal_run/TYPIST.INI" || fail "TYPIST.INI: $(cat -A "$terminal_run/TYPIST.INI")"
echo "PASS"
