#!/usr/bin/env bash
# The built program in a real terminal, under tmux, as a person would use it: keys by send-keys,
# mouse clicks as the terminal's own SGR reports, the screen by capture-pane, and the terminal's
# modes read back from tmux after the program has ended.
# Usage: skelmint_tmux.sh PROGRAM SOURCE_DIR SCENARIO
#   SCENARIO: menus (main window, menus, About box, a click, resize), exit (File > Exit, chosen
#             by its mnemonic: "&Exit" underlines the E), sigterm (ended by SIGTERM),
#             interrupt (Ctrl+C as Alt+F4), suspend (Ctrl+Z, then fg)
set -euo pipefail

program=$(realpath "$1")
source_dir=$2
scenario=$3
socket="skelmint-tmux-$scenario-$$"
# shellcheck source-path=SCRIPTDIR source=../support/tmux_screen.sh
source "$source_dir/tests/support/tmux_screen.sh"
setup_tmux_test
cp "$source_dir/data/skelmint.dat" "$source_dir/data/target.ico" "$work/"

# A left click at a cell (0-based), pressed and released, as an xterm-compatible terminal
# reports it with SGR mouse mode on.
click() {
  local report hex bytes
  report=$(printf '\033[<0;%d;%dM\033[<0;%d;%dm' $(($1 + 1)) $(($2 + 1)) $(($1 + 1)) $(($2 + 1)))
  hex=$(printf '%s' "$report" | od -An -tx1 | tr '\n' ' ')
  read -ra bytes <<<"$hex"
  keys -H "${bytes[@]}"
}
# The column and row where text first stands on the screen.
locate() {
  screen | awk -v text="$1" '{ i = index($0, text); if (i) { print i - 1, NR - 1; exit } }'
}

start_from_shell "$work" "$program"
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
    tm resize-window -t test -x 100 -y 30
    wait_for "File  Make Program  Author"
    wait_gone "too small"
    keys M-f
    wait_for "About Skelmint"
    keys e
    check_restored 0
    ;;
  exit)
    keys M-f
    wait_for "About Skelmint"
    keys e
    check_restored 0
    ;;
  sigterm)
    kill -TERM "$(cat "$work/pid")"
    check_restored 143
    ;;
  interrupt)
    # The About box cannot be closed from a frame it does not have: Ctrl+C leaves it open.
    keys M-f
    wait_for "About Skelmint"
    keys b
    wait_for "Version 3.0B"
    keys C-c
    keys Escape
    wait_gone "Version 3.0B"
    screen | grep -qF "exit=" && fail "Ctrl+C in the About box ended the program"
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
