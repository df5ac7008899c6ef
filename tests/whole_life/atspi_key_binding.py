#!/usr/bin/env python3
"""atspi_key_binding.py APP_NAME NAME...: prints, one a line, the key that a screen reader reads
for each named object of the running program APP_NAME: the first key binding of its first
action (a button's press action), as the desktop accessibility bus gives it. Exits 1 if the
program or an object with a key binding of that name is not found."""
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def key_binding(node):
    actions = node.get_action_iface()
    if not actions or actions.get_n_actions() == 0:
        return ""
    # Several bindings of one action come joined by semicolons, the chosen shortcut first.
    return (actions.get_key_binding(0) or "").split(";")[0]


def find_bindings(node, wanted, found):
    name = node.get_name()
    if name in wanted and name not in found:
        binding = key_binding(node)
        if binding:
            found[name] = binding
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            find_bindings(child, wanted, found)


def main():
    warnings.simplefilter("ignore", DeprecationWarning)
    app_name, names = sys.argv[1], sys.argv[2:]
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == app_name:
            found = {}
            find_bindings(app, set(names), found)
            missing = [name for name in names if name not in found]
            if missing:
                print(f"no key binding for {', '.join(missing)}", file=sys.stderr)
                return 1
            print("\n".join(found[name] for name in names))
            return 0
    print(f"no program named {app_name} on the accessibility bus", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
