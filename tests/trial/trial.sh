#!/usr/bin/env bash
# The second-week programs (one folder each here, written for the real API) built by
# scripts/build-project.sh and run: in a real terminal under tmux, or built with --windows and run
# under Wine. Each writes what its calls answered to NAME.txt, which must be the file kept in
# expected/, made under Wine. Window pictures of a failed Wine step go to trial-pictures/ in the
# current directory.
# Usage: trial.sh terminal|windows SOURCE_DIR BUILD_DIR [PROGRAM...]
set -euo pipefail

which=$1
source_dir=$(realpath "$2")
build_dir=$(realpath "$3")
shift 3
socket="skelmint-trial-$$"
# shellcheck source=../support/tmux_screen.sh
source "$source_dir/tests/support/tmux_screen.sh"
setup_tmux_test
# shellcheck source=trial_keys.sh
source "$source_dir/tests/trial/trial_keys.sh"
here=$source_dir/tests/trial
programs=("$@")
[[ ${#programs[@]} -gt 0 ]] || programs=("${trial_programs[@]}")

# The program's path; run in a command substitution, so a failure says so on the error output.
build() {
  local name=$1
  shift
  SKELMINT_BUILD_DIR=$build_dir SKELMINT_WERROR=ON bash "$source_dir/scripts/build-project.sh" \
    "$@" "$work/$name" >"$work/$name.log" 2>&1 || {
    cat "$work/$name.log" >&2
    echo "FAIL: $name does not build" >&2
    exit 1
  }
  tail -n 1 "$work/$name.log"
}

terminal_key() {
  case $1 in
    # The terminal's Escape waits out its delay, or the next key's sequence would follow it as
    # Alt's.
    Escape) keys Escape && sleep 0.5 ;;
    Return) keys Enter ;;
    Next) keys NPage ;;
    Prior) keys PPage ;;
    alt+*) keys "M-${1#alt+}" ;;
    shift+Down) keys S-Down ;;
    shift+Up) keys S-Up ;;
    *) keys "$1" ;;
  esac
}

if [[ $which == windows ]]; then
  # shellcheck source=../support/wine_session.sh
  source "$source_dir/tests/support/wine_session.sh"
  export WINE_ARTIFACTS=${WINE_ARTIFACTS:-$PWD/trial-pictures}
  wine_start "$work/wine"
fi

failed=0
for name in "${programs[@]}"; do
  scenario=$name
  cp -r "$here/$name" "$work/$name"
  run=$work/run-$name
  mkdir -p "$run"
  read -r -a row <<<"${trial_keys[$name]:-}"
  case $which in
    terminal)
      program=$(build "$name")
      start_from_shell "$run" "$program"
      if [[ ${#row[@]} -gt 0 ]]; then
        wait_for "${trial_title[$name]}"
        for key in "${row[@]}"; do terminal_key "$key"; done
      fi
      check_restored 0
      tm kill-server 2>/dev/null || true
      ;;
    windows)
      program=$(build "$name" --windows)
      cd "$run"
      wine_run "$program"
      if [[ ${#row[@]} -gt 0 ]]; then
        window=$(wine_wait_window "$(wine_exact "${trial_title[$name]}")" 120) ||
          fail "no ${trial_title[$name]} window under Wine"
        wine_wait_focus "$window" 60 || fail "the ${trial_title[$name]} window never had the focus"
        for key in "${row[@]}"; do wine_keys "$key"; done
      fi
      wine_wait_exit 60 || fail "$name.exe did not end"
      [[ $WINE_STATUS == 0 ]] || fail "$name.exe ended with status $WINE_STATUS"
      # The next program starts in a desktop of its own, once this one's has gone with every
      # process of the prefix: one started while the last desktop closes may never be run.
      wait "$WINE_PID" 2>/dev/null || true
      timeout 60 "$WINESERVER_BIN" -w >/dev/null 2>&1 || true
      cd "$work"
      ;;
    *) fail "unknown run $which" ;;
  esac
  if [[ ! -f $run/$name.txt ]]; then
    echo "FAIL ($name): no $name.txt written"
    failed=1
  elif ! cmp -s "$here/expected/$name.txt" "$run/$name.txt"; then
    echo "FAIL ($name): $name.txt differs from what Wine wrote"
    diff "$here/expected/$name.txt" "$run/$name.txt" || true
    failed=1
  fi
  [[ -z ${TRIAL_KEEP:-} ]] || { mkdir -p "$TRIAL_KEEP/$which"; cp "$run/$name.txt" "$TRIAL_KEEP/$which/" 2>/dev/null || true; }
done
[[ $failed == 0 ]] || exit 1
echo "PASS"
