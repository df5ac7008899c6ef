#!/usr/bin/env python3
"""atspi_objects.py APP_NAME: the accessibility tree of the running program APP_NAME as
atspi_tree.py prints it, each object followed by where it stands on the screen:
"at X Y WIDTH HEIGHT" (screen pixels), so that a test can click what a screen reader names.
An editable text also shows what it holds, as a screen reader reads it out, quoted as JSON on
one line: text="...". Exits 1 if the program is not found."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "whole_life"))
import atspi_tree  # noqa: E402
from atspi_tree import Atspi  # noqa: E402


describe_object = atspi_tree.describe


def describe(node):
    line = describe_object(node)
    text = node.get_text_iface()
    if text and node.get_state_set().contains(Atspi.StateType.EDITABLE):
        line += " text=" + json.dumps(text.get_text(0, text.get_character_count()))
    component = node.get_component_iface()
    if component:
        box = component.get_extents(Atspi.CoordType.SCREEN)
        line += f" at {box.x} {box.y} {box.width} {box.height}"
    return line


if __name__ == "__main__":
    atspi_tree.describe = describe
    sys.exit(atspi_tree.main())
