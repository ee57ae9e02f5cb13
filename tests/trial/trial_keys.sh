# shellcheck shell=bash
# shellcheck disable=SC2034 # read by the script that sources this file
# The second-week programs tried by trial.sh, and the keys each is typed (xdotool names) once its
# window is up; a program without keys does its calls and ends on its own. Metrics scrolls by
# lines, pages, ends and columns, then Escape ends it. Dirlist picks the second entry of its list
# and Enter takes it. Menus extends its list's selection with Shift, moves on, chooses File,
# Recent, First by keys through the cascade, then File, Exit.
trial_programs=(metrics profile dirlist children clipview cursors bitmap gdi30 menus)
declare -A trial_title=([metrics]=Metrics [dirlist]=Dirlist [menus]=Menus)
declare -A trial_keys=(
  [metrics]="Down Down Next End Up Home Right Right Left Escape"
  [dirlist]="Home Down Return"
  [menus]="Home shift+Down shift+Down Down alt+f Down Right Return alt+f x"
)
