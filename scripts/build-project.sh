#!/usr/bin/env bash
# Builds a project that Skelmint generated, from this checkout: for this terminal against the
# checkout's platform, resource compiler and export check into DIRECTORY/build-terminal/NAME, or
# with --windows with the mingw-w64 cross compiler and windres into
# DIRECTORY/build-windows/NAME.exe (the toolchain installed when missing). The built program's path
# is the last line printed. The work is skelmint-build's, the installed command's, run here over a
# build tree of this checkout instead of the installed platform.
#   bash scripts/build-project.sh [--windows] DIRECTORY
# SKELMINT_BUILD_DIR names a build tree of this checkout that is already built (the tests use
# their own); without it the script sets up and builds what it needs in build/run.
# SKELMINT_WERROR=ON makes the compiler's warnings errors.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"

build_name=build-project
build_usage="bash scripts/build-project.sh [--windows] DIRECTORY"
build_version="build-project $(sed -n 's/^project(skelmint VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")"

load_kit() {
  local tree
  if [ -n "${SKELMINT_BUILD_DIR:-}" ]; then
    tree="$SKELMINT_BUILD_DIR"
  else
    tree="$top/build/run"
    bash "$top/scripts/setup.sh"
    # The release build, as scripts/run.sh builds it for the tool itself.
    cmake -S "$top" -B "$tree" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$tree" -j "$(nproc)" --target project_kit >/dev/null
  fi
  [ -f "$tree/project-kit.sh" ] || refuse "$tree is not a built tree of this checkout"
  kit_dir="$tree"
  # shellcheck source=/dev/null
  . "$tree/project-kit.sh"
}

# Run from inside the test command, which has set up already, nothing is asked of the package
# manager while other tests install packages: only a missing tool sets up.
cross_toolchain_missing() {
  bash "$top/scripts/setup.sh" cross >&2 || true
}

# shellcheck source=../tools/build_project/skelmint-build.sh
. "$top/tools/build_project/skelmint-build.sh"
