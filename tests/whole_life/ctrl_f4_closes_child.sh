#!/usr/bin/env bash
# Ctrl+F4 closes the active child: its button goes, the others keep theirs, and the child that
# was active before it takes over with its button down.
source "$(dirname "$0")/lib.sh"

start_app
open_children A B
b_down=$(bar_field 1 glyph) # a down button's picture sits one pixel lower
open_children C
a_up=$(bar_field 0 glyph)

xdotool key ctrl+F4
wait_for "Ctrl+F4 did not take the active child's button away" bar_shows 2 1
[ "$(bar_column glyph)" = "$a_up,$b_down" ] ||
    fail "the buttons left are not A's and B's"

xdotool key ctrl+F4
wait_for "a second Ctrl+F4 did not close B, leaving A active" bar_shows 1 0
echo "Ctrl+F4 closed the active children one by one: $SHOT"
