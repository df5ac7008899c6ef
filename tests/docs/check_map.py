#!/usr/bin/env python3
"""Checks that docs/architecture.md, the map of the sources, still says what the sources hold.

Usage: check_map.py PROJECT_DIR
       check_map.py --self-test PROJECT_DIR

Reads the map and the sources, and fails, listing each claim the sources contradict, when
- the modules table and the module folders differ (a folder without a row, a row without a
  folder), or the table's ranks are not those that scripts/check_includes.py holds;
- the table of files that reach into another library's detail/ differs from their includes;
- the role table and the classes derived from FormWindow differ, or a function that makes a
  window role is not named in the map;
- the application-wide services it lists differ from the ApplicationWide<T> of the code;
- a file that installs an event filter is not named among the entry points;
- a file or folder the map names does not exist, or a name it gives in code type is in no source.
--self-test plants each kind of drift in a copy of the map and expects the check to find it.
Exit status: 0 when the map holds, 1 when it does not, 2 when PROJECT_DIR is not a project.
"""

import os
import re
import sys

MAP = "docs/architecture.md"
SOURCE_SUFFIXES = (".h", ".cpp")
# The text in which a name of the map must turn up: the sources, their build files and scripts.
CORPUS_SUFFIXES = SOURCE_SUFFIXES + (".py", ".sh", ".txt", ".cmake", ".in")
# The tests include the layer's private headers on purpose; the rest of the project does not.
TESTS_FOLDER = "tests"

MODULES_HEADER = ["rank", "module", "what it holds"]
DETAIL_HEADER = ["file", "the `detail/` headers it includes"]
ROLES_HEADER = ["role", "the window", "what it adds"]
ROLE_BASE = "FormWindow"
SERVICE_HOLDER = "ApplicationWide<T>"
ENTRY_SECTION = "From a Qt event to a handler"

BACKTICKED = re.compile(r"`([^`]+)`")
IDENTIFIER = re.compile(r"[A-Za-z_]\w*")
CLASS_DEFINITION = re.compile(r"\b(?:class|struct)\s+(\w+)\b[^;{()]*\{")
DERIVED_CLASS = re.compile(r"\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+)")
DETAIL_INCLUDE = re.compile(r"^\s*#\s*include\s*<rizeriveva/([^>]+/detail/[^>]+)>", re.M)
SERVICE = re.compile(r"\bApplicationWide<(\w+)>")
# A function defined at the start of a line: "Type Class::Function(".
FUNCTION_START = re.compile(r"([A-Za-z_][\w:]*)::(\w+)\s*\(")


def load_include_check(project):
    sys.path.insert(0, os.path.join(project, "scripts"))
    import check_includes

    return check_includes


# --- the map ---------------------------------------------------------------------------------


def prose_lines(text):
    """The map's lines outside fenced code blocks."""
    lines = []
    fenced = False
    for line in text.splitlines():
        if line.startswith("```"):
            fenced = not fenced
            continue
        if not fenced:
            lines.append(line)
    return lines


def cells(line):
    return [cell.strip() for cell in line.strip().strip("|").split("|")]


def table(lines, header):
    """The rows of the table whose header is header, each a list of cells; None when the map
    has no such table. The table ends at the first line that is no row: a row after a blank
    line is no row of it, as the page shows it."""
    for number, line in enumerate(lines):
        if line.startswith("|") and cells(line) == header:
            rows = []
            for row in lines[number + 2 :]:
                if not row.startswith("|"):
                    break
                rows.append(cells(row))
            return rows
    return None


def section(lines, title):
    """The lines of the section whose heading starts with title; None when there is none."""
    for number, line in enumerate(lines):
        if line.startswith("## ") and line[3:].startswith(title):
            following = [n for n in range(number + 1, len(lines)) if lines[n].startswith("## ")]
            return lines[number + 1 : following[0] if following else len(lines)]
    return None


def backticked(text):
    return BACKTICKED.findall(text)


def first_name(cell):
    names = backticked(cell)
    return names[0] if names else cell


# --- the sources -----------------------------------------------------------------------------


class Sources:
    def __init__(self, project, include_check):
        self.project = project
        self.include_check = include_check
        self.texts = dict(self._read())

    def _read(self):
        for top in sorted(os.listdir(self.project)):
            if top.startswith(".") or not os.path.isdir(os.path.join(self.project, top)):
                continue
            for folder, subfolders, names in os.walk(os.path.join(self.project, top)):
                # A build tree holds generated sources: none of them is the project's.
                if "CMakeCache.txt" in names:
                    subfolders[:] = []
                    continue
                subfolders[:] = sorted(name for name in subfolders if not name.startswith("."))
                for name in names:
                    path = os.path.join(folder, name)
                    # This check names on purpose what no source has.
                    if not name.endswith(CORPUS_SUFFIXES) or os.path.samefile(path, __file__):
                        continue
                    relative = os.path.relpath(path, self.project).replace(os.sep, "/")
                    with open(path, encoding="utf-8", errors="replace") as source:
                        yield relative, source.read()

    def sources(self, trees):
        """The .h and .cpp files under the given top folders, with their text."""
        for path, text in self.texts.items():
            if path.split("/")[0] in trees and path.endswith(SOURCE_SUFFIXES):
                yield path, text

    def library_sources(self):
        return self.sources(self.include_check.LIBRARY_ROOTS)

    def words(self):
        if not hasattr(self, "_words"):
            self._words = set()
            for text in self.texts.values():
                self._words.update(IDENTIFIER.findall(text))
        return self._words

    def classes(self):
        """Each class or struct defined in a source, with the files that define it."""
        if not hasattr(self, "_classes"):
            self._classes = {}
            for path, text in self.sources(self.top_folders()):
                for name in CLASS_DEFINITION.findall(text):
                    self._classes.setdefault(name, set()).add(path)
        return self._classes

    def top_folders(self):
        return {path.split("/")[0] for path in self.texts}

    def exists(self, relative):
        return os.path.exists(os.path.join(self.project, relative))

    def module_folders(self):
        """The module folders by their short names, as the include check finds them."""
        check = self.include_check
        folders = {}
        for root in check.LIBRARY_ROOTS:
            namespace = os.path.join(self.project, root, check.NAMESPACE_FOLDER)
            if os.path.isdir(namespace):
                for name in sorted(os.listdir(namespace)):
                    if os.path.isdir(os.path.join(namespace, name)):
                        folders[name] = f"{root}/{check.NAMESPACE_FOLDER}/{name}"
        for tree in check.SOURCE_TREES:
            if tree not in check.LIBRARY_ROOTS and self.exists(tree):
                folders[tree] = tree
        return folders

    def unit_in_module(self, path):
        """path as the map names a unit: its module's folder within the library, no suffix."""
        check = self.include_check
        parts = os.path.splitext(path)[0].split("/")
        in_library = parts[0] in check.LIBRARY_ROOTS and len(parts) > 2
        if in_library and parts[1] == check.NAMESPACE_FOLDER:
            return "/".join(parts[2:])
        return "/".join(parts)


# --- the claims ------------------------------------------------------------------------------


def compare(found, mapped, unmapped=None, unfound=None, differs=None):
    """The offences between what the sources hold and what the map says, each keyed alike:
    unmapped(key) for a key found only in the sources, unfound(key) for one only in the map,
    differs(key) for one in both whose values differ (sets compare as keys alone)."""
    offences = []
    if unmapped:
        offences += [unmapped(key) for key in sorted(set(found) - set(mapped))]
    if unfound:
        offences += [unfound(key) for key in sorted(set(mapped) - set(found))]
    if differs:
        offences += [differs(key) for key in sorted(set(found) & set(mapped))
                     if found[key] != mapped[key]]
    return offences


def check_modules(lines, sources):
    rows = table(lines, MODULES_HEADER)
    if rows is None:
        return ["modules: no table headed | " + " | ".join(MODULES_HEADER) + " |"]
    offences = []
    mapped = {}
    for row in rows:
        name = first_name(row[1])
        try:
            mapped[name] = int(row[0])
        except ValueError:
            offences.append(f"modules: the rank of {name} is no number: {row[0]}")
    folders = sources.module_folders()
    offences += compare(
        folders, mapped,
        unmapped=lambda name: f"modules: {folders[name]}/ is a module folder without a row",
        unfound=lambda name: f"modules: the table's row {name} is no module folder")
    check = sources.include_check
    ranks = {check.short_name(module): rank for module, rank in check.MODULE_RANKS.items()}
    return offences + compare(
        ranks, mapped,
        differs=lambda name: f"modules: {name} has rank {mapped[name]} in the table, "
                             f"{ranks[name]} in scripts/check_includes.py")


def detail_reaches(sources):
    """Each file outside its library and the tests that includes another library's detail/
    header, with those headers as the map names them (MODULE/detail/File.h)."""
    check = sources.include_check
    reaches = {}
    for path, text in sources.sources(sources.top_folders() - {TESTS_FOLDER}):
        library = path.split("/")[0]
        for header in DETAIL_INCLUDE.findall(text):
            owners = [root for root in check.INCLUDE_ROOTS
                      if sources.exists(f"{root}/{check.NAMESPACE_FOLDER}/{header}")]
            if owners and library not in owners:
                reaches.setdefault(path, set()).add(header)
    return reaches


def check_detail_reaches(lines, sources):
    rows = table(lines, DETAIL_HEADER)
    if rows is None:
        return ["detail/: no table headed | " + " | ".join(DETAIL_HEADER) + " |"]
    mapped = {first_name(row[0]): set(backticked(row[1])) for row in rows}
    found = detail_reaches(sources)
    listed = lambda headers: ", ".join(sorted(headers))
    return compare(
        found, mapped,
        unmapped=lambda path: f"detail/: {path} includes {listed(found[path])} of another "
                              f"library, and the table does not say so",
        unfound=lambda path: f"detail/: {path} is in the table, but includes no detail/ header "
                             f"of another library",
        differs=lambda path: f"detail/: {path} includes {listed(found[path])}; the table says "
                             f"{listed(mapped[path])}")


def role_classes(sources):
    """The classes derived from the role base, however far down."""
    parents = {}
    for _, text in sources.library_sources():
        for name, parent in DERIVED_CLASS.findall(text):
            parents[name] = parent
    roles = set()
    for name in parents:
        ancestor = parents.get(name)
        while ancestor is not None and ancestor != ROLE_BASE:
            ancestor = parents.get(ancestor)
        if ancestor == ROLE_BASE:
            roles.add(name)
    return roles


def role_makers(sources, roles):
    """Each function that makes a window role, as Class::Function, with where it stands."""
    made = re.compile(r"make_unique<(?:\w+::)*(" + "|".join(sorted(roles)) + r")>")
    makers = {}
    for path, text in sources.library_sources():
        lines = text.splitlines()
        for number, line in enumerate(lines):
            if not made.search(line):
                continue
            for start in range(number, -1, -1):
                head = lines[start]
                if head and not head[0].isspace() and head[0] not in "}#/":
                    match = FUNCTION_START.search(head)
                    if match:
                        owner = match.group(1).rsplit("::", 1)[-1]
                        makers[f"{owner}::{match.group(2)}"] = f"{path}:{start + 1}"
                    break
    return makers


def check_roles(lines, sources):
    rows = table(lines, ROLES_HEADER)
    if rows is None:
        return ["roles: no table headed | " + " | ".join(ROLES_HEADER) + " |"]
    mapped = {first_name(row[0]) for row in rows}
    roles = role_classes(sources)
    offences = compare(
        roles, mapped,
        unmapped=lambda name: f"roles: {name} is a window role ({ROLE_BASE}) without a row in the "
                              f"role table (a row after a blank line is no row of it)",
        unfound=lambda name: f"roles: the role table's {name} is no class derived from {ROLE_BASE}")
    text = "\n".join(lines)
    for maker, where in sorted(role_makers(sources, roles).items()):
        if maker not in text:
            offences.append(f"roles: {maker} ({where}) makes a window role, and the map does "
                            f"not name it")
    return offences


def check_services(lines, sources):
    rows = [line for line in lines if line.startswith("|") and f"`{SERVICE_HOLDER}`" in line]
    if not rows:
        return [f"services: no table row names `{SERVICE_HOLDER}`"]
    mapped = {name for name in backticked(cells(rows[0])[0]) if IDENTIFIER.fullmatch(name)}
    found = set()
    for _, text in sources.library_sources():
        found.update(name for name in SERVICE.findall(text) if name != "T")
    return compare(
        found, mapped,
        unmapped=lambda name: f"services: {SERVICE_HOLDER} makes {name}, and the list of "
                              f"application-wide services does not name it",
        unfound=lambda name: f"services: the list names {name}, which no {SERVICE_HOLDER} makes")


def check_entry_points(lines, sources):
    entries = section(lines, ENTRY_SECTION)
    if entries is None:
        return [f"entry points: no section '## {ENTRY_SECTION}...'"]
    named = set(backticked("\n".join(entries)))
    offences = []
    for path, text in sorted(sources.library_sources()):
        if "installEventFilter(" in text:
            unit = sources.unit_in_module(path)
            if unit not in named:
                offences.append(f"entry points: {path} installs an event filter, and "
                                f"'{ENTRY_SECTION}' does not name `{unit}`")
    return offences


def looks_like_path(span):
    return "::" not in span and " " not in span and not span.startswith(("<", "-", ".")) and (
        "/" in span or span.endswith(CORPUS_SUFFIXES + (".md",)))


def resolves(span, sources):
    """Whether the path that the map names is a file or folder of the project: from the top,
    within a library's namespace folder, or within a module; a unit without its suffix."""
    check = sources.include_check
    bases = [""] + [f"{root}/{check.NAMESPACE_FOLDER}/" for root in check.LIBRARY_ROOTS]
    bases += [folder + "/" for folder in sources.module_folders().values()]
    endings = ["", ".h", ".cpp"]
    return any(sources.exists(base + span.rstrip("/") + ending)
               for base in bases for ending in endings)


def check_names(lines, sources):
    offences = []
    words = sources.words()
    classes = sources.classes()
    corpus = None
    for span in sorted(set(backticked("\n".join(lines)))):
        if looks_like_path(span):
            if not resolves(span, sources):
                offences.append(f"names: `{span}` is no file or folder of the project")
            continue
        if " " in span:
            continue
        for name in IDENTIFIER.findall(span):
            if name not in words:
                offences.append(f"names: `{span}`: {name} is in no source")
        # Class::Member: the member is the class's, or the two stand together somewhere.
        bare = re.sub(r"<[^<>]*>|\(\)", "", span)
        for owner, member in re.findall(r"([A-Z]\w*)::([A-Za-z_]\w*)", bare):
            if owner not in classes:
                continue
            if corpus is None:
                corpus = "\n".join(sources.texts.values())
            if f"{owner}::{member}" in corpus:
                continue
            if not any(re.search(rf"\b{member}\b", sources.texts[path]) for path in classes[owner]):
                offences.append(f"names: `{span}`: {owner} has no member {member}")
    return offences


CHECKS = (check_modules, check_detail_reaches, check_roles, check_services, check_entry_points,
          check_names)


def check(map_text, sources):
    lines = prose_lines(map_text)
    return [offence for each in CHECKS for offence in each(lines, sources)]


# --- the self-test ---------------------------------------------------------------------------

# (what it plants, the text replaced, its replacement, the kind of offence expected). Each
# replaced text must stand in the map exactly once.
DRIFT_CASES = [
    ("a module folder without its row", "\n| 6 | `layouts` |", "\n| `layouts` |", "modules:"),
    ("a row without a module folder", "\n| 9 | `demo` |",
     "\n| 11 | `nowhere` | nothing |\n| 9 | `demo` |", "modules:"),
    ("a rank that the include check does not hold", "| 5 | `buttons` |", "| 6 | `buttons` |",
     "modules:"),
    ("a file that reaches into detail/ left out", "| `tools/demo_screenshot.cpp` |",
     "| `tools/demo_shot.cpp` |", "detail/:"),
    ("a detail/ header it does not include", "`forms/detail/FormAccess.h` |",
     "`forms/detail/FormAccess.h`, `graphics/detail/QtGraphics.h` |", "detail/:"),
    ("the role table cut off by a blank line", "\n| `ForeignWindow` (no style",
     "\n\n| `ForeignWindow` (no style", "roles:"),
    ("a place that makes a role not named", "`TCustomForm::MakeWindow`, when",
     "the form's constructor, when", "roles:"),
    ("an application-wide service left out",
     ", the one filter on the application `ApplicationEvents`", "", "services:"),
    ("the Qt face's entry points left out", "area (`qt/detail/AreaWatch`)", "area",
     "entry points:"),
    ("a file that does not exist", "(`core/HandlerCall.h`)", "(`core/HandlerCalls.h`)", "names:"),
    ("a name that no source has", "`AwaitActivationAnswer`", "`AwaitTheAnswer`", "names:"),
    ("a member that its class does not have", "`TopLevelWindow::BringToFront`",
     "`TopLevelWindow::Raise`", "names:"),
]


def self_test(map_text, sources):
    failures = 0
    for what, old, new, kind in DRIFT_CASES:
        if map_text.count(old) != 1:
            failures += 1
            print(f"FAILED: {what}: the map holds {old!r} {map_text.count(old)} times, not once")
            continue
        offences = check(map_text.replace(old, new), sources)
        if not any(offence.startswith(kind) for offence in offences):
            failures += 1
            print(f"FAILED: {what}: no '{kind}' offence; found {offences or 'none'}")
    print(f"{len(DRIFT_CASES) - failures} of {len(DRIFT_CASES)} planted drifts found")
    return 1 if failures else 0


def main(arguments):
    testing = arguments[:1] == ["--self-test"]
    if testing:
        arguments = arguments[1:]
    if len(arguments) != 1:
        print("\n".join(__doc__.strip().splitlines()[2:4]), file=sys.stderr)
        return 2
    project = os.path.abspath(arguments[0])
    map_path = os.path.join(project, MAP)
    if not os.path.isfile(map_path) or not os.path.isfile(
            os.path.join(project, "scripts", "check_includes.py")):
        print(f"{project}: holds no {MAP} or no scripts/check_includes.py", file=sys.stderr)
        return 2
    with open(map_path, encoding="utf-8") as page:
        map_text = page.read()
    sources = Sources(project, load_include_check(project))
    if testing:
        return self_test(map_text, sources)
    offences = check(map_text, sources)
    for offence in offences:
        print(offence)
    if offences:
        print(f"{MAP}: {len(offences)} claims the sources contradict")
        return 1
    print(f"{MAP}: every claim checked holds")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
