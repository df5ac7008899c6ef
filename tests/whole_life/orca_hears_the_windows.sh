#!/usr/bin/env bash
# The screen reader Orca (Debian's orca) hears the windows of the real program. Each switch of
# the active child makes it speak, unasked, the name of the child that becomes active: opening a
# child, a click on a task button, its key, the MDI keys, closing the active child. Orca names
# the child as a window ("Child B frame") when it takes the window's activation first, or as the
# place of the focus that moved into it ("Child B", then the text) when it takes the focus
# first; the order is Orca's. After each switch its flat review of the task bar, taken from a control of the
# main window (inside a child it keeps to the child), names every button with its state, the
# pressed one as selected. Task buttons never have the focus. Orca runs on an accessibility bus
# of this scenario's own, with a home of its own, and finds no speech service: what it says is
# read from its debug log.
# Another way of switching is one more line in the list of switches at the end.
# The bus's services and Orca keep their settings under the home, which is a scratch one.
export HOME=$WORK/home GSETTINGS_BACKEND=memory
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache
export XDG_DATA_HOME=$HOME/.local/share
mkdir -p "$HOME"
source "$(dirname "$0")/own_session_bus.sh"
source "$(dirname "$0")/lib.sh"

ORCA_LOG=$WORK/orca.log
ORCA_PID=
REVIEW_FROM= # the line of Orca's log where the last review of the bar began
CAPTIONS=() # of the open children, in the order of their buttons on the bar

stop_orca() {
    [ -n "$ORCA_PID" ] || return 0
    kill "$ORCA_PID" 2>/dev/null
    local i
    for ((i = 0; i < 50; i++)); do
        kill -0 "$ORCA_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$ORCA_PID" 2>/dev/null
    wait "$ORCA_PID" 2>/dev/null
    ORCA_PID=
}
trap 'stop_orca; end_app' EXIT

# The line of Orca's log from which on the next things it says are written.
log_mark() { echo $(($(wc -l <"$ORCA_LOG") + 1)); }
# spoken_since FROM [TO]: what Orca said from that line of its log on (up to the line before
# TO), an utterance a line.
spoken_since() {
    local to=${2:-$(log_mark)}
    awk -v from="$1" -v to="$to" 'NR >= from && NR < to' "$ORCA_LOG" |
        sed -nE "s/^.* - SPEECH OUTPUT: '(.*)' ?\[?\{.*\}\]?$/\1/p"
}
# wait_for_speech DESCRIPTION FROM PATTERN: until Orca says an utterance that PATTERN (an
# extended regular expression) matches as a whole; fails after 30 s, telling what it said. The
# program and Orca have been seen to stall on the accessibility bus, rarely, for about the 25 s
# after which D-Bus gives up on a call, and to go on after it.
wait_for_speech() {
    local i
    for ((i = 0; i < 150; i++)); do
        spoken_since "$2" | grep -qxE "$3" && return 0
        sleep 0.2
    done
    fail "$1; what Orca said meanwhile:
$(spoken_since "$2")"
}

start_orca() {
    /usr/bin/python3 "$(dirname "$0")/orca_logging_speech.py" "$ORCA_LOG" \
        --disable braille,key-echo --user-prefs "$WORK/orca-settings" >"$WORK/orca.out" 2>&1 &
    ORCA_PID=$!
    wait_ready "Orca (its output: $WORK/orca.out)" "$ORCA_PID" orca_speaks
}
# What Orca says first once it watches the accessibility bus.
orca_speaks() { [ -s "$ORCA_LOG" ] && spoken_since 1 | grep -qxE "Screen reader on\.?"; }

# review_key KEY: presses KEY in Orca's flat review and prints the line that Orca reads then.
review_key() {
    local mark
    mark=$(log_mark)
    xdotool key "$1"
    wait_for_speech "Orca read nothing of its flat review after $1" "$mark" ".+"
    spoken_since "$mark" | tail -n 1
}

# review_bar PRESSED: Orca's flat review reads the bar's line as its buttons in order, each
# with its state, the one of index PRESSED the selected one.
review_bar() {
    local expected="" k state line mark tries
    for k in "${!CAPTIONS[@]}"; do
        state="not selected"
        ((k == $1)) && state=selected
        expected+="${expected:+ }$state ${CAPTIONS[k]}"
    done
    # From the check box after the width field: a key that Orca takes too late for Qt's wait
    # reaches the focused control as well, and a check box does nothing with Orca's keys.
    mark=$(log_mark)
    REVIEW_FROM=$mark
    click_at "${WIDTH_FIELD[@]}"
    wait_for_speech "a click on the width field did not take Orca there" "$mark" \
        "Task Button Width: .*spin button\.?"
    mark=$(log_mark)
    xdotool key Tab
    wait_for_speech "Tab from the width field did not take Orca to Flat Buttons" "$mark" \
        "Flat Buttons check box.*"
    mark=$(log_mark)
    xdotool key KP_Subtract
    wait_for_speech "KP_Subtract did not start Orca's flat review" "$mark" "Entering flat review\.?"
    # The bar is at the bottom of the window, above the status bar if that has a line.
    line=$(review_key KP_Insert+KP_Page_Up)
    for ((tries = 0; tries < 3; tries++)); do
        [[ $line =~ ^(not\ )?selected\  ]] && break
        line=$(review_key KP_Home)
    done
    mark=$(log_mark)
    xdotool key KP_Subtract
    wait_for_speech "KP_Subtract did not end Orca's flat review" "$mark" "Leaving flat review\.?"
    [ "$line" = "$expected" ] ||
        fail "Orca's flat review read the bar as \"$line\", not \"$expected\""
    echo "Orca's flat review of the bar: '$line'"
    # Back into the active child, which stays what it is: Orca names no window.
    look
    mark=$(log_mark)
    click_task_button "$1"
    wait_for_speech "a click on the pressed task button did not take Orca into the child" "$mark" \
        "read only text\.?"
}

# bar_changed DOWN COUNT: the bar no longer shows COUNT buttons with the one of index DOWN down.
bar_changed() { [ "$(bar_down)" != "$1" ] || [ "$(bar_count)" != "$2" ]; }

# switch_child DESCRIPTION COMMAND...: switches the active child as COMMAND does and checks that
# Orca named, last of all windows, the child that the bar then shows active, and that its review
# of the bar agrees.
switch_child() {
    local description=$1 mark before count pressed name named
    shift
    look
    before=$(bar_down)
    count=$(bar_count)
    mark=$(log_mark)
    "$@"
    wait_for "$description did not change the active child" bar_changed "$before" "$count"
    if (($(bar_count) < count)); then # the active child closed
        CAPTIONS=("${CAPTIONS[@]:0:before}" "${CAPTIONS[@]:before+1}")
    fi
    pressed=$(bar_down)
    name=${CAPTIONS[pressed]}
    wait_for_speech "after $description Orca did not name $name" "$mark" "$name( frame\.?)?"
    review_bar "$pressed"
    named=$(spoken_since "$mark" "$REVIEW_FROM" | grep -E '^Child [A-Z]( frame\.?)?$' | tail -n 1)
    [[ $named =~ ^$name( frame\.?)?$ ]] ||
        fail "after $description Orca last named \"$named\", not $name"
    echo "after $description Orca said: $(spoken_since "$mark" "$REVIEW_FROM" | cut -c1-40 |
        sed "s/.*/'&'/" | paste -sd' ')"
}

open_child() {
    open_children "$1"
    CAPTIONS+=("Child $1")
}

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || fail "the accessibility bus did not start"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_orca
mark=$(log_mark)
start_app
# The main window is a frame, and Orca names it as it does a window.
wait_for_speech "Orca did not name the main window" "$mark" "RIZErivEva Demo frame\.?"

switch_child "New Child A" open_child A
switch_child "New Child B" open_child B
switch_child "New Child C" open_child C
switch_child "a click on A's task button" click_task_button 0
switch_child "Ctrl+F6" xdotool key ctrl+F6
switch_child "Alt+2, the key of the second task button" xdotool key alt+2
switch_child "Ctrl+F4, which closes the active child" xdotool key ctrl+F4

if grep -E "(focus:|state-changed:focused) .*\[radio button \|" "$ORCA_LOG"; then
    fail "Orca saw a task button take the focus"
fi
# Qt waits only briefly for Orca to take or leave a key, less than Orca may take over a command
# of its flat review: Qt warns of that wait running out, hands the key on, and warns of the
# answer that comes after it. Both are logged, as Orca's matter; nothing else may show.
late='^QSpiApplication::(keyEventError|notifyKeyboardListenerCallback with no queued key called)'
late_keys=$(grep -cE "^QSpiApplication::keyEventError" "$WORK/stderr.txt")
echo "Qt gave up waiting for Orca on $late_keys key events"
if grep -vE "$late" "$WORK/stderr.txt"; then
    fail "the program printed warnings"
fi
echo "Orca heard every switch: $ORCA_LOG"
