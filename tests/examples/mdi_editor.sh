#!/usr/bin/env bash
# The MDI editor example, as a user lives with it under openbox: three documents (two files
# from the command line, one new) each get a button; a click on a button brings its document in
# front as the active one, also a minimized one; the Window menu's Next moves the pressed
# button along; the status bar under the bar shows the status tip of the menu item under the
# keyboard or the mouse; typing marks the document modified on its button, and saving takes the
# mark away and says "File saved"; closing a modified document asks first; the main window that
# openbox minimized comes back with the same document active; a document closed by its close
# box loses its button; the main window carries the program's icon for the window manager;
# closing the main window with documents open ends the program with status 0.
# MDI documents are no X windows: they are judged from the accessibility tree (which document
# has the focus) and screenshots (whose title bar is drawn active, which button down).
source "$(dirname "$0")/lib.sh"

# The documents: frames in the MDI area (a layered pane), named by their titles.
documents() { children_of '^ *layered pane ""' | grep -E '^frame "'; }
area_extents() { extents_of '^ *layered pane ""'; }
document_extents() { documents | grep -F "frame \"$1\"" | awk '{print $(NF - 3), $(NF - 2), $(NF - 1), $NF}'; }
focused_document() { documents | grep -F '[focused' | sed -E 's/^frame "([^"]*)".*/\1/'; }

# The main window's status bar: its message (a status tip is one), and whether the bar stands
# right above it, as wide as it, both showing. The tree names the message even where the bar
# covers it, so a screenshot tells that it is drawn: the status bar's left half, with no widget
# of its own, holds more than its background colour only where text is drawn.
status_message() { grep -m1 -E '^    status bar "' <<<"$TREE" | sed -E 's/^ *status bar "([^"]*)".*/\1/'; }
bar_on_status_bar() {
    local bar_x bar_y bar_width bar_height x y width height
    read -r bar_x bar_y bar_width bar_height <<<"$(bar_extents)"
    read -r x y width height <<<"$(extents_of '^    status bar "')"
    [ -n "$height" ] && ((height > 0 && bar_height > 0)) && [ "$bar_x $bar_width" = "$x $width" ] &&
        ((bar_y + bar_height == y)) || return 1
    shoot
    [ "$(tool region_colours "$SHOT" "$x" "$y" $((width / 2)) "$height")" != "colours 1" ]
}
# shows_status MESSAGE CAPTIONS: reads the tree; the status bar shows MESSAGE, with the bar and
# its buttons CAPTIONS right above it.
shows_status() {
    read_tree && [ "$(status_message)" = "$1" ] && [ "$(bar_captions)" = "$2" ] && bar_on_status_bar
}

# look_at_title_bars: takes a screenshot and finds the active title bar in the MDI area, as
# tools/active_title_bar.cpp reads it, into $TITLE.
look_at_title_bars() {
    shoot
    # shellcheck disable=SC2046 # the rectangle's four numbers
    TITLE=$(tool active_title_bar "$SHOT" $(area_extents))
}
title_box() {
    local from_right
    case $1 in minimize) from_right=3 ;; maximize) from_right=2 ;; close) from_right=1 ;; esac
    awk -v k="$from_right" '$1 == "boxes" && NF - 2 >= k {print $(NF - k), $NF}' <<<"$TITLE"
}
# click_title_box minimize|maximize|close: that box of the active document's title bar.
click_title_box() {
    local x y
    look_at_title_bars
    read -r x y <<<"$(title_box "$1")"
    [ -n "$y" ] || fail "the active title bar shows no $1 box: $TITLE"
    click_on_screen "$x" "$y"
}

# in_front NAME INDEX CAPTIONS [EXTENTS]: the main window is the active X window; the document
# NAME has the focus, its title bar is the one drawn active, at the top of its frame (which
# stands at EXTENTS when given); the bar has the buttons CAPTIONS, the one at INDEX checked and
# drawn down.
in_front() {
    local name=$1 index=$2 captions=$3 left top width height title
    [ "$(active_window)" = "$MAIN_WINDOW" ] && [ "$(wm_state "$MAIN_WINDOW")" = Normal ] || return 1
    bar_is "$captions" "$(cut -d, -f$((index + 1)) <<<"$captions")" || return 1
    [ "$(focused_document)" = "$name" ] || return 1
    read -r left top width height <<<"$(document_extents "$name")"
    [ -z "${4:-}" ] || [ "$left $top $width $height" = "$4" ] || return 1
    look_at_title_bars
    title=$(awk '$1 == "title" {print $2, $3, $4}' <<<"$TITLE")
    [ "$title" = "$left $top $width" ] || return 1
    look_at_bar && painted_down "$index"
}

printf 'first\n' >"$WORK/notes.txt"
printf 'second\n' >"$WORK/todo.txt"

start_window_manager
start_program mdi-editor "MDI Editor" "$EXAMPLES/mdi_editor/mdi_editor" "$WORK/notes.txt" "$WORK/todo.txt"
carries_icon "$MAIN_WINDOW" || fail "the main window gives the window manager no icon"
xdotool key ctrl+n
captions=notes.txt,todo.txt,document1.txt
wait_until "two files and a new document did not give three buttons, the new one in front" \
    in_front document1.txt 2 "$captions"
xdotool key alt+w c # Window, Cascade: the documents overlap
wait_until "Cascade left the new document behind" in_front document1.txt 2 "$captions"
echo "three documents opened, each with its button"

click_task_button notes.txt
wait_until "a click on notes.txt's button did not bring it in front" in_front notes.txt 0 "$captions"
xdotool key alt+w x # Window, Next
wait_until "Window, Next did not move the front and the pressed button to todo.txt" \
    in_front todo.txt 1 "$captions"
echo "the buttons bring their documents in front, and follow the Window menu"

xdotool key alt+f # the File menu, its first item under the keyboard
wait_until "the File menu's New, under the keyboard, showed no status tip below the bar" \
    shows_status "Create a new document" "$captions"
read -r x y width height <<<"$(extents_of '^ *menu item "Open\.\.\."')"
xdotool mousemove --sync $((x + width / 2)) $((y + height / 2))
wait_until "the File menu's Open..., under the mouse, showed no status tip below the bar" \
    shows_status "Open an existing file" "$captions"
rest_mouse
xdotool key Escape Escape # the first closes the menu, the second leaves the menu bar
wait_until "closing the File menu did not give the keyboard back to todo.txt" \
    in_front todo.txt 1 "$captions"
echo "the status bar below the bar shows the menu items' status tips"

xdotool type --delay 50 x
captions="notes.txt,todo.txt*,document1.txt"
wait_until "typing into todo.txt did not mark its button modified" in_front todo.txt 1 "$captions"
xdotool key ctrl+w
asks() { read_tree && grep -qF 'todo.txt has unsaved changes.' <<<"$TREE"; }
wait_until "closing the modified todo.txt did not ask first" asks
xdotool key Escape
wait_until "cancelling did not keep todo.txt open and in front" in_front todo.txt 1 "$captions"
xdotool key ctrl+s
captions=notes.txt,todo.txt,document1.txt
wait_until "saving todo.txt did not say so in the status bar" shows_status "File saved" "$captions"
wait_until "saving todo.txt did not take the mark from its button" in_front todo.txt 1 "$captions"
[ "$(cat "$WORK/todo.txt")" = xsecond ] || fail "todo.txt holds \"$(cat "$WORK/todo.txt")\" after saving"
echo "the modified mark reaches the button, and saving takes it away"

normal_place=$(document_extents todo.txt)
click_title_box minimize
minimized() {
    local height
    read_tree && [ "$(bar_captions)" = "$captions" ] &&
        read -r _ _ _ height <<<"$(document_extents todo.txt)" && [ -n "$height" ] &&
        ((height < 40))
}
wait_until "the minimize box did not minimize todo.txt, or its button went" minimized
click_task_button todo.txt
wait_until "a click on the minimized todo.txt's button did not bring it back in its place, in front" \
    in_front todo.txt 1 "$captions" "$normal_place"
echo "the button brings back a minimized document"

xdotool windowminimize --sync "$MAIN_WINDOW"
# Until the program has seen its window go inactive: Qt leaves an MDI title bar drawn inactive
# when its main window comes back before that (a glitch of QMdiArea's own, bar or not).
main_minimized() {
    [ "$(wm_state "$MAIN_WINDOW")" = Iconic ] && read_tree && grep -qE '^  frame "[^"]*" at ' <<<"$TREE"
}
wait_until "openbox did not minimize the main window, or it stayed active" main_minimized
# As a desktop's pager does; xdotool tells of the moment without an active window.
xdotool windowactivate --sync "$MAIN_WINDOW" 2>/dev/null
wait_until "the main window came back without todo.txt in front and its button down" \
    in_front todo.txt 1 "$captions" "$normal_place"
echo "the main window, minimized and back, keeps its active document and its pressed button"

click_title_box close
captions=notes.txt,document1.txt
closed() {
    read_tree && [ "$(bar_captions)" = "$captions" ] && [ -n "$(focused_document)" ] &&
        [ "$(bar_checked)" = "$(focused_document)" ] && ! documents | grep -qF 'frame "todo.txt"'
}
wait_until "todo.txt, closed by its close box, did not lose its button" closed
echo "a closed document lost its button"

close_main_window_and_expect_exit
echo "closing the main window with two documents open ended the program with status 0"
