#!/usr/bin/env bash
# A manual page passes mandoc's checks and man's own warnings, and renders every section a
# reader looks for (those named, or those of skelmint's page). Usage: manual_page.sh PAGE [SECTION...]
set -euo pipefail
page=$1
shift
sections=("$@")
((${#sections[@]})) || sections=(NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES ENVIRONMENT "EXIT STATUS" EXAMPLES)
for tool in mandoc man; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
mandoc -T lint -W warning "$page"
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[[ -z $warnings ]] || { echo "FAIL: man --warnings:"; echo "$warnings"; exit 1; }
text=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
for section in "${sections[@]}"; do
  grep -qx "$section" <<<"$text" || { echo "FAIL: no $section section"; exit 1; }
done
echo "PASS"
