#!/usr/bin/env bash
# Builds the demonstration and starts it. Without a display, it runs the demonstration on a
# virtual X server instead, saves a screenshot of its start-up window and ends it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Only the program and what it needs, not the test suites.
bash scripts/build.sh build/normal --target demo_app -DCMAKE_BUILD_TYPE=RelWithDebInfo
app=build/normal/demo/demo_app

if [ -n "${DISPLAY:-}" ] && xwininfo -root >/dev/null 2>&1; then
    exec "$app"
fi

cmake --build build/normal --target screen_grab >/dev/null
shot=$PWD/build/demo-startup.png
echo "No display to show the demonstration on: starting it on a virtual X server (Xvfb)."
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    "$1" & app=$!
    trap "kill $app 2>/dev/null; wait $app 2>/dev/null" EXIT
    bash scripts/wait_for_window.sh "RIZErivEva Demo"
    sleep 1
    build/normal/tools/screen_grab "$2"
' run "$app" "$shot"
echo "Screenshot of the start-up window: $shot"
