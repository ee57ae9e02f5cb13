#!/usr/bin/env bash
# Applies each one-line fault of tests/mutations.tsv to a scratch copy of the tree, one at a time,
# rebuilds it with g++ and runs the tests, and says for each fault which tests caught it. A fault
# whose text is gone from its file, or is there more than once, is stale: it is never counted as
# caught. The exit status is 1 when any fault is not caught, 2 when the run itself cannot go on.
#
# Usage: mutate.sh [ID...]      (no ID: every fault of the table)
#        mutate.sh --generate [PATH...]
#
# With --generate the faults are made by rule over the C and C++ sources of the given folders
# (default: settings generator shell platform tools/rc) by scripts/mutate_generate.py, which says
# the rules; a folder holding no source of its own counts room by room. The report gives each
# folder's faults made, caught, survived, not built and held equivalent, and every survivor as
# "file:line: before -> after". A fault that tests/mutations-equivalent.tsv holds (file, the line
# before and after without their indentation, why no input can tell them apart) is not run.
#
# The table has five tab-separated columns: id, file (from the top of the tree), the exact text,
# what replaces it, and what the fault means. Lines starting with # and empty lines are skipped.
# The text is taken literally: no escapes, no patterns.
#
# Settings (environment):
#   SKELMINT_MUTATE_SLOTS    scratch copies that run faults at once (default 3)
#   SKELMINT_MUTATE_JOBS     build and test jobs within each copy (default: cores / slots)
#   SKELMINT_MUTATE_TIMEOUT  seconds a test may take before it counts as hung (default 60; tests
#                            with a timeout of their own keep it)
#   SKELMINT_MUTATE_SLOW     seconds from which a test, as last timed, is slow (default 5): the
#                            slow ones run after the quick ones, which count as hung after three
#                            times this
#   SKELMINT_MUTATE_BUILD_TIMEOUT  seconds a faulted copy's build may take (default 600)
#   SKELMINT_MUTATE_DIR      where the scratch copies and logs are kept (default build/mutate)
#   SKELMINT_MUTATE_SOURCE   the tree to copy (default the one holding this script)
#   SKELMINT_MUTATE_TABLE    the table (default tests/mutations.tsv of that tree)
#   SKELMINT_MUTATE_MAX      with --generate, the faults kept a folder, sampled where it gives
#                            more (default 150; 0 keeps all)
#   SKELMINT_MUTATE_SEED     with --generate, the seed of that sample (default 1)
#   SKELMINT_MUTATE_EQUIVALENT  the faults held equivalent (default tests/mutations-equivalent.tsv)
#
# Each copy is built once and then incrementally. The tests a fault can reach (those whose command
# names a file the rebuild changed, or the faulted file) run first, the quick ones ahead of the
# slow; only when none of them fails do the others run, quick ones first again. Tests that fail on the tree without
# faults are left out of every run (the list is kept for the tree's content); the tests that
# caught a fault run once more without faults at the end, and one that fails there too is no
# catcher: a fault left with none is reported as unsure.
set -euo pipefail

generate=0
if [[ ${1:-} == --generate ]]; then
  generate=1
  shift
fi
script_dir=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "${SKELMINT_MUTATE_SOURCE:-$script_dir/..}" && pwd)
table=${SKELMINT_MUTATE_TABLE:-$source_dir/tests/mutations.tsv}
slots=${SKELMINT_MUTATE_SLOTS:-3}
cores=$(nproc)
jobs=${SKELMINT_MUTATE_JOBS:-$((cores / slots > 0 ? cores / slots : 1))}
timeout=${SKELMINT_MUTATE_TIMEOUT:-60}
slow_test=${SKELMINT_MUTATE_SLOW:-5}
build_timeout=${SKELMINT_MUTATE_BUILD_TIMEOUT:-600}
work=${SKELMINT_MUTATE_DIR:-$source_dir/build/mutate}
most=${SKELMINT_MUTATE_MAX:-150}
seed=${SKELMINT_MUTATE_SEED:-1}
equivalent=${SKELMINT_MUTATE_EQUIVALENT:-$source_dir/tests/mutations-equivalent.tsv}

die() {
  echo "mutate.sh: $*" >&2
  exit 2
}
((generate)) || [[ -f $table ]] || die "no table at $table"
[[ $most =~ ^[0-9]+$ ]] || die "SKELMINT_MUTATE_MAX must be a whole number"
for setting in "$slots" "$jobs" "$timeout" "$slow_test" "$build_timeout"; do
  [[ $setting =~ ^[1-9][0-9]*$ ]] ||
    die "SKELMINT_MUTATE_SLOTS, _JOBS, _TIMEOUT, _SLOW and _BUILD_TIMEOUT must be positive" \
      "whole numbers"
done

# --- The table -----------------------------------------------------------------------------------
# A generated fault also has its line (texts and repls are then that whole line), its folder and
# the reason it is held equivalent, if it is.
ids=() files=() texts=() repls=() meanings=() lines=() folders=() reasons=()
declare -A row_of=()
line_no=0
selected=()
if ((generate)); then
  (($#)) || set -- settings generator shell platform tools/rc
  generated=$(mktemp)
  python3 "$script_dir/mutate_generate.py" --root "$source_dir" --max "$most" --seed "$seed" \
    --equivalent "$equivalent" "$@" >"$generated" || die "the faults could not be made"
  while IFS=$'\t' read -r folder file number rule before after reason; do
    selected+=("${#ids[@]}")
    ids+=("$(tr -c 'A-Za-z0-9_.\n-' '.' <<<"$file")-$number-${#ids[@]}")
    files+=("$file") texts+=("$before") repls+=("$after") meanings+=("$rule")
    lines+=("$number") folders+=("$folder") reasons+=("$reason")
  done <"$generated"
  rm -f "$generated"
  ((${#selected[@]})) || die "the folders give no faults"
  table=/dev/null
fi
while IFS= read -r line || [[ -n $line ]]; do
  line_no=$((line_no + 1))
  [[ -z $line || $line == \#* ]] && continue
  # read folds runs of tabs together: split by hand, so that an empty replacement stays a column.
  rest=$line fields=()
  for _ in 1 2 3 4; do
    [[ $rest == *$'\t'* ]] || die "$table:$line_no: fewer than five tab-separated columns"
    fields+=("${rest%%$'\t'*}")
    rest=${rest#*$'\t'}
  done
  fields+=("$rest")
  id=${fields[0]}
  [[ $id =~ ^[A-Za-z0-9_.-]+$ ]] || die "$table:$line_no: bad id '$id'"
  [[ -n ${row_of[$id]+x} ]] && die "$table:$line_no: id $id is used twice"
  [[ -n ${fields[2]} ]] || die "$table:$line_no: $id has no text to replace"
  [[ ${fields[2]} != "${fields[3]}" ]] || die "$table:$line_no: $id replaces its text by itself"
  row_of[$id]=${#ids[@]}
  ids+=("$id") files+=("${fields[1]}") texts+=("${fields[2]}") repls+=("${fields[3]}")
  meanings+=("${fields[4]}")
done <"$table"

if ((generate)); then
  :
elif (($#)); then
  for id in "$@"; do
    [[ -n ${row_of[$id]+x} ]] || die "no fault $id in $table"
    selected+=("${row_of[$id]}")
  done
else
  for i in "${!ids[@]}"; do selected+=("$i"); done
fi
((${#selected[@]})) || die "the table holds no faults"

# Prints the file's text with the fault applied, or fails saying why the row is stale. With a
# line number, the text is that whole line and must be found there.
faulted_text() {
  local path=$1 text=$2 repl=$3 number=${4:-} content after
  if [[ ! -f $path ]]; then
    echo "the file is gone"
    return 1
  fi
  if [[ -n $number ]]; then
    BEFORE=$text AFTER=$repl awk -v n="$number" '
      NR == n { if ($0 != ENVIRON["BEFORE"]) exit 3; found = 1; print ENVIRON["AFTER"]; next }
      { print }
      END { if (!found) exit 3 }' "$path" || {
      echo "line $number is no longer the one the fault was made from"
      return 1
    }
    return 0
  fi
  IFS= read -r -d '' content <"$path" || true
  after=${content#*"$text"}
  if [[ $after == "$content" ]]; then
    echo "the text is gone"
    return 1
  fi
  if [[ $after == *"$text"* ]]; then
    echo "the text is there more than once"
    return 1
  fi
  printf '%s' "${content/"$text"/"$repl"}"
}

# One run at a time in a scratch directory: its copies are shared between runs.
mkdir -p "$work"
work=$(cd "$work" && pwd)
# A copy inside the tree's own checkout (build/mutate) is no part of that checkout's git tree:
# what asks git for the tracked files must find none there.
export GIT_CEILING_DIRECTORIES=$work
exec 9>"$work/lock"
flock -n 9 || die "another run is using $work"
run=$(mktemp -d "$work/run.XXXXXX")
trap 'rm -rf "$run"' EXIT
mkdir "$run/results" "$run/claims" "$run/failed"
logs=$work/logs
mkdir -p "$logs"

# A fault's result: its kind (caught, missed, stale, unbuilt, unsure) and what the report says.
# The tests that failed with it are in $run/failed/I, a "name<TAB>status" line each.
result() {
  printf '%s\t%s\n' "$2" "$3" >"$run/results/$1"
}

# Stale rows are settled on the tree itself, before any copy is built.
runnable=()
for i in "${selected[@]}"; do
  if [[ -n ${reasons[i]:-} ]]; then
    result "$i" equivalent "${reasons[i]}"
  elif why=$(faulted_text "$source_dir/${files[i]}" "${texts[i]}" "${repls[i]}" "${lines[i]:-}"); then
    runnable+=("$i")
  else
    result "$i" stale "${files[i]}: $why"
  fi
done

# --- The scratch copies --------------------------------------------------------------------------
# What the tree holds: its tracked files and the untracked ones git does not ignore.
list_sources() {
  if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$source_dir" ls-files -co --exclude-standard -z
  else
    (cd "$source_dir" && find . -type f -print0 | sed -z 's|^\./||')
  fi
}
list_sources | sort -z >"$run/sources"

# Makes the copy's files those of the tree, and keeps the list of their checksums beside it. A
# file is written only when its content differs, so that the incremental build rebuilds what
# changed and nothing else; a file put back after a fault is newer than what was built from the
# fault, so that is rebuilt too.
sync_copy() {
  local copy=$1 path
  mkdir -p "$copy"
  (cd "$source_dir" && { xargs -0 -r sha1sum -- 2>/dev/null || true; }) <"$run/sources" |
    sort >"$copy.manifest"
  (cd "$copy" && find . -type f -printf '%P\0' | xargs -0 -r sha1sum --) | sort >"$copy.have"
  comm -23 "$copy.manifest" "$copy.have" | while read -r _ path; do
    mkdir -p "$copy/$(dirname "$path")"
    cp -- "$source_dir/$path" "$copy/$path"
  done
  # Files the tree no longer has.
  comm -13 <(cut -d' ' -f3- "$copy.manifest" | sort -u) <(cut -d' ' -f3- "$copy.have" | sort -u) |
    while IFS= read -r path; do rm -f -- "${copy:?}/$path"; done
  rm -f "$copy.have"
}

build_copy() {
  local slot=$1 log=$2
  if [[ ! -f $slot/build/CMakeCache.txt ]]; then
    cmake -S "$slot/src" -B "$slot/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=g++ -DSKELMINT_WERROR=ON >"$log" 2>&1 || return 1
  fi
  cmake --build "$slot/build" -j "$jobs" >>"$log" 2>&1
}

# Reads the copy's tests, by number, into tests_name and tests_cmd (the caller's arrays).
read_tests() {
  local build=$1 line
  tests_name=() tests_cmd=()
  while IFS= read -r line; do
    if [[ $line =~ ^([0-9]+):\ Test\ command:\ (.*)$ ]]; then
      tests_cmd[BASH_REMATCH[1]]=${BASH_REMATCH[2]}
    elif [[ $line =~ ^\ *Test\ +#([0-9]+):\ (.*)$ ]]; then
      tests_name[BASH_REMATCH[1]]=${BASH_REMATCH[2]}
    fi
  done < <(ctest --test-dir "$build" -N -V 2>/dev/null)
}

# Reads the whole seconds each test took when last run, as ctest keeps them, into the caller's
# cost.
read_costs() {
  local file=$1/Testing/Temporary/CTestCostData.txt name seconds
  [[ -f $file ]] || return 0
  while read -r name _ seconds; do
    [[ $name == --- ]] && break
    [[ -n $seconds ]] && cost[$name]=${seconds%.*}
  done <"$file"
}

# Runs the tests numbered in the arguments, each allowed SECONDS; prints "name<TAB>status" for
# each that failed.
#   run_tests BUILD LOG SECONDS NUMBER...
run_tests() {
  local build=$1 log=$2 seconds=$3
  shift 3
  (($#)) || return 0
  local list stop=()
  list=$(printf ',%s' "$@")
  # A generated fault needs one test that sees it, not every one.
  ((generate)) && stop=(--stop-on-failure)
  ctest --test-dir "$build" -j "$jobs" --timeout "$seconds" --output-on-failure "${stop[@]}" \
    -I "0,0,0$list" >"$log" 2>&1 || true
  sed -n '/^The following tests FAILED:/,$p' "$log" |
    sed -nE 's/^\s*[0-9]+ - (.*) \(([^)]*)\)$/\1\t\2/p' |
    grep -v -P '\t(Not Run|Disabled)$' || true
}

# Writes fault I's result from the tests that failed with it: missed when none did, else caught,
# by their names (a parameterised test's without the value gtest adds), saying so when only
# timeouts caught it.
describe() {
  local i=$1 meaning=$2 failed what
  failed=$(cat "$run/failed/$i")
  if [[ -z $failed ]]; then
    result "$i" missed "$meaning"
    return
  fi
  what=$(awk -F'\t' '{ sub(/  # .*/, "", $1); print ($2 == "Timeout") ? $1 " (timeout)" : $1 }' \
    <<<"$failed" | paste -sd',' | sed 's/,/, /g')
  if grep -qvP '\tTimeout$' <<<"$failed"; then
    result "$i" caught "by $what"
  else
    result "$i" caught "only by a timeout: $what"
  fi
}

# Applies fault I in the slot, builds, runs the tests in rounds until one fails, and puts the file
# back. Reads the caller's excluded.
try_fault() {
  local slot=$1 i=$2 id=${ids[$2]} file=${files[$2]}
  local target=$slot/src/$file log=$logs/${ids[$2]}
  local new
  # The x keeps the file's last newlines from the command substitution.
  if ! new=$(faulted_text "$target" "${texts[i]}" "${repls[i]}" "${lines[i]:-}" && printf x); then
    result "$i" stale "$file: $new"
    return
  fi
  # Put back from the copy's own file, which stays as the run began whatever the tree does.
  cp -- "$target" "$slot/original"
  touch "$slot/stamp"
  printf '%s' "${new%x}" >"$target"
  # The build runs programs too (the skeleton is generated by the program's own code), so a
  # fault can hang it.
  local status=0
  timeout "$build_timeout" cmake --build "$slot/build" -j "$jobs" >"$log.build" 2>&1 || status=$?
  if ((status == 124)); then
    result "$i" unbuilt "the build did not end within $build_timeout s: $log.build"
  elif ((status != 0)) && ((generate)) &&
    ! grep -qE "^$slot/src/[^:]*:[0-9]+(:[0-9]+)?: (fatal )?error:|undefined reference" "$log.build"; then
    # The compiler took the fault, but a program the build runs, or what it generates, failed.
    # No test took part, so none is tried again on the tree without faults.
    result "$i" caught "by the build: $log.build"
    : >"$run/failed/$i"
  elif ((status != 0)); then
    result "$i" unbuilt "the fault does not build: $log.build"
  else
    local changed=("$target")
    mapfile -t -O 1 changed < <(find "$slot/build" -newer "$slot/stamp" -type f \
      -not -path '*/CMakeFiles/*' -not -name '*.o' -not -name '*.a')
    local -a tests_name tests_cmd
    local -A cost=()
    read_tests "$slot/build"
    read_costs "$slot/build"
    # Four rounds, until one has a failure: the quick tests the fault can reach, the slow ones it
    # can reach, then the quick and the slow among the others.
    local -a round1 round2 round3 round4
    local n c hit
    for n in "${!tests_name[@]}"; do
      [[ -n ${excluded[${tests_name[n]}]+x} ]] && continue
      hit=0
      for c in "${changed[@]}"; do
        [[ ${tests_cmd[n]} == *"$c"* ]] && hit=1 && break
      done
      if ((${cost[${tests_name[n]}]:-0} >= slow_test)); then
        if ((hit)); then round2+=("$n"); else round4+=("$n"); fi
      elif ((hit)); then
        round1+=("$n")
      else
        round3+=("$n")
      fi
    done
    local failed="" quick_timeout=$((3 * slow_test))
    failed=$(run_tests "$slot/build" "$log.reached-quick" "$quick_timeout" "${round1[@]}")
    [[ -n $failed ]] || failed=$(run_tests "$slot/build" "$log.reached-slow" "$timeout" "${round2[@]}")
    [[ -n $failed ]] || failed=$(run_tests "$slot/build" "$log.others-quick" "$quick_timeout" "${round3[@]}")
    [[ -n $failed ]] || failed=$(run_tests "$slot/build" "$log.others-slow" "$timeout" "${round4[@]}")
    if [[ -n $failed ]]; then printf '%s\n' "$failed"; fi >"$run/failed/$i"
    describe "$i" "$file: ${meanings[i]}"
  fi
  cp -- "$slot/original" "$target"
  printf '%-8s %s\n' "$(cut -f1 "$run/results/$i")" "$id" >&2
}

# The tests that fail on the tree without faults, into $run/excluded: they would catch every
# fault. The list is kept for the tree's content, so that a run on the same tree finds it ready.
baseline() {
  local slot=$1 list
  list=$work/baseline.$(sha1sum <"$slot/src.manifest" | cut -c1-16)
  if [[ ! -f $list ]]; then
    local -a tests_name tests_cmd
    read_tests "$slot/build"
    run_tests "$slot/build" "$logs/baseline" "$timeout" "${!tests_name[@]}" | cut -f1 >"$run/baseline"
    rm -f "$work"/baseline.*
    mv "$run/baseline" "$list"
  fi
  cp "$list" "$run/excluded"
  if [[ -s $list ]]; then
    echo "mutate.sh: left out, failing without any fault: $(paste -sd',' "$list")" >&2
  fi
}

run_slot() {
  local k=$1 slot=$work/slot$1
  sync_copy "$slot/src"
  if ! build_copy "$slot" "$logs/slot$k.build"; then
    echo "mutate.sh: the tree without faults does not build in $slot:" >&2
    tail -n 20 "$logs/slot$k.build" >&2
    touch "$run/broken"
    return
  fi
  if ((k == 1)); then
    baseline "$slot"
    touch "$run/baseline.done"
  fi
  until [[ -e $run/baseline.done || -e $run/broken ]]; do sleep 1; done
  local -A excluded=()
  local name i
  while IFS= read -r name; do [[ -n $name ]] && excluded[$name]=1; done <"$run/excluded"
  for i in "${runnable[@]}"; do
    [[ -e $run/broken ]] && return
    mkdir "$run/claims/$i" 2>/dev/null || continue
    try_fault "$slot" "$i"
  done
}

if ((${#runnable[@]})); then
  used=$((slots < ${#runnable[@]} ? slots : ${#runnable[@]}))
  echo "mutate.sh: ${#runnable[@]} faults in $used scratch copies under $work," \
    "$jobs jobs each" >&2
  pids=()
  for ((k = 1; k <= used; k++)); do
    run_slot "$k" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
  [[ -e $run/broken ]] && exit 2

  # The catchers once more, on the tree without faults (slot 1 holds it again once rebuilt).
  declare -A catcher=()
  for i in "${runnable[@]}"; do
    [[ $(cut -f1 "$run/results/$i") == caught ]] || continue
    while IFS=$'\t' read -r name _; do catcher[$name]=1; done <"$run/failed/$i"
  done
  if ((${#catcher[@]})); then
    slot=$work/slot1
    sync_copy "$slot/src"
    build_copy "$slot" "$logs/clean.build" || die "the tree without faults does not build"
    declare -a tests_name tests_cmd
    read_tests "$slot/build"
    numbers=()
    for n in "${!tests_name[@]}"; do
      [[ -n ${catcher[${tests_name[n]}]+x} ]] && numbers+=("$n")
    done
    declare -A flaky=()
    while IFS=$'\t' read -r name _; do
      [[ -n $name ]] && flaky[$name]=1
    done < <(run_tests "$slot/build" "$logs/clean" "$timeout" "${numbers[@]}")
    if ((${#flaky[@]})); then
      echo "mutate.sh: no catchers, failing also without a fault: ${!flaky[*]}" >&2
      for i in "${runnable[@]}"; do
        [[ $(cut -f1 "$run/results/$i") == caught && -s $run/failed/$i ]] || continue
        kept=()
        while IFS=$'\t' read -r name status; do
          [[ -n ${flaky[$name]+x} ]] || kept+=("$name"$'\t'"$status")
        done <"$run/failed/$i"
        if ((${#kept[@]})); then
          printf '%s\n' "${kept[@]}" >"$run/failed/$i"
          describe "$i" ""
        else
          result "$i" unsure "only by tests that fail without it too"
        fi
      done
    fi
  fi
fi

# --- The report, in the table's order ------------------------------------------------------------
if ((generate)); then
  # Survivors and the faults not settled, then each folder's figures.
  declare -A made=() kinds=()
  folder_order=()
  for i in "${selected[@]}"; do
    IFS=$'\t' read -r kind what <"$run/results/$i"
    f=${folders[i]}
    [[ -n ${made[$f]+x} ]] || folder_order+=("$f")
    made[$f]=$((${made[$f]:-0} + 1))
    kinds[$f.$kind]=$((${kinds[$f.$kind]:-0} + 1))
    before=${texts[i]} after=${repls[i]}
    where="${files[i]}:${lines[i]}: ${before#"${before%%[! ]*}"} -> ${after#"${after%%[! ]*}"}"
    case $kind in
      missed) echo "survived $where" ;;
      stale | unsure) echo "$kind $where ($what)" ;;
    esac
  done
  total_made=0 total_missed=0
  for f in "${folder_order[@]}"; do
    printf '%s: %d made, %d caught, %d survived, %d not built, %d equivalent' "$f" "${made[$f]}" \
      "${kinds[$f.caught]:-0}" "${kinds[$f.missed]:-0}" "${kinds[$f.unbuilt]:-0}" \
      "${kinds[$f.equivalent]:-0}"
    for kind in stale unsure; do
      ((${kinds[$f.$kind]:-0})) && printf ', %d %s' "${kinds[$f.$kind]}" "$kind"
    done
    tried=$((${kinds[$f.caught]:-0} + ${kinds[$f.missed]:-0} + ${kinds[$f.unsure]:-0}))
    ((tried)) && printf ' (%d%% of those built caught)' $((100 * ${kinds[$f.caught]:-0} / tried))
    echo
    total_made=$((total_made + made[$f]))
    total_missed=$((total_missed + ${kinds[$f.missed]:-0} + ${kinds[$f.unsure]:-0} + ${kinds[$f.stale]:-0}))
  done
  ((total_missed == 0))
  exit
fi
declare -A count=()
for i in "${selected[@]}"; do
  IFS=$'\t' read -r kind what <"$run/results/$i"
  count[$kind]=$((${count[$kind]:-0} + 1))
  printf '%-8s %-24s %s\n' "$kind" "${ids[i]}" "$what"
done
plural=s
((${#selected[@]} == 1)) && plural=""
summary="${#selected[@]} fault$plural: ${count[caught]:-0} caught"
for kind in missed stale unbuilt unsure; do
  ((${count[$kind]:-0})) && summary+=", ${count[$kind]} $kind"
done
echo "$summary"
[[ ${count[caught]:-0} == "${#selected[@]}" ]]
