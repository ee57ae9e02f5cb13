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
