#!/usr/bin/env bash
# wait_for_window.sh TITLE [SECONDS]: waits until a window with this exact title shows on the
# X display; fails when none does in time.
title=$1
seconds=${2:-20}
for ((i = 0; i < seconds * 10; i++)); do
    xwininfo -root -tree 2>/dev/null | grep -qF "\"$title\"" && exit 0
    sleep 0.1
done
echo "No window titled \"$title\" appeared within $seconds s" >&2
exit 1
