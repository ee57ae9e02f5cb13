#!/usr/bin/env bash
# The built program in a real terminal, under tmux, as a person would use it: keys by send-keys,
# mouse clicks as the terminal's own SGR reports, the screen by capture-pane, and the terminal's
# modes read back from tmux after the program has ended.
# Usage: skelmint_tmux.sh PROGRAM SOURCE_DIR SCENARIO
#   SCENARIO: menus (main window, menus, About box, a click, resize), exit (File > Exit, chosen
#             by its mnemonic: "&Exit" underlines the E), sigterm (ended by SIGTERM),
#             interrupt-main, interrupt-menu, interrupt-about, interrupt-dialog,
#             first-start (a directory without the template and the icon: said after the run),
#             interrupt-message (Ctrl+C alone, in the main window, an open menu, the About box,
#             the program dialog, a message box: each ends the program with status 0),
#             paste (a multi-line paste and a character outside the 8-bit set, in a UTF-8
#             locale), suspend (Ctrl+Z, then fg), move (the system menu's Move by the arrows, a
#             message box dragged by its caption), follow (the main window fitting the terminal
#             as it shrinks and grows with a dialog open)
set -euo pipefail

program=$(realpath "$1")
source_dir=$2
scenario=$3
socket="skelmint-tmux-$scenario-$$"
# shellcheck source-path=SCRIPTDIR source=../support/tmux_screen.sh
source "$source_dir/tests/support/tmux_screen.sh"
setup_tmux_test
# A first start finds neither file in its directory.
if [[ $scenario != first-start ]]; then
  cp "$source_dir/data/skelmint.dat" "$source_dir/data/target.ico" "$work/"
fi

# A left click at a cell (0-based), pressed and released, as an xterm-compatible terminal
# reports it with SGR mouse mode on.
click() {
  local report hex bytes
  report=$(printf '\033[<0;%d;%dM\033[<0;%d;%dm' $(($1 + 1)) $(($2 + 1)) $(($1 + 1)) $(($2 + 1)))
  hex=$(printf '%s' "$report" | od -An -tx1 | tr '\n' ' ')
  read -ra bytes <<<"$hex"
  keys -H "${bytes[@]}"
}
# The left button pressed at one cell and released at another (0-based).
drag() {
  local report hex bytes
  report=$(printf '\033[<0;%d;%dM\033[<0;%d;%dm' $(($1 + 1)) $(($2 + 1)) $(($3 + 1)) $(($4 + 1)))
  hex=$(printf '%s' "$report" | od -An -tx1 | tr '\n' ' ')
  read -ra bytes <<<"$hex"
  keys -H "${bytes[@]}"
}
# How far the main window reaches: the length of its caption row (the screen's second), which
# ends at its right border.
caption_length() {
  local line
  line=$(screen | sed -n 2p | sed 's/ *$//')
  echo "${#line}"
}
wait_caption_length() {
  for _ in $(seq 1 400); do [[ $(caption_length) == "$1" ]] && return 0; sleep 0.05; done
  fail "the main window's caption row is $(caption_length) long, not $1"
}
# The column and row where text first stands on the screen.
locate() {
  screen | awk -v text="$1" '{ i = index($0, text); if (i) { print i - 1, NR - 1; exit } }'
}

# The paste scenario types UTF-8, which the program reads as such only in a UTF-8 locale.
if [[ $scenario == paste ]]; then export LC_ALL=C.UTF-8; fi
# The Ctrl+C scenarios run the program that tells what it does (trace_watcher.cpp).
if [[ $scenario == interrupt-* ]]; then export SKELMINT_TRACE=$work/trace; fi
start_from_shell "$work" "$program"
count_bells
wait_for "File  Make Program  Author"
wait_for "Skelmint"

case $scenario in
  menus)
    keys M-f
    wait_for "About Skelmint"
    screen | grep -qF "Exit" || fail "the File popup has no Exit"
    keys b
    wait_for "a Windows program generator"
    wait_for "Version 3.0B"
    keys Escape
    wait_gone "Version 3.0B"
    wait_gone "About Skelmint"

    read -r x y < <(locate "File  Make Program")
    [[ -n ${x:-} ]] || fail "no menu bar to click"
    click "$x" "$y"
    wait_for "About Skelmint"
    keys Escape
    wait_gone "About Skelmint"

    tm resize-window -t test -x 120 -y 36
    for _ in $(seq 1 400); do [[ $(screen | wc -l) == 36 ]] && break; sleep 0.05; done
    wait_for "File  Make Program  Author"
    # Smaller than the largest dialog: a notice, and the window comes back when there is room.
    tm resize-window -t test -x 50 -y 12
    wait_for "too small"
    # Narrower than a sentence: the notice's words wrap, none is cut.
    tm resize-window -t test -x 20 -y 5
    wait_for "small: 20 x 5."
    screen | grep -qF "least 72 x 20." || fail "the notice is cut at 20 x 5"
    tm resize-window -t test -x 100 -y 30
    wait_for "File  Make Program  Author"
    wait_gone "too small"
    keys M-f
    wait_for "About Skelmint"
    keys e
    check_restored 0
    ;;
  first-start)
    # The run is as ever; once the terminal is back, the program says what the directory lacks
    # and where the shipped files are, and says it on no other start.
    keys M-f
    wait_for "About Skelmint"
    keys e
    check_restored 0
    wait_for "holds no skelmint.dat (the template) and no target.ico (the icon)"
    screen | grep -qF "cp $source_dir/data/* ." || fail "no word of where the shipped files are"
    ;;
  exit)
    keys M-f
    wait_for "About Skelmint"
    keys e
    check_restored 0
    ! screen | grep -qF "holds no" || fail "a notice about files the directory has"
    ;;
  sigterm)
    kill -TERM "$(cat "$work/pid")"
    check_restored 143
    ;;
  interrupt-*)
    # One Ctrl+C and nothing else: the program ends wherever the user is.
    case $scenario in
      interrupt-menu)
        keys M-f
        wait_for "About Skelmint"
        ;;
      interrupt-about)
        keys M-f
        wait_for "About Skelmint"
        keys b
        wait_for "Version 3.0B"
        ;;
      interrupt-dialog)
        keys M-m
        wait_for "Program name (no path):"
        keys -l hello
        ;;
      interrupt-message)
        keys M-m
        wait_for "Program name (no path):"
        keys -l 9lives
        keys Enter
        wait_for "First character of program name is not alphabetic"
        ;;
    esac
    keys C-c
    check_restored 0
    [[ $(find "$work" -mindepth 1 -type d | wc -l) == 0 ]] || fail "a directory was made"
    # And at once: no window procedure and no close by the program after the key.
    grep -qx "Ctrl+C" "$work/trace" || fail "the program never told it took Ctrl+C"
    after=$(sed '1,/^Ctrl+C$/d' "$work/trace" | sort | uniq -c | paste -sd',')
    [[ -z $after ]] || fail "after Ctrl+C:$after"
    ;;
  paste)
    keys M-m
    wait_for "Program name (no path):"
    keys -l hello
    keys Tab
    keys -l proj
    keys Enter
    wait_for "Progam description:"
    # Pasted with the terminal's paste marks: the line breaks press no OK.
    tm set-buffer "$(printf 'Greets the user\nTools Group\n\nsecond')"
    tm paste-buffer -p -t test
    wait_for "Greets the user"
    screen | grep -qF "Progam description:" || fail "the paste closed the description dialog"
    screen | grep -qF "Tools Group" && fail "the paste's second line went in"
    [[ $(bells) -ge 1 ]] || fail "no beep for the lines left out of the paste"
    keys Enter
    wait_for "Author's name:"
    before=$(bells)
    keys -l "Tools😀"
    keys -l " Group"
    wait_for "Tools Group"
    [[ $(bells) -gt $before ]] || fail "no beep for a character outside the set"
    keys Enter
    wait_for "How to Compile and Link"
    keys Enter
    wait_gone "How to Compile and Link"
    keys M-f
    wait_for "About Skelmint"
    keys e
    check_restored 0
    grep -qF "Greets the user" "$work"/proj/hello.* || fail "the description is not in the files"
    grep -qF "Tools Group" "$work"/proj/hello.* || fail "the author is not in the files"
    ;;
  move)
    # The system menu's Move, then the arrows: the main window moves a cell a step.
    read -r x y < <(locate "File  Make Program")
    keys M-Space
    wait_for "Move"
    keys m Right Right Right Down Enter
    for _ in $(seq 1 400); do
      [[ $(locate "File  Make Program") == "$((x + 3)) $((y + 1))" ]] && break
      sleep 0.05
    done
    [[ $(locate "File  Make Program") == "$((x + 3)) $((y + 1))" ]] ||
      fail "the main window did not move by 3, 1"
    # A message box dragged by its caption.
    keys M-m
    wait_for "Program name (no path):"
    keys -l 9lives
    keys Enter
    wait_for "First character of program name is not alphabetic"
    read -r cx cy < <(locate "Error in program name")
    read -r tx ty < <(locate "First character of program name")
    drag "$cx" "$cy" $((cx - 10)) $((cy - 3))
    for _ in $(seq 1 400); do
      [[ $(locate "First character of program name") == "$((tx - 10)) $((ty - 3))" ]] && break
      sleep 0.05
    done
    [[ $(locate "First character of program name") == "$((tx - 10)) $((ty - 3))" ]] ||
      fail "the message box did not follow its caption"
    keys Enter
    wait_gone "First character of program name"
    keys C-c
    check_restored 0
    ;;
  follow)
    # The main window follows the terminal, with a dialog open over it.
    wait_caption_length 98
    keys M-m
    wait_for "Program name (no path):"
    keys -l hello
    tm resize-window -t test -x 72 -y 20
    wait_caption_length 70
    screen | grep -qF "Program name (no path):" || fail "the dialog went with the smaller screen"
    tm resize-window -t test -x 120 -y 40
    wait_caption_length 118
    screen | grep -qF "hello" || fail "the typed name was lost"
    # From smaller than the least size (a notice) to a larger one.
    tm resize-window -t test -x 60 -y 15
    wait_for "too small"
    tm resize-window -t test -x 100 -y 30
    wait_gone "too small"
    wait_caption_length 98
    keys C-c
    check_restored 0
    ;;
  suspend)
    keys C-z
    wait_for "Stopped"
    [[ $(flag alternate_on) == 0 ]] || fail "the alternate screen stays while stopped"
    keys fg Enter
    wait_for "File  Make Program  Author"
    [[ $(flag alternate_on) == 1 ]] || fail "the alternate screen is not back"
    keys M-f
    wait_for "About Skelmint"
    keys e
    # The shell reported the stop already; fg gives the status of the resumed program.
    wait_prompt
    rm -f "$work/settings.after"
    keys "echo \"exit=\$?\"; stty -g >settings.after" Enter
    check_restored 0
    ;;
  *)
    echo "unknown scenario $scenario"
    exit 2
    ;;
esac
echo "PASS ($scenario)"
