#!/usr/bin/env python3
"""Fails when a source of src/ includes a header of a library its target does not link.

Every library exports src/ as its include path, so the compiler accepts any header of the tree; the
links say which libraries a target may build on. Every C++ file under src/ is read, whether or not
a target lists it, and both "..." and <...> includes of the tree's headers count. A header belongs
to the target that compiles the source beside it (Name.h beside Name.cpp) or lists it; a header
without either belongs to the targets of its own folder, or else of the nearest folder above with
targets. A target may include its own headers and those of every target it links, directly or
through the targets it links.

Reads <build>/nolvar-link-graph.txt, which configuring writes (cmake/NolvarLinkGraph.cmake).
The includes that cmake/include_check_known.txt lists ("<file>: <include>", one a line) are the
wrong ones already in the tree, waiting for their headers to move; they are let through, and a
listed one that no longer occurs fails the check until its line goes, so the list only shrinks.

The libraries also keep to their floors: cmake/floors.txt lists the folders of src/ from the bottom
up, and a library that links one of a floor above its own fails the check, with both floors named;
a link written inside a generator expression counts too. So does every file: an include of a header
of a floor above the file's own, and a QML import of a module declared (qt_add_qml_module's URI) in
a folder of a floor above, fail with both floors named. The known list lets these through as well.

The libraries also stay free of loops: a target that reaches itself again through what it links
fails the check with the links round the loop. (An include of a library a target does not link
fails on its own, so with both refused no new loop gets in; the listed includes may still close
one until their headers move.)

Usage: check_includes.py <build folder> <source folder>
       check_includes.py --cycles <build folder> <source folder> [target prefix]
       check_includes.py --graph <folder> <build folder> <source folder>
The second form prints the cycles among the targets whose name starts with the prefix (every
target without one): the groups of targets that include each other's headers round a loop, and
the includes that close each loop. The third prints what each target built from src/<folder>
links among the targets of that folder, one target a line, listed from the bottom up.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
QML_IMPORT = re.compile(r'^\s*import\s+([A-Za-z_][\w.]*)')
QML_MODULE = re.compile(r'\bURI\s+([A-Za-z_][\w.]*)')
# A target name, imported ones ("nolvar::onnxruntime") whole; a generator expression's single
# colons separate names.
NAME = re.compile(r"[A-Za-z0-9_.+-]+(?:::[A-Za-z0-9_.+-]+)*")
HEADER_SUFFIXES = (".h", ".hpp")
SOURCE_SUFFIXES = (".cpp", ".cc", ".c") + HEADER_SUFFIXES
QML_SUFFIX = ".qml"


def split_list(text):
    """A CMake list, keeping a generator expression's own semicolons inside it."""
    items, depth, current = [], 0, ""
    for character in text:
        if character == ";" and depth == 0:
            items.append(current)
            current = ""
            continue
        if character == "<" and current.endswith("$"):
            depth += 1
        elif character == ">" and depth > 0:
            depth -= 1
        current += character
    items.append(current)
    return [item for item in items if item]


def linked_name(item):
    """The target an item of a link list names: $<LINK_ONLY:x> is still a link; other generator
    expressions and plain flags name none."""
    found = re.fullmatch(r"\$<LINK_ONLY:([^$<>]+)>", item)
    if found:
        return found.group(1)
    return None if "$<" in item or item.startswith("-") else item


def named_in(item, names):
    """The targets of the tree a link item names anywhere, inside generator expressions too: a
    link that only some configurations make is still a link for the floors."""
    return {token for token in NAME.findall(item) if token in names}


class Target:
    def __init__(self, name, folder, sources, links):
        self.name = name
        self.folder = os.path.normpath(folder)
        self.sources = [os.path.normpath(os.path.join(self.folder, source))
                        for source in sources if "$<" not in source]
        self.links = links
        # Every target a link item names, whatever condition it sits in.
        self.any_links = set()


def read_graph(path):
    targets = {}
    with open(path, encoding="utf-8") as graph:
        for line in graph:
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 4:
                continue
            name, folder, sources, links = fields
            targets[name] = Target(name, folder, split_list(sources), split_list(links))
    for target in targets.values():
        target.any_links = set().union(*(named_in(item, targets) for item in target.links)) - {target.name}
        target.links = [name for name in map(linked_name, target.links) if name in targets]
    return targets


def link_closure(targets):
    """Each target with every target it links, directly or through others."""
    closure = {}

    def visit(name, seen):
        if name in closure:
            return closure[name]
        seen = seen | {name}
        reached = {name}
        for linked in targets[name].links:
            if linked not in seen:
                reached |= visit(linked, seen)
        closure[name] = reached
        return reached

    for name in targets:
        visit(name, frozenset())
    return closure


def header_owners(targets, source_root):
    """Header path -> the targets it belongs to, and target -> the headers that are its own."""
    owners, owned = {}, {name: set() for name in targets}
    for target in targets.values():
        for source in target.sources:
            if not source.startswith(source_root + os.sep):
                continue
            stem, suffix = os.path.splitext(source)
            headers = [source] if suffix in HEADER_SUFFIXES else [stem + ".h", stem + ".hpp"]
            for header in headers:
                if os.path.isfile(header):
                    owners.setdefault(header, set()).add(target.name)
                    owned[target.name].add(header)
    by_folder = {}
    for target in targets.values():
        by_folder.setdefault(target.folder, set()).add(target.name)
    return owners, owned, by_folder


def folder_owners(header, by_folder, source_root):
    folder = os.path.dirname(header)
    while folder.startswith(source_root):
        if folder in by_folder:
            return by_folder[folder]
        folder = os.path.dirname(folder)
    return set()


def files_of(target, owned, source_root):
    """The target's sources of the tree and the headers that are its own."""
    files = {source for source in target.sources
             if source.startswith(source_root + os.sep) and source.endswith(SOURCE_SUFFIXES)}
    return sorted(files | owned[target.name])


def tree_files(source_root):
    """Every C++ and QML file under src/, whether or not a target lists it."""
    found = []
    for folder, subfolders, names in os.walk(source_root):
        subfolders.sort()
        found += [os.path.join(folder, name) for name in sorted(names)
                  if name.endswith(SOURCE_SUFFIXES + (QML_SUFFIX,))]
    return found


def read_lines(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as text:
            return text.readlines()
    except OSError:
        return []


def includes_of(path, source_root):
    """The headers of the tree a file includes, with their line numbers and spelling. A quoted
    include is looked for beside the file too; an angled one only from src/."""
    for number, line in enumerate(read_lines(path), 1):
        found = INCLUDE.match(line)
        if not found:
            continue
        quoted, angled = found.groups()
        spelled = quoted or angled
        for base in (source_root, os.path.dirname(path)) if quoted else (source_root,):
            candidate = os.path.normpath(os.path.join(base, spelled))
            if candidate.startswith(source_root + os.sep) and os.path.isfile(candidate):
                yield number, spelled, candidate
                break


def imports_of(path):
    """The modules a QML file imports, with their line numbers."""
    for number, line in enumerate(read_lines(path), 1):
        found = QML_IMPORT.match(line)
        if found:
            yield number, found.group(1)


def qml_modules(source_root):
    """Module URI -> the folder of src/ whose CMakeLists.txt declares it."""
    modules = {}
    for folder, _, names in os.walk(source_root):
        if "CMakeLists.txt" in names:
            text = "".join(read_lines(os.path.join(folder, "CMakeLists.txt")))
            for uri in QML_MODULE.findall(text):
                modules[uri] = os.path.relpath(folder, source_root)
    return modules


def findings(targets, source_root):
    """(target, file, line, include, owning targets) for every include the links do not allow.

    Every C++ file of src/ is read. A file a target compiles, or a header beside one, is judged by
    each such target; any other header by the targets of its folder (or the nearest folder above
    with targets), one of which must reach what it includes."""
    owners, owned, by_folder = header_owners(targets, source_root)
    closure = link_closure(targets)
    listed = {}
    for target in targets.values():
        for path in files_of(target, owned, source_root):
            listed.setdefault(path, set()).add(target.name)
    results = []
    for path in tree_files(source_root):
        if not path.endswith(SOURCE_SUFFIXES):
            continue
        if path in listed:
            judges = [{name} for name in sorted(listed[path])]
        else:
            judges = [folder_owners(path, by_folder, source_root)]
        for judge in filter(None, judges):
            reach = set().union(*(closure[name] for name in judge))
            for number, spelled, header in includes_of(path, source_root):
                header_targets = owners.get(header) or folder_owners(header, by_folder, source_root)
                if not header_targets or header_targets & reach:
                    continue
                results.append((" or ".join(sorted(judge)), path, number, spelled, sorted(header_targets)))
    return sorted(results, key=lambda result: (result[0], result[1], result[2]))


def report(results, source_root):
    for target, path, number, spelled, header_targets in results:
        print(f'{os.path.relpath(path, os.path.dirname(source_root))}:{number}: includes "{spelled}" '
              f'of {" or ".join(header_targets)}, which {target} does not link')


def strongly_connected(nodes, edges):
    """Tarjan's groups of nodes that reach each other, largest first."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []
    counter = [0]

    def connect(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for other in sorted(edges.get(node, ())):
            if other not in index:
                connect(other)
                low[node] = min(low[node], low[other])
            elif other in on_stack:
                low[node] = min(low[node], index[other])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    sys.setrecursionlimit(max(10000, len(nodes) * 4))
    for node in sorted(nodes):
        if node not in index:
            connect(node)
    return sorted(groups, key=len, reverse=True)


def include_edges(targets, source_root, prefix):
    """Target -> target -> the includes that make the first use the second's headers."""
    owners, owned, by_folder = header_owners(targets, source_root)
    edges = {}
    for target in targets.values():
        if not target.name.startswith(prefix):
            continue
        for path in files_of(target, owned, source_root):
            for _, _, header in includes_of(path, source_root):
                header_targets = owners.get(header) or folder_owners(header, by_folder, source_root)
                # A header-only header of a folder with several targets is each one's own.
                if target.name in header_targets:
                    continue
                for other in header_targets:
                    if other.startswith(prefix):
                        edges.setdefault(target.name, {}).setdefault(other, set()).add(
                            (os.path.relpath(path, source_root), os.path.relpath(header, source_root)))
    return edges


def print_cycles(targets, source_root, prefix):
    edges = include_edges(targets, source_root, prefix)
    names = [name for name in targets if name.startswith(prefix)]
    groups = strongly_connected(names, {name: set(others) for name, others in edges.items()})
    if not groups:
        print(f"no cycle among the targets {prefix}*")
        return
    for group in groups:
        print(f"{len(group)} targets include each other round a loop: {', '.join(group)}")
        members = set(group)
        for name in group:
            for other, pairs in sorted(edges.get(name, {}).items()):
                if other in members:
                    headers = sorted({header for _, header in pairs})
                    print(f"  {name} -> {other}: {len(pairs)} includes of {len(headers)} headers: "
                          f"{', '.join(headers)}")


def link_loops(targets):
    """The groups of targets that reach each other through their links, largest first."""
    return strongly_connected(list(targets), {name: set(target.links) for name, target in targets.items()})


def report_loops(targets, loops):
    for group in loops:
        print(f"{len(group)} libraries link each other round a loop: {', '.join(group)}")
        for name in group:
            inside = sorted(set(targets[name].links) & set(group))
            print(f"  {name} links {', '.join(inside)}")


def folder_targets(targets, source_root, folder):
    """The targets built from src/<folder> and below."""
    top = os.path.normpath(os.path.join(source_root, folder))
    return {name for name, target in targets.items()
            if target.folder == top or target.folder.startswith(top + os.sep)}


def print_graph(targets, source_root, folder):
    """Each target of the folder with what it links of the folder, the lowest first."""
    members = folder_targets(targets, source_root, folder)
    if not members:
        print(f"check_includes: no target is built from src/{folder}", file=sys.stderr)
        return 2
    closure = link_closure(targets)
    depth = {}

    def level(name, seen=frozenset()):
        if name not in depth:
            below = [other for other in targets[name].links if other in members and other not in seen]
            depth[name] = 1 + max((level(other, seen | {name}) for other in below), default=-1)
        return depth[name]

    for name in sorted(members, key=lambda name: (level(name), name)):
        linked = sorted({other for other in targets[name].links if other in members})
        reached = len((closure[name] & members) - {name})
        where = os.path.relpath(targets[name].folder, source_root)
        print(f"{name} ({where}, level {level(name)}, reaches {reached}): {', '.join(linked) or '-'}")
    return 0


def read_floors(path):
    """The floors from the bottom up, each the list of its folders (relative to src/)."""
    floors = []
    with open(path, encoding="utf-8") as listed:
        for line in listed:
            folders = line.split("#", 1)[0].split()
            if folders:
                floors.append([os.path.normpath(folder) for folder in folders])
    return floors


def floor_of(folder, floors):
    """(floor number, the listed folder) of the longest listed folder holding this one, or None."""
    found = None
    for number, listed in enumerate(floors):
        for name in listed:
            if (folder == name or folder.startswith(name + os.sep)) and (
                    found is None or len(name) > len(found[1])):
                found = (number, name)
    return found


def floor_findings(targets, source_root, floors):
    """(target, its floor's folder, linked target, that floor's folder) for each link upwards, and
    the targets of src/ that no floor holds."""
    placed, unplaced = {}, []
    for name, target in targets.items():
        if target.folder.startswith(source_root + os.sep):
            floor = floor_of(os.path.relpath(target.folder, source_root), floors)
            if floor is None:
                unplaced.append(name)
            else:
                placed[name] = floor
    upwards = []
    for name in sorted(placed):
        for linked in sorted(set(targets[name].links) | targets[name].any_links):
            if linked in placed and placed[linked][0] > placed[name][0]:
                upwards.append((name, placed[name][1], linked, placed[linked][1]))
    return upwards, sorted(unplaced)


def floor_use_findings(source_root, floors, modules):
    """(file, line, "includes" or "imports", what, its floor's folder, that floor's folder) for each
    include of a header, and each import of a module, of a floor above the file's own."""
    results = []
    for path in tree_files(source_root):
        own = floor_of(os.path.relpath(os.path.dirname(path), source_root), floors)
        if own is None:
            continue
        if path.endswith(QML_SUFFIX):
            verb = "imports"
            used = [(number, uri, modules[uri]) for number, uri in imports_of(path) if uri in modules]
        else:
            verb = "includes"
            used = [(number, spelled, os.path.relpath(os.path.dirname(header), source_root))
                    for number, spelled, header in includes_of(path, source_root)]
        for number, spelled, folder in used:
            floor = floor_of(folder, floors)
            if floor is not None and floor[0] > own[0]:
                results.append((path, number, verb, spelled, own[1], floor[1]))
    return results


def report_floor_uses(results, source_root):
    for path, number, verb, spelled, floor, used_floor in results:
        print(f'{os.path.relpath(path, os.path.dirname(source_root))}:{number}: {verb} "{spelled}" of the '
              f'floor "{used_floor}" above its own floor "{floor}"')


def report_floors(targets, source_root, upwards, unplaced):
    for name, floor, linked, linked_floor in upwards:
        print(f'{name} (floor "{floor}") links {linked} of the floor "{linked_floor}" above it')
    for name in unplaced:
        print(f"{name} (src/{os.path.relpath(targets[name].folder, source_root)}) is on no floor of "
              "cmake/floors.txt")


def read_known(path):
    """The listed (file, include) pairs, the file relative to the source folder."""
    known = set()
    if os.path.isfile(path):
        with open(path, encoding="utf-8") as listed:
            for line in listed:
                line = line.split("#", 1)[0].strip()
                if line:
                    path_part, _, include = line.partition(": ")
                    known.add((path_part.strip(), include.strip()))
    return known


def main(arguments):
    cycles = arguments[:1] == ["--cycles"]
    if cycles:
        arguments = arguments[1:]
    graph_folder = None
    if arguments[:1] == ["--graph"] and len(arguments) > 1:
        graph_folder, arguments = arguments[1], arguments[2:]
    if len(arguments) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build, source = arguments[0], arguments[1]
    graph = os.path.join(build, "nolvar-link-graph.txt")
    if not os.path.isfile(graph):
        print(f"check_includes: {graph} is missing; configure the build first", file=sys.stderr)
        return 2
    targets = read_graph(graph)
    source_root = os.path.normpath(os.path.join(os.path.abspath(source), "src"))
    if cycles:
        print_cycles(targets, source_root, arguments[2] if len(arguments) > 2 else "")
        return 0
    if graph_folder is not None:
        return print_graph(targets, source_root, graph_folder)
    known_path = os.path.join(os.path.dirname(source_root), "cmake", "include_check_known.txt")
    known = read_known(known_path)
    results, seen = [], set()
    for result in findings(targets, source_root):
        key = (os.path.relpath(result[1], os.path.dirname(source_root)), result[3])
        seen.add(key)
        if key not in known:
            results.append(result)
    report(results, source_root)
    loops = link_loops(targets)
    report_loops(targets, loops)
    floors_path = os.path.join(os.path.dirname(source_root), "cmake", "floors.txt")
    if not os.path.isfile(floors_path):
        print(f"check_includes: {floors_path} is missing", file=sys.stderr)
        return 2
    floors = read_floors(floors_path)
    upwards, unplaced = floor_findings(targets, source_root, floors)
    report_floors(targets, source_root, upwards, unplaced)
    uses = []
    for use in floor_use_findings(source_root, floors, qml_modules(source_root)):
        key = (os.path.relpath(use[0], os.path.dirname(source_root)), use[3])
        seen.add(key)
        if key not in known:
            uses.append(use)
    report_floor_uses(uses, source_root)
    stale = sorted(known - seen)
    for path, include in stale:
        print(f'{os.path.relpath(known_path, os.path.dirname(source_root))}: "{path}: {include}" no '
              "longer occurs; remove its line")
    if results:
        print(f"check_includes: {len(results)} includes of headers of libraries their target does not "
              "link; link the library whose header is used, or move the header down to a library "
              "both link", file=sys.stderr)
    if loops:
        print(f"check_includes: {len(loops)} loops among the libraries; a library below must not need "
              "one above it: move what both use down to a library below them both", file=sys.stderr)
    if upwards:
        print(f"check_includes: {len(upwards)} links to a floor above; a library below must not need one "
              "above it: move what both use down, or let the one above hand it down through an "
              "interface", file=sys.stderr)
    if unplaced:
        print(f"check_includes: {len(unplaced)} libraries on no floor; give their folder its floor in "
              "cmake/floors.txt", file=sys.stderr)
    if uses:
        print(f"check_includes: {len(uses)} includes or imports of a floor above; a file below must not "
              "use one above it: move what both use down, or hand it down through an interface",
              file=sys.stderr)
    return 1 if results or stale or loops or upwards or unplaced or uses else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
