#!/usr/bin/env bash
# The bar in a host of plain Qt looks as the host's style draws the host's own tool buttons, in
# each style, light and dark, and at twice the scale; and it changes with the style as they do.
# Its screenshots stay in $WORK (host-STYLE.png), side by side with a QTabBar and the tool
# buttons for the same windows.
source "$(dirname "$0")/lib.sh"

HOST_PID=
end_host() {
    if [ -n "$HOST_PID" ] && kill -0 "$HOST_PID" 2>/dev/null; then
        kill "$HOST_PID" 2>/dev/null
        wait "$HOST_PID" 2>/dev/null
    fi
    HOST_PID=
}
trap end_host EXIT

rows_written() { grep -q '^face ' "$1"; }

# shoot_host NAME SCALE ARGS...: runs the host with ARGS at QT_SCALE_FACTOR SCALE until it says
# where its rows stand, takes $WORK/host-NAME.png, and leaves the rows' rectangles, in the
# screenshot's pixels, in TOOLS_ROW and FACE_ROW.
shoot_host() {
    local name=$1 scale=$2 rows=$WORK/rows-$1.txt
    shift 2
    QT_SCALE_FACTOR=$scale "$STYLED_HOST" "$@" >"$rows" 2>"$WORK/stderr-$name.txt" &
    HOST_PID=$!
    wait_ready "styled_host (its error output: $WORK/stderr-$name.txt)" "$HOST_PID" rows_written "$rows"
    xdotool mousemove 1023 767 # beyond the host, whose window stands at the top left
    SHOT=$WORK/host-$name.png
    tool screen_grab "$SHOT" 2>/dev/null || fail "could not take a screenshot"
    read -r -a TOOLS_ROW < <(awk -v s="$scale" '$1 == "tools" {print $2*s, $3*s, $4*s, $5*s}' "$rows")
    read -r -a FACE_ROW < <(awk -v s="$scale" '$1 == "face" {print $2*s, $3*s, $4*s, $5*s}' "$rows")
    end_host
}

# The face's buttons against the tool buttons in one shot: at most 1 in 100 pixels differ.
face_is_the_tool_buttons() {
    local result differing total
    [ "${FACE_ROW[3]}" = "${TOOLS_ROW[3]}" ] ||
        fail "$1: the bar is ${FACE_ROW[3]} pixels high, the tool buttons ${TOOLS_ROW[3]}"
    result=$(tool region_difference "$SHOT" "${FACE_ROW[0]}" "${FACE_ROW[1]}" \
        "$SHOT" "${TOOLS_ROW[0]}" "${TOOLS_ROW[1]}" "${FACE_ROW[2]}" "${FACE_ROW[3]}") ||
        fail "$1: could not compare the rows"
    read -r _ differing _ total <<<"$result"
    ((differing * 100 <= total)) || fail "$1: the bar differs from the tool buttons in $differing of $total pixels"
    echo "$1: the bar differs from the tool buttons in $differing of $total pixels"
}

for style in Fusion Windows; do
    shoot_host "$style" 1 -style "$style"
    face_is_the_tool_buttons "$style"
    declare -a "FACE_$style=(${FACE_ROW[*]})"
    shoot_host "$style-dark" 1 -style "$style" --dark
    face_is_the_tool_buttons "$style, dark"
done
shoot_host Fusion-2x 2 -style Fusion
face_is_the_tool_buttons "Fusion at twice the scale"

# From one style to the other the bar changes, as the tool buttons do.
height=$((FACE_Fusion[3] < FACE_Windows[3] ? FACE_Fusion[3] : FACE_Windows[3]))
result=$(tool region_difference "$WORK/host-Fusion.png" "${FACE_Fusion[0]}" "${FACE_Fusion[1]}" \
    "$WORK/host-Windows.png" "${FACE_Windows[0]}" "${FACE_Windows[1]}" "${FACE_Fusion[2]}" "$height") ||
    fail "could not compare the styles"
read -r _ differing _ total <<<"$result"
((differing > 0)) || fail "the bar is the same under Fusion and Windows"
echo "from Fusion to Windows the bar changes in $differing of $total pixels"
