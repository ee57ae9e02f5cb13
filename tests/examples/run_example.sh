#!/usr/bin/env bash
# An example program of examples/ run twice with the same input: built by
# scripts/build-project.sh for the terminal and run under tmux, then built with --windows and run
# under Wine; the file it writes must come out byte for byte the same from both.
#
# The input is a script of lines, in cells of the program's client area:
#   key NAME [COUNT]  a key, as xdotool names it (q, Return, Escape, BackSpace, Left, alt+f, F2,
#                     ctrl+F6), COUNT times (once unless given)
#   type TEXT         the characters of TEXT
#   click X Y [right] a click, of the left button unless right is said
#   dblclick X Y      a double click
#   drag X1 Y1 X2 Y2  the left button pressed at one cell, moved cell by cell along one row or
#                     column to the other and released there
#   wait FILE         until the program has written FILE (a line of it, ended) in its folder
# The program writes NAME-where.txt first ("X Y WIDTH HEIGHT": the screen point of its client
# area's corner and the size of a cell, in the units of its display) and NAME.txt by its end.
# Usage: run_example.sh NAME SOURCE_DIR BUILD_DIR [terminal|windows|both]
set -euo pipefail

name=$1
source_dir=$(realpath "$2")
build_dir=$(realpath "$3")
which=${4:-both}
input="$source_dir/tests/examples/$name.input"
socket="skelmint-example-$name-$$"
# shellcheck source=../support/tmux_screen.sh
source "$source_dir/tests/support/tmux_screen.sh"
setup_tmux_test
export WINE_ARTIFACTS=${WINE_ARTIFACTS:-$PWD/wine-pictures-$name}

# Waits for a file a program writes, and then for its last line to be whole.
wait_written() {
  for _ in $(seq 1 1200); do
    [[ -s $1 && $(tail -c 1 "$1" | od -An -c | tr -d ' ') == '\n' ]] && return 0
    sleep 0.05
  done
  fail "the program wrote no $1"
}

# The cell's centre on the screen, from the corner and cell size the program wrote.
where() {
  local x=$1 y=$2
  read -r ox oy cw ch <"$where_file"
  px=$((ox + x * cw + cw / 2))
  py=$((oy + y * ch + ch / 2))
}

# ---- The terminal: keys by send-keys, the mouse as the SGR reports a terminal sends.
sgr() { keys -l $'\e'"[<$1;$((px + 1));$((py + 1))$2"; }
terminal_key() {
  case $1 in
    Return) keys Enter ;;
    Escape) keys Escape ;;
    Tab) keys Tab ;;
    BackSpace) keys BSpace ;;
    space) keys Space ;;
    Up | Down | Left | Right) keys "$1" ;;
    alt+?) keys "M-${1#alt+}" ;;
    F[0-9] | F1[0-2]) keys "$1" ;;
    ctrl+F[0-9] | ctrl+F1[0-2]) keys "C-${1#ctrl+}" ;;
    *) keys -l "$1" ;;
  esac
}
terminal_step() {
  local verb=$1
  shift
  case $verb in
    key) for ((i = 0; i < ${2:-1}; i++)); do terminal_key "$1"; done ;;
    type) keys -l "$*" ;;
    wait) wait_written "$dir/$1" ;;
    click)
      where "$1" "$2"
      local b=0
      [[ ${3:-} == right ]] && b=2
      sgr "$b" M
      sgr "$b" m
      ;;
    dblclick)
      where "$1" "$2"
      sgr 0 M
      sgr 0 m
      sgr 0 M
      sgr 0 m
      ;;
    drag)
      local x=$1 y=$2
      where "$x" "$y"
      sgr 0 M
      while ((x != $3 || y != $4)); do
        if ((x != $3)); then x=$((x < $3 ? x + 1 : x - 1)); else y=$((y < $4 ? y + 1 : y - 1)); fi
        where "$x" "$y"
        sgr 32 M
      done
      sgr 0 m
      ;;
    *) fail "unknown step: $verb" ;;
  esac
}

run_terminal() {
  local dir="$work/terminal"
  cp -r "$source_dir/examples/$name" "$dir"
  SKELMINT_BUILD_DIR=$build_dir bash "$source_dir/scripts/build-project.sh" "$dir" \
    >"$work/build-terminal.log" 2>&1 || { cat "$work/build-terminal.log"; fail "the terminal build failed"; }
  local program
  program=$(tail -n 1 "$work/build-terminal.log")
  tm -f /dev/null new-session -d -s test -x 100 -y 30 -c "$dir" "'$program'; echo \$? >status"
  where_file="$dir/$name-where.txt"
  wait_written "$where_file"
  while read -r line; do
    [[ -z $line || $line == \#* ]] && continue
    # shellcheck disable=SC2086
    terminal_step $line
  done <"$input"
  wait_written "$dir/status"
  [[ $(cat "$dir/status") == 0 ]] || fail "$name ended with status $(cat "$dir/status") in the terminal"
  wait_written "$dir/$name.txt"
}

# ---- Windows under Wine: xdotool on the virtual desktop, whose corner is the screen's.
windows_step() {
  local verb=$1
  shift
  case $verb in
    key) for ((i = 0; i < ${2:-1}; i++)); do wine_keys "$1"; done ;;
    type) wine_type "$*" ;;
    wait) wait_written "$dir/$1" ;;
    click)
      where "$1" "$2"
      xdotool mousemove "$px" "$py" click "$([[ ${3:-} == right ]] && echo 3 || echo 1)"
      ;;
    dblclick)
      where "$1" "$2"
      xdotool mousemove "$px" "$py" click --repeat 2 --delay 60 1
      ;;
    drag)
      local x=$1 y=$2
      where "$x" "$y"
      xdotool mousemove "$px" "$py" mousedown 1
      while ((x != $3 || y != $4)); do
        if ((x != $3)); then x=$((x < $3 ? x + 1 : x - 1)); else y=$((y < $4 ? y + 1 : y - 1)); fi
        where "$x" "$y"
        xdotool mousemove "$px" "$py"
      done
      xdotool mouseup 1
      ;;
    *) fail "unknown step: $verb" ;;
  esac
}

run_windows() {
  # shellcheck source=../support/wine_session.sh
  source "$source_dir/tests/support/wine_session.sh"
  local dir="$work/windows"
  cp -r "$source_dir/examples/$name" "$dir"
  bash "$source_dir/scripts/build-project.sh" --windows "$dir" >"$work/build-windows.log" 2>&1 ||
    { cat "$work/build-windows.log"; fail "the Windows build failed"; }
  local exe
  exe=$(tail -n 1 "$work/build-windows.log")
  wine_start "$work/wine"
  cd "$dir"
  wine_run "$exe"
  where_file="$dir/$name-where.txt"
  wine_wait_file "$where_file" 120 || fail "$name.exe wrote no $name-where.txt"
  wait_written "$where_file"
  local id
  id=$(wine_wait_window "$(wine_exact "${name^}")" 120) || fail "no window ${name^} under Wine"
  xdotool windowactivate "$id" 2>/dev/null || true
  while read -r line; do
    [[ -z $line || $line == \#* ]] && continue
    # shellcheck disable=SC2086
    windows_step $line
  done <"$input"
  wine_wait_exit 120 || fail "$name.exe did not end"
  [[ $WINE_STATUS == 0 ]] || fail "$name.exe ended with status $WINE_STATUS"
  wait_written "$dir/$name.txt"
}

case $which in
  terminal) run_terminal ;;
  windows) run_windows ;;
  both)
    run_terminal
    run_windows
    cmp "$work/terminal/$name.txt" "$work/windows/$name.txt" || {
      diff "$work/terminal/$name.txt" "$work/windows/$name.txt" || true
      fail "$name.txt differs between the terminal and Windows"
    }
    ;;
esac
echo "---- $name.txt"
cat "$work/${which/both/terminal}/$name.txt"
echo "PASS"
