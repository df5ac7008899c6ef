#!/usr/bin/env bash
# run_on_xvfb.sh SCENARIO.sh: runs a whole-life scenario on a virtual X server of its own. The
# server picks a free display number itself and reports it once it takes connections
# (-displayfd), so scenarios started side by side never share or race for a display.
# A server that ends as a new one starts on its display number can take the new one's socket
# file with it; a server that cannot be reached is therefore replaced by another before the
# scenario starts.
set -u
scenario=$1
rm -rf "${WORK:?}" # the screenshots of an earlier run
mkdir -p "$WORK"
server=
trap '[ -n "$server" ] && kill $server 2>/dev/null; wait 2>/dev/null' EXIT

start_server() {
    local ready=$WORK/display-ready
    rm -f "$ready"
    mkfifo "$ready"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$ready" 2>"$WORK/xvfb.log" &
    server=$!
    if ! read -r -t 30 display <"$ready" || [ -z "$display" ]; then
        echo "the virtual X server did not start: $(cat "$WORK/xvfb.log")" >&2
        exit 1
    fi
}

for attempt in 1 2 3; do
    start_server
    DISPLAY=:$display xdpyinfo >/dev/null 2>&1 && break
    echo "the virtual X server on :$display cannot be reached (attempt $attempt)" >&2
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    server=
    ((attempt < 3)) || exit 1
done
DISPLAY=:$display bash "$scenario"
