#!/usr/bin/env bash
# The Debian package as a user gets it: built by scripts/package.sh from this build and checked by
# lintian, installed with dpkg -i, then the installed commands' options, their manual pages, a
# Make Program in a real terminal (tmux) with the shipped files copied into a scratch directory,
# and the project it made built by the installed skelmint-build and run.
# Usage: package_install.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail

build=$1
source_dir=$2
version=$3
scenario=package
if ((EUID != 0)); then
  echo "FAIL: installing the package with dpkg -i needs root; run the test command as root"
  exit 1
fi
bash "$source_dir/scripts/setup.sh" package >/dev/null
for tool in dpkg-deb tmux man lintian; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

work=$(mktemp -d)
socket="skelmint-package-$$"
installed="" installed_before=""
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  # A skelmint this test installed goes again (still under the lock); one that was there before
  # stays, updated.
  if [[ -n $installed && $installed_before != *"install ok installed"* ]]; then
    dpkg -r skelmint >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=../support/tmux_screen.sh
source "$source_dir/tests/support/tmux_screen.sh"
# shellcheck source=../support/make_project.sh
source "$source_dir/tests/support/make_project.sh"

bash "$source_dir/scripts/package.sh" "$build" >"$work/package.log" 2>&1 ||
  { cat "$work/package.log"; fail "scripts/package.sh failed"; }
deb=$(tail -n 1 "$work/package.log")
[[ $deb == /*.deb && -f $deb ]] || fail "the last line of scripts/package.sh is not a package: $deb"

listing=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
kit=./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/skelmint
for path in ./usr/bin/skelmint ./usr/bin/skelmint-build ./usr/share/skelmint/skelmint.dat \
  ./usr/share/skelmint/target.ico ./usr/share/man/man1/skelmint.1.gz \
  ./usr/share/man/man1/skelmint-build.1.gz ./usr/share/doc/skelmint/README.md \
  ./usr/share/doc/skelmint/copyright ./usr/share/doc/skelmint/changelog.gz "$kit/project-kit.sh" \
  "$kit/include/windows.h" "$kit/startup/program_text.h"; do
  grep -qx -- "$path" <<<"$listing" || fail "the package holds no $path"
done
# Every public header of the platform goes, whoever added it.
while read -r header; do
  grep -qx -- "$kit/include/$header" <<<"$listing" || fail "the package holds no include/$header"
done < <(cd "$source_dir/platform/include" && find . -type f | sed 's|^\./||')
# What the README shows or links to in docs/ goes beside it.
mapfile -t links < <(grep -o '](docs/[^)]*)' "$source_dir/README.md" | sed 's/^](//; s/)$//' | sort -u)
for link in "${links[@]}"; do
  grep -qx -- "./usr/share/doc/skelmint/$link" <<<"$listing" || fail "the package holds no $link"
done
depends=$(dpkg-deb -f "$deb" Depends)
for need in libtinfo6 gcc g++ libncurses-dev; do
  tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qxF -- "$need" ||
    fail "the package does not depend on $need: $depends"
done
grep -q gcc-mingw-w64-x86-64 <<<"$(dpkg-deb -f "$deb" Suggests)" ||
  fail "the package does not suggest the cross compiler"

# Debian's checks: no error and no warning but one about the placeholder mail host, should lintian
# name it; each note at info level is one the package page explains.
lintian --pedantic --display-info "$deb" >"$work/lintian" 2>&1 || true
unexplained=$(grep -E '^[EW]: ' "$work/lintian" |
  grep -vE '^[EW]: skelmint: bogus-mail-host(-in-debian-changelog)? .*developers@skelmint\.invalid' || true)
[[ -z $unexplained ]] || fail "lintian: $unexplained"
while read -r tag; do
  grep -qF -- "\`$tag\`" "$source_dir/docs/package.md" || fail "lintian says $tag, which docs/package.md does not explain"
done < <(sed -n 's/^I: skelmint: \([a-z0-9-]*\).*/\1/p' "$work/lintian" | sort -u)

# Test runs of other builds on this machine install the same package: one at a time. Machines
# whose dpkg is told to leave out manual pages and documents get these two all the same.
exec 9>/tmp/skelmint-package-test.lock
flock -w 600 9 || fail "another package test holds the lock"
installed_before=$(dpkg-query -W -f='${Status}' skelmint 2>/dev/null || true)
# An apt or dpkg run of anything else holds dpkg's own lock for a while: wait for it.
for _ in $(seq 1 150); do
  if dpkg -i --path-include='/usr/share/man/man1/skelmint*' \
    --path-include='/usr/share/doc/skelmint/*' "$deb" >"$work/dpkg.log" 2>&1; then
    installed=1
    break
  fi
  grep -q "lock" "$work/dpkg.log" || break
  sleep 2
done
[[ -n $installed ]] || { cat "$work/dpkg.log"; fail "dpkg -i failed"; }
[[ $(command -v skelmint) == /usr/bin/skelmint ]] || fail "skelmint is not /usr/bin/skelmint on the PATH"

# The options, with no terminal at all.
expect_run() {
  local want_status=$1 want_out=$2 want_err=$3
  shift 3
  local status=0
  setsid -w skelmint "$@" </dev/null >"$work/out" 2>"$work/err" || status=$?
  [[ $status == "$want_status" ]] || fail "skelmint $*: status $status, not $want_status"
  [[ -z $want_out ]] || grep -qF -- "$want_out" "$work/out" || fail "skelmint $*: no \"$want_out\" on standard output"
  if [[ -n $want_err ]]; then
    grep -qF -- "$want_err" "$work/err" || fail "skelmint $*: no \"$want_err\" on standard error"
  else
    [[ ! -s $work/err ]] || fail "skelmint $*: standard error: $(cat "$work/err")"
  fi
}
expect_run 0 "skelmint $version" "" --version
[[ $(cat "$work/out") == "skelmint $version" ]] || fail "--version printed: $(cat "$work/out")"
expect_run 0 "cp /usr/share/skelmint/* ." "" --help
expect_run 0 "installed in /usr/share/skelmint" "" --help
expect_run 2 "" "unknown option \"--bogus\"" --bogus
[[ ! -s $work/out ]] || fail "an unknown option printed on standard output"
grep -qF "Usage: skelmint" "$work/err" || fail "an unknown option gave no usage"
expect_run 1 "This program requires Microsoft Windows." "standard input or output is not a terminal"

# The installed manual pages, found by name.
MANWIDTH=80 man skelmint >"$work/man" 2>&1 || { cat "$work/man"; fail "man skelmint failed"; }
grep -q "skelmint - generate the skeleton" "$work/man" || fail "the manual page did not render"
grep -qF "cp /usr/share/skelmint/* ." "$work/man" || fail "the manual page names no shipped files"
MANWIDTH=80 man skelmint-build >"$work/man" 2>&1 || { cat "$work/man"; fail "man skelmint-build failed"; }
grep -q "skelmint-build - build a project" "$work/man" || fail "skelmint-build's manual page did not render"
grep -qF "${kit#.}/" "$work/man" || fail "skelmint-build's manual page names no installed platform"

# The installed builder's usage and a refusal.
[[ $(command -v skelmint-build) == /usr/bin/skelmint-build ]] || fail "skelmint-build is not on the PATH"
skelmint-build --help | grep -qF "usage: skelmint-build [--windows] DIRECTORY" || fail "skelmint-build --help"
[[ $(skelmint-build --version) == "skelmint-build $version" ]] || fail "skelmint-build --version"
status=0
skelmint-build "$work/absent" >"$work/out" 2>&1 || status=$?
[[ $status == 1 && $(cat "$work/out") == "skelmint-build: no such directory: $work/absent" ]] ||
  fail "skelmint-build on a missing directory: status $status: $(cat "$work/out")"

# A project made in a real terminal from the installed files.
mkdir "$work/scratch"
(cd "$work/scratch" && cp /usr/share/skelmint/* .)
tm -f /dev/null new-session -d -s test -x 80 -y 25 -c "$work/scratch" "skelmint; echo \$? >status"
wait_for "Make Program"
type_make_program hello proj "Says hello" "Package Test"
wait_status "$work/scratch/status"

for f in hello.c hello.h hello.def hello.rc hello; do
  [[ -s $work/scratch/proj/$f ]] || fail "proj/$f was not written"
  grep -q $'\r$' "$work/scratch/proj/$f" || fail "proj/$f has no CR LF line ends"
done
# The shipped template puts the typed values somewhere; which file is its own business.
grep -qF "Says hello" "$work/scratch/proj/"* || fail "no project file holds the description"
cmp -s /usr/share/skelmint/target.ico "$work/scratch/proj/hello.ico" ||
  fail "hello.ico is not the shipped icon"
[[ $(find "$work/scratch/proj" -type f | wc -l) == 6 ]] ||
  fail "proj holds $(find "$work/scratch/proj" -type f | wc -l) files, not 6"
tm kill-server 2>/dev/null || true

# The project built by the installed builder from the installed platform alone, then run in the
# terminal: its main window and its About box with the typed values.
skelmint-build "$work/scratch/proj" >"$work/build.log" 2>&1 ||
  { cat "$work/build.log"; fail "skelmint-build failed"; }
built=$(tail -n 1 "$work/build.log")
[[ $built == "$work/scratch/proj/build-terminal/hello" && -x $built ]] ||
  { cat "$work/build.log"; fail "skelmint-build's last line is not the program: $built"; }
# And for Windows, with the cross toolchain the package suggests.
skelmint-build --windows "$work/scratch/proj" >"$work/build.log" 2>&1 ||
  { cat "$work/build.log"; fail "skelmint-build --windows failed"; }
[[ $(tail -n 1 "$work/build.log") == "$work/scratch/proj/build-windows/hello.exe" &&
  -s $work/scratch/proj/build-windows/hello.exe ]] || fail "skelmint-build --windows built no hello.exe"
start_from_shell "$work/scratch" "$built"
wait_for "File"
tm capture-pane -p -t test | head -n 3 | grep -qE '[═ ]Hello[═ ]' || fail "no title Hello"
keys M-f
wait_for "About Hello..."
keys a
wait_for "Written by Package Test"
screen | grep -qF "Says hello" || fail "the About box does not show the description"
keys Enter
wait_gone "Written by"
keys M-f
wait_for "About Hello..."
keys x
check_restored 0
echo "PASS"
