#!/usr/bin/env bash
# Runs every fuzz target of fuzz/ for SECONDS (default 600), all at once, sharing the cores
# (SKELMINT_FUZZ_JOBS, default every core), then merges what they found that reaches new code
# into the seed corpora fuzz/corpus/NAME. Builds with clang++ under AddressSanitizer and
# UndefinedBehaviorSanitizer in build/fuzz. A crash stops its target; its input is kept in
# build/fuzz/fuzz/artifacts/NAME and the script ends with status 1.
#   bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

seconds=${1:-600}
if ! [[ $seconds =~ ^[0-9]+$ ]] || ((seconds < 1)); then
  echo "usage: bash scripts/fuzz.sh [SECONDS]" >&2
  exit 2
fi
cores=${SKELMINT_FUZZ_JOBS:-$(nproc)}
build=build/fuzz

targets=()
for source in fuzz/*_fuzz.cpp; do
  name=$(basename "$source" _fuzz.cpp)
  targets+=("$name")
done
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DSKELMINT_SANITIZE=ON -DSKELMINT_FUZZ=ON >/dev/null
cmake --build "$build" -j "$cores" --target "${targets[@]/#/fuzz_}"

# Each target gets an even share of the cores. With fewer jobs than targets, no more than the
# jobs run at a time, one process each, and each target gets its share of the time instead
# (SECONDS x jobs / targets, at least a second), so that the run still takes about SECONDS.
per=$((cores / ${#targets[@]}))
time_each=$seconds
if ((per < 1)); then
  per=1
  time_each=$((seconds * cores / ${#targets[@]}))
  ((time_each >= 1)) || time_each=1
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1
# Absolute: a target may work in a directory of its own while it runs, and a crash's input is
# written from there.
out=$PWD/$build/fuzz
for name in "${targets[@]}"; do
  # No more targets at once than the jobs allow: the next starts as one ends.
  while (($(jobs -rp | wc -l) >= cores)); do
    wait -n || true
  done
  mkdir -p "$out/found/$name" "$out/artifacts/$name" "fuzz/corpus/$name"
  options=(-fork="$per" -max_total_time="$time_each" -timeout=10 -rss_limit_mb=2048
           -artifact_prefix="$out/artifacts/$name/")
  [[ -f fuzz/$name.dict ]] && options+=(-dict="fuzz/$name.dict")
  rm -f "$out/$name.status"
  (
    code=0
    "$out/fuzz_$name" "${options[@]}" "$out/found/$name" "fuzz/corpus/$name" \
      >"$out/$name.log" 2>&1 || code=$?
    echo "$code" >"$out/$name.status"
  ) &
done
wait

status=0
total=0
for name in "${targets[@]}"; do
  [[ $(cat "$out/$name.status" 2>/dev/null) == 0 ]] || status=1
  # The last progress line of fork mode: "#EXECUTIONS: cov: ... exec/s RATE ...".
  last=$(grep -E '^#[0-9]+: ' "$out/$name.log" | tail -n 1 || true)
  runs=$(sed -E 's/^#([0-9]+):.*/\1/' <<<"${last:-#0: }")
  rate=$(sed -nE 's/.* exec\/s ([0-9]+).*/\1/p' <<<"$last")
  total=$((total + runs))
  printf '%-20s %12s executions  %8s exec/s a process  (%s processes)\n' "$name" "$runs" \
    "${rate:-?}" "$per"
  if grep -qE 'ERROR: libFuzzer|SUMMARY: (Address|UndefinedBehavior)Sanitizer' "$out/$name.log"; then
    echo "  finding: see $out/$name.log and $out/artifacts/$name/" >&2
    status=1
  fi
done
echo "total: $total executions in ${seconds} s"

# Only inputs that reach code (an edge) the seeds do not are added, so the corpora stay small.
for name in "${targets[@]}"; do
  "$out/fuzz_$name" -merge=1 -use_counters=0 "fuzz/corpus/$name" "$out/found/$name" \
    >"$out/$name.merge.log" 2>&1 || status=1
done
echo "corpora merged into fuzz/corpus/"
exit "$status"
