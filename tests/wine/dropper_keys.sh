# shellcheck shell=bash
# shellcheck disable=SC2034 # read by the script that sources this file
# The row of keys both runs of Dropper type into its dialog, as xdotool names them, and what it
# must then have written. "two" is chosen at the start. Dropped by F4, moved twice, closed by
# Escape: the moves stand. Dropped, moved, closed by Enter: the dialog goes on. Dropped by
# Alt+Down, moved up, closed by Alt+Up. Dropped, moved, left by Tab for OK, back by Shift+Tab.
# Enter on the closed box: OK.
dropper_keys=(F4 Down Down Escape F4 Down Return alt+Down Up alt+Up F4 Down Tab shift+Tab Return)
dropper_expected=$'SETFOCUS 1\r
DROPDOWN 1\r
SELCHANGE 2 dropped\r
SELCHANGE 3 dropped\r
SELENDCANCEL 3 dropped\r
CLOSEUP 3\r
DROPDOWN 3\r
SELCHANGE 4 dropped\r
SELENDOK 4 dropped\r
CLOSEUP 4\r
DROPDOWN 4\r
SELCHANGE 3 dropped\r
SELENDCANCEL 3 dropped\r
CLOSEUP 3\r
DROPDOWN 3\r
SELCHANGE 4 dropped\r
SELENDCANCEL 4 dropped\r
CLOSEUP 4\r
KILLFOCUS 4\r
SETFOCUS 4\r
command 1\r
'
