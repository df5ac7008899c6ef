#!/usr/bin/env bash
# run_on_xvfb.sh SCENARIO.sh: runs a whole-life scenario on a virtual X server of its own.
# Two servers started at once may pick the same display number, and one of them fails: the
# scenario then never starts, and is tried again.
set -u
scenario=$1
rm -rf "${WORK:?}" # the screenshots of an earlier run
for attempt in 1 2 3; do
    rm -f "$WORK/started"
    xvfb-run -a -s "-screen 0 1024x768x24" bash "$scenario"
    status=$?
    [ -e "$WORK/started" ] && exit "$status"
    echo "the virtual X server did not start (attempt $attempt)" >&2
    sleep $attempt
done
exit 1
