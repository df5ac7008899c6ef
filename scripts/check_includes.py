#!/usr/bin/env python3
"""Checks that the includes of the libraries and of the programs built on them point down.

Usage: check_includes.py [--strict] PROJECT_DIR
       check_includes.py --self-test

Reads every .h and .cpp under the libraries (platform/, component/, qt/) and the programs
(demo/, designer/, examples/, bench/, tools/) and follows each #include "..." and
#include <rizeriveva/...> that names a file of the project; any other include is a system or
Qt header and is not followed. The test suites under tests/ are not read: they are white-box
and reach into every library's detail/ headers by design. Fails, listing each offence, when
- the includes go round in a circle;
- a file includes a file of a module ranked above its own, or of a sibling module (one of the
  same rank: neither stands on the other);
- a public header (one not under a detail/ folder) includes a detail/ header, which is
  private to the library and not installed;
- a file outside a library includes a detail/ header of that library, unless
  ALLOWED_PRIVATE_INCLUDES lets that file include that header;
- a file lies in no module, or in a module the table below does not rank;
- the units of a module are knotted: a unit is a header and its source (A.h and A.cpp in one
  folder; a lone file is a unit too), and units knot when each reaches the other through the
  includes of their files (A.cpp includes B.h, B.cpp includes A.h), so that neither can be
  understood, tested or moved without the other. A knot within the units that ALLOWED_KNOTS
  lists for its module is reported without failing, unless --strict.
--self-test runs the knot check on a few small trees of its own.
Exit status: 0 when all is well, 1 on offences, 2 when PROJECT_DIR is not a project.
"""

import os
import re
import sys
import tempfile

# Each module folder with its rank: a file may include files of its own module and of any
# module ranked below it. Modules of one rank are siblings, neither standing on the other, so an
# include from one to another fails. A new module must be ranked here before its files pass.
MODULE_RANKS = {
    "platform/rizeriveva/core": 1,
    "platform/rizeriveva/graphics": 2,
    "platform/rizeriveva/registry": 3,
    "platform/rizeriveva/controls": 4,
    "platform/rizeriveva/buttons": 5,
    "platform/rizeriveva/stdctrls": 5,
    "platform/rizeriveva/forms": 5,
    "platform/rizeriveva/menus": 5,
    "platform/rizeriveva/app": 6,
    "platform/rizeriveva/layouts": 6,
    # The layer's door for a widget library of another shape (the Qt face): it places controls
    # and forms in widgets that the layer did not make, so it stands on the forms and the buttons.
    "platform/rizeriveva/hosting": 6,
    "component/rizeriveva/component": 7,
    "qt/rizeriveva/qt": 8,
    "demo": 9,
    "designer": 9,
    "examples": 9,
    # Both build some of their programs on the demonstration's library.
    "bench": 10,
    "tools": 10,
}

# The files outside a library that may still include some of its detail/ headers, each with
# those headers and why. A program reaches a library through its public headers; this list is
# for tooling that drives the real widgets from outside, as the tests do, and stays short.
ALLOWED_PRIVATE_INCLUDES = {
    # Clicks the demonstration's buttons, hovers a task button and grabs the main window for
    # the README's picture, with QTest as the tests do: a control shows no widget publicly.
    "tools/demo_screenshot.cpp": {"platform/rizeriveva/controls/detail/ControlWidget.h"},
    # The comparison measures every program through its main window's QWidget (activation,
    # painting), the same code for each program: a form shows no widget publicly.
    "bench/ours/ours_main.cpp": {"platform/rizeriveva/forms/detail/FormAccess.h"},
}

# The knots between units that are known and being taken apart, by module, with the units each
# may still tie together: they are printed, but fail only with --strict. A knot in any other
# module, or one that takes in a unit not listed, fails at once. Take a module out once its knot
# is gone (the check then says so); once this is empty, --strict and the plain run agree.
ALLOWED_KNOTS = {
    # Found when this check came in, each a class and its helper or dialog that use each other.
    "platform/rizeriveva/graphics": {"Graphics", "detail/QtGraphics"},
    "platform/rizeriveva/buttons": {"Buttons", "detail/SpeedButtonAccessible"},
    "platform/rizeriveva/stdctrls": {"Spin", "StdCtrls", "detail/StdCtrlsAccessible"},
    "platform/rizeriveva/app": {"Application", "Dialogs"},
    "demo": {"HZTPDemo", "demo_child"},
}

# The trees read, and the roots that the build puts on the include path (demo/ for the
# programs built on the demonstration's library).
LIBRARY_ROOTS = ("platform", "component", "qt")
PROGRAM_TREES = ("demo", "designer", "examples", "bench", "tools")
SOURCE_TREES = LIBRARY_ROOTS + PROGRAM_TREES
INCLUDE_ROOTS = LIBRARY_ROOTS + ("demo",)
# Libraries' modules are the folders right under <root>/rizeriveva/; a program tree is a module.
NAMESPACE_FOLDER = "rizeriveva"
MODULE_FOLDERS = ", ".join(f"{root}/{NAMESPACE_FOLDER}/<module>/" for root in LIBRARY_ROOTS)
PRIVATE_FOLDER = "detail"
SOURCE_SUFFIXES = (".h", ".cpp")

# What stands right before the quote of a raw string literal: R"delimiter( ... )delimiter".
RAW_PREFIX = re.compile(r"(?<![A-Za-z0-9_])(?:u8|[uUL])?R$")
INCLUDE_LINE = re.compile(r'\s*#\s*include\s*(?:"([^"]+)"|<(rizeriveva/[^>]+)>)')


def include_lines(text):
    """Yields (line number, the code of the line) for each line that starts outside any
    comment or raw string literal, with the comments taken out of it."""
    state = None  # None, "comment" (/* */) or the end of a raw string literal
    for number, line in enumerate(text.splitlines(), start=1):
        starts_in_code = state is None
        code, state = _scan_line(line, state)
        if starts_in_code:
            yield number, code


def _scan_line(line, state):
    """Returns the line's code outside comments, and the state the next line starts in."""
    code = []
    i = 0
    while i < len(line):
        if state == "comment":
            end = line.find("*/", i)
            if end < 0:
                return "".join(code), state
            i, state = end + 2, None
            code.append(" ")
        elif state is not None:  # inside a raw string literal
            end = line.find(state, i)
            if end < 0:
                return "".join(code), state
            i, state = end + len(state), None
        elif line.startswith("//", i):
            break
        elif line.startswith("/*", i):
            state = "comment"
            i += 2
        elif line[i] == '"' and RAW_PREFIX.search(line, 0, i):
            open_paren = line.find("(", i + 1)
            if open_paren < 0:
                return "".join(code), state
            state = ")" + line[i + 1 : open_paren] + '"'
            i = open_paren + 1
        elif line[i] in "\"'":
            end = _end_of_quoted(line, i)
            code.append(line[i:end])
            i = end
        else:
            code.append(line[i])
            i += 1
    return "".join(code), state


def _end_of_quoted(line, start):
    quote = line[start]
    i = start + 1
    while i < len(line):
        if line[i] == "\\":
            i += 2
        elif line[i] == quote:
            return i + 1
        else:
            i += 1
    return len(line)


class Project:
    def __init__(self, root):
        self.root = os.path.abspath(root)
        self.files = sorted(self._source_files())
        self.file_set = set(self.files)

    def _source_files(self):
        for tree in SOURCE_TREES:
            top = os.path.join(self.root, tree)
            for folder, subfolders, names in os.walk(top):
                subfolders[:] = sorted(name for name in subfolders if not name.startswith("."))
                for name in names:
                    if name.endswith(SOURCE_SUFFIXES):
                        path = os.path.relpath(os.path.join(folder, name), self.root)
                        yield path.replace(os.sep, "/")

    def includes(self, path):
        """The files of the project that path includes, as (line number, included path)."""
        with open(os.path.join(self.root, path), encoding="utf-8", errors="replace") as source:
            text = source.read()
        found = []
        for number, code in include_lines(text):
            match = INCLUDE_LINE.match(code)
            if not match:
                continue
            quoted, angled = match.groups()
            target = self._resolve(path, quoted) if quoted else self._resolve_from_roots(angled)
            if target is not None:
                found.append((number, target))
        return found

    def graph(self):
        """Each file with the files of the project it includes."""
        return {path: {target for _, target in self.includes(path)} for path in self.files}

    def _resolve(self, including, name):
        beside = self._existing(os.path.join(os.path.dirname(including), name))
        return beside if beside is not None else self._resolve_from_roots(name)

    def _resolve_from_roots(self, name):
        for root in INCLUDE_ROOTS:
            found = self._existing(os.path.join(root, name))
            if found is not None:
                return found
        return None

    def _existing(self, relative):
        path = os.path.normpath(relative).replace(os.sep, "/")
        return path if path in self.file_set else None


def module_of(path):
    """The module folder path belongs to, or None when it lies in none."""
    parts = path.split("/")
    if parts[0] in LIBRARY_ROOTS:
        if len(parts) >= 4 and parts[1] == NAMESPACE_FOLDER:
            return "/".join(parts[:3])
        return None
    return parts[0]


def library_of(path):
    """The library root path belongs to, or None for a program's file."""
    root = path.split("/", 1)[0]
    return root if root in LIBRARY_ROOTS else None


def short_name(module):
    return module.rsplit("/", 1)[-1]


def is_private(path):
    return PRIVATE_FOLDER in path.split("/")[:-1]


def is_public_header(path):
    return path.endswith(".h") and not is_private(path)


def find_circles(graph):
    """One circle of includes for each group of files that include each other, as a list of
    files whose last includes the first."""
    return [_circle_within(graph, group) for group in tangled_groups(graph)]


def tangled_groups(graph):
    """The groups of nodes that reach each other, each a set of two or more nodes or of one
    that reaches itself (Tarjan's strongly connected components)."""
    index = {}
    lowest = {}
    on_stack = set()
    stack = []
    groups = []
    counter = [0]

    def visit(start):
        # Iterative, so that a long chain of includes cannot exhaust Python's recursion.
        work = [(start, iter(graph[start]))]
        index[start] = lowest[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, targets = work[-1]
            advanced = False
            for target in targets:
                if target not in index:
                    index[target] = lowest[target] = counter[0]
                    counter[0] += 1
                    stack.append(target)
                    on_stack.add(target)
                    work.append((target, iter(graph[target])))
                    advanced = True
                    break
                if target in on_stack:
                    lowest[node] = min(lowest[node], index[target])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                lowest[parent] = min(lowest[parent], lowest[node])
            if lowest[node] == index[node]:
                group = set()
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.add(member)
                    if member == node:
                        break
                if len(group) > 1 or node in graph[node]:
                    groups.append(group)

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return groups


def _circle_within(graph, group):
    """A shortest circle through the group's first file, by a breadth-first search."""
    start = min(group)
    came_from = {}
    frontier = [start]
    while frontier:
        following = []
        for node in frontier:
            for target in sorted(graph[node]):
                if target not in group:
                    continue
                if target == start:
                    circle = [node]
                    while circle[-1] != start:
                        circle.append(came_from[circle[-1]])
                    return circle[::-1]
                if target not in came_from:
                    came_from[target] = node
                    following.append(target)
        frontier = following
    return [start]


def unit_of(path):
    """The unit a file belongs to: its path without the suffix, shared by a header and its
    source."""
    return os.path.splitext(path)[0]


def find_knots(graph):
    """The knots between units of one module, as (module, sorted units, one circle of units
    with the include that makes each step). Every file included is one of graph's files."""
    unit_graph = {}
    step = {}  # (unit, unit) -> (including file, included file), the first in file order
    for path in sorted(graph):
        unit = unit_of(path)
        unit_graph.setdefault(unit, set())
        module = module_of(path)
        for target in sorted(graph[path]):
            target_unit = unit_of(target)
            if module is not None and module_of(target) == module and target_unit != unit:
                unit_graph[unit].add(target_unit)
                step.setdefault((unit, target_unit), (path, target))
    knots = []
    for group in tangled_groups(unit_graph):
        circle = _circle_within(unit_graph, group)
        steps = [step[pair] for pair in zip(circle, circle[1:] + circle[:1])]
        knots.append((module_of(min(group)), sorted(group), steps))
    return sorted(knots)


def _knot_lines(module, units, steps, allowed):
    """How a knot is reported: its units, and a circle through it include by include."""
    names = ", ".join(units)
    lines = [f"knot of {len(units)} units in module {short_name(module)}: {names}"
             + (" (allowed for now: ALLOWED_KNOTS)" if allowed else "")]
    lines.extend("    " + _describe(including, included) for including, included in steps)
    return lines


def check(project, allowed_knots):
    """The offences found and the notes on allowed knots, each a line of text, and the number
    of includes read. allowed_knots maps a module to the units its knot may hold."""
    offences = []
    graph = {}
    for path in project.files:
        graph[path] = set()
        module = module_of(path)
        if module is None:
            programs = ", ".join(tree + "/" for tree in PROGRAM_TREES)
            offences.append(f"{path}: lies in no module folder ({MODULE_FOLDERS}, {programs})")
        elif module not in MODULE_RANKS:
            offences.append(f"{path}: module {module} has no rank (rank it in MODULE_RANKS of "
                            f"{os.path.basename(__file__)})")
        for number, target in project.includes(path):
            graph[path].add(target)
            offences.extend(_edge_offences(path, number, target))
    for circle in find_circles(graph):
        offences.append("include circle: " + " -> ".join(circle + [circle[0]]))
        for including, included in zip(circle, circle[1:] + circle[:1]):
            offences.append("    " + _describe(including, included))
    notes = []
    knotted = set()
    for module, units, steps in find_knots(graph):
        knotted.add(module)
        names = [os.path.relpath(unit, module) for unit in units]
        allowed = set(names) <= allowed_knots.get(module, set())
        (notes if allowed else offences).extend(_knot_lines(module, names, steps, allowed))
    for module in sorted(set(allowed_knots) - knotted):
        notes.append(f"module {short_name(module)} has no knot left: take it out of ALLOWED_KNOTS")
    for path, allowed in sorted(ALLOWED_PRIVATE_INCLUDES.items()):
        for target in sorted(set(allowed) - graph.get(path, set())):
            notes.append(f"{path} no longer includes {target}: take it out of "
                         f"ALLOWED_PRIVATE_INCLUDES")
    return offences, notes, sum(len(targets) for targets in graph.values())


def _describe(path, target):
    modules = f"module {_module_label(path)} -> module {_module_label(target)}"
    return f"{path}: includes {target} ({modules})"


def _module_label(path):
    module = module_of(path)
    return short_name(module) if module is not None else "none"


def _edge_offences(path, number, target):
    found = []
    rank = MODULE_RANKS.get(module_of(path))
    target_rank = MODULE_RANKS.get(module_of(target))
    if rank is not None and target_rank is not None:
        if target_rank > rank:
            found.append(f"{_describe(path, target)}: rank {rank} includes rank {target_rank}, "
                         f"line {number}")
        elif target_rank == rank and module_of(target) != module_of(path):
            found.append(f"{_describe(path, target)}: sibling modules (both rank {rank}), "
                         f"neither may include the other, line {number}")
    if is_public_header(path) and is_private(target):
        found.append(f"{_describe(path, target)}: a public header includes a {PRIVATE_FOLDER}/ "
                     f"header, line {number}")
    library = library_of(target)
    if (is_private(target) and library != library_of(path)
            and target not in ALLOWED_PRIVATE_INCLUDES.get(path, ())):
        found.append(f"{_describe(path, target)}: a {PRIVATE_FOLDER}/ header of library "
                     f"{library} included from outside it, line {number} (reach it through a "
                     f"public header, or allow the file in ALLOWED_PRIVATE_INCLUDES with why)")
    return found


# The self-test's trees, in module core: (what it shows, {file: what it includes}, the units
# its knot may hold, the units of the knots expected, whether the check passes).
KNOT_CASES = [
    ("a source each including the other's header knots two units",
     {"A.h": [], "A.cpp": ["A.h", "B.h"], "B.h": [], "B.cpp": ["B.h", "A.h"]},
     set(), [["A", "B"]], False),
    ("a header-only unit knots with the source that includes it",
     {"A.h": [], "A.cpp": ["A.h", "detail/Q.h"], "detail/Q.h": ["A.h"]},
     set(), [["A", "detail/Q"]], False),
    ("includes one way only make no knot, however many",
     {"A.h": ["B.h"], "A.cpp": ["A.h", "C.h"], "B.h": [], "B.cpp": ["B.h", "C.h"], "C.h": []},
     set(), [], True),
    ("three units in a ring are one knot",
     {"A.cpp": ["B.h"], "A.h": [], "B.cpp": ["C.h"], "B.h": [], "C.cpp": ["A.h"], "C.h": []},
     set(), [["A", "B", "C"]], False),
    ("an allowed knot passes",
     {"A.h": [], "A.cpp": ["B.h"], "B.h": [], "B.cpp": ["A.h"]},
     {"A", "B", "C"}, [["A", "B"]], True),
    ("an allowed knot that takes in one more unit fails",
     {"A.h": [], "A.cpp": ["B.h", "D.h"], "B.h": [], "B.cpp": ["A.h"], "D.h": ["A.h"]},
     {"A", "B"}, [["A", "B", "D"]], False),
]


def self_test():
    """Runs the knot check on the trees of KNOT_CASES; 0 when each comes out as expected."""
    failures = 0
    for what, files, allowed, expected, passes in KNOT_CASES:
        with tempfile.TemporaryDirectory() as root:
            module = "platform/rizeriveva/core"
            for name, included in files.items():
                path = os.path.join(root, module, name)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as source:
                    source.writelines(f"#include <rizeriveva/core/{target}>\n"
                                      for target in included)
            project = Project(root)
            knots = [[os.path.relpath(unit, module) for unit in units]
                     for _, units, _ in find_knots(project.graph())]
            offences, _, _ = check(project, {module: allowed} if allowed else {})
            if knots != expected or (not offences) != passes:
                failures += 1
                print(f"FAILED: {what}: knots {knots}, expected {expected}; "
                      f"{'passes' if not offences else 'fails'}, expected "
                      f"{'passes' if passes else 'fails'}")
    print(f"{len(KNOT_CASES) - failures} of {len(KNOT_CASES)} knot cases as expected")
    return 1 if failures else 0


def main(arguments):
    if arguments == ["--self-test"]:
        return self_test()
    strict = arguments[:1] == ["--strict"]
    if strict:
        arguments = arguments[1:]
    if len(arguments) != 1:
        print("\n".join(__doc__.strip().splitlines()[2:4]), file=sys.stderr)
        return 2
    project = Project(arguments[0])
    if not any(os.path.isdir(os.path.join(project.root, tree)) for tree in SOURCE_TREES):
        folders = ", ".join(tree + "/" for tree in SOURCE_TREES)
        print(f"{project.root}: holds none of {folders}", file=sys.stderr)
        return 2
    offences, notes, include_count = check(project, {} if strict else ALLOWED_KNOTS)
    for line in notes + offences:
        print(line)
    read = f"{len(project.files)} files, {include_count} includes of project files"
    if offences:
        print(f"{read}: the includes do not all point down")
        return 1
    allowed = sum(note.startswith("knot of") for note in notes)
    knots = f", {allowed} knots allowed for now" if allowed else ""
    print(f"{read}: all point down, no circle{knots}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
