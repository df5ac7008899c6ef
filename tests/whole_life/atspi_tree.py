#!/usr/bin/env python3
"""atspi_tree.py APP_NAME: prints the accessibility tree of the running program APP_NAME as a
screen reader reads it over the desktop accessibility bus, one object a line, indented by depth:
role, "name", [states that matter], actions and relations. Exits 1 if the program is not found."""
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

STATES = {
    Atspi.StateType.CHECKABLE: "checkable",
    Atspi.StateType.CHECKED: "checked",
    Atspi.StateType.PRESSED: "pressed",
    Atspi.StateType.FOCUSED: "focused",
    Atspi.StateType.ACTIVE: "active",
}


def describe(node):
    states = node.get_state_set()
    flags = [name for state, name in STATES.items() if states.contains(state)]
    line = f'{node.get_role_name()} "{node.get_name()}"'
    if flags:
        line += " [" + ",".join(flags) + "]"
    actions = node.get_action_iface()
    if actions:
        names = [actions.get_action_name(i) for i in range(actions.get_n_actions())]
        if names:
            line += " actions=" + ",".join(names)
    value = node.get_value_iface()
    if value:
        line += f" value={value.get_current_value():g}"
    for relation in node.get_relation_set() or []:
        kind = relation.get_relation_type().value_nick
        targets = [relation.get_target(i) for i in range(relation.get_n_targets())]
        line += f" {kind}=" + ",".join(f'{t.get_role_name()} "{t.get_name()}"' for t in targets)
    return line


def walk(node, depth, out):
    out.append("  " * depth + describe(node))
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, depth + 1, out)


def main():
    # The calls that name each interface of an object are the ones this version of the
    # library offers; their newer spellings are not everywhere yet.
    warnings.simplefilter("ignore", DeprecationWarning)
    wanted = sys.argv[1]
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == wanted:
            out = []
            walk(app, 0, out)
            print("\n".join(out))
            return 0
    print(f"no program named {wanted} on the accessibility bus", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
