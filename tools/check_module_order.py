#!/usr/bin/env python3
"""Checks that no module calls a module above it, other than through core/needs/needs_*.h.

The programs link the modules top-down in one pass, so most upward calls already fail to link;
this check also covers the files that implement the needs headers, which are linked as objects
ahead of every module and would otherwise resolve any call.

Usage: check_module_order.py NM NEEDS_HEADER_DIR MODULE=FILE[|FILE...] ...
       (modules from the bottom up; each FILE a static library or an object file)
Prints one line per upward call and exits 1 when there is any.
"""
import importlib.util
import os
import re
import subprocess
import sys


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


def symbols(nm, path, defined):
    args = [nm, "-C", "--defined-only" if defined else "-u", path]
    out = subprocess.run(args, capture_output=True, text=True, check=True).stdout
    member = os.path.basename(path)
    for line in out.splitlines():
        if line.endswith(":") and line.strip():
            member = line[:-1]
            continue
        parts = line.split(None, 2)
        if defined and len(parts) == 3 and parts[1] in "TDBR":
            yield member, parts[2]
        elif not defined and len(parts) == 2 and parts[0] == "U":
            yield member, parts[1]


def main():
    nm, header_dir, specs = sys.argv[1], sys.argv[2], sys.argv[3:]
    allowed = needs_functions(header_dir)
    modules = []
    for spec in specs:
        name, files = spec.split("=", 1)
        modules.append((name, [f for f in files.split("|") if f]))
    level = {name: index for index, (name, _) in enumerate(modules)}
    owner = {}
    for name, files in modules:
        for path in files:
            for _, symbol in symbols(nm, path, True):
                owner.setdefault(symbol, name)
    problems = []
    for name, files in modules:
        for path in files:
            for member, symbol in symbols(nm, path, False):
                home = owner.get(symbol)
                base = re.match(r"[\w:~]+", symbol)
                plain = base.group(0).split("::")[-1] if base else symbol
                if home and level[home] > level[name] and plain not in allowed:
                    problems.append("%s (%s) calls %s of %s, a module above it" % (member, name, symbol, home))
    for line in sorted(set(problems)):
        print(line)
    print("%d upward calls" % len(set(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
