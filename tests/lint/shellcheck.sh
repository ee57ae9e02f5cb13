#!/usr/bin/env bash
# Every shell script the repository tracks passes shellcheck: the *.sh files and the files whose
# first line calls a shell. Usage: shellcheck.sh SOURCE_DIR
set -euo pipefail
cd "$1"
command -v shellcheck >/dev/null || { echo "FAIL: shellcheck is not installed"; exit 1; }

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files)
else
  mapfile -t files < <(find . -path ./build -prune -o -type f -print | sed 's|^\./||')
fi
scripts=()
for f in "${files[@]}"; do
  [[ -f $f ]] || continue
  if [[ $f == *.sh ]] || head -n 1 "$f" | grep -qE '^#!.*\b(ba|da|k)?sh\b'; then
    scripts+=("$f")
  fi
done
((${#scripts[@]})) || { echo "FAIL: no shell scripts found"; exit 1; }
# Sourced files are followed from where each script stands.
shellcheck --external-sources --source-path=SCRIPTDIR "${scripts[@]}"
echo "PASS: ${#scripts[@]} scripts"
