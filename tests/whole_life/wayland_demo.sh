#!/usr/bin/env bash
# The demonstration on a Wayland compositor (weston): children of every kind open, their task
# buttons bring each forward, a minimized child comes back from its button, and the main
# window's close box ends the program with status 0, without a word on its error output.
source "$(dirname "$0")/weston_lib.sh"

readonly MDI_AREA_COLOUR=9f9f9f
readonly MDI_AREA_FROM_CLIENT_TOP=48 # the first row of its colour, below the tool panel

# weston places the window where it likes: the client area is found from the top of the MDI
# area, the first rows filled with its colour.
find_main_window() {
    local box x y
    tool screen_grab "$WORK/placed.png" 2>/dev/null || return 1
    box=$(tool colour_box "$WORK/placed.png" 0 0 1024 768 "$MDI_AREA_COLOUR" 600)
    read -r _ x y _ <<<"$box"
    [ "$x" != none ] && [ -n "$y" ] || return 1
    MAIN_X=$x
    MAIN_Y=$((y - MDI_AREA_FROM_CLIENT_TOP))
}

active_is() { bar_shows "$1" "$2"; }
title_is() { [ "$(title_rect)" = "$1" ]; }
title_is_not() { [ "$(title_rect)" != "$1" ]; }
# In the title bar that the program draws itself on Wayland, right of the maximize box.
click_main_close_box() { click_on_screen $((MAIN_X + 688 - 15)) $((MAIN_Y - 16)); }

start_weston 1024 768 1
xdotool mousemove --sync 1000 740 # where the window will not stand: it comes up unhovered
start_client "$DEMO_APP"
for ((i = 0; i < 100; i++)); do
    kill -0 "$APP_PID" 2>/dev/null || fail "demo_app ended while starting: $(cat "$WORK/stderr.txt")"
    find_main_window && break
    sleep 0.2
done
((i < 100)) || fail "the main window did not show on weston within 20 s"

open_children A B C D
click_task_button 0
wait_for "A's task button did not make A the active child" active_is 4 0
click_task_button 2
wait_for "C's task button did not make C the active child" active_is 4 2
look
normal_c=$(title_rect)
[ -n "$normal_c" ] || fail "the active child C shows no active title bar"
read -r x y <<<"$(title_box minimize)"
[ -n "$y" ] || fail "C's title bar shows no minimize box"
click_on_screen "$x" "$y"
wait_for "C's minimize box did not minimize it" title_is_not "$normal_c"
click_task_button 2
wait_for "C's task button did not bring C back in its place and size" title_is "$normal_c"
bar_shows 4 2 || fail "C is back but its button is not the down one"

click_main_close_box
wait_for_exit
SHOT='' LOOK='' TITLE=''
[ "$APP_STATUS" = 0 ] || fail "closing the main window ended the program with status $APP_STATUS"
expect_quiet_error_output
echo "the demonstration ran on weston: four children, their buttons, a restored child, exit 0"
