#!/usr/bin/env bash
# Our windows.h adds no name the real one lacks: every macro, type, structure tag and function it
# declares is declared by the cross compiler's real header too, and every constant has the same
# value there, the widths fixed at 16 bits aside; nor does our windowsx.h. The 3.0 names the
# successor dropped are the exception, each listed with where it is documented
# (dropped_names.tsv): those must be in ours and must not be in the real one. Usage:
# real_header_names.sh SOURCE_DIR
set -euo pipefail
ours=$1/platform/include/windows.h
cross=${CROSS_CXX:-x86_64-w64-mingw32-g++}
command -v "$cross" >/dev/null || { echo "FAIL: $cross is not installed"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
here=$(dirname "$0")
mapfile -t dropped < <(grep -v '^#' "$here/dropped_names.tsv" | cut -f1)
((${#dropped[@]} > 0)) || { echo "FAIL: no names in dropped_names.tsv"; exit 1; }
dropped_pattern="^($(IFS='|'; echo "${dropped[*]}"))\$"

# Empty on this host, calling conventions there; CW_USEDEFAULT is 0x8000 on the 16-bit platform.
# The resource names made by MAKEINTRESOURCE and the HWND_ places are pointers, no constant
# expressions: only their presence is checked.
not_constants='^(PLATFORM_WINDOWS_H|FAR|NEAR|PASCAL|WINAPI|CALLBACK|NULL|CW_USEDEFAULT)$'
mapfile -t all_macros < <(sed -n 's/^#define \([A-Za-z_][A-Za-z0-9_]*\)\([ (].*\)\{0,1\}$/\1/p' "$ours" |
  grep -v '^PLATFORM_WINDOWS_H$')
# min and max are C's alone, there as here: checked by a C compile below.
c_only='^(min|max)$'
mapfile -t macros < <(printf '%s\n' "${all_macros[@]}" | grep -Ev "$dropped_pattern" |
  grep -Ev "$c_only")
mapfile -t constants < <(grep -v -e MAKEINTRESOURCE -e '((HWND)' "$ours" |
  sed -n 's/^#define \([A-Za-z_][A-Za-z0-9_]*\) .*/\1/p' | grep -Ev "$not_constants" |
  grep -Ev "$dropped_pattern")
mapfile -t types < <(sed -n -e 's/^typedef .*[ *]\([A-Za-z_][A-Za-z0-9_]*\);$/\1/p' \
  -e 's/^typedef .*(CALLBACK\* \([A-Z]*\)).*/\1/p' -e 's/^typedef .*(WINAPI\* \([A-Z]*\)).*/\1/p' \
  -e 's/^} \([A-Za-z_][A-Za-z0-9_]*\);$/\1/p' -e 's/^DECLARE_HANDLE(\([A-Z]*\));$/\1/p' "$ours")
mapfile -t tags < <(sed -n 's/^typedef struct \([A-Za-z_][A-Za-z0-9_]*\) {$/\1/p' "$ours")
mapfile -t all_functions < <(grep -oE '\b(WINAPI|PASCAL) [A-Za-z_]+\(' "$ours" |
  sed 's/^[A-Z]* //; s/($//' | sort -u)
mapfile -t functions < <(printf '%s\n' "${all_functions[@]}" | grep -Ev "$dropped_pattern")
((${#macros[@]} > 100 && ${#types[@]} > 20 && ${#functions[@]} > 50)) ||
  { echo "FAIL: too few declarations found in $ours"; exit 1; }

# The values as our header gives them, printed by a host program.
{
  echo '#include <windows.h>'
  echo '#include <cstdio>'
  echo 'int main() {'
  for c in "${constants[@]}"; do
    printf '  std::printf("%%s %%lld\\n", "%s", static_cast<long long>(%s));\n' "$c" "$c"
  done
  echo '}'
} >"$work/values.cpp"
g++ -std=c++20 -I "$1/platform/include" -o "$work/values" "$work/values.cpp"
"$work/values" >"$work/values.txt"

# One check a declaration, compiled against the real header: a missing name or another value is
# an error that names it.
{
  echo '#include <windows.h>'
  echo '#include <cstdint>'
  for m in "${macros[@]}"; do
    printf '#ifndef %s\n#error "macro %s is not in the real header"\n#endif\n' "$m" "$m"
  done
  while read -r name value; do
    echo "static_assert(static_cast<long long>($name) == ${value}LL, \"$name\");"
  done <"$work/values.txt"
  for t in "${types[@]}"; do echo "using type_$t = $t;"; done
  for t in "${tags[@]}"; do echo "using tag_$t = struct $t;"; done
  for f in "${functions[@]}"; do
    # Some functions are macros there, named after their ANSI form or over a wider call.
    printf '#ifndef %s\nauto* function_%s = &%s;\n#endif\n' "$f" "$f" "$f"
  done
} >"$work/names.cpp"
if ! "$cross" -std=c++20 -fsyntax-only -Wno-unused-variable "$work/names.cpp" 2>"$work/errors"; then
  echo "FAIL: our windows.h and the real one differ:"
  grep -E ': error: ' "$work/errors" | sed 's/^.*: error: //' | head -40
  exit 1
fi
# The dropped names: each declared by ours, and none by the real header (a name it has is
# checked with the others instead).
declare -A is_macro=() is_ours=()
for m in "${all_macros[@]}"; do is_macro[$m]=1; is_ours[$m]=1; done
for f in "${all_functions[@]}"; do is_ours[$f]=1; done
for d in "${dropped[@]}"; do
  [[ -n ${is_ours[$d]:-} ]] ||
    { echo "FAIL: $d is listed as a dropped 3.0 name but our windows.h does not declare it"; exit 1; }
done
{
  echo '#include <windows.h>'
  for d in "${dropped[@]}"; do
    if [[ -n ${is_macro[$d]:-} ]]; then
      printf '#ifdef %s\n#error "dropped name %s is in the real header"\n#endif\n' "$d" "$d"
    else
      printf 'auto* dropped_%s = &%s;\n' "$d" "$d"
    fi
  done
} >"$work/dropped.cpp"
"$cross" -std=c++20 -fsyntax-only "$work/dropped.cpp" 2>"$work/errors" || true
for d in "${dropped[@]}"; do
  if [[ -n ${is_macro[$d]:-} ]]; then
    ! grep -q "dropped name $d is in the real header" "$work/errors"
  else
    grep -qE "[‘']${d}[’'] was not declared" "$work/errors"
  fi || { echo "FAIL: $d is listed as dropped, yet the real header declares it"; exit 1; }
done

# The C-only macros: there for C, and for C++ neither there nor here.
mapfile -t c_macros < <(printf '%s\n' "${all_macros[@]}" | grep -E "$c_only")
{
  echo '#include <windows.h>'
  for m in "${c_macros[@]}"; do
    printf '#ifndef %s\n#error "macro %s is not in the real header for C"\n#endif\n' "$m" "$m"
  done
} >"$work/c_only.c"
if ! "${cross%g++}gcc" -x c -fsyntax-only "$work/c_only.c" 2>"$work/errors"; then
  echo "FAIL: our windows.h and the real one differ for C:"
  grep -E ': error: ' "$work/errors" | sed 's/^.*: error: //' | head -40
  exit 1
fi
{
  echo '#include <windows.h>'
  echo '#include <algorithm>'
  echo 'int smaller = std::min(1, 2);'
} >"$work/c_plus_plus.cpp"
g++ -std=c++20 -fsyntax-only -I "$1/platform/include" "$work/c_plus_plus.cpp" ||
  { echo "FAIL: our windows.h's min or max reaches C++"; exit 1; }

# Our windowsx.h: every message cracker it defines is the real one's too.
mapfile -t crackers < <(sed -n 's/^#define \(GET_[A-Z_]*\)(.*/\1/p' "$1/platform/include/windowsx.h")
((${#crackers[@]} > 0)) || { echo "FAIL: no macros found in windowsx.h"; exit 1; }
{
  echo '#include <windows.h>'
  echo '#include <windowsx.h>'
  for m in "${crackers[@]}"; do
    printf '#ifndef %s\n#error "macro %s is not in the real windowsx.h"\n#endif\n' "$m" "$m"
  done
} >"$work/crackers.cpp"
if ! "$cross" -std=c++20 -fsyntax-only "$work/crackers.cpp" 2>"$work/errors"; then
  echo "FAIL: our windowsx.h and the real one differ:"
  grep -E ': error: ' "$work/errors" | sed 's/^.*: error: //' | head -40
  exit 1
fi
echo "PASS: ${#macros[@]} macros (${#constants[@]} values), ${#types[@]} types, ${#tags[@]} tags," \
  "${#functions[@]} functions; ${#crackers[@]} message crackers of windowsx.h;" \
  "${#dropped[@]} 3.0 names the real header dropped"
