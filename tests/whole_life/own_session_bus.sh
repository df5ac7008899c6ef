# Sourced first by a scenario that reads the desktop accessibility bus: runs the scenario again
# on a session bus of its own, so that the accessibility bus starts there before the program
# and no other session's programs show on it.
if [ -z "${RIZ_OWN_SESSION_BUS:-}" ]; then
    export XDG_RUNTIME_DIR=$WORK/runtime # the accessibility bus puts its socket there
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 0700 "$XDG_RUNTIME_DIR"
    RIZ_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
