#!/usr/bin/env python3
"""Writes the recording fakes of the design model's outward calls.

Every function a core/needs/needs_*.h header declares gets a fake that notes its call (its name and its
first pointer argument) through RecordNeedsCall and returns a zero value; every variable it
declares extern gets a zero definition. The model's own test programs link these fakes instead of
the modules above the model, so a test can check what the model asked of the rest of the program
and an upward call that bypasses the headers fails to link.

Usage: make_needs_fakes.py [--by-hand FILE] OUT_DIR HEADER...
    (one OUT_DIR/<header>_fake.cpp per header; functions FILE defines are left to it)
"""
import os
import re
import sys


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", " ", text)


def top_level_statements(text):
    """Statements at brace depth 0, each ending with ';' (struct bodies and preprocessor lines
    are skipped)."""
    lines = [line for line in text.splitlines() if not line.lstrip().startswith("#")]
    text = "\n".join(lines)
    depth = 0
    current = []
    for ch in text:
        if ch == "{":
            depth += 1
            current = []
            continue
        if ch == "}":
            depth -= 1
            current = []
            continue
        if depth:
            continue
        if ch == ";":
            yield " ".join("".join(current).split())
            current = []
        else:
            current.append(ch)


def split_params(params):
    out, depth, cur = [], 0, []
    for ch in params:
        if ch in "(<[":
            depth += 1
        elif ch in ")>]":
            depth -= 1
        if ch == "," and depth == 0:
            out.append("".join(cur).strip())
            cur = []
        else:
            cur.append(ch)
    if "".join(cur).strip():
        out.append("".join(cur).strip())
    return [p for p in out if p and p != "void"]


def param_name(param):
    """The parameter's name, or None for an unnamed parameter."""
    param = re.sub(r"\[.*?\]", "", param.split("=")[0]).strip()
    if param.endswith(("*", "&")):
        return None
    tokens = [t for t in re.split(r"[\s\*&]+", param) if t and t not in ("const", "struct", "unsigned")]
    return tokens[-1] if len(tokens) > 1 else None


FUNCTION = re.compile(r"^(?P<ret>[\w:\s\*&<>,]+?)\s*\b(?P<name>[A-Za-z_]\w*)\s*\((?P<params>.*)\)\s*$")
VARIABLE = re.compile(r"^extern\s+(?P<decl>.+)$")


def fake_source(header, include, by_hand=frozenset()):
    text = strip_comments(open(header, encoding="latin-1").read())
    out = [
        "// Generated from %s: recording fakes for the model's test programs." % include,
        '#include "%s"' % include,
        '#include "support/needs_calls.h"',
        "",
    ]
    for statement in top_level_statements(text):
        if not statement or statement.startswith(("struct ", "enum ", "using ", "typedef ", "namespace ",
                                                   "static_assert", "constexpr ", "class ", "inline ")):
            continue
        var = VARIABLE.match(statement)
        if var:
            decl = var.group("decl")
            out.append("%s%s;" % (decl, " = {}" if "[" in decl else "{}"))
            continue
        fn = FUNCTION.match(statement)
        if not fn or fn.group("name") in by_hand:
            continue
        ret = fn.group("ret").strip()
        params = split_params(fn.group("params"))
        names = []
        declared = []
        for index, param in enumerate(params):
            name = param_name(param)
            if name is None:
                # Unnamed parameters get a name so the first pointer can be recorded.
                name = "p%d" % index
                param = param + " " + name
            names.append((name, param))
            declared.append(param.split("=")[0].strip())
        pointer = next((n for n, p in names if "*" in p and "(" not in p), None)
        body = ['    RecordNeedsCall("%s", %s);' % (fn.group("name"), pointer if pointer else "nullptr")]
        for name, _ in names:
            if name != pointer:
                body.append("    (void)%s;" % name)
        if ret != "void":
            body.append("    return {};")
        out.append("%s %s(%s) {" % (ret, fn.group("name"), ", ".join(declared)))
        out.extend(body)
        out.append("}")
    return "\n".join(out) + "\n"


def defined_functions(path):
    """Names of the functions a hand-written fake file defines at its top level."""
    text = strip_comments(open(path, encoding="latin-1").read())
    return set(re.findall(r"^[A-Za-z_][\w:\s\*&]*?\b([A-Za-z_]\w*)\s*\([^;{]*\)\s*\{", text, flags=re.M))


def main():
    args = sys.argv[1:]
    by_hand = set()
    while args and args[0] == "--by-hand":
        by_hand |= defined_functions(args[1])
        args = args[2:]
    out_dir = args[0]
    os.makedirs(out_dir, exist_ok=True)
    for header in args[1:]:
        base = os.path.splitext(os.path.basename(header))[0]
        include = "core/needs/" + os.path.basename(header)
        source = fake_source(header, include, by_hand)
        path = os.path.join(out_dir, base + "_fake.cpp")
        old = open(path).read() if os.path.exists(path) else None
        if old != source:
            with open(path, "w") as f:
                f.write(source)


if __name__ == "__main__":
    main()
