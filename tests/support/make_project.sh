# shellcheck shell=bash
# Makes a project with the real program and the shipped template and icon, typed into it under
# tmux as a person would: Make Program, name, directory, description, author, the build
# instructions closed, then File > Exit. Needs tmux_screen.sh sourced and $socket set; the tmux
# session "test" is gone again when it returns.
#   make_project PROGRAM SOURCE_DIR WORK NAME DIRECTORY DESCRIPTION AUTHOR
make_project() {
  local program=$1 source_dir=$2 work=$3 name=$4 directory=$5 description=$6 author=$7
  cp "$source_dir/data/skelmint.dat" "$source_dir/data/target.ico" "$work/"
  rm -f "$work/make-status"
  tm -f /dev/null new-session -d -s test -x 100 -y 30 -c "$work" \
    "'$program'; echo \$? >make-status"
  wait_for "File  Make Program  Author"
  type_make_program "$name" "$directory" "$description" "$author"
  wait_status "$work/make-status"
}

# Types a whole Make Program into the program shown in tmux session "test" (its main window up),
# answers the build instructions, then ends it with File > Exit.
#   type_make_program NAME DIRECTORY DESCRIPTION AUTHOR
type_make_program() {
  local name=$1 directory=$2 description=$3 author=$4
  keys M-m
  wait_for "Program name (no path):"
  keys -l "$name"
  keys Tab
  keys -l "$directory"
  keys Enter
  wait_for "Progam description:"
  keys -l "$description"
  keys Enter
  wait_for "Author's name:"
  keys -l "$author"
  keys Enter
  wait_for "How to Compile and Link"
  keys Enter
  wait_gone "How to Compile and Link"
  keys M-f
  wait_for "Exit"
  keys e
}

# Waits for the exit status a tmux session's command writes to FILE, and fails unless it is 0.
#   wait_status FILE
wait_status() {
  for _ in $(seq 1 400); do
    [[ -s $1 ]] && break
    sleep 0.05
  done
  [[ $(cat "$1" 2>/dev/null) == 0 ]] || fail "Skelmint did not end with status 0"
}
