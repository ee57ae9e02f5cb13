#!/usr/bin/env bash
# scripts/mutate.sh on a tiny tree of its own: a fault that a test fails on is caught and named
# by that test, one caught only by a hang says so, a fault nothing notices is missed, and a row
# whose text is gone or not unique is stale, never caught; a test that fails without any fault
# catches nothing; the tree itself is left as it was.
# Usage: mutate_table.sh SOURCE_DIR
set -euo pipefail
source_dir=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# Kept as CMakeLists.txt.in, so that the suite's own search for test folders passes it over.
cp -r "$source_dir/tests/scripts/mutate_fixture" "$work/tree"
mv "$work/tree/CMakeLists.txt.in" "$work/tree/CMakeLists.txt"
cp -r "$work/tree" "$work/before"
run() {
  set +e
  SKELMINT_MUTATE_SOURCE=$work/tree SKELMINT_MUTATE_TABLE=$work/tree/table.tsv \
    SKELMINT_MUTATE_DIR=$work/scratch SKELMINT_MUTATE_SLOTS=2 SKELMINT_MUTATE_JOBS=2 \
    SKELMINT_MUTATE_TIMEOUT=3 SKELMINT_MUTATE_SLOW=1 bash "$source_dir/scripts/mutate.sh" "$@" >"$work/out" 2>"$work/err"
  status=$?
  set -e
}

run
[[ $status == 1 ]] || fail "status $status with faults missed and stale: $(cat "$work/out" "$work/err")"
# id | what its report line must say
expected=(
  "subtracts|^caught +subtracts +by adds$"
  "spins|^caught +spins +only by a timeout: ends \(timeout\)$"
  "says-goodbye|^missed +says-goodbye +sums.c: a greeting nobody checks$"
  "gone|^stale +gone +sums.c: the text is gone$"
  "twice|^stale +twice +sums.c: the text is there more than once$"
)
for e in "${expected[@]}"; do
  IFS='|' read -r id pattern <<<"$e"
  line=$(grep -E "^[a-z]+ +$id " "$work/out") || fail "no line for $id in: $(cat "$work/out")"
  grep -qE -- "$pattern" <<<"$line" || fail "$id: \"$line\" does not match /$pattern/"
done
grep -qx "5 faults: 2 caught, 1 missed, 2 stale" "$work/out" || fail "summary: $(tail -n 1 "$work/out")"
grep -q "left out, failing without any fault: fails-anyway$" "$work/err" ||
  fail "the test failing without a fault is not said to be left out: $(cat "$work/err")"
diff -r "$work/before" "$work/tree" >/dev/null || fail "the tree was changed by the run"

# Again, only the caught one: the copies are kept and rebuilt, and the status is 0.
run subtracts
[[ $status == 0 ]] || fail "status $status with its only fault caught: $(cat "$work/out" "$work/err")"
grep -qx "1 fault: 1 caught" "$work/out" || fail "summary: $(tail -n 1 "$work/out")"
run no-such-fault
[[ $status == 2 ]] || fail "status $status for an unknown id"
echo "PASS"
