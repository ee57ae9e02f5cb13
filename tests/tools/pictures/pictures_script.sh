#!/usr/bin/env bash
# scripts/pictures.sh run on this build into a scratch folder: both pictures are made, as SVG,
# from the real screens. Usage: pictures_script.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build=$2
command -v tmux >/dev/null || { echo "FAIL: tmux is not installed"; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

bash "$source_dir/scripts/pictures.sh" "$out" "$build" >"$out/log" 2>&1 ||
  { cat "$out/log"; echo "FAIL: scripts/pictures.sh failed"; exit 1; }
[[ $(tail -n 1 "$out/log") == "$out/program-dialog.svg" ]] ||
  { echo "FAIL: the last line is not the last picture: $(tail -n 1 "$out/log")"; exit 1; }
expect() {
  local file=$1 text=$2
  grep -qF -- "$text" "$out/$file" || { echo "FAIL: $file holds no $text"; exit 1; }
}
for file in main-window.svg program-dialog.svg; do
  expect "$file" '<svg xmlns="http://www.w3.org/2000/svg" width="720" height="450"'
  expect "$file" '</svg>'
  expect "$file" '>Skelmint</text>'
done
expect program-dialog.svg '>projects/hello</text>'
expect program-dialog.svg '>Directory:</text>'
echo "PASS"
