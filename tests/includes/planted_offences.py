#!/usr/bin/env python3
"""Plants each offence that the include check refuses in a scratch copy of the project and
expects the check to refuse it, naming the file, the line and why; and plants includes that the
rules allow, which must pass unremarked. Each case is judged by what it adds to the check's
report on the unplanted copy, so that a case stands whatever the tree holds today.

Usage: planted_offences.py PROJECT_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile

TREES = ("platform", "component", "qt", "demo", "designer", "examples", "bench", "tools")

PRIVATE_FROM_OUTSIDE = "a detail/ header of library {} included from outside it"
SIBLINGS = "sibling modules (both rank {})"

# (what it shows, the file planted or added to, the includes planted, what the refusal says,
# or None when the check must take the includes without a word, and optionally an empty header
# planted beside for the includes to find).
CASES = [
    ("a benchmark reaches into the layer's detail/",
     "bench/Planted.cpp", ["<rizeriveva/forms/detail/FormWindow.h>"],
     [PRIVATE_FROM_OUTSIDE.format("platform"), "module bench -> module forms"]),
    ("the demonstration reaches into the layer's detail/",
     "demo/Planted.cpp", ["<rizeriveva/graphics/detail/ThemeIcon.h>"],
     [PRIVATE_FROM_OUTSIDE.format("platform")]),
    ("the component reaches into the layer's detail/",
     "component/rizeriveva/component/Planted.cpp", ["<rizeriveva/controls/detail/ControlWidget.h>"],
     [PRIVATE_FROM_OUTSIDE.format("platform")]),
    ("the Qt face reaches into the layer's detail/",
     "qt/rizeriveva/qt/Planted.cpp", ["<rizeriveva/graphics/detail/QtGraphics.h>"],
     [PRIVATE_FROM_OUTSIDE.format("platform")]),
    ("an example reaches into the Qt face's detail/",
     "examples/mdi_editor/Planted.cpp", ["<rizeriveva/qt/detail/ShownTitle.h>"],
     [PRIVATE_FROM_OUTSIDE.format("qt")]),
    ("a file allowed one detail/ header includes another",
     "tools/demo_screenshot.cpp", ["<rizeriveva/forms/detail/FormAccess.h>"],
     [PRIVATE_FROM_OUTSIDE.format("platform")]),
    ("buttons includes its sibling stdctrls",
     "platform/rizeriveva/buttons/Planted.cpp", ["<rizeriveva/stdctrls/StdCtrls.h>"],
     [SIBLINGS.format(5), "module buttons -> module stdctrls"]),
    ("forms includes its sibling buttons",
     "platform/rizeriveva/forms/Planted.h", ["<rizeriveva/buttons/Buttons.h>"],
     [SIBLINGS.format(5)]),
    ("layouts includes its sibling app",
     "platform/rizeriveva/layouts/Planted.cpp", ["<rizeriveva/app/Application.h>"],
     [SIBLINGS.format(6)]),
    ("hosting includes its sibling app",
     "platform/rizeriveva/hosting/Planted.cpp", ["<rizeriveva/app/Application.h>"],
     [SIBLINGS.format(6), "module hosting -> module app"]),
    ("the Designer plugin includes its sibling, the demonstration",
     "designer/Planted.cpp", ['"HZTPDemo.h"'], [SIBLINGS.format(9)]),
    ("core includes forms, up the ranks",
     "platform/rizeriveva/core/Planted.cpp", ["<rizeriveva/forms/Forms.h>"],
     ["rank 1 includes rank 5"]),
    ("a public header of the layer includes a detail/ header of its own module",
     "platform/rizeriveva/forms/Planted.h", ["<rizeriveva/forms/detail/FormAccess.h>"],
     ["a public header includes a detail/ header"]),
    ("the layer's modules reach the detail/ headers of the modules below them",
     "platform/rizeriveva/layouts/Planted.cpp",
     ["<rizeriveva/forms/detail/FormAccess.h>", "<rizeriveva/controls/detail/ControlWidget.h>"],
     None),
    ("hosting stands on forms and buttons, their detail/ headers included",
     "platform/rizeriveva/hosting/Planted.cpp",
     ["<rizeriveva/forms/detail/FormAccess.h>", "<rizeriveva/buttons/Buttons.h>",
      "<rizeriveva/graphics/detail/QtGraphics.h>"],
     None),
    ("the Qt face includes its own detail/ headers, the component and hosting",
     "qt/rizeriveva/qt/Planted.cpp",
     ["<rizeriveva/qt/detail/ShownTitle.h>", "<rizeriveva/component/HZTaskBar.h>",
      "<rizeriveva/hosting/Planted.h>"],
     None, "platform/rizeriveva/hosting/Planted.h"),
    ("the tests are white-box and not read",
     "tests/platform/planted_test.cpp", ["<rizeriveva/forms/detail/FormAccess.h>"], None),
    ("a benchmark builds on the demonstration",
     "bench/Planted.cpp", ['"HZTPDemo.h"', "<rizeriveva/app/Application.h>"], None),
]


def run_check(checker, root):
    done = subprocess.run([sys.executable, checker, root], capture_output=True, text=True)
    lines = done.stdout.splitlines()
    # The last line counts files and includes, which planting changes.
    return done.returncode, set(lines[:-1]), done.stdout + done.stderr


def plant(root, path, includes, beside=None):
    """Adds the includes to path (made when missing), and makes the empty header beside when
    one is named; returns the line of the first include, and a way to undo it all."""
    made = []
    if beside:
        made.append(os.path.join(root, beside))
        os.makedirs(os.path.dirname(made[-1]), exist_ok=True)
        with open(made[-1], "w", encoding="utf-8") as header:
            header.write("#pragma once\n")
    full = os.path.join(root, path)
    existed = os.path.exists(full)
    before = open(full, encoding="utf-8").read() if existed else ""
    if before and not before.endswith("\n"):
        before += "\n"
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as source:
        source.write(before + "// planted\n" + "".join(f"#include {name}\n" for name in includes))

    def undo():
        if existed:
            with open(full, "w", encoding="utf-8") as source:
                source.write(before)
        else:
            os.remove(full)
        for header in made:
            os.remove(header)

    return before.count("\n") + 2, undo


def main(arguments):
    if len(arguments) != 1:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    project = os.path.abspath(arguments[0])
    checker = os.path.join(project, "scripts", "check_includes.py")
    failures = 0
    with tempfile.TemporaryDirectory() as root:
        for tree in TREES:
            shutil.copytree(os.path.join(project, tree), os.path.join(root, tree),
                            ignore=shutil.ignore_patterns("build*", ".*"))
        baseline_status, baseline, _ = run_check(checker, root)
        for what, path, includes, refusal, *beside in CASES:
            line, undo = plant(root, path, includes, *beside)
            try:
                status, lines, report = run_check(checker, root)
            finally:
                undo()
            added = sorted(lines - baseline)
            if refusal is None:
                fine = not added and status == baseline_status
                expected = "no new offence"
            else:
                fine = status == 1 and any(
                    found.startswith(f"{path}: ") and f"line {line}" in found
                    and all(words in found for words in refusal) for found in added)
                expected = f"a refusal of {path}, line {line}, saying: " + "; ".join(refusal)
            if not fine:
                failures += 1
                print(f"FAILED: {what}: expected {expected}; exit {status}, new lines:")
                print("\n".join("    " + found for found in added) or "    none")
                if status == 2:
                    print(report)
    print(f"{len(CASES) - failures} of {len(CASES)} planted cases as expected"
          + ("" if baseline_status == 0 else " (the unplanted copy fails on its own; the cases "
             "are judged by what they add)"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
