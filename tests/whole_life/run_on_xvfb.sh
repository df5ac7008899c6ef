#!/usr/bin/env bash
# run_on_xvfb.sh SCENARIO.sh: runs a whole-life scenario on a virtual X server of its own. The
# server picks a free display number itself and reports it once it takes connections
# (-displayfd), so scenarios started side by side never share or race for a display. It does
# not reset when its last client leaves (-noreset): a reset drops whoever connects meanwhile, such
# as the program just after a helper (the accessibility bus launcher, a screenshot) has left.
set -u
scenario=$1
rm -rf "${WORK:?}" # the screenshots of an earlier run
mkdir -p "$WORK"
ready=$WORK/display-ready
mkfifo "$ready"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$ready" 2>"$WORK/xvfb.log" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null' EXIT
if ! read -r -t 30 display <"$ready" || [ -z "$display" ]; then
    echo "the virtual X server did not start: $(cat "$WORK/xvfb.log")" >&2
    exit 1
fi
DISPLAY=:$display bash "$scenario"
