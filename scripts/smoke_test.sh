#!/usr/bin/env bash
# smoke_test.sh DEMO_APP: run inside an X server (xvfb-run); passes when the program's main
# window appears with its caption.
set -u
"$1" &
app=$!
trap 'kill $app 2>/dev/null; wait $app 2>/dev/null' EXIT
bash "$(dirname "$0")/wait_for_window.sh" "RIZErivEva Demo" 60
