#!/usr/bin/env bash
# Makes the README's pictures from the real program in a real terminal: tmux runs it at 80 x 25,
# capture-pane -e takes each screen with its colours, and our converter (tools/pictures) turns
# the capture into SVG. Prints each picture's path.
# Usage: pictures.sh [OUT_DIR [BUILD_DIR]]
#   OUT_DIR defaults to docs/. Without BUILD_DIR the program and the converter are built in
#   build/pictures; with one, that build's are used as they stand.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
out=$(mkdir -p "${1:-$top/docs}" && cd "${1:-$top/docs}" && pwd)
if (($# > 1)); then
  build=$(cd "$2" && pwd)
else
  bash "$top/scripts/setup.sh"
  build=$top/build/pictures
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j "${SKELMINT_JOBS:-$(nproc)}" --target skelmint capture_svg
fi
program=$build/skelmint
converter=$build/tools/pictures/capture_svg
columns=80 rows=25

work=$(mktemp -d)
socket="skelmint-pictures-$$"
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp "$top/data/skelmint.dat" "$top/data/target.ico" "$work/"
# shellcheck source=../tests/support/tmux_screen.sh
source "$top/tests/support/tmux_screen.sh"

# The same look wherever it is made: UTF-8 line drawing and true colour.
export LC_ALL=C.UTF-8 COLORTERM=truecolor
tm -f /dev/null new-session -d -s test -x "$columns" -y "$rows" -c "$work" "'$program'"

# Waits until two captures a moment apart agree: the program has finished drawing.
settle() {
  local before=""
  for _ in $(seq 1 100); do
    local now
    now=$(tm capture-pane -e -N -p -t test)
    [[ $now == "$before" ]] && return 0
    before=$now
    sleep 0.1
  done
  fail "the screen never settled"
}
picture() {
  settle
  tm capture-pane -e -N -p -t test | "$converter" "$columns" "$rows" >"$out/$1"
  echo "$out/$1"
}

wait_for "Make Program"
picture main-window.svg
keys M-m
wait_for "Program name (no path):"
tm send-keys -t test -l hello
keys Tab
tm send-keys -t test -l projects/hello
wait_for "projects/hello"
picture program-dialog.svg
