#!/usr/bin/env bash
# A desktop ties the program's windows to its desktop entry (the entry's name and icon on the
# window's task bar or dock button) by the X window class, which must be the entry's
# StartupWMClass, and by the desktop file name that the program announces.
source "$(dirname "$0")/lib.sh"

entry_class=$(sed -n 's/^StartupWMClass=//p' "${DESKTOP_ENTRY:?}")
entry_name=$(basename "$DESKTOP_ENTRY" .desktop)
[ -n "$entry_class" ] || fail "the desktop entry $DESKTOP_ENTRY names no StartupWMClass"

start_app
# WM_CLASS(STRING) = "instance", "class"
wm_class=$(xprop -id "$MAIN_WINDOW" WM_CLASS)
window_class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")
[ "$window_class" = "$entry_class" ] ||
    fail "the main window's class is '$window_class' ($wm_class), the entry's StartupWMClass '$entry_class'"
[ "$entry_class" = "$entry_name" ] ||
    fail "the entry's StartupWMClass '$entry_class' is not its own name '$entry_name'"
echo "the main window's class $window_class is the desktop entry's"
