# Sourced by the whole-life scenarios of the example programs: runs a program under a real
# window manager (openbox) on the X server of DISPLAY, with an accessibility bus of its own,
# drives it with real input (xdotool) and judges it by what the window manager records on the
# X windows (_NET_ACTIVE_WINDOW, _NET_CLIENT_LIST_STACKING, WM_STATE), by screenshots and by
# the accessibility tree that a screen reader reads. Needs EXAMPLES (the folder the examples
# were built into), TOOLS (the built tools/ folder) and WORK (a scratch folder). A machine
# without openbox skips the scenario.

# The accessibility bus must be up before the program starts.
source "$(dirname "${BASH_SOURCE[0]}")/../whole_life/own_session_bus.sh"
set -u

command -v openbox >/dev/null || {
    echo "openbox is not installed: scenario skipped"
    exit 77
}

TREE_READER=$(dirname "${BASH_SOURCE[0]}")/atspi_objects.py
source "$(dirname "${BASH_SOURCE[0]}")/../whole_life/atspi_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../whole_life/ready.sh"
# Where the mouse waits between clicks: the desktop's corner, away from every window, so that
# no button shows its hover look.
readonly RESTING_PLACE=(1020 760)

APP_PID=
APP_NAME=
MAIN_WINDOW=
WM_PID=
SHOT=
SHOT_NUMBER=0
LOOK=

fail() {
    echo "FAILED: $*" >&2
    [ -n "$TREE" ] && printf 'accessibility tree last read (%s):\n%s\n' \
        "$WORK/tree-$TREE_NUMBER.txt" "$TREE" >&2
    [ -n "$SHOT" ] && echo "last screenshot: $SHOT" >&2
    [ -n "$LOOK" ] && printf 'task bar seen there:\n%s\n' "$LOOK" >&2
    echo "error output of the program: $(cat "$WORK/stderr.txt" 2>/dev/null)" >&2
    exit 1
}

end_all() {
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
        kill "$APP_PID" 2>/dev/null
        wait "$APP_PID" 2>/dev/null
    fi
    if [ -n "$WM_PID" ] && kill -0 "$WM_PID" 2>/dev/null; then
        kill "$WM_PID" 2>/dev/null
        wait "$WM_PID" 2>/dev/null
    fi
}
trap end_all EXIT

tool() {
    "$TOOLS/$1" "${@:2}"
}

# wait_until DESCRIPTION COMMAND...: tries the command until it succeeds; fails after 20 s.
wait_until() {
    local description=$1 deadline=$((SECONDS + 20))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "$description"
        sleep 0.25
    done
}

# Starts openbox and waits until it manages the screen.
start_window_manager() {
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    wait_ready "openbox (its log: $WORK/openbox.log)" "$WM_PID" window_manager_runs
}

# main_window_active TITLE: the program's window titled so is mapped and active; it becomes
# MAIN_WINDOW.
main_window_active() {
    MAIN_WINDOW=$(client_named "$1")
    [ -n "$MAIN_WINDOW" ] && [ "$(active_window)" = "$MAIN_WINDOW" ]
}

# start_program APP_NAME MAIN_TITLE PROGRAM [ARGUMENTS...]: starts the program with its error
# output in $WORK/stderr.txt and waits for its main window, titled MAIN_TITLE, to be mapped and
# active, and for the program to show on the accessibility bus as APP_NAME.
start_program() {
    APP_NAME=$1
    local title=$2
    shift 2
    wake_accessibility_bus
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" 2>"$WORK/stderr.txt" &
    APP_PID=$!
    wait_ready "$APP_NAME, its main window \"$title\" active" "$APP_PID" main_window_active "$title"
    wait_ready "$APP_NAME on the accessibility bus" "$APP_PID" read_tree
}

# The program's end: asks its main window to close as the window manager's close box does and
# expects the program to end with status 0 within 10 s.
close_main_window_and_expect_exit() {
    tool close_window "$MAIN_WINDOW" || fail "could not ask the main window to close"
    local i status=
    for ((i = 0; i < 40; i++)); do
        if ! kill -0 "$APP_PID" 2>/dev/null; then
            wait "$APP_PID"
            status=$?
            APP_PID=
            break
        fi
        sleep 0.25
    done
    TREE='' SHOT='' LOOK=''
    [ -n "$status" ] || fail "the program did not end within 10 s of its main window's close request"
    [ "$status" = 0 ] || fail "closing the main window ended the program with status $status"
}

# --- The X windows, as the window manager records them (ids in decimal).

x_ids() { grep -oE '0x[0-9a-f]+' | while read -r id; do printf '%d\n' "$id"; done; }
active_window() { xprop -root _NET_ACTIVE_WINDOW | x_ids; }
# The managed windows, bottom to top.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | x_ids; }
topmost_window() { stacking | tail -1; }
# window_title ID: the window's title as the program set it. The property is UTF-8 whatever the
# locale; xprop writes it in the locale's encoding, and in a plain C locale (a new machine has
# no other) it writes every other character as octal escapes.
window_title() { LC_ALL=C.UTF-8 xprop -id "$1" _NET_WM_NAME | sed -E 's/^[^"]*"(.*)"$/\1/'; }
# client_named TITLE: the managed window of the program titled so, if there is one. Qt adds
# the program's display name to a title that lacks it: "TITLE — NAME".
client_named() {
    local id name
    for id in $(xprop -root _NET_CLIENT_LIST | x_ids); do
        [ "$(xprop -id "$id" _NET_WM_PID | awk '{print $3}')" = "$APP_PID" ] || continue
        name=$(window_title "$id")
        if [ "$name" = "$1" ] || [ "${name% — *}" = "$1" ]; then
            echo "$id"
            return 0
        fi
    done
}
# wm_state ID: Normal, Iconic or Withdrawn, as the window manager set it.
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state:/ {print $3}'; }
window_gone() { ! xprop -root _NET_CLIENT_LIST | x_ids | grep -qx "$1"; }
# carries_icon ID: the window gives the window manager its pictures (_NET_WM_ICON), among them
# the 16 and 32 pixel ones that task bars and window switchers show.
carries_icon() {
    local sizes
    sizes=$(xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -oE 'Icon \([0-9]+ x [0-9]+\)')
    grep -qxF 'Icon (16 x 16)' <<<"$sizes" && grep -qxF 'Icon (32 x 32)' <<<"$sizes"
}

# --- The accessibility tree.

# read_tree and children_of (atspi_lib.sh): each object of the tree with its place on the screen.

# The task buttons of the last tree read, left to right, a line each: CAPTION|checked|X Y W H
# (the middle field empty for a button that is not checked).
task_buttons() {
    children_of '^ *tool bar "Windows"' | awk '
        / button "/ {
            caption = $0; sub(/^[^"]*"/, "", caption); sub(/".*$/, "", caption)
            checked = index($0, "[checked") || index($0, ",checked") ? "checked" : ""
            print caption "|" checked "|" $(NF - 3), $(NF - 2), $(NF - 1), $NF
        }' | sort -t'|' -k3 -n
}

# The captions of the task buttons of the last tree read, joined by commas, and the caption of
# the checked one.
bar_captions() { task_buttons | cut -d'|' -f1 | paste -sd,; }
bar_checked() { task_buttons | awk -F'|' '$2 == "checked" {print $1}'; }

# bar_is CAPTIONS CHECKED: reads the tree; the bar has buttons with these captions (joined by
# commas), left to right, and only the one captioned CHECKED is checked.
bar_is() { read_tree && [ "$(bar_captions)" = "$1" ] && [ "$(bar_checked)" = "$2" ]; }

# The rectangle X Y W H of the first object of the last tree whose line matches PATTERN.
extents_of() { grep -m1 -E "$1" <<<"$TREE" | awk '{print $(NF - 3), $(NF - 2), $(NF - 1), $NF}'; }
bar_extents() { extents_of '^ *tool bar "Windows"'; }

# --- Input.

rest_mouse() { xdotool mousemove --sync "${RESTING_PLACE[@]}"; }

click_on_screen() {
    xdotool mousemove --sync "$1" "$2" click 1
    rest_mouse
}

# click_task_button CAPTION: clicks the middle of that button, where the tree places it.
click_task_button() {
    local x y width height
    read_tree || fail "cannot read the accessibility tree"
    read -r x y width height <<<"$(task_buttons | awk -F'|' -v caption="$1" '$1 == caption {print $3}')"
    [ -n "$height" ] || fail "no task button \"$1\" to click"
    click_on_screen $((x + width / 2)) $((y + height / 2))
}

# --- Screenshots.

# Takes a screenshot into $SHOT.
shoot() {
    SHOT_NUMBER=$((SHOT_NUMBER + 1))
    SHOT=$WORK/shot-$SHOT_NUMBER.png
    tool screen_grab "$SHOT" 2>/dev/null || fail "could not take a screenshot"
}

# look_at_bar: takes a screenshot and reads the bar from it into $LOOK, as a user sees it (see
# tools/task_bar_look.cpp); the bar's place comes from the last tree read.
look_at_bar() {
    shoot
    # shellcheck disable=SC2046 # the rectangle's four numbers
    LOOK=$(tool task_bar_look "$SHOT" $(bar_extents)) || fail "could not read the bar from $SHOT"
}

# painted_down INDEX: the last look shows the button at INDEX down, and no other ("-": none).
painted_down() { [ "$(awk '$1 == "count" {print $4}' <<<"$LOOK")" = "$1" ]; }
