# shellcheck shell=bash
# What the example tests share: an example of examples/ copied into the scratch directory and
# built for the terminal and for Windows by scripts/build-project.sh, run in a folder of its own
# for each (the files it writes land there), and the files the two runs wrote compared byte for
# byte. Needs tmux_screen.sh and wine_session.sh sourced, $work, $source_dir and $build_dir set.
: "${work:?}" "${source_dir:?}" "${build_dir:?}"

# Builds examples/NAME both ways; sets terminal_program, windows_program, terminal_run and
# wine_run_dir (the folders each run starts in, empty).
build_example() {
  local name=$1
  cp -r "$source_dir/examples/$name" "$work/$name"
  rm -rf "$work/$name"/build-*
  SKELMINT_BUILD_DIR=$build_dir SKELMINT_WERROR=ON bash "$source_dir/scripts/build-project.sh" \
    "$work/$name" >"$work/build-terminal.log" 2>&1 ||
    { cat "$work/build-terminal.log"; fail "build-project.sh failed for $name"; }
  terminal_program=$(tail -n 1 "$work/build-terminal.log")
  SKELMINT_WERROR=ON bash "$source_dir/scripts/build-project.sh" --windows "$work/$name" \
    >"$work/build-windows.log" 2>&1 ||
    { cat "$work/build-windows.log"; fail "build-project.sh --windows failed for $name"; }
  windows_program=$(tail -n 1 "$work/build-windows.log")
  [[ -x $terminal_program && -f $windows_program ]] || fail "no programs built for $name"
  terminal_run=$work/run-terminal
  wine_run_dir=$work/run-wine
  mkdir -p "$terminal_run" "$wine_run_dir"
}

# The two runs wrote each FILE, with the same bytes.
same_files() {
  local file
  for file in "$@"; do
    [[ -f $terminal_run/$file ]] || fail "the terminal run wrote no $file"
    [[ -f $wine_run_dir/$file ]] || fail "the run under Wine wrote no $file"
    cmp "$terminal_run/$file" "$wine_run_dir/$file" ||
      fail "$file differs: terminal $(od -c "$terminal_run/$file" | head -n 5) Wine $(od -c "$wine_run_dir/$file" | head -n 5)"
  done
}
