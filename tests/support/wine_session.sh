# shellcheck shell=bash
# Running a Windows program under Wine on a private X server, for tests: an Xvfb of its own on a
# free display, a fresh Wine prefix, the program inside a Wine virtual desktop (which gives it the
# keyboard focus without a window manager), keys typed with xdotool, waits for windows and files,
# and pictures of every window when a step fails. Sourced by the tests.
#
#   wine_start WORKDIR          X server and prefix under WORKDIR; wine_stop runs on EXIT
#   wine_run EXE [ARG...]       starts EXE in the background, in the current directory
#   wine_wait_window TITLE [S]  prints the id of a shown window whose name matches TITLE
#   wine_wait_gone TITLE [S]    returns once no shown window's name matches TITLE
#   wine_wait_untitled [S] [ID...]  prints the id of a shown window of EXE without a name (a
#                               dialog without a caption) that is none of the IDs given
#   wine_wait_id_gone ID [S]    returns once the window ID is no longer shown
#   wine_shown ID               true while the window ID is shown
#   wine_wait_focus ID [S]      returns once the window ID holds the keyboard focus as Wine sees
#                               it, so that keys typed next reach it
#   wine_keys KEY...            xdotool key names, to the focused window
#   wine_type TEXT              types TEXT into the focused window
#   wine_wait_file PATH [S]     returns once PATH exists
#   wine_wait_exit [S]          waits for EXE to end; WINE_STATUS holds its whole exit status
#   wine_snapshot DIR           a PNG of each window, and of the whole screen
#   wine_stop                   ends everything the harness started, by process id; idempotent
#
# TITLE is an extended regular expression, matched against whole window names as xdotool
# matches them; wine_exact TEXT makes one that matches TEXT alone. S is a deadline in seconds,
# generous rather than a measure. A wait that fails prints why, saves pictures into
# $WINE_ARTIFACTS (default WORKDIR/pictures) and returns 1.

WINE_BIN=${WINE_BIN:-/usr/lib/wine/wine64}
WINESERVER_BIN=${WINESERVER_BIN:-/usr/lib/wine/wineserver}
WINE_DESKTOP_SIZE=${WINE_DESKTOP_SIZE:-1024x768}
WINE_CROSS_CC=${WINE_CROSS_CC:-x86_64-w64-mingw32-gcc}
# Every deadline is stretched by this factor: on a machine busy with other builds Wine can take
# many times its usual while to paint and focus a window, and a deadline only bounds a hang.
WINE_WAIT_SCALE=${WINE_WAIT_SCALE:-3}
WINE_STATUS=
WINE_WORKDIR=
WINE_XVFB_PID=
WINE_PID=
WINE_STATUS_FILE=
WINE_FOCUS_FILE=
WINE_PROGRAM_CLASS=
_wine_support_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

_wine_log() { echo "wine_session: $*" >&2; }
_wine_alive() { [[ -n ${1:-} ]] && kill -0 "$1" 2>/dev/null; }

# A path as Windows programs under Wine see it: the host's root is drive Z:.
wine_path() {
  local full
  full=$(realpath -m -- "$1")
  printf 'Z:%s' "${full//\//\\}"
}

# A TITLE that matches exactly TEXT: every character that means something in a regular
# expression is escaped.
wine_exact() {
  local text=$1 out='' c i
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    case $c in
      [].[\\*^\$+?\(\)\{\}\|]) out+="\\$c" ;;
      *) out+=$c ;;
    esac
  done
  printf '^%s$' "$out"
}

# Starts Xvfb on the first display number from a random start that has no server, so that
# several test runs on one machine do not collide; a number taken between the check and the
# start makes that server fail at once, and the next number is tried.
_wine_start_xvfb() {
  local base=$((200 + RANDOM % 600)) n display tries
  for ((n = base; n < base + 50; n++)); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    Xvfb ":$n" -screen 0 "${WINE_DESKTOP_SIZE}x24" -nolisten tcp -noreset \
      >"$WINE_WORKDIR/xvfb.log" 2>&1 &
    WINE_XVFB_PID=$!
    display=":$n"
    for ((tries = 0; tries < 100; tries++)); do
      if ! _wine_alive "$WINE_XVFB_PID"; then
        break
      fi
      if DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1; then
        export DISPLAY=$display
        return 0
      fi
      sleep 0.05
    done
    kill "$WINE_XVFB_PID" 2>/dev/null || true
    wait "$WINE_XVFB_PID" 2>/dev/null || true
    WINE_XVFB_PID=
  done
  _wine_log "no X server could be started; last log:"
  cat "$WINE_WORKDIR/xvfb.log" >&2
  return 1
}

wine_start() {
  [[ $# -eq 1 ]] || {
    _wine_log "usage: wine_start WORKDIR"
    return 2
  }
  mkdir -p -- "$1"
  WINE_WORKDIR=$(cd -- "$1" && pwd)
  WINE_ARTIFACTS=${WINE_ARTIFACTS:-$WINE_WORKDIR/pictures}
  WINE_DESKTOP=${WINE_DESKTOP:-skelmint}
  # Whatever EXIT trap the caller had runs after ours.
  local prior=''
  eval "set -- $(trap -p EXIT)"
  if [[ $# -ge 3 ]]; then prior=$3; fi
  # shellcheck disable=SC2064 # the caller's trap text is fixed here on purpose
  trap "wine_stop${prior:+; $prior}" EXIT

  _wine_start_xvfb || return 1
  export WINEPREFIX=$WINE_WORKDIR/prefix
  export WINEDEBUG=${WINEDEBUG:--all}
  # No prompts for the .NET and HTML engines, no desktop menu entries written into $HOME.
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}
  rm -rf -- "$WINEPREFIX"
  if ! "$WINE_BIN" wineboot --init >"$WINE_WORKDIR/wineboot.log" 2>&1; then
    _wine_log "the Wine prefix could not be made:"
    cat "$WINE_WORKDIR/wineboot.log" >&2
    return 1
  fi
}

# The small launcher that keeps the program's whole exit status and names the X window that keys
# reach, built once per work directory.
_wine_launcher() {
  local exe=$WINE_WORKDIR/wine_exit_status.exe
  if [[ ! -e $exe ]]; then
    "$WINE_CROSS_CC" -O1 -mwindows -Wall -Wextra -o "$exe" "$_wine_support_dir/wine_exit_status.c" ||
      return 1
  fi
  printf '%s' "$exe"
}

wine_run() {
  [[ $# -ge 1 ]] || {
    _wine_log "usage: wine_run EXE [ARG...]"
    return 2
  }
  local launcher exe=$1
  shift
  launcher=$(_wine_launcher) || return 1
  [[ -e $exe ]] && exe=$(wine_path "$exe")
  WINE_STATUS=
  WINE_STATUS_FILE=$WINE_WORKDIR/exit-status
  WINE_FOCUS_FILE=$WINE_WORKDIR/focus
  # Wine names each window's X class after the executable's file.
  WINE_PROGRAM_CLASS=$(wine_exact "$(basename -- "${exe//\\//}")")
  rm -f -- "$WINE_STATUS_FILE" "$WINE_FOCUS_FILE"
  "$WINE_BIN" explorer "/desktop=$WINE_DESKTOP,$WINE_DESKTOP_SIZE" "$(wine_path "$launcher")" \
    "$(wine_path "$WINE_STATUS_FILE")" "$(wine_path "$WINE_FOCUS_FILE")" "$exe" "$@" \
    >>"$WINE_WORKDIR/wine.log" 2>&1 &
  WINE_PID=$!
}

# The ids of shown windows whose name matches the regular expression.
# None found is an empty answer, not a failure, so that callers under set -e go on waiting.
_wine_windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }

_wine_fail() {
  _wine_log "$*"
  _wine_log "windows shown: $(_wine_window_names | paste -sd '|' -)"
  wine_snapshot "$WINE_ARTIFACTS"
  _wine_log "pictures in $WINE_ARTIFACTS"
  return 1
}

_wine_window_names() {
  local id
  for id in $(_wine_windows .); do
    xdotool getwindowname "$id" 2>/dev/null
  done
  for id in $(_wine_untitled); do
    echo "(untitled $id)"
  done
}

# The ids of the program's shown windows that have no name, its caption-less dialogs; the
# one-pixel windows Wine keeps for itself are left out.
_wine_untitled() {
  local id name geometry
  [[ -n ${WINE_PROGRAM_CLASS:-} ]] || return 0
  for id in $(xdotool search --onlyvisible --classname "$WINE_PROGRAM_CLASS" 2>/dev/null || true); do
    name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
    [[ -z $name ]] || continue
    geometry=$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -n 's/.*Geometry: //p')
    [[ $geometry =~ ^([0-9]+)x([0-9]+)$ ]] || continue
    ((BASH_REMATCH[1] > 8 && BASH_REMATCH[2] > 8)) && echo "$id"
  done
  return 0
}

wine_shown() {
  local id
  for id in $(_wine_windows .) $(_wine_untitled); do
    [[ $id == "$1" ]] && return 0
  done
  return 1
}

wine_wait_untitled() {
  local seconds=${1:-30} end id old found
  shift || true
  seconds=$((seconds * WINE_WAIT_SCALE))
  end=$((SECONDS + seconds))
  while ((SECONDS <= end)); do
    for id in $(_wine_untitled); do
      found=$id
      for old in "$@"; do
        [[ $id == "$old" ]] && found=
      done
      if [[ -n $found ]]; then
        echo "$found"
        return 0
      fi
    done
    _wine_alive "$WINE_PID" || {
      _wine_fail "no new window without a name: the program has ended"
      return 1
    }
    sleep 0.1
  done
  _wine_fail "no new window without a name after $seconds s"
}

# Polls COMMAND until it succeeds; past SECONDS it fails saying WHAT did not come about.
_wine_until() {
  local seconds=$1 what=$2 end
  shift 2
  seconds=$((seconds * WINE_WAIT_SCALE))
  end=$((SECONDS + seconds))
  while ((SECONDS <= end)); do
    "$@" && return 0
    sleep 0.05
  done
  _wine_fail "$what after $seconds s"
}
_wine_not() { ! "$@"; }
# Asked of Wine through the launcher, not of the X server: Wine routes every key to its own focus,
# and the X focus stays on the window before whenever the X server drops Wine's request to move
# it, which it does for a request stamped even a millisecond ahead of its clock.
_wine_has_focus() { [[ -s $WINE_FOCUS_FILE && $(<"$WINE_FOCUS_FILE") == "$1" ]]; }
_wine_none_named() { [[ -z $(_wine_windows "$1") ]]; }

wine_wait_focus() {
  _wine_until "${2:-30}" "the window $1 has not got the focus" _wine_has_focus "$1" && return 0
  _wine_log "Wine's keyboard focus: $(cat -- "$WINE_FOCUS_FILE" 2>/dev/null || echo 'not reported')" \
    "(0: no window), the X focus: $(xdotool getwindowfocus 2>/dev/null)"
  return 1
}
wine_wait_id_gone() { _wine_until "${2:-30}" "the window $1 is still shown" _wine_not wine_shown "$1"; }

wine_wait_window() {
  local title=$1 seconds=${2:-30} ids end
  seconds=$((seconds * WINE_WAIT_SCALE))
  end=$((SECONDS + seconds))
  while ((SECONDS <= end)); do
    ids=$(_wine_windows "$title")
    if [[ -n $ids ]]; then
      head -n 1 <<<"$ids"
      return 0
    fi
    _wine_alive "$WINE_PID" || {
      _wine_fail "no window named '$title': the program has ended"
      return 1
    }
    sleep 0.1
  done
  _wine_fail "no window named '$title' after $seconds s"
}

wine_wait_gone() {
  _wine_until "${2:-30}" "the window named '$1' is still shown" _wine_none_named "$1"
}

# The keys go through the X server's test extension to whichever window has the focus, as a
# person's would; a short pause between keys lets Wine take each in turn.
wine_keys() { xdotool key --delay 40 -- "$@"; }
wine_type() { xdotool type --delay 40 -- "$1"; }

wine_wait_file() { _wine_until "${2:-30}" "no file $1" test -e "$1"; }

wine_wait_exit() {
  local seconds=${1:-30} end
  seconds=$((seconds * WINE_WAIT_SCALE))
  end=$((SECONDS + seconds))
  WINE_STATUS=
  while ((SECONDS <= end)); do
    if [[ -s $WINE_STATUS_FILE ]]; then
      # shellcheck disable=SC2034 # read by the caller
      WINE_STATUS=$(<"$WINE_STATUS_FILE")
      return 0
    fi
    _wine_alive "$WINE_PID" || break
    sleep 0.1
  done
  if [[ -s $WINE_STATUS_FILE ]]; then
    # shellcheck disable=SC2034 # read by the caller
    WINE_STATUS=$(<"$WINE_STATUS_FILE")
    return 0
  fi
  _wine_fail "the program has not ended after $seconds s"
}

_wine_file_name() {
  local name=$1
  printf '%s' "${name//[^A-Za-z0-9]/_}"
}

# Each window on its own: under Xvfb, a window lying wholly inside another shows black on the
# whole screen's picture while its own picture is right.
wine_snapshot() {
  local dir=$1 id name n=0
  mkdir -p -- "$dir"
  xwd -root -silent 2>/dev/null | xwdtopnm 2>/dev/null | pnmtopng >"$dir/screen.png" 2>/dev/null
  for id in $(_wine_windows .) $(_wine_untitled); do
    name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
    [[ $name == "Default IME" ]] && continue
    n=$((n + 1))
    xwd -id "$id" -silent 2>/dev/null | xwdtopnm 2>/dev/null |
      pnmtopng >"$dir/$(printf '%02d' "$n")-$(_wine_file_name "${name:-untitled}").png" 2>/dev/null
  done
  return 0
}

wine_stop() {
  if _wine_alive "$WINE_PID"; then
    kill "$WINE_PID" 2>/dev/null || true
  fi
  if [[ -n ${WINEPREFIX:-} && -d $WINEPREFIX ]]; then
    timeout 20 "$WINESERVER_BIN" -k >/dev/null 2>&1 || true
    timeout 20 "$WINESERVER_BIN" -w >/dev/null 2>&1 || true
  fi
  if [[ -n $WINE_PID ]]; then
    wait "$WINE_PID" 2>/dev/null || true
  fi
  WINE_PID=
  if _wine_alive "$WINE_XVFB_PID"; then
    kill "$WINE_XVFB_PID" 2>/dev/null || true
    wait "$WINE_XVFB_PID" 2>/dev/null || true
  fi
  WINE_XVFB_PID=
  # The prefix is hundreds of megabytes; kept only when asked for.
  if [[ -z ${WINE_KEEP_PREFIX:-} && -n ${WINEPREFIX:-} && -n $WINE_WORKDIR &&
    $WINEPREFIX == "$WINE_WORKDIR/prefix" ]]; then
    rm -rf -- "$WINEPREFIX"
  fi
  return 0
}
