#!/usr/bin/env bash
# The demonstration on a Wayland compositor (weston): children of every kind open, their task
# buttons bring each forward, a minimized child comes back from its button, and the main
# window's close box ends the program with status 0, without a word on its error output.
source "$(dirname "$0")/weston_lib.sh"

readonly MDI_AREA_COLOUR=9f9f9f
readonly MDI_AREA_FROM_CLIENT_TOP=48 # the first row of its colour, below the tool panel
# The bus names the program by its application name, which is its desktop entry's name.
APP_NAME=$(basename "${DESKTOP_ENTRY:?}" .desktop)

# weston places the window where it likes, and tells no client where: the client area is found
# from the top of the MDI area, the first rows filled with its colour.
find_main_window() {
    local box x y
    tool screen_grab "$WORK/placed.png" 2>/dev/null || return 1
    box=$(tool colour_box "$WORK/placed.png" 0 0 1024 760 "$MDI_AREA_COLOUR" 600)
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

start_weston 1024 760 1
xdotool mousemove --sync 1000 740 # where the window will not stand: it comes up unhovered
start_client "$DEMO_APP"
demo_window_active() { read_tree && frame_active "RIZErivEva Demo"; }
wait_ready "demo_app (its error output: $WORK/stderr.txt)" "$APP_PID" demo_window_active
find_main_window || fail "the main window is active but does not show on weston"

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
