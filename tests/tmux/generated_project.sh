#!/usr/bin/env bash
# A project made by the real program with the shipped template, built for the terminal with
# scripts/build-project.sh and run in a real terminal under tmux: its title, its File menu, its
# About box showing the description and the author as they were typed, and its Exit.
# Usage: generated_project.sh PROGRAM SOURCE_DIR BUILD_DIR
set -euo pipefail

program=$(realpath "$1")
source_dir=$2
build_dir=$3
socket="skelmint-generated-$$"
# shellcheck source=../support/tmux_screen.sh
source "$source_dir/tests/support/tmux_screen.sh"
setup_tmux_test
# shellcheck source=../support/make_project.sh
source "$source_dir/tests/support/make_project.sh"

# Quotes, a backslash, a comment's end, a per cent sign and an ampersand in the description;
# letters beyond ASCII in the author's name; each as long as its field takes (32 characters).
description='Ann'\''s "demo" \ */ 5% & co, Ltd.!'
author='José Roe € and Ünïcödé Äuthor Jr'
make_project "$program" "$source_dir" "$work" hello proj "$description" "$author"
for f in hello.c hello.h hello.def hello.rc hello hello.ico; do
  [[ -f $work/proj/$f ]] || fail "Make Program wrote no proj/$f"
done

before=$(cd "$work/proj" && sha256sum -- *)
SKELMINT_BUILD_DIR=$build_dir bash "$source_dir/scripts/build-project.sh" "$work/proj" \
  >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "build-project.sh failed"; }
built=$(tail -n 1 "$work/build.log")
[[ -x $built ]] || { cat "$work/build.log"; fail "the last line names no program: $built"; }
[[ $(cd "$work/proj" && sha256sum -- *) == "$before" ]] || fail "the build changed the project's files"

start_from_shell "$work/proj" "$built"
wait_for "File"
tm capture-pane -p -t test | head -n 3 | grep -qE '[═ ]Hello[═ ]' || fail "no title Hello"
keys M-f
wait_for "About Hello..."
screen | grep -qF "Exit" || fail "the File popup has no Exit"
keys a
wait_for "Written by José Roe €"
# The box's lines, their frames and margins taken away, joined again at the breaks between words.
shown=$(screen | sed 's/[║│═─╔╗╚╝]/ /g; s/^ *//; s/ *$//' | grep -v '^$' | tr '\n' ' ' | tr -s ' ')
[[ $shown == *"$description"* ]] || fail "the About box does not show the description whole"
[[ $shown == *"Written by $author"* ]] || fail "the About box does not show the author whole"
keys Enter
wait_gone "Written by"
keys M-f
wait_for "About Hello..."
keys x
check_restored 0
echo "PASS"
