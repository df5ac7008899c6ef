#!/usr/bin/env bash
# Closing the main window, as a window manager asks (WM_DELETE_WINDOW), with children of every
# kind open ends the program with status 0 and nothing from the sanitizers on its error output.
source "$(dirname "$0")/lib.sh"

start_app
open_children A B C D

tool close_window "$MAIN_WINDOW" || fail "could not ask the main window to close"
status=
for ((i = 0; i < 60; i++)); do
    if ! kill -0 "$APP_PID" 2>/dev/null; then
        wait "$APP_PID"
        status=$?
        APP_PID=
        break
    fi
    sleep 0.5
done
SHOT='' LOOK='' TITLE='' # what the screen showed does not explain how the program ended
[ -n "$status" ] || fail "the program did not end within 30 s of the close request"
sanitizer_lines=$(grep -E "Sanitizer|runtime error" "$WORK/stderr.txt")
if [ "$status" != 0 ] || [ -n "$sanitizer_lines" ]; then
    echo "error output of the program ($WORK/stderr.txt):" >&2
    cat "$WORK/stderr.txt" >&2
    fail "closing the main window ended the program with status $status"
fi
echo "closing the main window ended the program cleanly"
