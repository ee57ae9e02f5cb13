#!/usr/bin/env bash
# docs/api.md is what scripts/api-doc.sh makes of the tree's windows.h, and holds every function
# the header declares; the generator itself, on a small header, keeps what a reader relies on:
# a declaration over several lines, a call spelt as a macro, notes under their area, the kinds.
# Usage: api_doc.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
script=$source_dir/scripts/api-doc.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# The page is current.
bash "$script" "$source_dir/platform/include/windows.h" "$work/api.md" >/dev/null
if ! diff -u "$source_dir/docs/api.md" "$work/api.md" >"$work/diff"; then
  echo "FAIL: docs/api.md is not what the header makes; run bash scripts/api-doc.sh. The change:"
  head -n 40 "$work/diff"
  exit 1
fi

# Every function of the header is a row of its own, whatever way it is declared.
mapfile -t functions < <(grep -oE '\b(WINAPIV?|PASCAL) [A-Za-z_][A-Za-z0-9_]*\(' \
  "$source_dir/platform/include/windows.h" | sed 's/^[A-Z]* //; s/($//' | sort -u)
((${#functions[@]} > 100)) || fail "too few functions found in windows.h"
for f in "${functions[@]}"; do
  grep -q "^| \`$f\` | \`" "$work/api.md" || fail "$f is declared but not on the page"
done

# The generator on a header of a few lines.
cat >"$work/small.h" <<'HEADER'
/* The file's own comment, before any area: not on the page. */
#ifndef SMALL_H
#define SMALL_H
/* ---- Style, message and id constants. */
/* List boxes: results and messages. */
#define LB_ERR (-1)
#define LB_GETSEL 0x0187
#define WS_BOTH (WS_CHILD | \
  WS_VISIBLE)
#ifdef __cplusplus
extern "C" {
#endif
/* ---- USER: windows. A note on the area. */
/* Spread over lines. */
HWND WINAPI CreateThing(LPCSTR className,
                        int width);
int WINAPIV wsprintf(LPSTR buffer, LPCSTR format, ...);
#define CharUpper(text) AnsiUpper(text)
#ifdef __cplusplus
}
inline int Overload(int x) { return x; }
#endif
#endif
HEADER
bash "$script" "$work/small.h" "$work/small.md" >/dev/null
# Lines that must be on the page, backquotes and all.
# shellcheck disable=SC2016
expected=(
  '| [List boxes: results and messages](#list-boxes-results-and-messages) | 0 | 1 | 1 | 1 | 0 |'
  '| `LB_ERR` | constant | `(-1)` |'
  '| `LB_GETSEL` | message | `0x0187` |'
  '| `WS_BOTH` | style | `(WS_CHILD \| WS_VISIBLE)` |'
  '| [USER: windows](#user-windows) | 3 | 0 | 0 | 0 | 0 |'
  'A note on the area.'
  '- Spread over lines.'
  '| `CreateThing` | `HWND WINAPI CreateThing(LPCSTR className, int width);` |'
  '| `wsprintf` | `int WINAPIV wsprintf(LPSTR buffer, LPCSTR format, ...);` |'
  '| `CharUpper` | `#define CharUpper(text) AnsiUpper(text)` |'
  'In all: 3 functions, 1 messages, 1 styles, 1 other constants and macros, 0 types.'
)
for line in "${expected[@]}"; do
  grep -qxF -- "$line" "$work/small.md" || fail "no line \"$line\" in: $(cat "$work/small.md")"
done
for absent in SMALL_H Overload "own comment"; do
  ! grep -qF -- "$absent" "$work/small.md" || fail "$absent is on the page: $(cat "$work/small.md")"
done
echo "PASS: docs/api.md is current and names all ${#functions[@]} functions; the generator's cases"
