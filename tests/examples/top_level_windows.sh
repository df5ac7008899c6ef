#!/usr/bin/env bash
# The example with top-level windows, as a user lives with it under openbox: three windows
# opened with New Window each get a button; a click on a button brings its window to the top of
# the stacking order as the active window, also a window that openbox minimized; a window that
# openbox closes loses its button; every window carries the program's icon for the window
# manager; from inside a window with text typed into it, Alt+N brings window N in front and Alt+0
# the main window, and no digit is typed into the window; closing the main window with windows
# open ends the program with status 0.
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
carries_icon "$MAIN_WINDOW" || fail "the main window gives the window manager no icon"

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
for number in 1 2 3; do
    carries_icon "${WINDOW[$number]}" || fail "Window $number gives the window manager no icon"
done
echo "three windows opened, each with its button, all with the program's icon"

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

# text_in TITLE: what the text field of the window titled so holds, as the tree quotes it.
text_in() { grep -m1 -E "^ *[a-z ]+ \"$1\".* text=" <<<"$TREE" | grep -oE ' text="([^"\\]|\\.)*"' | cut -c7-; }
holds_text() { read_tree && [ "$(text_in "$1")" = "\"$2\"" ]; }
xdotool type --delay 50 ab
wait_until "typing into Window 2 did not reach its text" holds_text "Window 2" ab
for number in 1 3 2; do
    xdotool key alt+$number
    wait_until "Alt+$number did not bring Window $number in front, active" \
        in_front "${WINDOW[$number]}" $((number - 1)) "$captions" "Window $number"
done
xdotool key alt+0
main_in_front() { [ "$(active_window)" = "$MAIN_WINDOW" ] && [ "$(topmost_window)" = "$MAIN_WINDOW" ]; }
wait_until "Alt+0 in Window 2 did not bring the main window in front, active" main_in_front
holds_text "Window 2" ab || fail "Window 2 holds $(text_in "Window 2") after the keys, not \"ab\""
for number in 1 3; do
    holds_text "Window $number" "" || fail "a key typed $(text_in "Window $number") into Window $number"
done
echo "Alt+1, Alt+3 and Alt+2 switch from inside the windows and Alt+0 leads back, no digit typed"

tool close_window "${WINDOW[3]}" || fail "could not ask Window 3 to close"
closed() { window_gone "${WINDOW[3]}" && read_tree && [ "$(bar_captions)" = "Window 1,Window 2" ]; }
wait_until "Window 3, closed by openbox, did not lose its button" closed
echo "a window that openbox closed lost its button"

close_main_window_and_expect_exit
for number in 1 2; do
    window_gone "${WINDOW[$number]}" || fail "Window $number stayed after the program ended"
done
echo "closing the main window with two windows open ended the program with status 0"
