#!/usr/bin/env bash
# The whole program under one terminal type, in a UTF-8 locale and in the C locale: the text
# typed is what the locale makes of the bytes, and after File > Exit nothing of the program, of
# terminfo's padding or of escape sequences is left on the screen, and the terminal's modes and
# settings are as before.
# Usage: terminal_types.sh PROGRAM SOURCE_DIR TERM
set -euo pipefail

program=$(realpath "$1")
source_dir=$2
term=$3
socket="skelmint-term-$term-$$"
# shellcheck source-path=SCRIPTDIR source=../support/tmux_screen.sh
source "$source_dir/tests/support/tmux_screen.sh"
setup_tmux_test
cp "$source_dir/data/skelmint.dat" "$source_dir/data/target.ico" "$work/"

for lang in C.UTF-8 C; do
  scenario="TERM=$term LANG=$lang"
  # A server of its own for each locale: the last one's may still be going away.
  tm kill-server 2>/dev/null || true
  socket="skelmint-term-$term-$lang-$$"
  rm -f "$work"/settings.* "$work/bells" "$work/pid"
  printf '#!/bin/sh\nexec env -u LC_ALL -u LC_CTYPE -u LC_MESSAGES LANG=%s TERM=%s "%s"\n' \
    "$lang" "$term" "$program" >"$work/run"
  chmod +x "$work/run"
  start_from_shell "$work" "$work/run"
  count_bells
  wait_for "Make Program"
  wait_for "Skelmint"

  # UTF-8 typed: "é" is one character in a UTF-8 locale; in C its bytes are no characters at all
  # and each is refused with a beep, as is each byte of the euro sign.
  keys M-a
  wait_for "Author's name:"
  keys -l "café €"
  keys -l "x"
  if [[ $lang == C ]]; then
    wait_for "caf x"
    # The bell hook writes its file when tmux gets round to it.
    for _ in $(seq 1 400); do [[ $(bells) -ge 1 ]] && break; sleep 0.05; done
    [[ $(bells) -ge 1 ]] || fail "no beep for the bytes that are no character of C"
  else
    wait_for "café €x"
    [[ $(bells) == 0 ]] || fail "a beep for characters the locale and the platform both have"
  fi
  screen | grep -qF "Ã" && fail "UTF-8 bytes taken for Windows-1252 letters"
  keys Tab Tab Enter
  wait_gone "Author's name:"

  keys M-f
  wait_for "About Skelmint"
  keys e
  wait_for "exit=0"
  wait_prompt
  for _ in $(seq 1 100); do [[ -s "$work/settings.after" ]] && break; sleep 0.05; done
  cmp -s "$work/settings.before" "$work/settings.after" || fail "terminal settings not restored"
  [[ $(flag alternate_on) == 0 ]] || fail "still on the alternate screen"
  [[ $(flag mouse_any_flag)$(flag mouse_standard_flag)$(flag mouse_sgr_flag) == 000 ]] ||
    fail "mouse reporting left on"
  [[ $(flag keypad_cursor_flag) == 0 ]] || fail "cursor keys left in application mode"
  [[ $(flag cursor_flag) == 1 ]] || fail "cursor left hidden"
  # What is left is the shell's own lines (wrapped ones joined): nothing of the frame, no
  # padding, no escape text.
  left=$(tm capture-pane -p -J -t test | sed 's/ *$//' | grep -vE '^(ready> stty -g .*|exit=0|ready>|)$' || true)
  [[ -z $left ]] || fail "left on the screen after exit: $left"
done
echo "PASS ($term)"
