#!/usr/bin/env bash
# A project made by the real program with the shipped template, built with the cross compiler for
# the real API's 64-bit successor and run under Wine as a person would use it: its main window by
# its caption, its About box opened from the File menu and closed with Enter, and File > Exit
# ending it with status 0. Window pictures of a failed step go to wine-pictures/ in the current
# directory. Usage: generated_project.sh PROGRAM SOURCE_DIR
set -euo pipefail

program=$(realpath "$1")
source_dir=$(realpath "$2")
export WINE_ARTIFACTS=${WINE_ARTIFACTS:-$PWD/wine-pictures}

socket="skelmint-wine-project-$$"
# shellcheck source=../support/tmux_screen.sh
source "$source_dir/tests/support/tmux_screen.sh"
setup_tmux_test
# shellcheck source=../support/make_project.sh
source "$source_dir/tests/support/make_project.sh"
# shellcheck source=../support/wine_session.sh
source "$source_dir/tests/support/wine_session.sh"

make_project "$program" "$source_dir" "$work" hello proj 'Ann'\''s "demo" & co' 'José Roe'
SKELMINT_WERROR=ON bash "$source_dir/scripts/build-project.sh" --windows "$work/proj" >"$work/build.log" 2>&1 ||
  { cat "$work/build.log"; fail "build-project.sh --windows failed"; }
exe=$(tail -n 1 "$work/build.log")
[[ $exe == "$work/proj/build-windows/hello.exe" && -f $exe ]] || fail "build-project.sh --windows printed $exe last"

wine_start "$work/wine"
cd "$work/proj"
wine_run "$exe"
wine_wait_window "$(wine_exact Hello)" 120 >/dev/null
wine_keys alt+f a
wine_wait_window "$(wine_exact "About Hello")" 60 >/dev/null
wine_keys Return
wine_wait_gone "$(wine_exact "About Hello")" 60
wine_keys alt+f x
wine_wait_exit 60
[[ $WINE_STATUS == 0 ]] || fail "hello.exe ended with status $WINE_STATUS"
wine_wait_gone "$(wine_exact Hello)" 30
echo "PASS"
