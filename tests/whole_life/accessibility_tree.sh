#!/usr/bin/env bash
# A screen reader's view of the real program over the desktop accessibility bus: the task bar
# lists the open windows by caption with the active window's button checked, the width field is
# named by its label and related to it, and a click on another task button moves the check.
# Runs on a session bus of its own, on which the accessibility bus starts before the program.
source "$(dirname "$0")/own_session_bus.sh"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi_lib.sh"

# The bus names the program by its application name, which is its desktop entry's name.
APP_NAME=$(basename "${DESKTOP_ENTRY:?}" .desktop)

# tree_shows_bar DOWN: the bar holds the three children's buttons in order, only DOWN checked.
# Whether a button is checkable at all is left out: not every bridge of Qt's passes that on.
tree_shows_bar() {
    local expected="" caption flags
    for caption in "Child A" "Child B" "Child C"; do
        flags=
        [ "$caption" = "$1" ] && flags=" [checked]"
        expected+="radio button \"$caption\"$flags actions=Press"$'\n'
    done
    [ "$(children_of '^ *tool bar "Windows"' | sed -E 's/checkable,?//; s/ \[\]//')"$'\n' = "$expected" ]
}

# wait_for_tree DESCRIPTION COMMAND...: reads the tree until the command agrees; fails after 20 s
# with the tree last read.
wait_for_tree() {
    local description=$1 i
    shift
    for ((i = 0; i < 40; i++)); do
        read_tree && "$@" && return 0
        sleep 0.5
    done
    fail "$description; the tree last read:
$TREE
$(cat "$WORK/atspi.err")"
}

field_is_labelled() {
    grep -qF 'spin button "Task Button Width:" ' <<<"$TREE" &&
        grep -qF 'labelled-by=label "Task Button Width:"' <<<"$TREE" &&
        grep -qF 'label "Task Button Width:" label-for=spin button "Task Button Width:"' <<<"$TREE"
}

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || fail "the accessibility bus did not start"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_app
wait_for_tree "$APP_NAME did not show on the accessibility bus" true
field_is_labelled || fail "the width field is not named by its label:
$TREE"

open_children A B C
wait_for_tree "the task bar does not list the three children with C's button checked" \
    tree_shows_bar "Child C"
field_is_labelled || fail "the width field lost its label:
$TREE"
echo "the tree with three children open:"
echo "$TREE"

click_task_button 0
wait_for_tree "after a click on A's task button the bar does not show A's button checked" \
    tree_shows_bar "Child A"
echo "the tree after a click on A's task button:"
echo "$TREE"
