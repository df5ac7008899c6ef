# Sourced by the whole-life scenarios: starts the real demo_app on the X server of DISPLAY,
# drives it from outside with real input (xdotool) and judges it from screenshots and the X
# window tree. Needs DEMO_APP, TOOLS (the built tools/ folder) and WORK (a scratch folder).
set -u
source "$(dirname "${BASH_SOURCE[0]}")/ready.sh"

# Where things sit in the main window's client area, from demo/layouts/TDEMOMAIN.layout. With no
# window manager the window stands exactly at its stored position, so these stay put.
# shellcheck disable=SC2034 # used by the scenarios
readonly NEW_CHILD_A=(56 24) NEW_CHILD_B=(156 24) NEW_CHILD_C=(252 24) NEW_CHILD_D=(348 24) \
    FLAT_BUTTONS_BOX=(440 16) HOT_GLYPHS_BOX=(440 32) WIDTH_FIELD=(645 24)
readonly BAR=(0 409 688 25)       # the task bar: left top width height
readonly MDI_AREA=(0 49 688 360)  # between the tool panel and the task bar
readonly RESTING_PLACE=(600 444)  # on the status bar, where the mouse hovers over nothing

mkdir -p "$WORK"
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 0700 "$XDG_RUNTIME_DIR"

APP_PID=
MAIN_WINDOW=
MAIN_X=0
MAIN_Y=0
SHOT=
LOOK=
TITLE=
SHOT_NUMBER=0

fail() {
    echo "FAILED: $*" >&2
    [ -n "$SHOT" ] && echo "last screenshot: $SHOT" >&2
    [ -n "$LOOK" ] && printf 'task bar seen there:\n%s\n' "$LOOK" >&2
    [ -n "$TITLE" ] && printf 'active title bar seen there:\n%s\n' "$TITLE" >&2
    exit 1
}

end_app() {
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
        kill "$APP_PID" 2>/dev/null
        wait "$APP_PID" 2>/dev/null
    fi
}
trap end_app EXIT

# Our tools are not what is under test: their own leaks at exit do not count.
tool() {
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "$TOOLS/$1" "${@:2}"
}

# Starts the program, its error output kept in $WORK/stderr.txt, and waits for its main window
# to be mapped.
start_app() {
    "$DEMO_APP" 2>"$WORK/stderr.txt" &
    APP_PID=$!
    wait_ready "demo_app (its error output: $WORK/stderr.txt)" "$APP_PID" x_window_mapped "RIZErivEva Demo"
    local info
    info=$(xwininfo -name "RIZErivEva Demo")
    MAIN_WINDOW=$(awk '/Window id:/ {print $4; exit}' <<<"$info")
    MAIN_X=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    MAIN_Y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
}

# Positions are in the main window's client area.
move_to() {
    xdotool mousemove --sync $((MAIN_X + $1)) $((MAIN_Y + $2))
}

rest_mouse() {
    move_to "${RESTING_PLACE[@]}"
}

click_at() {
    move_to "$1" "$2"
    xdotool click 1
    rest_mouse
}

# Positions on the screen, as the screenshot tools report them.
click_on_screen() {
    xdotool mousemove --sync "$1" "$2" click 1
    rest_mouse
}

# Takes a screenshot and reads the task bar and the active title bar from it.
look() {
    SHOT_NUMBER=$((SHOT_NUMBER + 1))
    SHOT=$WORK/shot-$SHOT_NUMBER.png
    tool screen_grab "$SHOT" 2>/dev/null || fail "could not take a screenshot"
    LOOK=$(tool task_bar_look "$SHOT" $((MAIN_X + BAR[0])) $((MAIN_Y + BAR[1])) "${BAR[2]}" "${BAR[3]}") ||
        fail "could not read the task bar"
    TITLE=$(tool active_title_bar "$SHOT" $((MAIN_X + MDI_AREA[0])) $((MAIN_Y + MDI_AREA[1])) \
        "${MDI_AREA[2]}" "${MDI_AREA[3]}")
}

# wait_for DESCRIPTION COMMAND...: looks until the command succeeds; fails after 20 s, telling
# what was last seen.
wait_for() {
    local description=$1 i
    shift
    for ((i = 0; i < 40; i++)); do
        look
        "$@" && return 0
        sleep 0.5
    done
    fail "$description"
}

# Readers of the last look.
bar_count() { awk '$1 == "count" {print $2}' <<<"$LOOK"; }
bar_down() { awk '$1 == "count" {print $4}' <<<"$LOOK"; }
# bar_column FIELD: the field of every button, left to right, joined by commas.
bar_column() {
    awk -v field="$1" '$1 == "button" {for (i = 3; i < NF; i += 2) if ($i == field) v = v sep $(i + 1); sep = ","} END {print v}' <<<"$LOOK"
}
# bar_field INDEX FIELD
bar_field() { bar_column "$2" | cut -d, -f$(($1 + 1)); }
title_rect() { awk '$1 == "title" {print $2, $3, $4, $5}' <<<"$TITLE"; }
# title_box minimize|maximize|close: the screen position of that box of the active title bar,
# the last three at its right end.
title_box() {
    local from_right
    case $1 in minimize) from_right=3 ;; maximize) from_right=2 ;; close) from_right=1 ;; esac
    awk -v k="$from_right" '$1 == "boxes" && NF - 2 >= k {print $(NF - k), $NF}' <<<"$TITLE"
}

# centres_near C0,C1,...: every button's picture and caption centred within 4 pixels of these.
centres_near() {
    local seen expected k
    IFS=, read -ra seen <<<"$(bar_column centre)"
    IFS=, read -ra expected <<<"$1"
    ((${#seen[@]} == ${#expected[@]})) || return 1
    for k in "${!expected[@]}"; do
        ((seen[k] >= expected[k] - 4 && seen[k] <= expected[k] + 4)) || return 1
    done
}

bar_shows() { [ "$(bar_count)" = "$1" ] && [ "$(bar_down)" = "$2" ]; }

# The centre of a task button on the screen, for clicking it.
task_button_centre() {
    echo $((MAIN_X + BAR[0] + $(bar_field "$1" centre))) $((MAIN_Y + BAR[1] + BAR[3] / 2))
}

click_task_button() {
    local x y
    read -r x y <<<"$(task_button_centre "$1")"
    [ -n "$y" ] || fail "no task button $1 to click"
    click_on_screen "$x" "$y"
}

# open_children KIND...: clicks New Child KIND for each, waiting for every new button.
open_children() {
    local kind count
    for kind in "$@"; do
        count=$(($(bar_count_now) + 1))
        local -n position=NEW_CHILD_$kind
        click_at "${position[@]}"
        wait_for "New Child $kind did not add a down task button (expected $count buttons, the last one down)" \
            bar_shows "$count" $((count - 1))
    done
}

bar_count_now() {
    [ -n "$LOOK" ] || look
    bar_count
}

# The program's windows are the main window and Qt's own helpers; a control or child window
# that became a native X window by accident would show up inside the main window.
expect_no_native_children() {
    local tree
    tree=$(xwininfo -tree -id "$MAIN_WINDOW")
    grep -q "^ *0 children" <<<"$tree" || fail "native X windows inside the main window:
$tree"
}
