#!/usr/bin/env bash
# Builds a project that Skelmint generated into a program for this terminal, against our
# platform: its .c compiled as C against our windows.h, its .rc through our resource compiler,
# its .def checked against the procedures the program defines. Everything it makes goes into the
# project's build-terminal/ folder (a name no program can have), so none of the project's own
# files is touched; the built program's path is the last line printed.
#   bash scripts/build-project.sh DIRECTORY
# SKELMINT_BUILD_DIR names a build tree of this checkout that is already built (the tests use
# their own); without it the script sets up and builds what it needs in build/run.
set -euo pipefail

if (($# != 1)); then
  echo "usage: bash scripts/build-project.sh DIRECTORY" >&2
  exit 2
fi
project="$(cd "$1" 2>/dev/null && pwd)" || {
  echo "build-project: no such directory: $1" >&2
  exit 1
}
top="$(cd "$(dirname "$0")/.." && pwd)"

if [ -n "${SKELMINT_BUILD_DIR:-}" ]; then
  tree="$SKELMINT_BUILD_DIR"
else
  tree="$top/build/run"
  bash "$top/scripts/setup.sh"
  cmake -S "$top" -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$tree" -j "$(nproc)" --target project_kit >/dev/null
fi
if [ ! -f "$tree/project-kit.sh" ]; then
  echo "build-project: $tree is not a built tree of this checkout" >&2
  exit 1
fi
kit_cc="" kit_cxx="" kit_cpp="" kit_nm="" kit_rc="" kit_check_exports="" kit_include="" kit_platform=""
kit_link_flags="" kit_link_items=""
# shellcheck source=/dev/null
. "$tree/project-kit.sh"

# The project is named after its make file: the one file whose name is that of its .c without
# the extension, and a program name (a letter, then letters and digits).
name=""
for source in "$project"/*.c; do
  [ -f "$source" ] || continue
  base="$(basename "$source" .c)"
  [[ $base =~ ^[A-Za-z][A-Za-z0-9]*$ ]] || continue
  if [ -f "$project/$base" ] && [ -f "$project/$base.rc" ] && [ -f "$project/$base.def" ]; then
    if [ -n "$name" ]; then
      echo "build-project: $project holds more than one project ($name, $base)" >&2
      exit 1
    fi
    name="$base"
  fi
done
if [ -z "$name" ]; then
  echo "build-project: $project holds no generated project (NAME.c, NAME.h, NAME.def, NAME.rc" \
    "and the make file NAME)" >&2
  exit 1
fi

out="$project/build-terminal"
mkdir -p "$out"
echo "Compiling $name.c"
"$kit_cc" -std=c89 -Wall -Wextra -O1 -g -I "$project" -I "$kit_include" -c "$project/$name.c" \
  -o "$out/$name.o"
echo "Compiling $name.rc"
"$kit_rc" --cpp "$kit_cpp" -I "$kit_include" -I "$project" --def "$project/$name.def" \
  -o "$out/${name}_res.cpp" "$project/$name.rc"
"$kit_cxx" -std=c++20 -c "$out/${name}_res.cpp" -o "$out/${name}_res.o"
# The texts the platform's start-up prints for --help and --version belong to the program.
cat >"$out/${name}_text.cpp" <<TEXT
#include "startup/program_text.h"

const platform::startup::ProgramText platform::startup::kProgramText = {
    "$name",
    "$name, a Skelmint project built for the terminal",
    "Usage: $name [--help | --version]\\n\\nStarts $name in this terminal.\\n",
};
TEXT
"$kit_cxx" -std=c++20 -I "$kit_platform" -c "$out/${name}_text.cpp" -o "$out/${name}_text.o"
echo "Checking the exports of $name.def"
"$kit_check_exports" "$kit_nm" "$project/$name.def" "$out/$name.o"
echo "Linking $name"
# shellcheck disable=SC2086 # the kit's lists hold one path or flag a word
"$kit_cxx" $kit_link_flags -o "$out/$name" "$out/$name.o" "$out/${name}_res.o" "$out/${name}_text.o" \
  $kit_link_items
echo "$out/$name"
