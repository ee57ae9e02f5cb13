#!/usr/bin/env bash
# Builds everything and runs every test: once with g++, once with clang++ under AddressSanitizer
# and UndefinedBehaviorSanitizer, where each fuzz target of fuzz/ also runs briefly on its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh cross wine package

jobs=${SKELMINT_JOBS:-$(nproc)}
run_suite() {
  local dir=$1 compiler=$2
  shift 2
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$compiler" \
    -DSKELMINT_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  # The Wine sessions first, one at a time (they share a resource lock).
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300 -L wine
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300 -LE wine
}

# The g++ build is also the one the Debian package is made from, installed and tried (as root).
run_suite build/gcc g++ -DCMAKE_INSTALL_PREFIX=/usr -DSKELMINT_PACKAGE_TEST=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build/sanitize clang++ -DSKELMINT_SANITIZE=ON -DSKELMINT_FUZZ=ON
