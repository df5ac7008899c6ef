#!/usr/bin/env bash
# The example with top-level windows, as a user lives with it under openbox: three windows
# opened with New Window each get a button; a click on a button brings its window to the top of
# the stacking order as the active window, also a window that openbox minimized; a window that
# openbox closes loses its button; closing the main window with windows open ends the program
# with status 0.
source "$(dirname "$0")/lib.sh"

# in_front WINDOW INDEX CAPTIONS CHECKED: the window manager shows WINDOW on top of all and
# active; the bar has the buttons CAPTIONS (bar_is), CHECKED checked and the one at INDEX drawn
# down.
in_front() {
    local window=$1 index=$2 captions=$3
    [ "$(active_window)" = "$window" ] && [ "$(topmost_window)" = "$window" ] &&
        [ "$(wm_state "$window")" = Normal ] && bar_is "$captions" "$4" && look_at_bar &&
        painted_down "$index"
}

start_window_manager
start_program top-level-windows "Top-Level Windows" "$EXAMPLES/top_level_windows/top_level_windows"
bar_is "" "" || fail "the bar is not empty at the start"

declare -A WINDOW
# new_window_in_front NUMBER: Window NUMBER is open, in front, the last of the buttons CAPTIONS.
new_window_in_front() {
    WINDOW[$1]=$(client_named "Window $1")
    [ -n "${WINDOW[$1]}" ] && in_front "${WINDOW[$1]}" $(($1 - 1)) "$captions" "Window $1"
}

captions=
for number in 1 2 3; do
    xdotool key ctrl+n
    captions+=${captions:+,}"Window $number"
    wait_until "New Window did not open Window $number, active and in front, with its button checked" \
        new_window_in_front "$number"
done
echo "three windows opened, each with its button"

click_task_button "Window 1"
wait_until "a click on Window 1's button did not bring it in front, active" \
    in_front "${WINDOW[1]}" 0 "$captions" "Window 1"
click_task_button "Window 3"
wait_until "a click on Window 3's button did not bring it in front, active" \
    in_front "${WINDOW[3]}" 2 "$captions" "Window 3"
echo "the buttons bring their windows in front"

xdotool windowminimize --sync "${WINDOW[2]}"
minimized() { [ "$(wm_state "${WINDOW[2]}")" = Iconic ] && bar_is "$captions" "$1"; }
wait_until "openbox did not minimize Window 2, or its button went" minimized "Window 3"
click_task_button "Window 2"
wait_until "a click on Window 2's button did not bring the minimized window back in front" \
    in_front "${WINDOW[2]}" 1 "$captions" "Window 2"
echo "the button brings back a window that openbox minimized"

tool close_window "${WINDOW[3]}" || fail "could not ask Window 3 to close"
closed() { window_gone "${WINDOW[3]}" && read_tree && [ "$(bar_captions)" = "Window 1,Window 2" ]; }
wait_until "Window 3, closed by openbox, did not lose its button" closed
echo "a window that openbox closed lost its button"

close_main_window_and_expect_exit
for number in 1 2; do
    window_gone "${WINDOW[$number]}" || fail "Window $number stayed after the program ended"
done
echo "closing the main window with two windows open ended the program with status 0"
