#!/usr/bin/env bash
# What build-project.sh does with a directory it cannot build, for the terminal and with --windows:
# one line of its own, a failing status, and no path as its last line; a broken source stops it
# before anything is linked. The builder on its own (as installed) says which packages a missing
# compiler or cross toolchain comes in.
# Usage: build_project_refusals.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
export SKELMINT_BUILD_DIR=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

mkdir "$work/empty" "$work/two" "$work/broken" "$work/oddname" "$work/nomake" "$work/hello"
for name in one two; do
  for ext in .c .h .def .rc ""; do : >"$work/two/$name$ext"; done
done
printf 'int WinMain(void) { return missing; }\n' >"$work/broken/hello.c"
for ext in .h .def .rc ""; do : >"$work/broken/hello$ext"; done
mkdir "$work/undeclared"
printf '#include <windows.h>\nint PASCAL WinMain(HINSTANCE i, HINSTANCE p, LPSTR c, int s) {\n  return NoSuchCall(i);\n}\n' >"$work/undeclared/hello.c"
for ext in .h .def .rc ""; do : >"$work/undeclared/hello$ext"; done
for ext in .c .h .def .rc ""; do : >"$work/oddname/my-app$ext"; done
for ext in .c .h .def .rc; do : >"$work/nomake/hello$ext"; done
for ext in .c .h .def .rc ""; do : >"$work/hello/hello$ext"; done

# Runs COMMAND...; checks its status and that its own message (the last line, naming the builder)
# holds TEXT and names no file.
expect_refusal() {
  local status=$1 text=$2 prefix=$3
  shift 3
  local got=0
  "$@" >"$work/out" 2>&1 || got=$?
  [[ $got == "$status" ]] || fail "$*: status $got, expected $status: $(cat "$work/out")"
  local last
  last=$(tail -n 1 "$work/out")
  [[ $last == "$prefix"* ]] || fail "$*: the last line is not the builder's message: $last"
  grep -qF -- "$text" "$work/out" || fail "$*: no \"$text\" in: $(cat "$work/out")"
  [[ ! -e $last ]] || fail "$*: the last line names a file: $last"
}

script=$source_dir/scripts/build-project.sh
# directory | status | what the output says
cases=(
  "$work/absent|1|no such directory"
  "$work/empty|1|holds no generated project"
  "$work/oddname|1|holds no generated project"
  "$work/nomake|1|holds no generated project"
  "$work/two|1|more than one project"
  "$work/broken|1|missing"
)
for c in "${cases[@]}"; do
  IFS='|' read -r dir status message <<<"$c"
  expect_refusal "$status" "$message" "build-project: " bash "$script" "$dir"
  expect_refusal "$status" "$message" "build-project: " bash "$script" --windows "$dir"
done
[[ ! -e $work/broken/build-terminal/hello && ! -e $work/broken/build-windows/hello.exe ]] ||
  fail "a broken source was linked"
# A call the platform lacks is refused by the compiler, by name, before any link, even with
# warnings left as warnings.
for option in "" --windows; do
  # shellcheck disable=SC2086 # no option is no word
  SKELMINT_WERROR=OFF expect_refusal 1 "NoSuchCall" "build-project: " bash "$script" $option \
    "$work/undeclared"
  grep -q "implicit declaration of function" "$work/out" || fail "not refused as undeclared: $(cat "$work/out")"
done
for dir in "$work/undeclared/build-terminal" "$work/undeclared/build-windows"; do
  [[ ! -e $dir/hello.o ]] || fail "a call to an undeclared function compiled in $dir"
done
for args in "" "--windows" "--bogus $work/hello" "$work/hello $work/two"; do
  # shellcheck disable=SC2086 # each case is words
  expect_refusal 2 "usage: bash scripts/build-project.sh [--windows] DIRECTORY" "usage:" \
    bash "$script" $args
done

version=$(bash "$script" --version) || fail "--version: status $?"
[[ $version =~ ^build-project\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed: $version"

# A tree whose compiler is not installed.
mkdir "$work/tree"
sed 's/^kit_cc=.*/kit_cc=no-such-cc/' "$SKELMINT_BUILD_DIR/project-kit.sh" >"$work/tree/project-kit.sh"
SKELMINT_BUILD_DIR=$work/tree expect_refusal 1 "install the Debian packages gcc" "build-project: " \
  bash "$script" "$work/hello"

# No cross toolchain on the path: the builder as installed names the packages to install.
mkdir "$work/bin"
for tool in /usr/bin/* /bin/*; do
  case $(basename "$tool") in x86_64-w64-mingw32-*) continue ;; esac
  # -f: /bin is /usr/bin on most systems, and a test installing the package may add or take away
  # a tool while the links are made.
  ln -sf "$tool" "$work/bin/"
done
PATH=$work/bin expect_refusal 1 "install the Debian packages gcc-mingw-w64-x86-64" "skelmint-build: " \
  bash "$source_dir/tools/build_project/skelmint-build.sh" --windows "$work/hello"
[[ ! -e $work/hello/build-windows ]] || fail "a build without its toolchain made build-windows/"
echo "PASS"
