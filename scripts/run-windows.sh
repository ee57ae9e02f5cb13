#!/usr/bin/env bash
# Builds skelmint.exe when it is missing or out of date (scripts/build-windows.sh) and runs it
# under Wine in this desktop, in a working directory that holds the template (skelmint.dat) and
# the template icon (target.ico): skelmint-work/ at the top of this checkout (git ignores it),
# as for scripts/run.sh, unless SKELMINT_WORKDIR names another. Without an X display it runs in a
# virtual X server of its own, where nothing is seen (its display is printed, for tools such as
# xdotool). Wine is installed when missing; its own prefix is Wine's usual one (WINEPREFIX, or
# ~/.wine). Ends with the status the program's Wine process gives the shell.
#   bash scripts/run-windows.sh [BUILD_DIR]   (the Windows build, default build/windows)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
wine=${WINE:-/usr/lib/wine/wine64}
for tool in "$wine" Xvfb xdotool; do
  command -v "$tool" >/dev/null || { bash "$top/scripts/setup.sh" wine; break; }
done
exe=$(bash "$top/scripts/build-windows.sh" "$@" | tail -n 1)

work="${SKELMINT_WORKDIR:-$top/skelmint-work}"
mkdir -p "$work"
for f in skelmint.dat target.ico; do
  [ -e "$work/$f" ] || cp "$top/data/$f" "$work/$f"
done

xvfb=""
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true' EXIT
if [ -z "${DISPLAY:-}" ] || ! xdotool getdisplaygeometry >/dev/null 2>&1; then
  # The first display number from a random start that no server holds.
  for ((n = 100 + RANDOM % 400, tries = 0; tries < 50; n++, tries++)); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 1 100); do
      DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1 && break
      kill -0 "$xvfb" 2>/dev/null || break
      sleep 0.05
    done
    if DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
      export DISPLAY=":$n"
      break
    fi
    xvfb=""
  done
  [ -n "$xvfb" ] || { echo "run-windows: no X display, and no virtual one could start" >&2; exit 1; }
  echo "run-windows: no X display; skelmint.exe runs in a virtual X server on $DISPLAY" >&2
fi

cd "$work"
status=0
# Wine's messages kept quiet, and no offer to install the .NET and HTML engines, which the
# program does not use.
WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=} \
  "$wine" "$exe" || status=$?
exit "$status"
