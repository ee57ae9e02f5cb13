#!/usr/bin/env bash
# Builds a generated project with the cross compiler for the real API's 64-bit successor, warnings
# being errors: DIR/NAME.c, NAME.rc (with NAME.h, NAME.ico, NAME.def beside it) and NAME.def give
# OUT/NAME.exe, with the compiled resources OUT/NAME.res beside it.
#   cross_build_project.sh DIR NAME OUT
set -euo pipefail
if (($# != 3)); then
  echo "usage: cross_build_project.sh DIR NAME OUT" >&2
  exit 2
fi
dir=$1 name=$2
mkdir -p "$3"
out="$(cd "$3" && pwd)"
cross=x86_64-w64-mingw32-
if ! command -v "${cross}gcc" >/dev/null || ! command -v "${cross}windres" >/dev/null; then
  echo "cross_build_project: ${cross}gcc and ${cross}windres are missing" \
    "(Debian: gcc-mingw-w64-x86-64 binutils-mingw-w64-x86-64, which scripts/setup.sh installs)" >&2
  exit 1
fi
cd "$dir"
"${cross}gcc" -Wall -Wextra -Werror -c "$name.c" -o "$out/$name.o"
"${cross}windres" -O res -o "$out/$name.res" "$name.rc"
"${cross}windres" -O coff -o "$out/${name}_res.o" "$out/$name.res"
# What the cross linker takes of the era's module definition: the name, the description and the
# exports, which it checks against the program. The executable type, the stub for plain DOS and
# the segment attributes it refuses; the 16-bit heap and stack sizes would starve a 64-bit program.
grep -a -v -E '^[[:space:]]*(EXETYPE|STUB|CODE|DATA|HEAPSIZE|STACKSIZE)([[:space:]]|$)' \
  "$name.def" >"$out/$name.def"
"${cross}gcc" -mwindows -o "$out/$name.exe" "$out/$name.o" "$out/${name}_res.o" "$out/$name.def"
