#!/usr/bin/env bash
# examples/opener's open dialog driven by the same keys in a real terminal and under Wine, over a
# folder the test makes (a few files, a subdirectory with one of its own): File > Open lists
# *.txt with the directories and drives; Tab, Home and Down pick [docs] in the list and Enter goes
# into it (DlgDirSelectEx, DlgDirList), Home and Down pick plan.txt and Enter opens it; File >
# Open again, ..\*.* typed into the name goes back up with every file listed, and readme, a name
# without an extension, is picked from the list and opened. Both runs write the same opener.log:
# each list and directory below the starting folder, the choices, the first lines read. Drives
# differ from one machine to the next; the program logs C: alone, which both have.
# Usage: opener.sh SOURCE_DIR BUILD_DIR
set -euo pipefail

source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
socket="skelmint-opener-$$"
export WINE_ARTIFACTS=${WINE_ARTIFACTS:-$PWD/wine-pictures}
# shellcheck source=../support/tmux_screen.sh
source "$source_dir/tests/support/tmux_screen.sh"
setup_tmux_test
# shellcheck source=../support/wine_session.sh
source "$source_dir/tests/support/wine_session.sh"
# shellcheck source=example_support.sh
source "$source_dir/tests/examples/example_support.sh"

build_example opener
crlf() { printf '%s\n' "$@" | sed 's/$/\r/'; }
for dir in "$terminal_run" "$wine_run_dir"; do
  mkdir -p "$dir/docs/old"
  crlf "Read me first" "This folder is made by the test" >"$dir/readme"
  crlf "Notes" >"$dir/notes.txt"
  printf '\x00\x01\x02' >"$dir/data.bin"
  crlf "A" >"$dir/docs/a.txt"
  crlf "The plan" "1. Make the list" "2. Go into it" "3. Open a file" "4. Not shown" \
    >"$dir/docs/plan.txt"
  crlf "todo" >"$dir/docs/todo.doc"
  crlf "old" >"$dir/docs/old/old.txt"
done

# The program starts in its run folder, which holds the fixture alone until the program ends.
scenario="terminal"
tm -f /dev/null new-session -d -s test -x 100 -y 30 -c "$terminal_run" \
  "'$terminal_program'; echo \$? >'$work/status'"
wait_for "File"
open_dialog() {
  keys M-f
  wait_for "Open..."
  keys o
  wait_for "Directory:"
}
open_dialog
keys Tab Home Down Down Enter
wait_for "[old]"
keys Home Down Enter
wait_for "The plan"
open_dialog
keys -l '..\*.*'
keys Enter
wait_for "data.bin"
keys Tab Home Down Down Enter
wait_for "Read me first"
keys M-f
wait_for "Exit"
keys x
for _ in $(seq 1 400); do [[ -s $work/status ]] && break; sleep 0.05; done
[[ $(cat "$work/status" 2>/dev/null) == 0 ]] || fail "opener ended with status $(cat "$work/status" 2>/dev/null)"

scenario="Wine"
wine_start "$work/wine"
cd "$wine_run_dir"
wine_run "$windows_program"
wine_wait_focus "$(wine_wait_window "$(wine_exact Opener)" 120)" 60
wine_open_dialog() {
  wine_keys alt+f o
  wine_wait_window "$(wine_exact Open)" 60 >/dev/null
}
wine_open_dialog
wine_keys Tab Home Down Down Return
wine_keys Home Down Return
wine_wait_window "$(wine_exact plan.txt)" 60 >/dev/null
wine_open_dialog
wine_type '..\*.*'
wine_keys Return Tab Home Down Down Return
wine_wait_window "readme" 60 >/dev/null
wine_keys alt+f x
wine_wait_exit 60
[[ $WINE_STATUS == 0 ]] || fail "opener.exe ended with status $WINE_STATUS"

scenario="the files"
same_files opener.log
expected='directory: (start)
name: *.TXT
list: notes.txt [..] [docs] [-c-]
into: docs\
directory: (start)\docs
name: *.TXT
list: a.txt plan.txt [..] [old] [-c-]
opened: plan.txt
  The plan
  1. Make the list
  2. Go into it
  3. Open a file
directory: (start)\docs
name: *.TXT
list: a.txt plan.txt [..] [old] [-c-]
typed: ..\*.*
directory: (start)
name: *.*
list: data.bin notes.txt readme [..] [docs] [-c-]
opened: readme.
  Read me first
  This folder is made by the test'
cmp <(crlf "$expected") "$terminal_run/opener.log" ||
  fail "opener.log is not what the keys should give: $(cat "$terminal_run/opener.log")"

# In the terminal alone, where a cell of the list can be found on the screen: a double click
# goes into a directory and opens a file as Enter does.
scenario="terminal: double clicks"
dblclick_on() {
  local x y
  read -r x y < <(screen_cell "$1") || fail "no $1 on the screen"
  local at="$((x + 2));$((y + 1))"
  keys -l $'\e[<0;'"${at}M" $'\e[<0;'"${at}m" $'\e[<0;'"${at}M" $'\e[<0;'"${at}m"
}
click_run=$work/run-clicks
mkdir -p "$click_run"
cp -r "$terminal_run/docs" "$click_run/"
tm kill-session -t test 2>/dev/null || true
rm -f "$work/status"
tm -f /dev/null new-session -d -s test -x 100 -y 30 -c "$click_run" \
  "'$terminal_program'; echo \$? >'$work/status'"
wait_for "File"
open_dialog
wait_for "[docs]"
dblclick_on "[docs]"
wait_for "[old]"
dblclick_on "plan.txt"
wait_for "The plan"
keys M-f
wait_for "Exit"
keys x
for _ in $(seq 1 400); do [[ -s $work/status ]] && break; sleep 0.05; done
grep -q "^opened: plan.txt" "$click_run/opener.log" ||
  fail "the double clicks opened nothing: $(cat "$click_run/opener.log")"
echo "PASS"
