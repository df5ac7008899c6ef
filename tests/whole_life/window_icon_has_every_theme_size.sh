#!/usr/bin/env bash
# The main window hands the window system its icon at every size of the desktop's icon theme,
# so that title bars, switchers and task lists show it drawn, not stretched by the window
# manager from one size.
source "$(dirname "$0")/lib.sh"

readonly THEME_SIZES=(16 22 24 32 48 64 96 128 256)

start_app
# xprop shows each icon of the property as "Icon (W x H):" followed by its picture; by default
# it reads only the start of a property this long.
icons=$(xprop -len 4000000 -id "$MAIN_WINDOW" _NET_WM_ICON | grep -oE 'Icon \([0-9]+ x [0-9]+\)' |
    sed -E 's/Icon \(([0-9]+) x ([0-9]+)\)/\1x\2/' | sort -n | tr '\n' ' ')
[ -n "$icons" ] || fail "the main window carries no _NET_WM_ICON"
for size in "${THEME_SIZES[@]}"; do
    grep -qw "${size}x${size}" <<<"$icons" || fail "_NET_WM_ICON has no ${size}x${size} icon: $icons"
done
echo "the main window's icons: $icons"
