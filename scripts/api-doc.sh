#!/usr/bin/env bash
# Writes docs/api.md, the one answer to "can I call X?", from the platform's windows.h: every
# function, message, style, constant and type it declares, by the header's own areas (its
# "/* ---- AREA. */" headings, and the groups of the constants' part), with the header's comments,
# which say where ours differs from the real API. The header is the source: edit it and run this
# again (CTest api_doc_current fails while the page is behind). The page's path is the last line.
# Usage: api-doc.sh [HEADER [OUTPUT]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
header=${1:-$root/platform/include/windows.h}
output=${2:-$root/docs/api.md}
[ -f "$header" ] || {
  echo "api-doc: no such header: $header" >&2
  exit 1
}
header="$(realpath "$header")"


# One record a declaration, in the header's order: kind, area, group, name, its text. Comments
# are records too: a heading opens an area, any other comment a group (in an area of constants
# only) or a note (in an area that declares functions).
parse() {
  awk '
    function flush_comment(   text, title, rest, dot) {
      text = comment
      sub(/^\/\* */, "", text); sub(/ *\*\/$/, "", text)
      gsub(/  +/, " ", text)
      comment = ""; in_comment = 0
      if (text ~ /^---- /) {
        sub(/^---- /, "", text)
        seen_area = 1
        split_title(text)
        print "area\t" title_of "\t\t\t" rest_of
      } else if (seen_area) {
        split_title(text)
        print "comment\t" title_of "\t\t\t" rest_of
      }
    }
    # The title is the first sentence: up to a full stop followed by a blank, or the end.
    function split_title(text,   i) {
      i = index(text ". ", ". ")
      if (i == 0) i = length(text) + 1
      title_of = substr(text, 1, i - 1); sub(/\.$/, "", title_of)
      rest_of = substr(text, i + 2)
    }
    function emit(kind, name, text) {
      gsub(/[ \t]+/, " ", text); sub(/^ /, "", text); sub(/ $/, "", text)
      print kind "\t\t\t" name "\t" text
    }
    in_comment {
      comment = comment " " $0
      if ($0 ~ /\*\//) flush_comment()
      next
    }
    /^\/\*/ {
      comment = $0; in_comment = 1
      if ($0 ~ /\*\//) flush_comment()
      next
    }
    # The C++ overloads at the end repeat C calls; the extern "C" braces are no declarations.
    /^#ifdef __cplusplus/ { skip_cxx = 1; next }
    skip_cxx { if ($0 ~ /^#endif/) skip_cxx = 0; next }
    define != "" {
      define = define " " $0
      if ($0 !~ /\\$/) { finish_define(); }
      next
    }
    /^#define / {
      define = $0
      if ($0 !~ /\\$/) finish_define()
      next
    }
    /^#/ { next }
    pending != "" {
      pending = pending " " $0
      if ($0 ~ /;/) finish_pending()
      next
    }
    /^typedef struct [A-Za-z_0-9]* \{$/ { in_struct = 1; next }
    in_struct {
      if ($0 ~ /^\}/) {
        names = $0; sub(/^\} */, "", names); sub(/;.*/, "", names)
        n = split(names, parts, /, */)
        for (i = 1; i <= n; i++) { t = parts[i]; sub(/^\*/, "", t); emit("type", t, "struct") }
        in_struct = 0
      }
      next
    }
    /^DECLARE_HANDLE\(/ {
      name = $0; sub(/^DECLARE_HANDLE\(/, "", name); sub(/\).*/, "", name)
      emit("type", name, "handle")
      next
    }
    /^typedef / {
      pending = $0
      if ($0 ~ /;/) finish_pending()
      next
    }
    /(WINAPIV?|PASCAL|CALLBACK) [A-Za-z_][A-Za-z_0-9]*\(/ {
      pending = $0
      if ($0 ~ /;/) finish_pending()
      next
    }
    function finish_define(   text, name, rest) {
      text = define; define = ""
      gsub(/\\/, " ", text)
      sub(/^#define /, "", text)
      if (!seen_area) return
      if (match(text, /^[A-Za-z_][A-Za-z_0-9]*\(/)) {
        name = substr(text, 1, RLENGTH - 1)
        # A call spelt as a macro over another (CharUpper over AnsiUpper) is a call all the same.
        if (name ~ /^[A-Z][A-Z_0-9]*$/) emit("macro", name, text)
        else emit("function", name, "#define " text)
        return
      }
      name = text; sub(/[ \t].*/, "", name)
      rest = substr(text, length(name) + 1)
      emit(kind_of(name), name, rest)
    }
    function kind_of(name) {
      if (name ~ /^WM_/) return "message"
      if (name ~ /^(LB|CB|EM|BM|DM|SBM|STM)_/ && name !~ /_(OKAY|ERR|ERRSPACE)$/) return "message"
      if (name ~ /^(WS|DS|SS|ES|BS|LBS|CBS|SBS|CS)_/) return "style"
      return "constant"
    }
    function finish_pending(   text, name) {
      text = pending; pending = ""
      if (text ~ /^typedef /) {
        if (match(text, /\((CALLBACK|WINAPI)\* [A-Za-z_0-9]+\)/)) {
          name = substr(text, RSTART, RLENGTH); sub(/^.*\* /, "", name); sub(/\)$/, "", name)
        } else {
          name = text; sub(/;.*$/, "", name); sub(/^.*[ *]/, "", name)
        }
        emit("type", name, text)
        return
      }
      match(text, /(WINAPIV?|PASCAL|CALLBACK) [A-Za-z_][A-Za-z_0-9]*\(/)
      name = substr(text, RSTART, RLENGTH - 1); sub(/^[A-Z]* /, "", name)
      emit("function", name, text)
    }
  ' "$header" | awk -F'\t' '
    # Gives each declaration its area and group.
    $1 == "area" { area++; title[area] = $2; group = 0; print "area\t" area "\t0\t" $2 "\t" $5; next }
    $1 == "comment" { group++; print "comment\t" area "\t" group "\t" $2 "\t" $5; next }
    area > 0 { print $1 "\t" area "\t" group "\t" $4 "\t" $5 }
  '
}

records=$(mktemp)
trap 'rm -f "$records"' EXIT
parse >"$records"

# An area that declares a function keeps its declarations together, its comments as notes; an
# area of constants alone is shown group by group, each comment's title a section of its own.
shown_name=${header#"$root"/}
awk -F'\t' -v header_name="$shown_name" '
  function cell(text) { gsub(/\|/, "\\|", text); return text }
  function sentence(title, rest) { return title "." (rest == "" ? "" : " " rest) }
  {
    n++; kind[n] = $1; area[n] = $2; group[n] = $3; name[n] = $4; text[n] = $5
    if ($1 == "function") has_functions[$2] = 1
  }
  END {
    # Sections: an area with functions is one; an area without is one a group (the group 0
    # before its first comment, if it declares anything, under the area'"'"'s own title).
    for (i = 1; i <= n; i++) {
      if (kind[i] == "area") {
        if (has_functions[area[i]]) { section_of_area[area[i]] = ++sections; stitle[sections] = name[i]; snote[sections] = text[i] }
        area_title[area[i]] = name[i]; area_note[area[i]] = text[i]
        continue
      }
      if (has_functions[area[i]]) {
        s = section_of_area[area[i]]
        if (kind[i] == "comment") notes[s] = notes[s] "\n- " sentence(name[i], text[i])
      } else if (kind[i] == "comment") {
        s = ++sections; stitle[s] = name[i]; snote[s] = text[i]; current_group[area[i]] = s
        continue
      } else {
        s = current_group[area[i]]
        if (s == 0) { s = ++sections; stitle[s] = area_title[area[i]]; snote[s] = area_note[area[i]]; current_group[area[i]] = s }
      }
      if (kind[i] == "comment") continue
      count[s, kind[i]]++; total[kind[i]]++
      items[s] = items[s] SUBSEP i
    }
    print "# The API: what a program can call"
    print ""
    print "Every function, message, style, constant and type of the platform'"'"'s `windows.h`, by area."
    print "A name that is not here is not on the platform: a generated C program that calls it does"
    print "not compile, and the error names the call. Names, types and values are the real API'"'"'s (the"
    print "test `windows_h_names_in_real_header` checks them against the cross compiler'"'"'s header), the"
    print "widths the 16-bit platform fixes aside (`UINT`, `WPARAM` and `WORD` are 16 bits, `LRESULT` a"
    print "`LONG`); the notes under each area are the header'"'"'s own, and say where ours differs. The"
    print "behaviour that differs from the real API under Wine is in the table of differences of"
    print "[the platform page](platform.md)."
    print ""
    print "This page is made from `" header_name "` by `scripts/api-doc.sh`: change the"
    print "header, then run the script (the test `api_doc_current` fails while the page is behind)."
    print ""
    printf "In all: %d functions, %d messages, %d styles, %d other constants and macros, %d types.\n\n", \
      total["function"], total["message"], total["style"], total["constant"] + total["macro"], total["type"]
    print "| Area | Functions | Messages | Styles | Other constants | Types |"
    print "|---|---|---|---|---|---|"
    for (s = 1; s <= sections; s++) {
      if (items[s] == "") continue
      printf "| [%s](#%s) | %d | %d | %d | %d | %d |\n", cell(stitle[s]), anchor(stitle[s]), \
        count[s, "function"], count[s, "message"], count[s, "style"], \
        count[s, "constant"] + count[s, "macro"], count[s, "type"]
    }
    for (s = 1; s <= sections; s++) {
      if (items[s] == "") continue
      print ""
      print "## " stitle[s]
      if (snote[s] != "") { print ""; print snote[s] }
      if (notes[s] != "") { print ""; print substr(notes[s], 2) }
      m = split(substr(items[s], 2), list, SUBSEP)
      if (count[s, "function"] > 0) {
        print ""
        print "| Function | Declaration |"
        print "|---|---|"
        for (j = 1; j <= m; j++) {
          i = list[j]
          if (kind[i] == "function") printf "| `%s` | `%s` |\n", name[i], cell(text[i])
        }
      }
      if (m > count[s, "function"]) {
        print ""
        print "| Name | Kind | Value |"
        print "|---|---|---|"
        for (j = 1; j <= m; j++) {
          i = list[j]
          if (kind[i] == "function") continue
          value = text[i]
          printf "| `%s` | %s | %s |\n", name[i], kind[i], value == "" ? "" : "`" cell(value) "`"
        }
      }
    }
  }
  # The anchor a Markdown renderer gives a heading: lower case, blanks as hyphens, no punctuation.
  function anchor(title,   a) {
    a = tolower(title)
    gsub(/[^a-z0-9 _-]/, "", a)
    gsub(/ /, "-", a)
    return a
  }
' "$records" >"$output.tmp"
mv "$output.tmp" "$output"
echo "$output"
