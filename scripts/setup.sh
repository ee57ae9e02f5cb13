#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing. Groups named as
# arguments add more: "cross" the Windows cross toolchain, "wine" Wine with a virtual X server and
# the tools that drive it and take its pictures, "package" the Debian package's checker and the
# zip tools of the Windows download.
set -euo pipefail

packages=(cmake make g++ clang cpp libgtest-dev libgmock-dev libbenchmark-dev libncurses-dev ncurses-term tmux
          clang-format shellcheck mandoc man-db dpkg-dev libclang-rt-dev)
for group in "$@"; do
  case $group in
    cross) packages+=(gcc-mingw-w64-x86-64 g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64) ;;
    wine) packages+=(wine64 fonts-wine xvfb xdotool x11-apps xauth netpbm) ;;
    package) packages+=(lintian zip unzip) ;;
    *) echo "setup.sh: unknown group $group" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  # A package whose triggers are still to run (another install is under way) is installed.
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null |
    grep -Eq "install ok (installed|triggers-pending|triggers-awaited)" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
