#!/usr/bin/env bash
# A click on a task button brings back a minimized child and a maximized child in the normal
# state, active, its button down. The title bar's boxes are clicked as a user would.
source "$(dirname "$0")/lib.sh"

title_is() { [ "$(title_rect)" = "$1" ]; }
title_wider_than() { local r; r=($(title_rect)); ((${#r[@]} == 4 && r[2] > $1)); }
title_narrower_than() { local r; r=($(title_rect)); ((${#r[@]} == 4 && r[2] < $1)); }
# click_title_box minimize|maximize|close
click_title_box() {
    local box
    box=$(title_box "$1")
    [ -n "$box" ] || fail "the active title bar shows no box $1"
    click_on_screen $box
}

start_app
open_children A B
look
normal_b=$(title_rect)
[ -n "$normal_b" ] || fail "the new child B has no active title bar"
width=$(cut -d' ' -f3 <<<"$normal_b")

click_title_box minimize
wait_for "B's minimize box did not minimize it" title_narrower_than $((width - 100))
click_task_button 0
wait_for "A's task button did not make it the active child" bar_shows 2 0
normal_a=$(title_rect)
click_task_button 1
wait_for "B's task button did not bring B back in its normal place and size" title_is "$normal_b"
bar_shows 2 1 || fail "B is back but its button is not the down one"

click_title_box maximize
wait_for "B's maximize box did not maximize it" title_wider_than "$width"
click_task_button 0
wait_for "A's task button did not bring A forward" title_is "$normal_a"
click_task_button 1
wait_for "B's task button did not bring the maximized B back normal" title_is "$normal_b"
bar_shows 2 1 || fail "B is back normal but its button is not the down one"
echo "minimized and maximized children come back normal from their buttons: $SHOT"
