#!/usr/bin/env bash
# A first-week clock (ticker/, a project built by scripts/build-project.sh) in a real terminal
# under tmux: its one-second timer goes on in every loop a user can put it in.
# Usage: ticker_tmux.sh SOURCE_DIR BUILD_DIR SCENARIO
#   SCENARIO: ticking (the ticks counted over three seconds with a tracked popup open, the window
#             being moved and being sized from its system menu, a popup of the menu bar open, a
#             dialog box up, its combo box's list dropped, a message box up: at least two in
#             each), slow-alt-f4 and slow-ctrl-c (started with "slow": a timer of 100 ms whose
#             handler takes 150 ms, so it is always due; the key still ends the program, with
#             status 0)
set -euo pipefail

source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
scenario=$3
socket="skelmint-ticker-$scenario-$$"
# shellcheck source=../support/tmux_screen.sh
source "$source_dir/tests/support/tmux_screen.sh"
setup_tmux_test

cp -r "$source_dir/tests/tmux/ticker" "$work/ticker"
SKELMINT_BUILD_DIR=$build_dir SKELMINT_WERROR=ON bash "$source_dir/scripts/build-project.sh" \
  "$work/ticker" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "the build failed"; }
program=$(tail -n 1 "$work/build.log")
run=$work/run
mkdir -p "$run"

# The count the program wrote last; the file is rewritten at each tick, so an empty read is
# tried again.
count() {
  local n=
  for _ in $(seq 1 100); do
    n=$(tr -d "\r\n" 2>/dev/null <"$run/ticks.txt" || true)
    [[ $n =~ ^[0-9]+$ ]] && break
    sleep 0.02
  done
  echo "${n:-0}"
}
# The ticks over three seconds in the state the program is in now.
ticks_over_three_seconds() {
  local before after
  before=$(count)
  sleep 3
  after=$(count)
  echo "$1: $((after - before)) ticks in 3 s"
  ((after - before >= 2)) || fail "$1: $((after - before)) ticks in 3 s"
}
# The column and row where text first stands on the screen.
locate() {
  screen | awk -v text="$1" '{ i = index($0, text); if (i) { print i - 1, NR - 1; exit } }'
}
wait_located() {
  for _ in $(seq 1 400); do [[ $(locate "$1") == "$2" ]] && return 0; sleep 0.05; done
  fail "\"$1\" stands at $(locate "$1"), not $2"
}

case $scenario in
  ticking)
    start_from_shell "$run" "$program"
    wait_for "ticks 1"
    keys p
    wait_for "Tracked item"
    ticks_over_three_seconds "a tracked popup"
    keys Escape
    wait_gone "Tracked item"

    read -r x y < <(locate "Ticker")
    keys M-Space
    wait_for "Move"
    keys m Right Down
    ticks_over_three_seconds "moving the window"
    keys Enter
    wait_located "Ticker" "$((x + 1)) $((y + 1))"

    read -r x y < <(locate "[▲]")
    keys M-Space
    wait_for "Size"
    keys s Right Right Right
    ticks_over_three_seconds "sizing the window"
    keys Enter
    wait_located "[▲]" "$((x + 2)) $y"

    keys M-f
    wait_for "Dialog..."
    ticks_over_three_seconds "a popup of the menu bar"
    keys Escape Escape
    wait_gone "Dialog..."

    keys d
    wait_for "Tick box"
    ticks_over_three_seconds "a dialog box"
    keys F4
    wait_for "third"
    ticks_over_three_seconds "a dropped list"
    keys Escape
    wait_gone "third"
    wait_for "Tick box"
    keys Escape
    wait_gone "Tick box"

    keys m
    wait_for "Ticking on"
    ticks_over_three_seconds "a message box"
    keys Enter
    wait_gone "Ticking on"
    keys M-F4
    check_restored 0
    ;;
  slow-alt-f4 | slow-ctrl-c)
    printf '#!/bin/sh\nexec "%s" slow\n' "$program" >"$work/slow"
    chmod +x "$work/slow"
    start_from_shell "$run" "$work/slow"
    for _ in $(seq 1 400); do (($(count) >= 5)) && break; sleep 0.05; done
    (($(count) >= 5)) || fail "the slow timer never ticked five times"
    if [[ $scenario == slow-alt-f4 ]]; then keys M-F4; else keys C-c; fi
    check_restored 0
    ;;
  *) fail "unknown scenario $scenario" ;;
esac
echo "PASS"
