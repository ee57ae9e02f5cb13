#!/usr/bin/env bash
# Builds Skelmint and starts it in this terminal, in a working directory that holds the template
# (skelmint.dat) and the template icon (target.ico). Generated projects go where you point them,
# relative to that directory: skelmint-work/ at the top of this checkout (git ignores it) unless
# SKELMINT_WORKDIR names another.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
bash "$top/scripts/setup.sh"
# The release build, as the package ships it and scripts/bench.sh measures it.
cmake -S "$top" -B "$top/build/run" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$top/build/run" -j "$(nproc)" --target skelmint
work="${SKELMINT_WORKDIR:-$top/skelmint-work}"
mkdir -p "$work"
for f in skelmint.dat target.ico; do
  [ -e "$work/$f" ] || cp "$top/data/$f" "$work/$f"
done
cd "$work"
exec "$top/build/run/skelmint" "$@"
