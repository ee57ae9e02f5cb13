#!/usr/bin/env bash
# Measures Skelmint beside cp, sed and dialog on this machine, in one run, prints the table and
# writes it into docs/speed.md between its bench-table marks. Every figure is the median of the runs;
# every ratio the median of the runs' own ratios, with their spread (lowest to highest): each run
# times the program and its peer back to back on the same bytes, the one that goes first taking
# turns. Files are written in one write each, as cp writes its copy, and outputs are removed and
# synced before each timing unless the row is about writing over them. Figures time the program's
# work only: the benchmark's own waits (for quiet after a frame, for files to be synced) are left
# out. SKELMINT_BENCH_RUNS sets the number of runs (at least 7).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
bash "$top/scripts/setup.sh"
# The peers beyond the base system's cp and sed.
if ! command -v dialog >/dev/null; then
  echo "Installing: dialog"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends dialog
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build="$top/build/bench"
echo "Building a release build in $build..."
if ! { cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release &&
  cmake --build "$build" -j "${SKELMINT_JOBS:-$(nproc)}" \
    --target skelmint bench_generation bench_first_frame bench_terminal; } >"$work/build.log" 2>&1; then
  cat "$work/build.log"
  exit 1
fi
generation="$build/bench/bench_generation"
runs=${SKELMINT_BENCH_RUNS:-7}
((runs >= 7)) || runs=7
cd "$work"
loadBefore=$(cut -d' ' -f1-3 /proc/loadavg)

# Seconds from before to after a command run in this shell, so each costs the same fork; what the
# command prints goes to the file named first.
elapsed() {
  local keep=$1
  shift
  local start=$EPOCHREALTIME
  "$@" >"$keep"
  local end=$EPOCHREALTIME
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f\n", b - a }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { printf "%.6g\n", v[int((NR + 1) / 2)] }'; }
lowest() { sort -g | head -1; }
highest() { sort -g | tail -1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f\n", a / b }'; }
ms() { awk -v s="$1" 'BEGIN { printf "%.1f ms", s * 1000 }'; }
times() { awk -v r="$1" 'BEGIN { printf "%.2fx", r }'; }
# The nth field of every line of a file of runs, one a line.
column() { awk -v n="$2" '{ print $n }' "$1"; }
# A ratio column as "median (lowest-highest)".
spread() {
  printf '%s (%s-%s)' "$(times "$(column "$1" "$2" | median)")" \
    "$(awk -v r="$(column "$1" "$2" | lowest)" 'BEGIN { printf "%.2f", r }')" \
    "$(times "$(column "$1" "$2" | highest)")"
}

# The same substitutions and CR LF ends as the generation run, in one pass over the template.
sed_run() {
  LC_ALL=C sed -e 's/%c/Bench/g' -e 's/%d/Measures the generator/g' -e 's/%l/bench/g' \
    -e 's/%n/Tools Group/g' -e 's/%u/BENCH/g' -e 's/$/\r/' skelmint.dat >sed.out
}
fresh() {
  rm -rf out copy.dat copy.ico sed.out long/out long/copy.dat
  sync
}
# Times program and peer back to back, the first of them alternating with the run's number;
# prints the program's seconds, then the peer's.
pair() {
  local run=$1 program=$2 peer=$3 a b
  if ((run % 2)); then
    a=$($program)
    b=$($peer)
  else
    b=$($peer)
    a=$($program)
  fi
  echo "$a $b"
}

echo "Making a 50 MB template, one of a single 50 MB line, and a 100 MB icon..."
read -r bodyLines placeholderLines < <("$generation" template skelmint.dat 50)
mkdir long
"$generation" long-line long/skelmint.dat 50
"$generation" icon target.ico 100

# The jobs, each removing its own output first unless it writes over it, then syncing. The
# program's jobs leave the seconds and peak KiB its process printed in job.out.
generate() {
  rm -rf out
  sync
  elapsed job.out "$generation" generate
}
generate_over() {
  sync
  elapsed job.out "$generation" generate
}
copy_template() {
  rm -f copy.dat
  sync
  elapsed /dev/null cp skelmint.dat copy.dat
}
copy_over() {
  sync
  elapsed /dev/null cp skelmint.dat copy.dat
}
substitute() {
  rm -f sed.out
  sync
  elapsed /dev/null sed_run
}
generate_long() {
  rm -rf long/out
  sync
  (cd long && elapsed ../job.out "$generation" generate)
}
copy_long() {
  rm -f long/copy.dat
  sync
  elapsed /dev/null cp long/skelmint.dat long/copy.dat
}
copy_icon() {
  rm -rf out
  sync
  elapsed /dev/null "$generation" copy-icon
}
copy_icon_bytes() {
  rm -rf out
  sync
  elapsed /dev/null "$generation" copy-bytes
}
cp_icon() {
  rm -f copy.ico
  sync
  elapsed /dev/null cp target.ico copy.ico
}

echo "Generation, the long line and the icon copy, $runs alternating pairs each..."
: >generation.runs
: >over.runs
: >sed.runs
: >long.runs
: >icon.runs
for run in $(seq "$runs"); do
  # Into an empty directory; the in-process seconds, the peak and the phases go with it.
  read -r program copy < <(pair "$run" generate copy_template)
  read -r inside peak <job.out
  read -r reading expanding < <("$generation" phases)
  echo "$program $copy $(ratio "$program" "$copy") $inside $peak $reading $expanding" \
    >>generation.runs
  # Over the project the last run wrote, as cp over its last copy.
  generate_over >/dev/null
  copy_over >/dev/null
  read -r program copy < <(pair "$run" generate_over copy_over)
  echo "$program $copy $(ratio "$program" "$copy")" >>over.runs
  read -r program substitution < <(pair "$run" generate substitute)
  echo "$program $substitution $(ratio "$program" "$substitution")" >>sed.runs
  fresh
  read -r program copy < <(pair "$run" generate_long copy_long)
  read -r _ longPeak <job.out
  echo "$program $copy $(ratio "$program" "$copy") $longPeak" >>long.runs
  fresh
  read -r program copy < <(pair "$run" copy_icon cp_icon)
  bytes=$(copy_icon_bytes)
  echo "$program $copy $(ratio "$program" "$copy") $bytes $(ratio "$bytes" "$copy")" >>icon.runs
  fresh
done

echo "Start-up on a 100 x 30 pseudo-terminal, $runs runs..."
cp "$top/data/skelmint.dat" "$top/data/target.ico" .
export TERM=xterm-256color
: >startup.runs
for _ in $(seq "$runs"); do
  read -r own ownKib ownBytes < <("$build/bench/bench_first_frame" 100 30 uthor "$build/skelmint")
  read -r peer peerKib _ < <("$build/bench/bench_first_frame" 100 30 "Measured beside" \
    dialog --msgbox "Measured beside Skelmint" 8 40)
  echo "$own $peer $(ratio "$own" "$peer") $ownKib $peerKib $(ratio "$ownKib" "$peerKib") $ownBytes" \
    >>startup.runs
done

echo "Bytes on the wire and the heap over 1,000 Make Program runs..."
"$build/bench/bench_terminal" --benchmark_filter='^Program(TypedCharacter|PopupMenu)' \
  --benchmark_format=json >wire.json 2>/dev/null
counter() { grep -o "\"$1\": [0-9.e+-]*" wire.json | head -1 | awk '{ printf "%.0f\n", $2 }'; }
read -r heapTen heapAll < <("$generation" memory 1000)

# The phases of the run whose whole time is the median: they add up to it.
sort -g -k1,1 generation.runs | sed -n "$(((runs + 1) / 2))p" >median.run
read -r whole _ _ inside _ reading expanding <median.run
phase() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f ms", (a - b) * 1000 }'; }

g=generation.runs s=startup.runs i=icon.runs l=long.runs
perChar=$(counter bytes_per_char)
longPeak=$(column $l 4 | median)
peak=$(column $g 5 | median)
share=$(awk -v a="$placeholderLines" -v b="$bodyLines" 'BEGIN { printf "%.0f%%", 100 * a / b }')
{
  printf 'Measured on %s, %s pairs each (medians; spread lowest-highest), %s CPUs, load %s before and %s after.\n' \
    "$(date -u '+%Y-%m-%d %H:%M UTC')" "$runs" "$(nproc)" "$loadBefore" \
    "$(cut -d' ' -f1-3 /proc/loadavg)"
  printf 'The 50 MB template has %s body lines, %s of them (%s) with a placeholder.\n\n' \
    "$bodyLines" "$placeholderLines" "$share"
  printf '| %s | %s | %s | %s | %s |\n' "Figure" "Skelmint" "Peer" "Ratio" "Target"
  printf '|---|---|---|---|---|\n'
  row() { printf '| %s | %s | %s | %s | %s |\n' "$@"; }
  row "Generation, 50 MB template, into an empty directory" "$(ms "$(column $g 1 | median)")" \
    "\`cp\` $(ms "$(column $g 2 | median)")" "$(spread $g 3)" "at most 2.5x"
  row "... over the project it wrote before" "$(ms "$(column over.runs 1 | median)")" \
    "\`cp\` over its copy $(ms "$(column over.runs 2 | median)")" "$(spread over.runs 3)" ""
  row "... against one \`sed\` pass" "$(ms "$(column sed.runs 1 | median)")" \
    "\`sed\` $(ms "$(column sed.runs 2 | median)")" "$(spread sed.runs 3)" ""
  row "... the median run, $(ms "$whole"), of which: reading the template" "$(ms "$reading")" \
    "" "" ""
  row "... expanding it, with the CR LF in the same pass" "$(phase "$expanding" "$reading")" \
    "" "" ""
  row "... writing the files: the kernel's write" "$(phase "$inside" "$expanding")" "" "" ""
  row "... the process's start and end" "$(phase "$whole" "$inside")" "" "" ""
  row "Generation, a template of one 50 MB line" "$(ms "$(column $l 1 | median)")" \
    "\`cp\` $(ms "$(column $l 2 | median)")" "$(spread $l 3)" "at most 3x"
  row "Peak memory, the 50 MB line / the 50 MB template" "$longPeak / $peak KiB" "" \
    "$(printf '%+d KiB' $((longPeak - peak)))" "within 1 MB (1,024 KiB)"
  row "Icon copy, 100 MB, in blocks through fread and fwrite" "$(ms "$(column $i 1 | median)")" \
    "\`cp\` $(ms "$(column $i 2 | median)")" "$(spread $i 3)" "at most 1.3x"
  row "... the same files through the runtime's byte calls, fgetc and fputc" \
    "$(ms "$(column $i 4 | median)")" "" "$(spread $i 5)" "at most 3x"
  row "Exec to first complete frame" "$(ms "$(column $s 1 | median)")" \
    "\`dialog\` $(ms "$(column $s 2 | median)")" "$(spread $s 3)" "hold at 0.97x"
  row "Peak memory at the first frame" "$(column $s 4 | median) KiB" \
    "\`dialog\` $(column $s 5 | median) KiB" "$(spread $s 6)" "hold at 0.99x"
  row "Bytes of the first frame" "$(column $s 7 | median)" "" "" ""
  row "Bytes per typed character" "$perChar" "\`dialog --inputbox\` 25" \
    "$(times "$(ratio "$perChar" 25)")" "at most 25"
  row "Bytes per menu opened / closed" "$(counter bytes_open) / $(counter bytes_close)" "" "" \
    "no more than 458 / 176"
  row "Heap after 10 / 1,000 Make Program runs" "$((heapTen / 1024)) / $((heapAll / 1024)) KiB" \
    "" "growth $(((heapAll - heapTen) / 1024)) KiB" "growth under 256 KiB"
} >table.md
echo
cat table.md

# The speed page shows the table as this run made it.
readme="$top/docs/speed.md"
if grep -q '^<!-- bench table -->$' "$readme" && grep -q '^<!-- end bench table -->$' "$readme"; then
  awk -v table="$work/table.md" '
    /^<!-- end bench table -->$/ { while ((getline line < table) > 0) print line; print ""; skip = 0 }
    !skip { print }
    /^<!-- bench table -->$/ { print ""; skip = 1 }' "$readme" >"$work/speed.md"
  cp "$work/speed.md" "$readme"
  echo "The table is in $readme"
fi
