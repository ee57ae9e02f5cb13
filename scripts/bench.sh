#!/usr/bin/env bash
# Measures Skelmint beside cp, sed and dialog on this machine, in one run, and prints the table:
# every time is the median of several runs, every ratio the median of the runs' own ratios (each
# run times the program and its peer back to back). Figures time the program's work only: the
# benchmark's own waits (for quiet after a frame, for files to be synced) are left out.
# SKELMINT_BENCH_RUNS sets the number of runs (7).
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
cd "$work"

# Seconds from before to after a command run in this shell, so each costs the same fork.
elapsed() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null
  local end=$EPOCHREALTIME
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f\n", b - a }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { printf "%.6g\n", v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f\n", a / b }'; }
ms() { awk -v s="$1" 'BEGIN { printf "%.1f ms", s * 1000 }'; }
times() { awk -v r="$1" 'BEGIN { printf "%.2fx", r }'; }
# The nth field of every line of a file of runs, one a line.
column() { awk -v n="$2" '{ print $n }' "$1"; }

# The same substitutions and CR LF ends as the generation run, in one pass over the template.
sed_run() {
  LC_ALL=C sed -e 's/%c/Bench/g' -e 's/%d/Measures the generator/g' -e 's/%l/bench/g' \
    -e 's/%n/Tools Group/g' -e 's/%u/BENCH/g' -e 's/$/\r/' skelmint.dat >sed.out
}
cp_template() { cp skelmint.dat copy.dat; }
cp_icon() { cp target.ico copy.ico; }
fresh() {
  rm -rf out copy.dat copy.ico sed.out
  sync
}

echo "Making a 50 MB template and a 100 MB icon..."
"$generation" template skelmint.dat 50
"$generation" icon target.ico 100

echo "Generation and icon copy, $runs runs..."
: >generation.runs
: >phases.runs
: >icon.runs
for _ in $(seq "$runs"); do
  fresh
  program=$(elapsed "$generation" generate)
  fresh
  copy=$(elapsed cp_template)
  fresh
  substitution=$(elapsed sed_run)
  echo "$program $copy $substitution $(ratio "$program" "$copy") $(ratio "$program" "$substitution")" \
    >>generation.runs
  "$generation" phases >>phases.runs
  fresh
  mkdir out
  program=$(elapsed "$generation" copy-icon)
  fresh
  copy=$(elapsed cp_icon)
  fresh
  mkdir out
  blocks=$(elapsed "$generation" copy-blocks)
  echo "$program $copy $(ratio "$program" "$copy") $blocks $(ratio "$blocks" "$copy")" >>icon.runs
done
fresh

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

g=generation.runs i=icon.runs s=startup.runs
perChar=$(counter bytes_per_char)
printf '\nSkelmint beside its peers, %s, %s runs each (medians), %s CPUs, load %s\n\n' \
  "$(date -u '+%Y-%m-%d %H:%M UTC')" "$runs" "$(nproc)" "$(cut -d' ' -f1-3 /proc/loadavg)"
printf '| %-44s | %-12s | %-24s | %-8s | %s\n' "Figure" "Skelmint" "Peer" "Ratio" "Target"
printf '|%s|%s|%s|%s|%s\n' "$(printf -- '-%.0s' {1..46})" "$(printf -- '-%.0s' {1..14})" \
  "$(printf -- '-%.0s' {1..26})" "$(printf -- '-%.0s' {1..10})" "---"
row() { printf '| %-44s | %-12s | %-24s | %-8s | %s\n' "$@"; }
row "Generation, 50 MB template" "$(ms "$(column $g 1 | median)")" \
  "cp $(ms "$(column $g 2 | median)")" "$(times "$(column $g 4 | median)")" "3x"
row "" "" "sed $(ms "$(column $g 3 | median)")" "$(times "$(column $g 5 | median)")" ""
row "  of which reading the lines" "$(ms "$(column phases.runs 1 | median)")" "" "" ""
row "  of which reading and expanding them" "$(ms "$(column phases.runs 2 | median)")" "" "" ""
row "Icon copy, 100 MB" "$(ms "$(column $i 1 | median)")" "cp $(ms "$(column $i 2 | median)")" \
  "$(times "$(column $i 3 | median)")" "2x"
row "  the same files in blocks, no byte calls" "$(ms "$(column $i 4 | median)")" "" \
  "$(times "$(column $i 5 | median)")" ""
row "Exec to first complete frame" "$(ms "$(column $s 1 | median)")" \
  "dialog $(ms "$(column $s 2 | median)")" "$(times "$(column $s 3 | median)")" "1x"
row "Peak memory at the first frame" "$(column $s 4 | median) KiB" \
  "dialog $(column $s 5 | median) KiB" "$(times "$(column $s 6 | median)")" ""
row "Bytes of the first frame" "$(column $s 7 | median)" "" "" ""
row "Bytes per typed character" "$perChar" "before: 45" "$(times "$(ratio "$perChar" 45)")" \
  "1x"
row "Bytes per menu opened / closed" "$(counter bytes_open) / $(counter bytes_close)" "" "" ""
row "Heap after 10 / 1,000 Make Program runs" "$((heapTen / 1024)) / $((heapAll / 1024)) KiB" \
  "growth $(((heapAll - heapTen) / 1024)) KiB" "" "256 KiB"
