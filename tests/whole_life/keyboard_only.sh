#!/usr/bin/env bash
# The keyboard alone, with no mouse event at all: a child of each kind opened by its New Child
# button's key, each brought back by its task button's key, the tool panel reached from a child
# with F6 and gone round with Tab (space ticks the boxes off, the width is typed), a child's key
# and a task button's key with no button pressed there, and F6 back into the child. Every
# button's key is read as a screen reader reads it, from the key binding of the button's press
# action on the desktop accessibility bus; none is written down here.
# Runs on a session bus of its own, on which the accessibility bus starts before the program.
source "$(dirname "$0")/own_session_bus.sh"
source "$(dirname "$0")/lib.sh"

# The bus names the program by its application name, which is its desktop entry's name.
APP_NAME=$(basename "${DESKTOP_ENTRY:?}" .desktop)

# key_of NAME: the key of the button NAME as xdotool spells it ("Ctrl+Shift+A" is ctrl+shift+a).
key_of() {
    local binding i
    for ((i = 0; i < 40; i++)); do
        binding=$(/usr/bin/python3 "$(dirname "$0")/atspi_key_binding.py" "$APP_NAME" "$1" \
            2>"$WORK/atspi.err") && [ -n "$binding" ] && break
        sleep 0.5
    done
    [ -n "$binding" ] || fail "no key binding for \"$1\" on the accessibility bus: $(cat "$WORK/atspi.err")"
    echo "key of \"$1\": $binding" >&2
    tr '[:upper:]' '[:lower:]' <<<"$binding"
}

press() { xdotool key "$@"; }

# box_unticked NAME: the box shows unchecked as a screen reader reads it.
box_unticked() {
    local line
    line=$(/usr/bin/python3 "$(dirname "$0")/atspi_tree.py" "$APP_NAME" 2>/dev/null |
        grep -F "check box \"$1\"")
    [ -n "$line" ] && ! grep -qE '[[,]checked[],]' <<<"$line"
}
bar_columns_are() { [ "$(bar_column look)" = "$1" ] && [ "$(bar_column left)" = "$2" ] && [ "$(bar_column width)" = "$3" ]; }

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || fail "the accessibility bus did not start"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_app

count=0
for kind in A B C D; do
    press "$(key_of "New Child $kind")"
    count=$((count + 1))
    wait_for "the key of New Child $kind did not add a down task button (expected $count buttons, the last one down)" \
        bar_shows "$count" $((count - 1))
done
echo "a child of each kind opened by its key: $SHOT"

slot=0
for kind in A B C D; do
    press "$(key_of "Child $kind")"
    wait_for "the key of Child $kind's task button did not make it the active child" bar_shows 4 "$slot"
    slot=$((slot + 1))
done
echo "each child brought back by its task button's key: $SHOT"

# From D's text to the width field, then Tab to each box and the space bar on it.
press F6 Tab space
wait_for "F6, Tab and space from a child did not untick Flat Buttons" \
    bar_columns_are raised,raised,raised,down 0,172,344,516 172,172,172,172
press Tab space
for ((i = 0; i < 40; i++)); do
    box_unticked "Hot Glyphs" && break
    sleep 0.5
done
box_unticked "Hot Glyphs" || fail "Tab and space did not untick Hot Glyphs"
box_unticked "Flat Buttons" || fail "Flat Buttons is ticked again"
# Tab goes round to the width field, not into a child.
press Tab ctrl+a
xdotool type 100
wait_for "Tab from Hot Glyphs did not go round to the width field, where 100 narrows the buttons" \
    bar_columns_are raised,raised,raised,down 0,100,200,300 100,100,100,100
echo "both options and the width changed: $SHOT"

# Alt+5, a place with no button, types nothing into the width field, and Ctrl+F6 from the field
# goes from D, the active child, to C just behind it, as it does from D itself.
press alt+5 ctrl+F6
wait_for "Alt+5 changed the width, or Ctrl+F6 from the width field did not make C the active child" \
    bar_columns_are raised,raised,down,raised 0,100,200,300 100,100,100,100
echo "Alt+5 typed nothing, and Ctrl+F6 from the tool panel went to C: $SHOT"

# F6 to the tool panel and F6 back into C, whose text takes the 7 typed then (the width field
# would widen the buttons); Ctrl+F6 from C goes to B just behind it.
press F6 F6
xdotool type 7
press ctrl+F6
wait_for "F6 from the tool panel did not lead back into the child C" \
    bar_columns_are raised,down,raised,raised 0,100,200,300 100,100,100,100
echo "back into a child with F6: $SHOT"

if grep -v '^$' "$WORK/stderr.txt"; then
    fail "the program printed the above"
fi
