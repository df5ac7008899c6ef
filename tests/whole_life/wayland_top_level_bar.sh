#!/usr/bin/env bash
# A bar that serves windows of their own (the tests' program top_level_bar) on a Wayland
# compositor. A click on a window's button either brings the window back, in front and active,
# minimized or not (a compositor that honours activation), or leaves every window where it is
# (weston 10 has no activation protocol at all): the bar then shows again the button of the
# window that was really active last. Weston judges: what its outputs show, and which window its
# keyboard focus went to (the program's "active" lines follow it).
source "$(dirname "$0")/weston_lib.sh"

# Two outputs side by side. The main window opens where the pointer is, on the first; A, B and C
# on the second. Each window is bigger than an output, so weston puts it at its output's
# top-left corner, the newest on top.
readonly OUTPUT_WIDTH=512 OUTPUT_HEIGHT=384
readonly MAIN_COLOUR=ffff00
readonly -A COLOUR=([A]=ff0000 [B]=00ff00 [C]=0000ff)
readonly BUTTON_OF_A=0 BAR_HEIGHT=25
WRONG= # what the last look found wrong

# The last line of the program's output of that kind, without the kind.
said() { awk -v kind="$1" '$1 == kind {$1 = ""; value = substr($0, 2)} END {print value}' "$WORK/stdout.txt"; }
# The window of A, B and C that was last active, as weston's keyboard focus said.
last_active_window() { awk '$1 == "active" && $2 ~ /^[ABC]$/ {value = $2} END {print value}' "$WORK/stdout.txt"; }
said_is() { [ "$(said "$1")" = "$2" ]; }
wait_until_said() {
    local i
    for ((i = 0; i < 100; i++)); do
        said_is "$1" "$2" && return 0
        kill -0 "$APP_PID" 2>/dev/null || fail "top_level_bar ended: $(cat "$WORK/stderr.txt")"
        sleep 0.1
    done
    fail "top_level_bar did not say \"$1 $2\" within 10 s; it said:
$(cat "$WORK/stdout.txt")"
}

pointer_on_output() { xdotool mousemove --sync $(($1 * OUTPUT_WIDTH + OUTPUT_WIDTH / 2)) 300; }

# The bar stands right above the main window's yellow client area.
find_bar() {
    local box
    tool screen_grab "$WORK/placed.png" 2>/dev/null || fail "could not take a screenshot"
    box=$(tool colour_box "$WORK/placed.png" 0 0 "$OUTPUT_WIDTH" "$OUTPUT_HEIGHT" "$MAIN_COLOUR" 200)
    read -r _ BAR_X y BAR_WIDTH _ <<<"$box"
    if [ "$BAR_X" = none ] || [ -z "$BAR_WIDTH" ]; then
        fail "the main window does not show on the first output"
    fi
    BAR_Y=$((y - BAR_HEIGHT))
}

look_at_bar() {
    SHOT_NUMBER=$((SHOT_NUMBER + 1))
    SHOT=$WORK/shot-$SHOT_NUMBER.png
    tool screen_grab "$SHOT" 2>/dev/null || fail "could not take a screenshot"
    LOOK=$(tool task_bar_look "$SHOT" "$BAR_X" "$BAR_Y" "$BAR_WIDTH" "$BAR_HEIGHT") ||
        fail "could not read the task bar"
}

# What the second output shows in its middle: the colour of the window on top there.
second_output_shows() {
    local x=$((OUTPUT_WIDTH + OUTPUT_WIDTH / 2)) y=$((OUTPUT_HEIGHT / 2))
    [ "$(tool colour_box "$SHOT" $x $y 8 8 "$1")" = "box $x $y 8 8 count 64" ]
}
anywhere_shows() { [ "$(tool colour_box "$SHOT" 0 0 $((2 * OUTPUT_WIDTH)) "$OUTPUT_HEIGHT" "$1")" != "box none" ]; }

index_of() { echo $(($(printf '%d' "'$1") - $(printf '%d' "'A") + BUTTON_OF_A)); }

# What the screen and the program show after the compositor answered NAME's activation: the
# window is back, in front and active, its button down; or the compositor refused, and the
# button of the window last active is down. Says what is wrong in WRONG.
bar_tells_the_truth() {
    local name=$1 answer=$2 index expected
    index=$(index_of "$name")
    look_at_bar
    case "$answer" in
    granted)
        if ! said_is active "$name"; then
            WRONG="$name's activation was granted but weston's focus is in $(said active)"
        elif [ "$(bar_down)" != "$index" ]; then
            WRONG="$name is active but the bar shows button $(bar_down) down"
        elif ! second_output_shows "${COLOUR[$name]}"; then
            WRONG="$name is active but not in front"
        else
            return 0
        fi
        ;;
    refused)
        expected=$(last_active_window)
        if said_is active "$name"; then
            WRONG="$name's activation counts as refused but $name is active"
        elif [ "$(bar_down)" != "$(index_of "$expected")" ]; then
            WRONG="refused for $name: the bar shows button $(bar_down) down, not that of $expected, the window last active"
        elif ! said_is down "$expected"; then
            WRONG="refused for $name: the program says the buttons down are $(said down)"
        else
            return 0
        fi
        ;;
    esac
    return 1
}

# click_button NAME: clicks the window's task button, waits for the compositor's answer and
# for the bar to tell the truth about it.
click_button() {
    local name=$1 index before_count answer i
    index=$(index_of "$name")
    look_at_bar
    local x=$((BAR_X + $(bar_field "$index" centre))) y=$((BAR_Y + BAR_HEIGHT / 2))
    before_count=$(grep -c '^answer ' "$WORK/stdout.txt")
    xdotool mousemove --sync "$x" "$y" click 1
    pointer_on_output 0
    for ((i = 0; i < 100; i++)); do
        (($(grep -c '^answer ' "$WORK/stdout.txt") > before_count)) && break
        sleep 0.1
    done
    ((i < 100)) || fail "no answer to the click on $name's button within 10 s"
    answer=$(said answer)
    [ "${answer% *}" = "$name" ] || fail "the click on $name's button was answered for another window: $answer"
    answer=${answer#* }
    for ((i = 0; i < 50; i++)); do
        bar_tells_the_truth "$name" "$answer" && break
        sleep 0.1
    done
    ((i < 50)) || fail "$WRONG"
    case "$answer" in
    granted) echo "the compositor brought $name back, its button down" ;;
    refused) echo "the compositor refused $name; the bar shows $(last_active_window) again" ;;
    esac
}

start_weston "$OUTPUT_WIDTH" "$OUTPUT_HEIGHT" 2
pointer_on_output 0
start_client "$TOP_LEVEL_BAR"
wait_ready "top_level_bar (its error output: $WORK/stderr.txt)" "$APP_PID" said_is active Main
find_bar
pointer_on_output 1
for name in A B C; do
    send "show $name"
    wait_until_said active "$name"
    wait_until_said down "$name"
done
pointer_on_output 0
look_at_bar
bar_shows 3 2 || fail "with C active the bar does not show C's button down"
second_output_shows "${COLOUR[C]}" || fail "C, the newest window, is not in front on the second output"

# A window behind another, the focus in the window that was last active.
click_button A
# The window last active, minimized: gone from the screen, it comes back only by activation.
top=$(last_active_window)
send "minimize $top"
for ((i = 0; i < 50; i++)); do
    look_at_bar
    anywhere_shows "${COLOUR[$top]}" || break
    sleep 0.1
done
((i < 50)) || fail "$top did not leave the screen when minimized"
click_button "$top"
if [ "$(said answer)" = "$top refused" ]; then
    anywhere_shows "${COLOUR[$top]}" && fail "$top's activation counts as refused but it shows"
fi

send close
wait_for_exit
SHOT='' LOOK=''
[ "$APP_STATUS" = 0 ] || fail "closing the main window ended the program with status $APP_STATUS"
expect_quiet_error_output
echo "every click on weston left the bar showing the window that is really active"
