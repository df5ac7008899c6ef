# Sourced by the scripts that run programs on a virtual X server of their own.
#
# start_xvfb DIR: starts the server, with its log and the pipe it reports on in DIR, and
# exports DISPLAY; stop_xvfb ends it (trap stop_xvfb EXIT before starting). The server picks a
# free display number itself and reports it once it takes connections (-displayfd), so servers
# started side by side never share or race for a display. It does not reset when its last
# client leaves (-noreset): a reset drops whoever connects meanwhile, such as a program just
# after a helper (the accessibility bus launcher, a screenshot) has left. Exits the caller when
# the server does not start.
start_xvfb() {
    local dir=$1 display
    local ready=$dir/display-ready
    rm -f "$ready"
    mkfifo "$ready"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$ready" 2>"$dir/xvfb.log" &
    xvfb_pid=$!
    if ! read -r -t 30 display <"$ready" || [ -z "$display" ]; then
        echo "the virtual X server did not start: $(cat "$dir/xvfb.log")" >&2
        exit 1
    fi
    export DISPLAY=:$display
}

stop_xvfb() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    return 0
}
