#!/usr/bin/env python3
"""Checks that the includes of the library, the component and the demonstration point down.

Usage: check_includes.py PROJECT_DIR

Reads every .h and .cpp under platform/, component/ and demo/ and follows each
#include "..." and #include <rizeriveva/...> that names a file of the project; any other
include is a system or Qt header and is not followed. Fails, listing each offence, when
- the includes go round in a circle;
- a file includes a file of a module ranked above its own;
- a public header (one not under a detail/ folder) includes a detail/ header, which is
  private to the library and not installed;
- a file lies in no module, or in a module the table below does not rank.
Exit status: 0 when all is well, 1 on offences, 2 when PROJECT_DIR is not a project.
"""

import os
import re
import sys

# Each module folder with its rank: a file may include files of its own module and of any
# module ranked below it. A new module must be ranked here before its files pass.
MODULE_RANKS = {
    "platform/rizeriveva/core": 1,
    "platform/rizeriveva/graphics": 2,
    "platform/rizeriveva/registry": 3,
    "platform/rizeriveva/controls": 4,
    "platform/rizeriveva/buttons": 5,
    "platform/rizeriveva/stdctrls": 6,
    "platform/rizeriveva/forms": 7,
    "platform/rizeriveva/app": 8,
    "platform/rizeriveva/layouts": 9,
    "component/rizeriveva/component": 10,
    "demo": 11,
}

# The trees read, and the roots that the build puts on the include path.
SOURCE_TREES = ("platform", "component", "demo")
INCLUDE_ROOTS = ("platform", "component")
# Libraries whose modules are the folders right under <root>/rizeriveva/.
LIBRARY_ROOTS = ("platform", "component")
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


def short_name(module):
    return module.rsplit("/", 1)[-1]


def is_private(path):
    return PRIVATE_FOLDER in path.split("/")[:-1]


def is_public_header(path):
    return path.endswith(".h") and not is_private(path)


def find_circles(graph):
    """One circle of includes for each group of files that include each other, as a list of
    files whose last includes the first (Tarjan's strongly connected components)."""
    index = {}
    lowest = {}
    on_stack = set()
    stack = []
    circles = []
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
                    circles.append(_circle_within(graph, group))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return circles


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


def check(project):
    """The offences found, each a line of text."""
    offences = []
    graph = {}
    for path in project.files:
        graph[path] = set()
        module = module_of(path)
        if module is None:
            offences.append(f"{path}: lies in no module folder ({MODULE_FOLDERS} or demo/)")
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
    return offences, sum(len(targets) for targets in graph.values())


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
    if rank is not None and target_rank is not None and target_rank > rank:
        found.append(f"{_describe(path, target)}: rank {rank} includes rank {target_rank}, "
                     f"line {number}")
    if is_public_header(path) and is_private(target):
        found.append(f"{_describe(path, target)}: a public header includes a {PRIVATE_FOLDER}/ "
                     f"header, line {number}")
    return found


def main(arguments):
    if len(arguments) != 1:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    project = Project(arguments[0])
    if not any(os.path.isdir(os.path.join(project.root, tree)) for tree in SOURCE_TREES):
        folders = ", ".join(tree + "/" for tree in SOURCE_TREES)
        print(f"{project.root}: holds none of {folders}", file=sys.stderr)
        return 2
    offences, include_count = check(project)
    for offence in offences:
        print(offence)
    read = f"{len(project.files)} files, {include_count} includes of project files"
    if offences:
        print(f"{read}: the includes do not all point down")
        return 1
    print(f"{read}: all point down, no circle")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
