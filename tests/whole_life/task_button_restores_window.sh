#!/usr/bin/env bash
# A click on a task button brings back a minimized child and a maximized child in the normal
# state, active, its button down. The title bar's boxes are clicked as a user would.
source "$(dirname "$0")/lib.sh"

title_is() { [ "$(title_rect)" = "$1" ]; }
# title_width_between LOW HIGH: the active title bar's width, both ends excluded.
title_width_between() {
    local title_width height
    read -r _ _ title_width height <<<"$(title_rect)"
    [ -n "$height" ] && ((title_width > $1 && title_width < $2))
}
# active_normal_child INDEX: that child is the active one, neither minimized nor maximized.
active_normal_child() { bar_shows 2 "$1" && [ "$(title_rect | cut -d' ' -f3)" = "$width" ]; }
# click_title_box minimize|maximize|close
click_title_box() {
    local x y
    read -r x y <<<"$(title_box "$1")"
    [ -n "$y" ] || fail "the active title bar shows no $1 box"
    click_on_screen "$x" "$y"
}

start_app
open_children A B
look
normal_b=$(title_rect)
[ -n "$normal_b" ] || fail "the new child B has no active title bar"
width=$(cut -d' ' -f3 <<<"$normal_b")

click_title_box minimize
wait_for "B's minimize box did not minimize it" title_width_between 0 $((width - 100))
click_task_button 0
wait_for "A's task button did not make it the active child" active_normal_child 0
normal_a=$(title_rect)
click_task_button 1
wait_for "B's task button did not bring B back in its normal place and size" title_is "$normal_b"
bar_shows 2 1 || fail "B is back but its button is not the down one"

click_title_box maximize
wait_for "B's maximize box did not maximize it" title_width_between "$width" 10000
click_task_button 0
wait_for "A's task button did not bring A forward" title_is "$normal_a"
click_task_button 1
wait_for "B's task button did not bring the maximized B back normal" title_is "$normal_b"
bar_shows 2 1 || fail "B is back normal but its button is not the down one"
echo "minimized and maximized children come back normal from their buttons: $SHOT"
