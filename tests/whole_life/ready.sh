# Sourced by the whole-life scenarios: the one rule by which a scenario waits for a client that
# it started (the window manager, the compositor, the screen reader, the program under test) to
# be ready. A client is ready when it says so itself: a property it sets on the X root window, a
# window it maps, the socket it listens on, its tree on the accessibility bus, a line it writes.
# Never by the colour of a pixel: weston's own pointer, a fade-in or another window can stand
# over any pixel, and a machine busier than the developer's shows it as a failure.
#
# The scenario's own fail function reports a client that is not ready.

READY_SECONDS=40

# wait_ready CLIENT PID SIGN...: runs the command SIGN... until it succeeds. Fails when the
# client's process PID ends first, or when the sign is not there within READY_SECONDS; CLIENT
# names the client in the failure, and may say where its log is.
wait_ready() {
    local client=$1 pid=$2 deadline=$((SECONDS + READY_SECONDS))
    shift 2
    until "$@"; do
        kill -0 "$pid" 2>/dev/null || fail "$client ended while starting"
        ((SECONDS < deadline)) || fail "$client was not ready within $READY_SECONDS s (waiting for: $*)"
        sleep 0.1
    done
}

# The signs that the clients give.

# A window manager manages the screen: it has set its check window on the root window.
window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# x_window_mapped TITLE: a window with exactly this title is mapped on the X display.
x_window_mapped() { xwininfo -name "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }

# wayland_socket_listens NAME: a compositor listens on the Wayland socket NAME.
wayland_socket_listens() { [ -S "$XDG_RUNTIME_DIR/$1" ]; }
