#!/usr/bin/env bash
# run_on_xvfb.sh SCENARIO.sh: runs a whole-life scenario on a virtual X server of its own
# (scripts/xvfb.sh).
set -u
scenario=$1
rm -rf "${WORK:?}" # the screenshots of an earlier run
mkdir -p "$WORK"
source "$(dirname "$0")/../../scripts/xvfb.sh"
trap stop_xvfb EXIT
start_xvfb "$WORK"
bash "$scenario"
