#!/usr/bin/env bash
# scripts/run-windows.sh where there is no X display: it starts a virtual X server and says so,
# runs skelmint.exe in a working directory it has filled with the template and the icon, and
# ends with the status the shell gets from Wine: 1 for File > Exit, whose whole status (768) is
# more than a shell's status holds.
# Usage: run_windows.sh SOURCE_DIR WINDOWS_BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2

work=$(mktemp -d)
runner=""
cleanup() {
  if [[ -n $runner ]] && kill -0 "$runner" 2>/dev/null; then
    kill "$runner" 2>/dev/null || true
  fi
  timeout 20 /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
  [[ -z $runner ]] || wait "$runner" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  cat "$work/err" 2>/dev/null || true
  exit 1
}

export WINEPREFIX=$work/prefix SKELMINT_WORKDIR=$work/run SKELMINT_WERROR=ON
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY
bash "$source_dir/scripts/run-windows.sh" "$build_dir" >"$work/out" 2>"$work/err" &
runner=$!

# Generous deadlines: a fresh Wine prefix is made on the first start.
display=""
for _ in $(seq 1 600); do
  display=$(sed -n 's/.*virtual X server on \(:[0-9]*\)$/\1/p' "$work/err")
  [[ -n $display ]] && break
  kill -0 "$runner" 2>/dev/null || fail "run-windows.sh ended without a virtual X server"
  sleep 0.1
done
[[ -n $display ]] || fail "run-windows.sh named no virtual X server"
export DISPLAY=$display
window=""
for _ in $(seq 1 1800); do
  window=$(xdotool search --onlyvisible --name '^Skelmint$' 2>/dev/null | head -n 1 || true)
  [[ -n $window ]] && break
  kill -0 "$runner" 2>/dev/null || fail "run-windows.sh ended before the main window showed"
  sleep 0.1
done
[[ -n $window ]] || fail "no main window Skelmint"
for f in skelmint.dat target.ico; do
  cmp -s "$work/run/$f" "$source_dir/data/$f" || fail "the working directory holds no shipped $f"
done

# No window manager gives the focus: it is given by hand, then File > Exit.
for _ in $(seq 1 300); do
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  [[ $(xdotool getwindowfocus 2>/dev/null) == "$window" ]] && break
  sleep 0.1
done
# The program may end, and its X server with it, before the last key is let go.
xdotool key --delay 40 alt+f e 2>/dev/null || true
status=""
for _ in $(seq 1 600); do
  if ! kill -0 "$runner" 2>/dev/null; then
    status=0
    wait "$runner" || status=$?
    runner=""
    break
  fi
  sleep 0.1
done
[[ -n $status ]] || fail "skelmint.exe did not end after File > Exit"
[[ $status == 1 ]] || fail "run-windows.sh ended with status $status, not 1"
echo "PASS"
