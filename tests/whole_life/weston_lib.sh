# Sourced by the whole-life scenarios on Wayland: starts weston on the X server of DISPLAY with
# its X11 backend, each output a window of that server, so that real input from xdotool reaches
# weston's seat (Debian's weston takes no input in its headless backend), and runs the program
# under test as weston's client. Screenshots of the X server show what weston shows. Needs what
# lib.sh needs, and weston; a machine without weston skips the scenario.
# Clients tell that they are ready on the accessibility bus (ready.sh), one of this scenario's own.
source "$(dirname "${BASH_SOURCE[0]}")/own_session_bus.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/atspi_lib.sh"

command -v weston >/dev/null || {
    echo "weston is not installed: scenario skipped"
    exit 77
}

WESTON_PID=
COMMANDS_FD=
APP_STATUS=

stop_weston() {
    end_app
    if [ -n "$WESTON_PID" ] && kill -0 "$WESTON_PID" 2>/dev/null; then
        kill "$WESTON_PID" 2>/dev/null
        wait "$WESTON_PID" 2>/dev/null
    fi
}
trap stop_weston EXIT

# start_weston WIDTH HEIGHT COUNT: COUNT outputs of WIDTH by HEIGHT side by side, the first at
# the X screen's top-left corner, lower than the screen; exports WAYLAND_DISPLAY once weston
# listens on it, with the pointer on the first output. Weston fades
# its desktop in from black by default, over whatever clients show meanwhile: with no fade, what
# a client draws shows at once. A plain desktop shows none of the colours that the scenarios
# look for.
start_weston() {
    local width=$1 height=$2 count=$3 k
    cat >"$WORK/weston.ini" <<EOF
[core]
idle-time=0
[shell]
panel-position=none
startup-animation=none
background-color=0xff204060
EOF
    export WAYLAND_DISPLAY=riz-weston
    weston --backend=x11-backend.so --socket="$WAYLAND_DISPLAY" --use-pixman \
        --width="$width" --height="$height" --output-count="$count" \
        --config="$WORK/weston.ini" --log="$WORK/weston.log" 2>"$WORK/weston-stderr.txt" &
    WESTON_PID=$!
    wait_ready "weston (its log: $WORK/weston.log)" "$WESTON_PID" weston_ready "$count"
    # Without a window manager every output's window stands at the top-left corner.
    for ((k = 1; k < count; k++)); do
        xdotool windowmove --sync "$(output_window "$k")" $((k * width)) 0
    done
    # Weston's X11 backend learns where the pointer is only when it enters an output's window,
    # and from then on follows it by its relative motions: until then weston's pointer stands at
    # the top-left corner, and xdotool's clicks land elsewhere than it says. So the pointer
    # enters from the desktop below the outputs, which must leave a row of the screen free.
    ((height < $(xwininfo -root | awk '/Height:/ {print $2}'))) ||
        fail "weston's outputs must leave a row below them free, for the pointer to enter from"
    xdotool mousemove --sync 0 "$height" mousemove --sync 0 $((height - 1))
}

# output_window INDEX: the X window of weston's output of that index.
output_window() { xwininfo -root -tree | awk -v name="\"Weston Compositor - screen$1\"" 'index($0, name) {print $1}'; }

# weston_ready COUNT: weston has mapped the X windows of its COUNT outputs and listens on its
# socket, which it opens once its backend runs.
weston_ready() {
    local k window
    for ((k = 0; k < $1; k++)); do
        window=$(output_window "$k")
        [ -n "$window" ] && xwininfo -id "$window" | grep -q "Map State: IsViewable" || return 1
    done
    wayland_socket_listens "$WAYLAND_DISPLAY"
}

# start_client PROGRAM: runs it on weston, its standard input a pipe for send, its output in
# $WORK/stdout.txt and $WORK/stderr.txt.
start_client() {
    rm -f "$WORK/commands"
    mkfifo "$WORK/commands"
    exec {COMMANDS_FD}<>"$WORK/commands"
    wake_accessibility_bus
    QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" <&"$COMMANDS_FD" \
        >"$WORK/stdout.txt" 2>"$WORK/stderr.txt" &
    APP_PID=$!
}

send() {
    echo "$1" >&"$COMMANDS_FD"
}

# wait_for_exit: waits for the program to end, its exit status then in APP_STATUS; fails after
# 30 s.
wait_for_exit() {
    local i
    for ((i = 0; i < 60; i++)); do
        if ! kill -0 "$APP_PID" 2>/dev/null; then
            wait "$APP_PID"
            APP_STATUS=$?
            APP_PID=
            return 0
        fi
        sleep 0.5
    done
    fail "the program did not end within 30 s"
}

# Nothing of Qt's warnings, nor of the sanitizers', about the program.
expect_quiet_error_output() {
    if [ -s "$WORK/stderr.txt" ]; then
        echo "error output of the program ($WORK/stderr.txt):" >&2
        cat "$WORK/stderr.txt" >&2
        fail "the program wrote to its error output"
    fi
}
