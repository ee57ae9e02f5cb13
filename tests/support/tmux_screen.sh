# shellcheck shell=bash
# The real-terminal tests' shared set-up, and reading and driving a program under a tmux session
# named "test" on the private server $socket. Sourced by those tests once they have named the
# server; a failure names $scenario when the caller sets one.
: "${socket:?the caller names its tmux server in socket}"

# The set-up a plain real-terminal test shares: skipped (77) where tmux is missing; $work is its
# scratch directory; the server and the directory go when the test ends, however it ends.
setup_tmux_test() {
  command -v tmux >/dev/null || {
    echo "tmux is not installed"
    exit 77
  }
  work=$(mktemp -d)
  trap end_tmux_test EXIT
}
end_tmux_test() {
  tm kill-server 2>/dev/null || true
  rm -rf "$work"
}

tm() { tmux -L "$socket" "$@"; }
screen() { tm capture-pane -p -t test; }
keys() { tm send-keys -t test "$@"; }
fail() {
  echo "FAIL${scenario:+ ($scenario)}: $*"
  echo "---- screen:"
  screen || true
  exit 1
}
# Polls the screen until the text stands on it; the deadline is generous, not a measure.
wait_for() {
  for _ in $(seq 1 400); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  fail "\"$1\" never appeared"
}
wait_gone() {
  for _ in $(seq 1 400); do
    screen | grep -qF -- "$1" || return 0
    sleep 0.05
  done
  fail "\"$1\" never went away"
}

# A shell in the pane, so that the prompt coming back is seen; the program is started from it in
# the directory WORK, and the shell records its process id, its exit status and the terminal
# settings around it there.
#   start_from_shell WORK PROGRAM
start_from_shell() {
  shell_dir=$1
  tm -f /dev/null new-session -d -s test -x 100 -y 30 -c "$1" \
    "env PS1='ready> ' bash --norc --noprofile"
  wait_for "ready>"
  keys "stty -g >settings.before; sh -c 'echo \$\$ >pid; exec \"\$0\"' '$2'; echo \"exit=\$?\"; stty -g >settings.after" Enter
}
# Waits for the shell's prompt on the last line written: the shell is reading commands again.
wait_prompt() {
  for _ in $(seq 1 400); do
    [[ $(screen | sed '/^$/d' | tail -n 1) == "ready>" ]] && return 0
    sleep 0.05
  done
  fail "the shell prompt never came back"
}
flag() { tm display-message -p -t test "#{$1}"; }
# The cell where TEXT first stands on the screen, printed as "COLUMN ROW" counted from 0 (columns,
# not bytes); status 1 when it is not there.
screen_cell() {
  local y=0 line
  while IFS= read -r line; do
    if [[ $line == *"$1"* ]]; then
      LC_ALL=C.UTF-8 bash -c 'printf "%s %s\n" "${#1}" "$2"' _ "${line%%"$1"*}" "$y"
      return 0
    fi
    y=$((y + 1))
  done < <(screen)
  return 1
}
# Every bell rung in the session from now on is counted in $work/bells; bells gives the count.
count_bells() {
  tm set-hook -g alert-bell "run-shell 'echo bell >>$work/bells'"
  tm set -g monitor-bell on
  tm set -g bell-action any
}
bells() { if [[ -f "$work/bells" ]]; then wc -l <"$work/bells"; else echo 0; fi; }
# After a program started by start_from_shell has ended: its exit status was STATUS,
# and the terminal is as it was before it.
check_restored() {
  local status=$1
  wait_for "exit=$status"
  wait_prompt
  screen | grep -qF "settings.before" || fail "the screen before the program is not back"
  [[ $(flag alternate_on) == 0 ]] || fail "still on the alternate screen"
  [[ $(flag mouse_any_flag)$(flag mouse_standard_flag)$(flag mouse_sgr_flag) == 000 ]] ||
    fail "mouse reporting left on"
  [[ $(flag keypad_cursor_flag) == 0 ]] || fail "cursor keys left in application mode"
  [[ $(flag cursor_flag) == 1 ]] || fail "cursor left hidden"
  for _ in $(seq 1 100); do [[ -s "$shell_dir/settings.after" ]] && break; sleep 0.05; done
  cmp -s "$shell_dir/settings.before" "$shell_dir/settings.after" ||
    fail "terminal settings not restored"
}
