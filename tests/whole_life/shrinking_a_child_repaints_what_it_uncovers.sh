#!/usr/bin/env bash
# Dragging a child's corner to make it smaller leaves the client area behind it freshly painted,
# with nothing of the child's earlier frames in it, and the smaller child scrolls its text.
source "$(dirname "$0")/lib.sh"

start_app
open_children A
# The new child stands at the client area's top-left corner at its layout's size (546 x 270,
# frame included); its bottom-right corner is the handle to drag.
corner_x=$((MAIN_X + MDI_AREA[0] + 542))
corner_y=$((MAIN_Y + MDI_AREA[1] + 264))
xdotool mousemove --sync "$corner_x" "$corner_y" mousedown 1
for ((step = 1; step <= 10; step++)); do
    xdotool mousemove --sync $((corner_x - 20 * step)) $((corner_y - 12 * step))
done
xdotool mouseup 1
rest_mouse

# Inside the child's old place, outside its new one.
uncovered() {
    tool region_colours "$SHOT" $((MAIN_X + MDI_AREA[0] + 380)) $((MAIN_Y + MDI_AREA[1] + 170)) \
        150 80
}
uncovered_is_plain() { [ "$(uncovered)" = "colours 1" ]; }
wait_for "the area the child uncovered still shows old pixels ($(uncovered 2>&1))" uncovered_is_plain
echo "the uncovered area is plain background: $SHOT"
