#!/usr/bin/env bash
# skelmint-build [--windows] DIRECTORY | --help | --version
# Builds a project that Skelmint generated. For the terminal (the default): its .c compiled as C
# against the platform's windows.h, its .rc through the platform's resource compiler, its .def
# checked against the procedures the program defines, all linked with the platform's libraries
# into DIRECTORY/build-terminal/NAME. With --windows: the same source with the mingw-w64 cross
# compiler and windres into DIRECTORY/build-windows/NAME.exe. Only that folder is written (a name
# no program can have), so none of the project's own files is touched; the built program's path
# is the last line printed. SKELMINT_WERROR=ON makes the compiler's warnings errors.
#
# Installed, it finds the platform's kit (project-kit.sh: the tools, headers and libraries) in its
# library folder. scripts/build-project.sh runs this same file over a build tree of the checkout:
# it defines build_name, build_usage, load_kit and cross_toolchain_missing before sourcing it.
set -euo pipefail

build_name=${build_name:-skelmint-build}
build_usage=${build_usage:-skelmint-build [--windows] DIRECTORY}
build_version=${build_version:-skelmint-build @PROJECT_VERSION@}
cross=x86_64-w64-mingw32-
cross_packages="gcc-mingw-w64-x86-64 binutils-mingw-w64-x86-64"

refuse() {
  echo "$build_name: $*" >&2
  exit 1
}

# Sets kit_dir and sources the kit, whose paths may be relative to kit_dir. The installed command
# has its kit at a place fixed when it was installed, relative to its own folder.
declare -F load_kit >/dev/null || load_kit() {
  local here
  here="$(cd "$(dirname "$(realpath "$0")")" && pwd)"
  kit_dir="$here/@SKELMINT_KIT_FROM_BIN@"
  [ -f "$kit_dir/project-kit.sh" ] || refuse "the platform is not installed: no $kit_dir/project-kit.sh"
  kit_dir="$(cd "$kit_dir" && pwd)"
  # shellcheck source=/dev/null
  . "$kit_dir/project-kit.sh"
}

# Called once when the cross toolchain is missing, before saying so; the checkout installs it.
declare -F cross_toolchain_missing >/dev/null || cross_toolchain_missing() { :; }

windows=""
directory=""
for arg in "$@"; do
  case $arg in
    --help)
      echo "usage: $build_usage"
      exit 0
      ;;
    --version)
      echo "$build_version"
      exit 0
      ;;
    --windows) windows=1 ;;
    -*)
      echo "$build_name: unknown option \"$arg\"" >&2
      echo "usage: $build_usage" >&2
      exit 2
      ;;
    *)
      if [ -n "$directory" ]; then
        echo "usage: $build_usage" >&2
        exit 2
      fi
      directory=$arg
      ;;
  esac
done
if [ -z "$directory" ]; then
  echo "usage: $build_usage" >&2
  exit 2
fi
project="$(cd "$directory" 2>/dev/null && pwd)" || refuse "no such directory: $directory"

# The project is named after its make file: the one file whose name is that of its .c without
# the extension, and a program name (a letter, then letters and digits).
name=""
for source in "$project"/*.c; do
  [ -f "$source" ] || continue
  base="$(basename "$source" .c)"
  [[ $base =~ ^[A-Za-z][A-Za-z0-9]*$ ]] || continue
  if [ -f "$project/$base" ] && [ -f "$project/$base.rc" ] && [ -f "$project/$base.def" ]; then
    [ -z "$name" ] || refuse "$project holds more than one project ($name, $base)"
    name="$base"
  fi
done
[ -n "$name" ] || refuse "$project holds no generated project (NAME.c, NAME.h, NAME.def," \
  "NAME.rc and the make file NAME)"
werror=()
[ "${SKELMINT_WERROR:-OFF}" != ON ] || werror=(-Werror)
# A call the platform lacks stops the build where it is made, by name, rather than passing as a
# warning and failing later as a symbol the linker cannot find.
refuse_undeclared=(-Werror=implicit-function-declaration)

have_cross() {
  command -v "${cross}gcc" >/dev/null && command -v "${cross}windres" >/dev/null
}

build_windows() {
  if ! have_cross; then
    cross_toolchain_missing
    have_cross || refuse "--windows needs ${cross}gcc and ${cross}windres: install the Debian" \
      "packages $cross_packages"
  fi
  local out="$project/build-windows"
  mkdir -p "$out"
  cd "$project"
  echo "Compiling $name.c"
  "${cross}gcc" -Wall -Wextra "${werror[@]}" "${refuse_undeclared[@]}" -c "$name.c" \
    -o "$out/$name.o" ||
    refuse "$name.c does not compile"
  echo "Compiling $name.rc"
  "${cross}windres" -O res -o "$out/$name.res" "$name.rc" || refuse "$name.rc does not compile"
  "${cross}windres" -O coff -o "$out/${name}_res.o" "$out/$name.res"
  # What the cross linker takes of the era's module definition: the name, the description and the
  # exports, which it checks against the program. The executable type, the stub for plain DOS and
  # the segment attributes it refuses; the 16-bit heap and stack sizes would starve a 64-bit
  # program.
  grep -a -v -E '^[[:space:]]*(EXETYPE|STUB|CODE|DATA|HEAPSIZE|STACKSIZE)([[:space:]]|$)' \
    "$name.def" >"$out/$name.def" || true
  echo "Linking $name.exe"
  "${cross}gcc" -mwindows -o "$out/$name.exe" "$out/$name.o" "$out/${name}_res.o" "$out/$name.def" ||
    refuse "$name.exe does not link"
  echo "$out/$name.exe"
}

build_terminal() {
  kit_dir="" kit_cc="" kit_cxx="" kit_cpp="" kit_nm="" kit_rc="" kit_check_exports=""
  kit_include="" kit_platform="" kit_link_flags="" kit_link_items=""
  load_kit
  local tool
  for tool in "$kit_cc" "$kit_cxx" "$kit_cpp" "$kit_nm"; do
    command -v "$tool" >/dev/null ||
      refuse "no $(basename "$tool") to build with: install the Debian packages gcc g++ binutils"
  done
  local out="$project/build-terminal"
  mkdir -p "$out"
  echo "Compiling $name.c"
  # crt/ puts the C library's stdio and exit over the platform's runtime, for C alone. The
  # project's own headers are found beside its source; <...> finds the platform's alone, so a
  # project named after one of them (windows) still gets the platform's.
  "$kit_cc" -std=c89 -Wall -Wextra "${werror[@]}" "${refuse_undeclared[@]}" -O1 -g \
    -I "$kit_include" \
    -isystem "$kit_include/crt" -c "$project/$name.c" -o "$out/$name.o" ||
    refuse "$name.c does not compile"
  echo "Compiling $name.rc"
  "$kit_rc" --cpp "$kit_cpp" -I "$kit_include" -I "$project" --def "$project/$name.def" \
    -o "$out/${name}_res.cpp" "$project/$name.rc" || refuse "$name.rc does not compile"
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
  "$kit_check_exports" "$kit_nm" "$project/$name.def" "$out/$name.o" ||
    refuse "$name.def does not match the procedures of $name.c"
  echo "Linking $name"
  # shellcheck disable=SC2086 # the kit's lists hold one path or flag a word
  "$kit_cxx" $kit_link_flags -o "$out/$name" "$out/$name.o" "$out/${name}_res.o" \
    "$out/${name}_text.o" $kit_link_items || refuse "$name does not link"
  echo "$out/$name"
}

if [ -n "$windows" ]; then
  build_windows
else
  build_terminal
fi
