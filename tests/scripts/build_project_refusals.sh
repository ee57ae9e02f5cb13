#!/usr/bin/env bash
# What build-project.sh does with a directory it cannot build: a clear message, a failing status,
# and no path as its last line; a broken source stops it before anything is linked.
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

mkdir "$work/empty" "$work/two" "$work/broken" "$work/oddname"
for name in one two; do
  for ext in .c .h .def .rc ""; do : >"$work/two/$name$ext"; done
done
printf 'int WinMain(void) { return missing; }\n' >"$work/broken/hello.c"
for ext in .h .def .rc ""; do : >"$work/broken/hello$ext"; done
for ext in .c .h .def .rc ""; do : >"$work/oddname/my-app$ext"; done

# directory | status | what the message says
cases=(
  "$work/absent|1|no such directory"
  "$work/empty|1|holds no generated project"
  "$work/oddname|1|holds no generated project"
  "$work/two|1|more than one project"
  "$work/broken|1|missing"
)
for c in "${cases[@]}"; do
  IFS='|' read -r dir status message <<<"$c"
  set +e
  bash "$source_dir/scripts/build-project.sh" "$dir" >"$work/out" 2>&1
  got=$?
  set -e
  [[ $got == "$status" ]] || fail "$dir: status $got, expected $status: $(cat "$work/out")"
  grep -qF -- "$message" "$work/out" || fail "$dir: no \"$message\" in: $(cat "$work/out")"
  last=$(tail -n 1 "$work/out")
  [[ ! -e $last ]] || fail "$dir: the last line names a file: $last"
done
[[ ! -e $work/broken/build-terminal/hello ]] || fail "a broken source was linked"

set +e
bash "$source_dir/scripts/build-project.sh" >"$work/out" 2>&1
got=$?
set -e
if [[ $got != 2 ]] || ! grep -qF "usage:" "$work/out"; then
  fail "no usage without a directory: status $got"
fi
echo "PASS"
