# The accessibility tree of a running program, as a screen reader reads it over the desktop
# accessibility bus, for the scenarios' shell. Sourced; the scenario sets APP_NAME (the bus
# names a program by its application name) and WORK, and may set TREE_READER to a reader that
# prints more of each object (the default is atspi_tree.py).

TREE=
TREE_NUMBER=0
: "${TREE_READER:=$(dirname "${BASH_SOURCE[0]}")/atspi_tree.py}"

# Starts the bus's accessibility bus, so that it is up before the program asks for it.
wake_accessibility_bus() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null || fail "the accessibility bus did not start"
}

# frame_active TITLE: the last tree read has a window titled so, and it is the active one.
frame_active() { grep -qE "^ *frame \"$1\" \[([a-z]+,)*active" <<<"$TREE"; }

# Reads the program's tree into $TREE, keeping a copy in $WORK; fails when there is none.
read_tree() {
    TREE_NUMBER=$((TREE_NUMBER + 1))
    TREE=$(/usr/bin/python3 "$TREE_READER" "$APP_NAME" 2>"$WORK/atspi.err")
    printf '%s\n' "$TREE" >"$WORK/tree-$TREE_NUMBER.txt"
    [ -n "$TREE" ]
}

# The objects directly under the first one whose line matches PATTERN, their indentation cut.
children_of() {
    awk -v pattern="$1" '
        !found && $0 ~ pattern { found = 1; match($0, /^ */); depth = RLENGTH; next }
        found { match($0, /^ */); if (RLENGTH <= depth) exit; if (RLENGTH == depth + 2) print substr($0, RLENGTH + 1) }
    ' <<<"$TREE"
}
