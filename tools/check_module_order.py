#!/usr/bin/env python3
"""Checks the module order of the built libraries and of the sources.

The programs link the modules top-down in one pass, so most upward calls already fail to link;
this check also covers the files that implement the needs headers, which are linked as objects
ahead of every module and would otherwise resolve any call. It reports:

  - a call from a module to a module above it, other than through core/needs/needs_*.h;
  - an #include of a module above the including file's module (src/<module>/...);
  - one external name defined in two modules, which links silently: the linker takes whichever
    library it meets first;
  - a companion program that links a module of the design program's windows, or that pulls one
    of their objects in: the program's link is played through from its own objects, and a call
    that only such a module answers is reported.

Usage: check_module_order.py NM NEEDS_HEADER_DIR SRC_DIR [--window-modules M,M...] SPEC...
  SPEC  MODULE=FILE[|FILE...]               a module, from the bottom up; each FILE a static
                                            library or an object file
        program:NAME=OBJECTS=LIBRARIES      a companion program: the objects it links whole and
                                            the libraries it searches, in link order
Prints one line per finding and exits 1 when there is any.
"""
import concurrent.futures
import importlib.util
import os
import re
import subprocess
import sys

SOURCE_EXTENSIONS = (".cpp", ".h", ".rc")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.M)


def needs_functions(header_dir):
    here = os.path.dirname(os.path.abspath(__file__))
    spec = importlib.util.spec_from_file_location("fakes", os.path.join(here, "make_needs_fakes.py"))
    fakes = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(fakes)
    names = set()
    for header in os.listdir(header_dir):
        if not (header.startswith("needs_") and header.endswith(".h")):
            continue
        text = fakes.strip_comments(open(os.path.join(header_dir, header), encoding="latin-1").read())
        for statement in fakes.top_level_statements(text):
            function = fakes.FUNCTION.match(statement)
            if function and not statement.startswith(("constexpr ", "inline ", "static_assert")):
                names.add(function.group("name"))
            variable = fakes.VARIABLE.match(statement)
            if variable:
                names.update(re.findall(r"(\w+)\s*(?:\[.*\])?\s*$", variable.group("decl")))
    return names


class Symbols:
    """The mangled names a file defines and leaves undefined, by archive member."""

    def __init__(self, nm):
        self.nm = nm
        self.cache = {}

    def read_all(self, paths):
        """Lists the files not read yet, several at a time: each listing is a program run."""
        todo = sorted({p for p in paths if p not in self.cache})
        with concurrent.futures.ThreadPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
            for path, members in zip(todo, pool.map(self.listing, todo)):
                self.cache[path] = members

    def members(self, path):
        if path not in self.cache:
            self.cache[path] = self.listing(path)
        return self.cache[path]

    def listing(self, path):
        members = {}
        member = os.path.basename(path)

        def entry(name):
            return members.setdefault(name, {"defined": set(), "strong": set(), "undefined": set()})

        # System V format names the section: a definition in a section with a '$' in its name is
        # a COMDAT one (inline functions, templates), which many objects may hold.
        out = subprocess.run([self.nm, "-f", "sysv", path], capture_output=True, text=True, check=True).stdout
        for line in out.splitlines():
            head = re.match(r"Symbols from .*?(?:\[(.*)\])?:$", line)
            if head:
                member = head.group(1) or os.path.basename(path)
                entry(member)
                continue
            fields = [f.strip() for f in line.split("|")]
            if len(fields) < 7:
                continue
            if fields[2] == "U":
                entry(member)["undefined"].add(fields[0])
            elif fields[2] in ("T", "D", "B", "R"):
                entry(member)["defined"].add(fields[0])
                if "$" not in fields[6]:
                    entry(member)["strong"].add(fields[0])
        return members


def demangler(nm):
    tool = re.sub(r"nm(\.exe)?$", r"c++filt\1", nm)
    if not os.path.exists(tool):
        tool = "c++filt"
    cache = {}

    def demangle(names):
        todo = [n for n in names if n not in cache]
        if todo:
            out = subprocess.run([tool], input="\n".join(todo), capture_output=True, text=True).stdout.split("\n")
            for name, plain in zip(todo, out):
                cache[name] = plain or name
        return [cache[n] for n in names]

    return demangle


def plain_name(demangled):
    base = re.match(r"[\w:~]+", demangled)
    return base.group(0).split("::")[-1] if base else demangled


def upward_includes(src_dir, level):
    problems = []
    for module in level:
        folder = os.path.join(src_dir, module)
        for root, _, files in os.walk(folder):
            for name in sorted(files):
                if not name.endswith(SOURCE_EXTENSIONS):
                    continue
                path = os.path.join(root, name)
                text = open(path, encoding="latin-1").read()
                for target in INCLUDE.findall(text):
                    if target in level and level[target] > level[module]:
                        problems.append("%s (%s) includes %s, a module above it"
                                        % (os.path.relpath(path, src_dir), module, target))
    return problems


def main():
    nm, header_dir, src_dir = sys.argv[1:4]
    args = sys.argv[4:]
    window_modules = set()
    if args and args[0] == "--window-modules":
        window_modules = set(m for m in args[1].split(",") if m)
        args = args[2:]
    modules, programs = [], []
    for spec in args:
        if spec.startswith("program:"):
            name, objects, libraries = spec[len("program:"):].split("=", 2)
            programs.append((name, [f for f in objects.split("|") if f], [f for f in libraries.split("|") if f]))
        else:
            name, files = spec.split("=", 1)
            modules.append((name, [f for f in files.split("|") if f]))
    symbols = Symbols(nm)
    symbols.read_all([f for _, files in modules for f in files] +
                     [f for _, objects, libraries in programs for f in objects + libraries])
    demangle = demangler(nm)
    allowed = needs_functions(header_dir)
    level = {name: index for index, (name, _) in enumerate(modules)}
    module_of_file = {path: name for name, files in modules for path in files}

    owner = {}
    strong = {}
    for name, files in modules:
        for path in files:
            for member, table in symbols.members(path).items():
                for symbol in table["defined"]:
                    owner.setdefault(symbol, name)
                for symbol in table["strong"]:
                    strong.setdefault(symbol, set()).add((name, member))

    problems = []
    # Calls that run upward.
    calls = []
    for name, files in modules:
        for path in files:
            for member, table in symbols.members(path).items():
                for symbol in table["undefined"]:
                    home = owner.get(symbol)
                    if home and level[home] > level[name]:
                        calls.append((member, name, symbol, home))
    shown = demangle([c[2] for c in calls])
    for (member, name, _, home), text in zip(calls, shown):
        if plain_name(text) not in allowed:
            problems.append("%s (%s) calls %s of %s, a module above it" % (member, name, text, home))

    problems += upward_includes(src_dir, level)

    # One external name in two modules.
    twice = sorted(s for s, where in strong.items() if len({m for m, _ in where}) > 1)
    for symbol, text in zip(twice, demangle(twice)):
        places = ", ".join("%s (%s)" % (member, module) for module, member in sorted(strong[symbol]))
        problems.append("%s is defined in more than one module: %s" % (text, places))

    # Companion programs: what they name, and what their link pulls in.
    for name, objects, libraries in programs:
        for path in objects + libraries:
            module = module_of_file.get(path)
            if module in window_modules:
                problems.append("%s links %s, a module of the design program's windows" % (name, module))
        linked_modules = {module_of_file.get(p) for p in objects + libraries} - {None}
        defined = {}
        for path in libraries:
            for member, table in symbols.members(path).items():
                for symbol in table["defined"]:
                    defined.setdefault(symbol, (path, member))
        present = set()
        pending = []
        for path in objects:
            for member, table in symbols.members(path).items():
                present |= table["defined"]
                pending += table["undefined"]
        pulled = set()
        pulls = {}
        while pending:
            symbol = pending.pop()
            if symbol in present:
                continue
            where = defined.get(symbol)
            if where:
                if where not in pulled:
                    pulled.add(where)
                    table = symbols.members(where[0])[where[1]]
                    present |= table["defined"]
                    pending += table["undefined"]
                continue
            home = owner.get(symbol)
            if home and home not in linked_modules:
                pulls.setdefault(symbol, home)
        shown = demangle(sorted(pulls))
        for symbol, text in zip(sorted(pulls), shown):
            home = pulls[symbol]
            kind = "a module of the design program's windows" if home in window_modules else "a module it does not link"
            problems.append("%s pulls %s of %s, %s" % (name, text, home, kind))

    for line in sorted(set(problems)):
        print(line)
    print("%d findings" % len(set(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
