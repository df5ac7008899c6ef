#!/usr/bin/env bash
# The tool panel's options change the bar at once: Hot Glyphs decides the picture under the
# mouse, Flat Buttons flat or raised buttons, the width field the buttons' width.
source "$(dirname "$0")/lib.sh"

button_is() { [ "$(bar_field "$1" look)" = "$2" ]; }
bar_columns_are() { [ "$(bar_column look)" = "$1" ] && [ "$(bar_column left)" = "$2" ] && [ "$(bar_column width)" = "$3" ]; }
# hover_button INDEX: the mouse over the right end of the button, away from its picture.
hover_button() { move_to $(($(bar_field "$1" centre) + 60)) $((BAR[1] + BAR[3] / 2)); }

start_app
open_children A B C D
[ "$(bar_column look)" = "flat,flat,flat,down" ] || fail "expected three flat buttons and a down one"
b_regular=$(bar_field 1 glyph)

hover_button 1
wait_for "B's flat button under the mouse did not show its frame" button_is 1 hot
[ "$(bar_field 1 glyph)" != "$b_regular" ] || fail "B's button under the mouse shows its regular picture, not the hot one"
rest_mouse
click_at "${HOT_GLYPHS_BOX[@]}"
hover_button 1
wait_for "B's flat button under the mouse did not show its frame" button_is 1 hot
[ "$(bar_field 1 glyph)" = "$b_regular" ] || fail "with Hot Glyphs off, B's button under the mouse changed its picture"
rest_mouse

click_at "${FLAT_BUTTONS_BOX[@]}"
wait_for "Flat Buttons off did not raise the buttons" \
    bar_columns_are raised,raised,raised,down 0,172,344,516 172,172,172,172

click_at "${WIDTH_FIELD[@]}"
xdotool key ctrl+a type 100
wait_for "a task button width of 100 did not narrow the buttons" \
    bar_columns_are raised,raised,raised,down 0,100,200,300 100,100,100,100

click_at "${FLAT_BUTTONS_BOX[@]}"
wait_for "Flat Buttons on did not flatten the buttons" bar_columns_are flat,flat,flat,down -,-,-,300 -,-,-,100
centres_near 50,150,250,350 || fail "the flat buttons' pictures and captions are not in their middles"
echo "the options changed the bar: $SHOT"
