# Sourced by the whole-life scenarios on Wayland: starts weston on the X server of DISPLAY with
# its X11 backend, each output a window of that server, so that real input from xdotool reaches
# weston's seat (Debian's weston takes no input in its headless backend), and runs the program
# under test as weston's client. Screenshots of the X server show what weston shows. Needs what
# lib.sh needs, and weston; a machine without weston skips the scenario.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

command -v weston >/dev/null || {
    echo "weston is not installed: scenario skipped"
    exit 77
}

readonly WESTON_BACKGROUND=204060 # the desktop where no window stands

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
# the X screen's top-left corner; exports WAYLAND_DISPLAY once weston's desktop shows on all.
start_weston() {
    local width=$1 height=$2 count=$3 i k window
    cat >"$WORK/weston.ini" <<EOF
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff$WESTON_BACKGROUND
EOF
    export WAYLAND_DISPLAY=riz-weston
    weston --backend=x11-backend.so --socket="$WAYLAND_DISPLAY" --use-pixman \
        --width="$width" --height="$height" --output-count="$count" \
        --config="$WORK/weston.ini" --log="$WORK/weston.log" 2>"$WORK/weston-stderr.txt" &
    WESTON_PID=$!
    for ((i = 0; i < 100; i++)); do
        kill -0 "$WESTON_PID" 2>/dev/null || fail "weston ended while starting: $(cat "$WORK/weston.log")"
        if (($(xwininfo -root -tree | grep -c '"Weston Compositor - screen') == count)); then
            # Without a window manager every output's window stands at the top-left corner.
            for ((k = 1; k < count; k++)); do
                window=$(xwininfo -root -tree | awk -v name="screen$k\"" 'index($0, name) {print $1}')
                xdotool windowmove "$window" $((k * width)) 0
            done
            if desktop_shows $((count * width)) "$height"; then
                return 0
            fi
        fi
        sleep 0.2
    done
    fail "weston's desktop did not show within 20 s: $(cat "$WORK/weston.log")"
}

# desktop_shows WIDTH HEIGHT: weston's background colour fills the corners of that rectangle.
desktop_shows() {
    local x y
    tool screen_grab "$WORK/desktop.png" 2>/dev/null || return 1
    for x in 0 $(($1 - 2)); do
        for y in 0 $(($2 - 2)); do
            [ "$(tool colour_box "$WORK/desktop.png" "$x" "$y" 2 2 "$WESTON_BACKGROUND")" = "box $x $y 2 2 count 4" ] ||
                return 1
        done
    done
}

# start_client PROGRAM: runs it on weston, its standard input a pipe for send, its output in
# $WORK/stdout.txt and $WORK/stderr.txt.
start_client() {
    rm -f "$WORK/commands"
    mkfifo "$WORK/commands"
    exec {COMMANDS_FD}<>"$WORK/commands"
    QT_QPA_PLATFORM=wayland "$1" <&"$COMMANDS_FD" >"$WORK/stdout.txt" 2>"$WORK/stderr.txt" &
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
