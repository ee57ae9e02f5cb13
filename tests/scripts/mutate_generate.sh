#!/usr/bin/env bash
# The generated faults: each rule makes the faults it says and none inside comments, strings,
# template brackets or preprocessor lines; the same tree gives the same faults; a sample keeps its
# faults when another is added; and mutate.sh --generate on a tiny tree reports each folder's
# faults caught, survived, not built and held equivalent, with the survivors by line.
# Usage: mutate_generate.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
generator=$source_dir/scripts/mutate_generate.py

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# --- The rules, line by line ---------------------------------------------------------------------
mkdir -p "$work/rules/lib"
cat >"$work/rules/lib/pick.cpp" <<'EOF'
// a < b && 1 in a comment
#define LIMIT 4
#include <vector>
int Pick(int a, int b) {
  if (a < b && b >= 2) return a;
  std::vector<int> v;
  const char* s = "x == y, 7";
  Notify(a);
  int n = Count(b);
  for (int i = 0; i != n; ++i) {
    if (!v.empty()) continue;
    if (i > 5) break;
  }
  switch (a) {
    case 1:
      Notify(b);
      break;
  }
  return a == b;
}
bool Yes() { return true; }
namespace {
Register(Pick);
}
EOF
# line<TAB>rule<TAB>the faulted line
expected=$(
  cat <<'EOF'
5	relational	  if (a <= b && b >= 2) return a;
5	relational	  if (a < b && b > 2) return a;
5	logical	  if (a < b || b >= 2) return a;
5	integer	  if (a < b && b >= 3) return a;
5	integer	  if (a < b && b >= 1) return a;
8	call-removed	  {}
10	relational	  for (int i = 0; i == n; ++i) {
10	integer	  for (int i = 1; i != n; ++i) {
11	not-dropped	    if (v.empty()) continue;
11	jump-dropped	    if (!v.empty()) {}
12	relational	    if (i >= 5) break;
12	integer	    if (i > 6) break;
12	integer	    if (i > 4) break;
12	jump-dropped	    if (i > 5) {}
15	integer	    case 2:
15	integer	    case 0:
16	call-removed	      {}
19	relational	  return a != b;
19	bool-inverted	  return !(a == b);
21	bool-inverted	bool Yes() { return false; }
EOF
)
python3 "$generator" --root "$work/rules" lib >"$work/faults" || fail "the generator failed"
actual=$(cut -f3,4,6 "$work/faults")
[[ $actual == "$expected" ]] || fail "faults of pick.cpp:
$(diff <(echo "$expected") <(echo "$actual"))"
cut -f1,2 "$work/faults" | sort -u | grep -qx $'lib\tlib/pick.cpp' || fail "folder or file column"
# The same tree, the same faults.
python3 "$generator" --root "$work/rules" lib | cmp -s - "$work/faults" || fail "not reproducible"

# --- Folders and samples -------------------------------------------------------------------------
# A folder without sources of its own reports room by room.
mkdir -p "$work/rooms/top/one" "$work/rooms/top/two"
printf 'int F(int x) {\n  return x < 1;\n}\n' >"$work/rooms/top/one/f.c"
printf 'int G(int x) {\n  return x > 2;\n}\n' >"$work/rooms/top/two/g.c"
folders=$(python3 "$generator" --root "$work/rooms" top | cut -f1 | uniq | paste -sd' ')
[[ $folders == "top/one top/two" ]] || fail "rooms: $folders"

# Three of pick.cpp's faults, the same three again, and still two of them once the file gives one
# more fault: the sample is chosen by each fault's own digest.
python3 "$generator" --root "$work/rules" --max 3 --seed 7 lib | cut -f5,6 >"$work/sample"
(($(wc -l <"$work/sample") == 3)) || fail "a sample of 3 holds $(wc -l <"$work/sample")"
python3 "$generator" --root "$work/rules" --max 3 --seed 7 lib | cut -f5,6 | cmp -s - "$work/sample" ||
  fail "the sample is not reproducible"
python3 "$generator" --root "$work/rules" --max 3 --seed 8 lib | cut -f5,6 | cmp -s - "$work/sample" &&
  fail "another seed gives the same sample"
echo 'int More(int c) { return c + 1; }' >>"$work/rules/lib/pick.cpp"
python3 "$generator" --root "$work/rules" --max 3 --seed 7 lib | cut -f5,6 >"$work/sample2"
(($(comm -12 <(sort "$work/sample") <(sort "$work/sample2") | wc -l) >= 2)) ||
  fail "one more fault changed the sample: $(cat "$work/sample" "$work/sample2")"

# --- A run over a tiny tree ----------------------------------------------------------------------
# Kept as CMakeLists.txt.in, so that the suite's own search for test folders passes it over.
cp -r "$source_dir/tests/scripts/generate_fixture" "$work/tree"
mv "$work/tree/CMakeLists.txt.in" "$work/tree/CMakeLists.txt"
cp -r "$work/tree" "$work/before"
set +e
SKELMINT_MUTATE_SOURCE=$work/tree SKELMINT_MUTATE_EQUIVALENT=$work/tree/equivalent.tsv \
  SKELMINT_MUTATE_DIR=$work/scratch SKELMINT_MUTATE_SLOTS=2 SKELMINT_MUTATE_JOBS=2 \
  SKELMINT_MUTATE_TIMEOUT=10 SKELMINT_MUTATE_MAX=0 SKELMINT_MUTATE_SEED=1 \
  bash "$source_dir/scripts/mutate.sh" --generate src \
  >"$work/out" 2>"$work/err"
status=$?
set -e
[[ $status == 1 ]] || fail "status $status with survivors: $(cat "$work/out" "$work/err")"
expected=$(
  cat <<'EOF'
survived src/positive.c:10: if (argc != 3) return 9; -> if (argc != 3) return 10;
survived src/positive.c:10: if (argc != 3) return 9; -> if (argc != 3) return 8;
survived src/positive.c:11: return positive(atoi(argv[1])) == atoi(argv[2]) ? 0 : 1; -> return positive(atoi(argv[1])) == atoi(argv[2]) ? 0 : 2;
src: 19 made, 12 caught, 3 survived, 3 not built, 1 equivalent (80% of those built caught)
EOF
)
[[ $(cat "$work/out") == "$expected" ]] || fail "report:
$(diff <(echo "$expected") "$work/out")"
diff -r "$work/before" "$work/tree" >/dev/null || fail "the tree was changed by the run"
echo "PASS"
