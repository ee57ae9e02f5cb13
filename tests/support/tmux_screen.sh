# shellcheck shell=bash
# Reading and driving a program under a tmux session named "test" on the private server $socket.
# Sourced by the real-terminal tests; a failure names $scenario when the caller sets one.
: "${socket:?the caller names its tmux server in socket}"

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
