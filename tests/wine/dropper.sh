#!/usr/bin/env bash
# Dropper (dropper/, a dialog of one drop-down list that writes down what its combo box tells it)
# built by scripts/build-project.sh and typed into: in a real terminal under tmux, or built with
# --windows and run under Wine. Either way the same row of keys (dropper_keys.sh) must leave the
# same notes, in the order Wine gives them. Window pictures of a failed Wine step go to
# dropper-pictures/ in the current directory.
# Usage: dropper.sh terminal|windows SOURCE_DIR BUILD_DIR
set -euo pipefail

which=$1
source_dir=$(realpath "$2")
build_dir=$(realpath "$3")
socket="skelmint-dropper-$$"
# shellcheck source=../support/tmux_screen.sh
source "$source_dir/tests/support/tmux_screen.sh"
setup_tmux_test
# shellcheck source=dropper_keys.sh
source "$source_dir/tests/wine/dropper_keys.sh"

cp -r "$source_dir/tests/wine/dropper" "$work/dropper"
run=$work/run
mkdir -p "$run"
# The program's path; run in a command substitution, so a failure says so on the error output.
build() {
  SKELMINT_BUILD_DIR=$build_dir SKELMINT_WERROR=ON bash "$source_dir/scripts/build-project.sh" \
    "$@" "$work/dropper" >"$work/build.log" 2>&1 || {
    cat "$work/build.log" >&2
    echo "FAIL: the build failed" >&2
    exit 1
  }
  tail -n 1 "$work/build.log"
}

case $which in
  terminal)
    program=$(build)
    start_from_shell "$run" "$program"
    wait_for "Dropper"
    for key in "${dropper_keys[@]}"; do
      case $key in
        # The terminal's Escape waits out its delay, or the next key's sequence would follow it
        # as Alt's.
        Escape) keys Escape && sleep 0.5 ;;
        Return) keys Enter ;;
        alt+*) keys "M-${key#alt+}" ;;
        shift+Tab) keys BTab ;;
        *) keys "$key" ;;
      esac
    done
    check_restored 0
    ;;
  windows)
    # shellcheck source=../support/wine_session.sh
    source "$source_dir/tests/support/wine_session.sh"
    export WINE_ARTIFACTS=${WINE_ARTIFACTS:-$PWD/dropper-pictures}
    program=$(build --windows)
    wine_start "$work/wine"
    cd "$run"
    wine_run "$program"
    dialog=$(wine_wait_window "$(wine_exact Dropper)" 120) || fail "no Dropper window under Wine"
    wine_wait_focus "$dialog" 60 || fail "the Dropper window never had the focus"
    for key in "${dropper_keys[@]}"; do wine_keys "$key"; done
    wine_wait_exit 60 || fail "dropper.exe did not end"
    [[ $WINE_STATUS == 0 ]] || fail "dropper.exe ended with status $WINE_STATUS"
    ;;
  *) fail "unknown run $which" ;;
esac
[[ -f $run/dropper.txt ]] || fail "no dropper.txt written"
printf '%s' "$dropper_expected" >"$work/expected.txt"
if ! cmp -s "$work/expected.txt" "$run/dropper.txt"; then
  diff "$work/expected.txt" "$run/dropper.txt" || true
  fail "dropper.txt is not what the keys must leave"
fi
echo "PASS"
