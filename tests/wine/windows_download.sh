#!/usr/bin/env bash
# The Windows download as a user gets it. "contents": the zip scripts/package-windows.sh makes
# holds the program, the shipped template and icon and a how-to text with CR LF line ends, and
# nothing else. "wine": that zip (made by the first) unpacked into a scratch directory, and a
# Make Program run under Wine from there with the files it holds.
# Usage: windows_download.sh contents SOURCE_DIR WINDOWS_BUILD_DIR
#        windows_download.sh wine SOURCE_DIR WINDOWS_BUILD_DIR PICTURES_DIR
set -euo pipefail
step=$1
source_dir=$2
build_dir=$3
export WINE_ARTIFACTS=${4:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

if [[ $step == contents ]]; then
  SKELMINT_WERROR=ON SKELMINT_JOBS=4 bash "$source_dir/scripts/package-windows.sh" "$build_dir" \
    >"$work/package.log" 2>&1 || { cat "$work/package.log"; fail "package-windows.sh failed"; }
  zip_file=$(tail -n 1 "$work/package.log")
  [[ $zip_file == /*.zip && -f $zip_file ]] || fail "the last line is not a zip: $zip_file"
else
  zip_file=$(find "$build_dir" -maxdepth 1 -name 'skelmint-*-windows.zip' | head -n 1)
  [[ -n $zip_file ]] || fail "no download in $build_dir"
fi
[[ $(unzip -Z1 "$zip_file" | sort | paste -sd ' ' -) == "README.txt skelmint.dat skelmint.exe target.ico" ]] ||
  fail "the zip holds: $(unzip -Z1 "$zip_file" | paste -sd ' ' -)"

mkdir "$work/unpacked"
unzip -q "$zip_file" -d "$work/unpacked"
cd "$work/unpacked"
for f in skelmint.dat target.ico; do
  cmp -s "$f" "$source_dir/data/$f" || fail "$f is not the shipped one"
done
grep -q $'\r$' README.txt || fail "README.txt has no CR LF line ends"
grep -qF "skelmint.exe" README.txt || fail "README.txt says nothing of starting skelmint.exe"
if [[ $step == contents ]]; then
  echo "PASS"
  exit 0
fi

# shellcheck source=../support/wine_session.sh
source "$source_dir/tests/support/wine_session.sh"
fail() {
  echo "FAIL: $*"
  wine_snapshot "$WINE_ARTIFACTS"
  exit 1
}
rm -rf "$WINE_ARTIFACTS"
wine_start "$work/wine"
wine_run skelmint.exe
main_window=$(wine_wait_window "$(wine_exact Skelmint)" 60)
wine_wait_focus "$main_window" 30
wine_keys alt+m
program_box=$(wine_wait_untitled 30)
wine_wait_focus "$program_box" 30
wine_type hello
wine_keys Tab
wine_type proj
wine_keys Return
wine_wait_id_gone "$program_box" 30
describe_box=$(wine_wait_untitled 30 "$program_box")
wine_wait_focus "$describe_box" 30
wine_type "From the download"
wine_keys Return
wine_wait_id_gone "$describe_box" 30
author_box=$(wine_wait_untitled 30 "$program_box" "$describe_box")
wine_wait_focus "$author_box" 30
wine_type "Zip User"
wine_keys Return
instructions=$(wine_wait_window "How to Compile and Link" 30)
wine_wait_focus "$instructions" 30

# The project, from the unpacked template and icon.
for f in hello.c hello.h hello.def hello.rc hello; do
  [[ -s proj/$f ]] || fail "proj/$f was not written"
done
grep -qF "From the download" proj/* || fail "no project file holds the description"
cmp -s target.ico proj/hello.ico || fail "proj/hello.ico is not the unpacked icon"
wine_keys Return
wine_wait_gone "How to Compile and Link" 30
wine_wait_focus "$main_window" 30
wine_keys alt+f e
wine_wait_exit 30
[[ $WINE_STATUS == 768 ]] || fail "exit status $WINE_STATUS, not 768"
echo "PASS"
