#!/usr/bin/env bash
# scripts/build-windows.sh with warnings as errors: the program's folders compile unchanged
# against the cross compiler's headers, and the executable it names in its last line carries the
# module definition's name and each of its exports under its ordinal.
# Usage: windows_build.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
fail() { echo "FAIL: $*"; exit 1; }

exe=$(SKELMINT_WERROR=ON SKELMINT_JOBS=4 bash "$source_dir/scripts/build-windows.sh" "$2" | tail -n 1)
[[ $exe == */skelmint.exe && -f $exe ]] || fail "the last line, '$exe', names no skelmint.exe"

table=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -qE '^Name[[:space:]].* SKELMINT\.exe$' <<<"$table" || fail "the module is not named SKELMINT"
exports=0
while read -r name ordinal; do
  # objdump numbers the exports from 0 above the ordinal base 1.
  grep -qE "^[[:space:]]+\[ *$((ordinal - 1))\] $name\$" <<<"$table" ||
    fail "$name is not exported as ordinal $ordinal"
  exports=$((exports + 1))
done < <(sed -n '/^EXPORTS/,$ s/^[[:space:]]\{1,\}\([A-Za-z_][A-Za-z0-9_]*\)[[:space:]]*@\([0-9]*\).*/\1 \2/p' \
  "$source_dir/resources/skelmint.def")
((exports == 6)) || fail "$exports exports found in skelmint.def, not six"
echo "PASS: $exe"
