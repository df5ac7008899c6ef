#!/usr/bin/env bash
# Children of every kind open, each with its own button on the task bar, the newest one's down;
# none of them is a native X window.
source "$(dirname "$0")/lib.sh"

start_app
wait_for "the task bar of a fresh start is not empty" bar_shows 0 -
open_children A B C D

# Four buttons of 200 pixels do not fit in 688: they share the bar evenly, each with its
# picture and caption in its middle.
[ "$(bar_column look)" = "flat,flat,flat,down" ] || fail "expected three flat buttons and a down one"
centres_near 86,258,430,602 || fail "the buttons do not share the bar evenly"
glyphs=$(bar_column glyph | tr , '\n' | sort -u | wc -l)
[ "$glyphs" = 4 ] || fail "the four kinds do not show four different pictures"
[ "$(bar_field 3 left),$(bar_field 3 width)" = "516,172" ] || fail "the down button is not the last quarter of the bar"
expect_no_native_children
echo "four children, four buttons, the newest down: $SHOT"
