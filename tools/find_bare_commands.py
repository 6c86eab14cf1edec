#!/usr/bin/env python3
"""Lists the command numbers written out as bare literals in src/, outside the ids headers.

Command ids are named once, in the ids headers the resource scripts share with the code; a
menu item, a WM_COMMAND sent or a comparison with a command code that spells out the number
instead drifts the day the header changes. The check looks for command numbers in these places:

  - the command argument of a WM_COMMAND message (SendMessage, PostMessage, a window procedure
    call), or MAKEWPARAM of a literal there;
  - the item id of a menu call (AppendMenu, InsertMenu, ModifyMenu, CheckMenuItem,
    EnableMenuItem, CheckMenuRadioItem, GetMenuState, DeleteMenu, RemoveMenu);
  - the id of a menu item table entry ({"caption", id}, in a file that builds menus) and of the
    MENUITEM and accelerator lines of a resource script;
  - a comparison, case label or InRange test of a command value (a name like id, command, cmd,
    chosen, wParam or LOWORD(wParam));
  - a named constant of a command given as a literal: its name says Cmd, Command, MenuItem or
    MenuId, or it sits in a file that sends WM_COMMAND or builds menus and its value is a command
    number (unless its name says what else it is: a picture, a library category, a version...).

The command numbers are those the ids headers define (both ends of a FIRST/LAST pair and the
ids between) and those of the router's command table. Numbers that are not commands (sizes, file
versions, tool ids, cabinet styles, library picture codes) often share their values; a comparison,
case label or constant is only reported when its value is a command number and it tests a command
(a case label: of a switch on a command value), and an item table only in a file that builds menus.

The same run looks for tool ids and tool phases written as numbers (find_bare_tool_ids,
find_bare_tool_phases), in src/ and in the tests and benchmarks beside it. Tool ids are named once, in
core/ids/tool_ids.h, and what a tool is (its pane, its sets, its caption) is its row of the tool
table (core/ids/tool_table.cpp); a number elsewhere drifts from both. Reported: a comparison, an
assignment, a case label (of a switch on a tool) or an InRange test of a tool value with a tool id;
a constant whose name says Tool given a tool id; the first value of a table row, and the values of
an array whose name says Tool, when it is a tool id of the plan panes (7000 and up). A phase is
reported when a phase value is compared with or set to 1, 2 or 3, or a tool handler (a function
whose last parameter is `int16_t phase`) is called with a bare 1, 2 or 3 as its phase.

Usage: find_bare_commands.py [SRC_DIR]   (default: the src folder beside this tools folder)
Prints file:line: number: text for each one found and exits 1 when there is any, 2 when an ids
header or the command table cannot be read.
"""
import os
import re
import sys

# Where command numbers are defined: the ids headers and the router's family table.
ID_FILES = {
    "core/ids/command_ids.h",
    "core/ids/tool_ids.h",
    "estimator/estimator_ids.h",
    "scaler/scaler_command_ids.h",
    "shell/command_table.cpp",
    "workshop/app/workshop_ids.h",
}

# Headers whose #define and constexpr values are the command numbers.
COMMAND_HEADERS = ("core/ids/command_ids.h", "estimator/estimator_ids.h", "scaler/scaler_command_ids.h")
# A program whose commands are its own: its files are checked against its own ids alone, and its ids
# are no command numbers elsewhere (the object workshop reuses the design program's numbers for other
# commands and numbers its layer menus in ranges the design program uses for other things).
OWN_COMMAND_HEADERS = {"workshop/": ("workshop/app/workshop_ids.h",)}
COMMAND_TABLE = "shell/command_table.cpp"
# Small numbers (a kind, an index, a count) are far too common to be taken for commands in a
# comparison; below this only the WM_COMMAND and menu places report them.
SMALLEST_COMPARED_COMMAND = 1000

# A value tested as a command: a name ending in id, cmd, command, chosen or choice (not a tool's
# or a kind's id), wParam or LOWORD(wParam).
COMMAND_NAME = (r"(?:\b(?![Tt]ool|toolId|kind)\w*(?:[Ii]d|ID|[Cc]md|[Cc]ommand|chosen|[Cc]hoice)\b|wParam|"
                r"LOWORD\s*\(\s*wParam\s*\))")
LOCAL_CONSTANT = re.compile(r"(?:constexpr|const)\s+[\w:<>]+(?:\s+[\w:<>]+)*?\s+(k\w+)\s*=\s*(\d+)\s*[;,]")
NOT_A_COMMAND_NAME = re.compile(r"(?:Picture|Category|Version|Size|Format|Tag|Style|Tool|ToolId|Bit|Offset)$")
MENU_FILE = re.compile(r"\b(?:AppendMenu|InsertMenu|TrackPopupMenu|TrackButtonPopupMenu)")
SWITCH = re.compile(r"\bswitch\s*\(")

WM_COMMAND_ARG = re.compile(r"WM_COMMAND\s*,\s*(?:\(\s*WPARAM\s*\)\s*|static_cast<WPARAM>\(\s*)?"
                            r"(?:MAKEWPARAM\s*\(\s*)?(\d+)\b(?!\s*[<>])")
MENU_CALL_THIRD = re.compile(r"\b(?:AppendMenu|InsertMenu|ModifyMenu)[AW]?\s*\(([^;]*)")
MENU_CALL_SECOND = re.compile(r"\b(?:CheckMenuItem|EnableMenuItem|GetMenuState|DeleteMenu|RemoveMenu|"
                              r"CheckMenuRadioItem|SetMenuDefaultItem|HiliteMenuItem)\s*\(([^;]*)")
ITEM_TABLE = re.compile(r"\{\s*\"([^\"]*)\"\s*,\s*(\d+)\s*\}")
# A caption with an accelerator, a mnemonic or an ellipsis is a menu item's whatever its id.
MENU_CAPTION = re.compile(r"\\t|&|\.\.\.")
RC_MENUITEM = re.compile(r"^\s*MENUITEM\s+\"[^\"]*\"\s*,\s*(\d+)")
RC_ACCELERATOR = re.compile(r"^\s*(?:\"[^\"]+\"|VK_\w+|\d+)\s*,\s*(\d+)\s*,\s*(?:VIRTKEY|ASCII)")
COMPARISON = re.compile(COMMAND_NAME + r"\s*(?:==|!=|<=|>=|<|>)\s*(\d+)\b|\b(\d+)\s*(?:==|!=|<=|>=|<|>)\s*" +
                        COMMAND_NAME)
CASE_LABEL = re.compile(r"\bcase\s+(\d+)\s*:")
IN_RANGE = re.compile(r"\bInRange\s*\(\s*" + COMMAND_NAME + r"\s*,\s*(\d+)\s*,\s*(\d+)\s*\)")
COMMAND_CONSTANT = re.compile(r"(?:constexpr|const|#define)\s+(?:[\w:<>]+\s+)*?"
                              r"(\w*(?:Cmd|Command|MenuItem|MenuId)\w*)\s*=?\s*(\d+)\b")


def strip_comments(text):
    """Blanks out comments, keeping line breaks so line numbers stay right."""
    def blank(match):
        return re.sub(r"[^\n]", " ", match.group(0))
    return re.sub(r"//[^\n]*|/\*.*?\*/", blank, text, flags=re.S)


def split_args(call_tail):
    """The top-level arguments of a call whose text starts just after its opening bracket."""
    args, depth, current = [], 0, ""
    for ch in call_tail:
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            if depth == 0:
                args.append(current)
                return args
            depth -= 1
        elif ch == "," and depth == 0:
            args.append(current)
            current = ""
            continue
        current += ch
    args.append(current)
    return args


def literal(arg):
    arg = arg.strip()
    m = re.fullmatch(r"(?:\(\s*UINT(?:_PTR)?\s*\)\s*)?(\d+)", arg)
    return int(m.group(1)) if m else None


def read_command_numbers(src, headers=COMMAND_HEADERS, with_table=True):
    """The command numbers the ids headers define and the router's table lists."""
    numbers = set()
    for header in headers:
        path = os.path.join(src, header)
        text = strip_comments(open(path, encoding="latin-1").read())
        values = {}
        # Only the command names: the headers also hold dialog, icon and menu resource ids.
        for m in re.finditer(r"#define\s+(IDM_\w+)\s+(\d+)|\b(IDM_\w+)\s*=\s*(\d+)\s*;", text):
            name, value = (m.group(1), m.group(2)) if m.group(1) else (m.group(3), m.group(4))
            values[name] = int(value)
        numbers.update(values.values())
        for name, first in values.items():
            if name.endswith("_FIRST") and name[:-6] + "_LAST" in values:
                numbers.update(range(first, values[name[:-6] + "_LAST"] + 1))
    if not with_table:
        return numbers
    table = os.path.join(src, COMMAND_TABLE)
    text = strip_comments(open(table, encoding="latin-1").read())
    for m in re.finditer(r"\{\s*(\d+)\s*,\s*(\d+)\s*,\s*k\w+Family\s*\}", text):
        numbers.update(range(int(m.group(1)), int(m.group(2)) + 1))
    return numbers


COMMANDS = set()
OWN_COMMANDS = {}          # folder prefix -> that program's command numbers
CHECKED = {"set": COMMANDS}  # the numbers of the file being checked


def command_numbers(value, smallest):
    return value >= smallest and value in CHECKED["set"]


def switch_is_on_command(code, offset):
    """Whether the nearest switch before `offset` switches on a command value."""
    last = None
    for m in SWITCH.finditer(code, 0, offset):
        last = m
    if not last:
        return False
    args = split_args(code[last.end():])
    return bool(args) and re.fullmatch(r"\s*" + COMMAND_NAME + r"\s*", args[0]) is not None


def findings_in(path, text):
    rc = path.endswith(".rc")
    code = strip_comments(text)
    builds_menus = MENU_FILE.search(code) is not None
    sends_commands = builds_menus or "WM_COMMAND" in code
    lines = code.split("\n")
    line_starts = [0]
    for line in lines:
        line_starts.append(line_starts[-1] + len(line) + 1)
    found = []

    def report(line_no, value, smallest=1, any_value=False):
        if (any_value and value > 0) or command_numbers(value, smallest):
            found.append((line_no, value))

    for index, line in enumerate(lines):
        line_no = index + 1
        # A call spread over several lines is read from the line where it starts.
        statement = " ".join(lines[index:index + 4])
        if rc:
            for rx in (RC_MENUITEM, RC_ACCELERATOR):
                for m in rx.finditer(line):
                    report(line_no, int(m.group(1)), any_value=True)
            continue
        # A number sent as WM_COMMAND or given to a menu is a command whatever its value.
        for m in WM_COMMAND_ARG.finditer(line):
            report(line_no, int(m.group(1)), any_value=True)
        for m in MENU_CALL_THIRD.finditer(line):
            args = split_args(statement[m.start(1):])
            if len(args) >= 3 and literal(args[2]) is not None and "MF_POPUP" not in args[1]:
                report(line_no, literal(args[2]), any_value=True)
        for m in MENU_CALL_SECOND.finditer(line):
            args = split_args(statement[m.start(1):])
            if len(args) >= 2 and literal(args[1]) is not None:
                report(line_no, literal(args[1]), any_value=True)
        if builds_menus:
            for m in ITEM_TABLE.finditer(line):
                menu_caption = MENU_CAPTION.search(m.group(1)) is not None
                report(line_no, int(m.group(2)), 1 if menu_caption else SMALLEST_COMPARED_COMMAND)
        for m in COMPARISON.finditer(line):
            report(line_no, int(m.group(1) or m.group(2)), SMALLEST_COMPARED_COMMAND)
        for m in CASE_LABEL.finditer(line):
            if switch_is_on_command(code, line_starts[index] + m.start()):
                report(line_no, int(m.group(1)), SMALLEST_COMPARED_COMMAND)
        for m in IN_RANGE.finditer(line):
            report(line_no, int(m.group(1)), SMALLEST_COMPARED_COMMAND)
            report(line_no, int(m.group(2)), SMALLEST_COMPARED_COMMAND)
        for m in COMMAND_CONSTANT.finditer(line):
            report(line_no, int(m.group(2)))
        if sends_commands:
            for m in LOCAL_CONSTANT.finditer(line):
                if not NOT_A_COMMAND_NAME.search(m.group(1)):
                    report(line_no, int(m.group(2)), SMALLEST_COMPARED_COMMAND)
    return sorted(set(found))



# The vocabulary of the model: kinds and subkinds of plan objects, the scene records' own kinds, the
# selection modes and the snap modes. A number written where one of these names exists drifts from
# it the day a code is renumbered or a meaning split, and reads as a magic number until then.
KIND_HEADER = "core/ids/object_kinds.h"
SUBKIND_HEADER = "core/ids/object_subkinds.h"
SCENE_KIND_HEADER = "view3d/scene/scene_records.h"
SELECTION_HEADER = "core/ids/selection_modes.h"
SNAP_HEADER = "core/ids/snap_modes.h"
VOCABULARY_FILES = {KIND_HEADER, SUBKIND_HEADER, SCENE_KIND_HEADER, SELECTION_HEADER, SNAP_HEADER}
# Programs with a model of their own (the workshop's shapes, the scaler's pictures, the sheet's
# cells) have kinds and modes of their own that share the numbers.
OWN_VOCABULARY = ("workshop/", "scaler/", "spreadsheet/", "video_player/", "mouse3d/")
# Subkinds below 10 mean something else for each kind (a detail object's shape, a wall's or an
# add-on group's own codes, 0 for none): only the kind beside them tells which, so they are left to
# the reader.
SMALLEST_SUBKIND = 10
# The small record kinds of the 3D code are the parts of openings and the seams of curved pieces,
# not the shapes whose codes they share.
SMALLEST_SCENE_KIND = 10
# Files whose `kind` is something else again: a library entry's, a tool pane's.
OTHER_KINDS = {"content/library_entries.cpp", "shell/tool_panes.cpp", "shell/tool_catalogue.cpp",
               "shell/tool_catalogue_test.cpp", "support/object_file_bytes.h"}

# A kind value: the Kind of a plan object, a scene record's kinds, an opening's owner kind, or a
# local of one of those names.
KIND_VALUE = r"(?:(?:->|\.)(?:Kind|objectKind|subjectKind|ownerKind)|(?<![\w.>])(?:kind|objectKind|storedKind))"
SUBKIND_VALUE = r"(?:(?:->|\.)Subkind|(?<![\w.>])subkind)"
SNAP_VALUE = r"(?:[\w.>-]*[sS]napMode)"
SELECTION_SETTERS = {"SetSelectionOnFloor": 1, "SetSelectionOnFloors": 1, "SetObjectSelected": 1,
                     "SetPointSelected": 1, "SelectAtHit": 2, "SelectObjectOrGroup": 3,
                     "SelectAllOnFloor": 1, "SelectAllOnFloors": 1, "SetObjectSelectedFiltered": 1,
                     "SelectInRectOnFloors": 2, "SelectInRectOnFloor": 2}
SELECTION_CALL = re.compile(r"\b(" + "|".join(SELECTION_SETTERS) + r")\s*\(")


def named_values(src, header, pattern):
    text = strip_comments(open(os.path.join(src, header), encoding="latin-1").read())
    return {int(m.group(1)) for m in re.finditer(pattern, text)}


def read_vocabulary(src):
    """The values each vocabulary names: kinds, scene kinds, subkinds, selection and snap modes."""
    kinds_text = strip_comments(open(os.path.join(src, KIND_HEADER), encoding="latin-1").read())
    enum = re.search(r"namespace ObjectKind \{(.*?)\}", kinds_text, re.S)
    kinds = {int(v) for v in re.findall(r"constexpr\s+int16_t\s+\w+\s*=\s*(\d+)\s*;", enum.group(1))}
    return {
        "kind": kinds,
        "scene kind": named_values(src, SCENE_KIND_HEADER, r"constexpr\s+int16_t\s+kSceneKind\w+\s*=\s*(\d+)"),
        "subkind": {v for v in named_values(src, SUBKIND_HEADER, r"constexpr\s+int32_t\s+kSubkind\w+\s*=\s*(\d+)")
                    if v >= SMALLEST_SUBKIND},
        "selection mode": named_values(src, SELECTION_HEADER, r"constexpr\s+int8_t\s+k\w+\s*=\s*(\d+)"),
        "snap mode": named_values(src, SNAP_HEADER, r"constexpr\s+int16_t\s+k\w+Snap\s*=\s*(\d+)"),
    }


def compared(value_pattern):
    """A comparison or assignment of a value of that pattern with a number, either way round."""
    return re.compile(value_pattern + r"\s*(?:==|!=|=(?!=))\s*(\d+)\b|\b(\d+)\s*(?:==|!=)\s*" + value_pattern +
                      r"|\bEXPECT_(?:EQ|NE)\s*\(\s*(\d+)\s*,\s*" + value_pattern + r"\s*\)" +
                      r"|\bEXPECT_(?:EQ|NE)\s*\(\s*" + value_pattern + r"\s*,\s*(\d+)\s*\)")


KIND_COMPARED = compared(KIND_VALUE)
SUBKIND_COMPARED = compared(SUBKIND_VALUE)
SNAP_COMPARED = compared(SNAP_VALUE)
CREATE_OBJECT = re.compile(r"\bCreatePlanObject\s*\(\s*(\d+)\s*,")
# A table of kinds: an array whose name says Kinds, of plain values (ranges are the tools' tables).
KIND_TABLE = re.compile(r"\bint16_t\s+k\w*Kinds\s*\[\s*\]\s*=\s*\{([^}]*)\}")


def switch_subject(code, offset):
    """The value the nearest switch before `offset` switches on ('' when none)."""
    last = None
    for m in SWITCH.finditer(code, 0, offset):
        last = m
    if not last:
        return ""
    args = split_args(code[last.end():])
    return args[0].strip() if args else ""


def vocabulary_findings(relative, text, vocabulary):
    """(line, value, what) for each kind, subkind, selection or snap mode written as a number."""
    if relative.startswith(OWN_VOCABULARY) or relative in VOCABULARY_FILES:
        return []
    code = strip_comments(text)
    kinds = vocabulary["kind"]
    if relative.startswith("view3d/"):
        kinds = {v for v in kinds | vocabulary["scene kind"] if v >= SMALLEST_SCENE_KIND}
    if relative in OTHER_KINDS:
        kinds = set()
    found = []

    def report(line_no, value, what, names):
        if value in names:
            found.append((line_no, value, what))

    line_starts = [0]
    for line in code.split("\n"):
        line_starts.append(line_starts[-1] + len(line) + 1)
    for index, line in enumerate(code.split("\n")):
        line_no = index + 1
        for rx, what, names in ((KIND_COMPARED, "kind", kinds), (SUBKIND_COMPARED, "subkind", vocabulary["subkind"]),
                                (SNAP_COMPARED, "snap mode", vocabulary["snap mode"])):
            for m in rx.finditer(line):
                value = next(int(g) for g in m.groups() if g is not None)
                report(line_no, value, what, names)
        for m in CREATE_OBJECT.finditer(line):
            report(line_no, int(m.group(1)), "kind", kinds)
        for m in CASE_LABEL.finditer(line):
            subject = switch_subject(code, line_starts[index] + m.start())
            if re.fullmatch(KIND_VALUE.replace("(?<![\\w.>])", "") + r"|.*(?:->|\.)Kind", subject):
                report(line_no, int(m.group(1)), "kind", kinds)
            elif re.fullmatch(r".*(?:->|\.)Subkind|subkind", subject):
                report(line_no, int(m.group(1)), "subkind", vocabulary["subkind"])
            elif re.fullmatch(SNAP_VALUE, subject):
                report(line_no, int(m.group(1)), "snap mode", vocabulary["snap mode"])
        for m in SELECTION_CALL.finditer(line):
            if re.search(r"\b(?:void|bool)\s+$", line[:m.start()]):
                continue  # the declaration
            args = split_args(" ".join(code.split("\n")[index:index + 4])[m.end():])
            position = SELECTION_SETTERS[m.group(1)]
            if len(args) > position and literal(args[position]) is not None:
                report(line_no, literal(args[position]), "selection mode", vocabulary["selection mode"])
    for m in KIND_TABLE.finditer(code):
        for value in re.finditer(r"(?<![\w:])(\d+)\b", m.group(1)):
            offset = m.start(1) + value.start()
            report(code.count("\n", 0, offset) + 1, int(value.group(1)), "kind", kinds)
    return sorted(set(found))


def bare_vocabulary(src, folders):
    """Prints each bare kind, subkind, selection or snap mode in the folders; returns their count."""
    try:
        vocabulary = read_vocabulary(src)
    except (OSError, AttributeError) as error:
        print(f"cannot read the kinds and modes: {error}", file=sys.stderr)
        return -1
    total = 0
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(root, name)
                # Tests mirror the modules' folders: tests/view3d/... is checked as view3d/...
                relative = os.path.relpath(path, folder).replace(os.sep, "/")
                with open(path, encoding="latin-1") as f:
                    text = f.read()
                lines = text.split("\n")
                for line_no, value, what in vocabulary_findings(relative, text, vocabulary):
                    shown = os.path.relpath(path, os.path.dirname(src)).replace(os.sep, "/")
                    print(f"{shown}:{line_no}: {what} {value}: {lines[line_no - 1].strip()}")
                    total += 1
    return total

# --- Tool ids and tool phases -------------------------------------------------------------------

TOOL_IDS_HEADER = "core/ids/tool_ids.h"
# Where tool ids and phases may be numbers: their headers and the tool table.
TOOL_ID_HOMES = ("core/ids/",)
# Programs whose tools are their own: the object workshop and the image scaler number their tools
# in a space of their own that shares values with the design program's.
OWN_TOOL_SPACES = ("workshop/", "scaler/")
# Below this a tool id (200 to 220, 400 to 410, 3300 to 3430, 5547) is only taken for one where the
# value it meets is named as a tool; from here on (the plan panes' tools) also in table rows.
SMALLEST_PANE_TOOL = 7000

TOOL_NAME = r"(?:\b\w*[Tt]ool(?!tip|Tip|bar|Bar|kit)\w*\b(?:\s*(?:\.|->)\s*\w*[Tt]ool\w*)?)"
TOOL_COMPARISON = re.compile(TOOL_NAME + r"\s*(?:==|!=|<=|>=|<|>)\s*(\d+)\b|\b(\d+)\s*(?:==|!=|<=|>=|<|>)\s*" +
                             TOOL_NAME)
TOOL_ASSIGNMENT = re.compile(TOOL_NAME + r"\s*=\s*(\d+)\s*[;,)]")
TOOL_IN_RANGE = re.compile(r"\bInRange\s*\(\s*([^,()]+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\)")
TOOL_CONSTANT = re.compile(r"(?:constexpr|const)\s+(?:[\w:<>]+\s+)*?(\w*Tool\w*)\s*=\s*(\d+)\s*[;,]")
ROW_FIRST = re.compile(r"\{\s*(\d+)\s*,")
TOOL_ARRAY = re.compile(r"\b(k\w*(?:Tool|Tools)\w*)\s*\[\s*\w*\s*\]\s*=\s*\{([^;]*)\}", re.S)
# A table whose rows start with a tool: `struct { int16_t tool; ... } rows[] = {...}`.
TOOL_ROWS = re.compile(r"struct\s*\w*\s*\{\s*int16_t\s+\w*[Tt]ool\w*\s*;[^{}]*\}\s*\w+\s*\[\s*\]\s*=\s*\{")
PHASE_TEST = re.compile(r"\b\w*[Pp]hase\b\s*(?:==|!=|=)\s*([0-9]+)\b")
HANDLER_DECLARATION = re.compile(r"\b(\w+)\s*\([^;{()]*\bint16_t\s+phase\s*\)\s*;")


def read_tool_ids(src):
    text = strip_comments(open(os.path.join(src, TOOL_IDS_HEADER), encoding="latin-1").read())
    return {int(v) for v in re.findall(r"constexpr\s+int16_t\s+k\w+\s*=\s*(\d+)\s*;", text)}


def read_tool_handlers(src):
    """The functions whose last parameter is a tool phase, from the headers of src."""
    handlers = set()
    for root, _, files in os.walk(src):
        for name in files:
            if name.endswith(".h"):
                text = strip_comments(open(os.path.join(root, name), encoding="latin-1").read())
                handlers.update(HANDLER_DECLARATION.findall(text))
    return handlers


TOOL_HEADERS = re.compile(r'#include\s+"(?:core/ids/tool_ids\.h|core/ids/tool_table\.h|shell/tool_catalogue\.h)"')


def find_bare_tool_ids(code, tool_ids):
    """(line, value) of every tool id written as a number in the comment-free code of one file."""
    found = []
    # A number met without a tool's name beside it (a table row, a comparison) is only taken for a
    # tool in a file that works with tools: elsewhere 7000 to 8302 are versions, categories, codes.
    knows_tools = TOOL_HEADERS.search(code) is not None
    lines = code.split("\n")
    line_starts = [0]
    for line in lines:
        line_starts.append(line_starts[-1] + len(line) + 1)

    def line_of(offset):
        lo, hi = 0, len(line_starts) - 1
        while lo < hi - 1:
            mid = (lo + hi) // 2
            if line_starts[mid] <= offset:
                lo = mid
            else:
                hi = mid
        return lo + 1

    def report(line_no, value, named=True):
        # Unnamed, a round thousand or a command number is far more often a range end, a library
        # category or a command than a tool.
        if value in tool_ids and (named or (knows_tools and value >= SMALLEST_PANE_TOOL and
                                            value % 1000 != 0 and value not in COMMANDS)):
            found.append((line_no, value))

    for index, line in enumerate(lines):
        line_no = index + 1
        for m in TOOL_COMPARISON.finditer(line):
            report(line_no, int(m.group(1) or m.group(2)))
        for m in re.finditer(r"(?:==|!=|<=|>=|<|>)\s*(\d+)\b|\b(\d+)\s*(?:==|!=|<=|>=|<|>)", line):
            report(line_no, int(m.group(1) or m.group(2)), named=False)
        for m in TOOL_ASSIGNMENT.finditer(line):
            report(line_no, int(m.group(1)))
        for m in TOOL_IN_RANGE.finditer(line):
            named = re.search(TOOL_NAME, m.group(1)) is not None
            report(line_no, int(m.group(2)), named)
            report(line_no, int(m.group(3)), named)
        for m in TOOL_CONSTANT.finditer(line):
            report(line_no, int(m.group(2)))
        for m in ROW_FIRST.finditer(line):
            report(line_no, int(m.group(1)), named=False)
        for m in CASE_LABEL.finditer(line):
            last = None
            for sw in SWITCH.finditer(code, 0, line_starts[index] + m.start()):
                last = sw
            args = split_args(code[last.end():]) if last else []
            named = bool(args) and re.search(TOOL_NAME, args[0]) is not None
            report(line_no, int(m.group(1)), named)
    for m in TOOL_ROWS.finditer(code):
        body = split_args(code[m.end():])
        offset = m.end()
        for row in body:
            first = re.match(r"\s*\{\s*(\d+)\s*,", row)
            if first:
                report(line_of(offset + first.start(1)), int(first.group(1)))
            offset += len(row) + 1
    for m in TOOL_ARRAY.finditer(code):
        for v in re.finditer(r"\b(\d+)\b", m.group(2)):
            report(line_of(m.start(2) + v.start()), int(v.group(1)), named=False)
    return sorted(set(found))


def find_bare_tool_phases(code, handlers):
    """(line, value) of every tool phase written as a number in the comment-free code of one file."""
    found = []
    calls = re.compile(r"\b(" + "|".join(sorted(handlers)) + r")\s*\(") if handlers else None
    for index, line in enumerate(code.split("\n")):
        for m in PHASE_TEST.finditer(line):
            if int(m.group(1)) in (1, 2, 3):
                found.append((index + 1, int(m.group(1))))
    if calls:
        for m in calls.finditer(code):
            args = split_args(code[m.end():])
            last = literal(args[-1]) if args else None
            if last in (1, 2, 3) and len(args) >= 2:
                found.append((code.count("\n", 0, m.start()) + 1, last))
    return sorted(set(found))


def check_tools(src):
    """Prints every bare tool id and phase of src and of the tests and benchmarks beside it; returns their
    count."""
    tool_ids = read_tool_ids(src)
    handlers = read_tool_handlers(src)
    beside = os.path.normpath(os.path.join(src, ".."))
    total = 0
    for top, label in ((src, "src"), (os.path.join(beside, "tests"), "tests"), (os.path.join(beside, "bench"), "bench")):
        if not os.path.isdir(top):
            continue
        for root, _, files in os.walk(top):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(root, name)
                relative = os.path.relpath(path, top).replace(os.sep, "/")
                if label == "src" and (relative.startswith(TOOL_ID_HOMES) or relative.startswith(OWN_TOOL_SPACES)):
                    continue
                if label != "src" and relative.startswith(OWN_TOOL_SPACES):
                    continue
                with open(path, encoding="latin-1") as f:
                    text = f.read()
                code = strip_comments(text)
                lines = text.split("\n")
                for kind, items in (("tool id", find_bare_tool_ids(code, tool_ids)),
                                    ("tool phase", find_bare_tool_phases(code, handlers))):
                    for line_no, value in items:
                        print(f"{label}/{relative}:{line_no}: {kind} {value}: {lines[line_no - 1].strip()}")
                        total += 1
    return total


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src")
    src = os.path.normpath(src)
    # Without the ids the check would find nothing and pass: a header that moved is an error.
    try:
        COMMANDS.update(read_command_numbers(src))
        for prefix, headers in OWN_COMMAND_HEADERS.items():
            OWN_COMMANDS[prefix] = read_command_numbers(src, headers, with_table=False)
    except OSError as error:
        print(f"cannot read the command ids: {error}", file=sys.stderr)
        return 2
    total = 0
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h", ".rc")):
                continue
            path = os.path.join(root, name)
            relative = os.path.relpath(path, src).replace(os.sep, "/")
            if relative in ID_FILES or relative.endswith("_ids.h"):
                continue
            CHECKED["set"] = next((numbers for prefix, numbers in OWN_COMMANDS.items()
                                   if relative.startswith(prefix)), COMMANDS)
            with open(path, encoding="latin-1") as f:
                text = f.read()
            lines = text.split("\n")
            for line_no, value in findings_in(path, text):
                print(f"src/{relative}:{line_no}: {value}: {lines[line_no - 1].strip()}")
                total += 1
    # The tests use the model's names as much as the code does.
    bare = bare_vocabulary(src, [src, os.path.join(os.path.dirname(src), "tests")])
    if bare < 0:
        return 2
    if bare:
        print(f"{bare} bare kind(s), subkind(s) or mode(s)", file=sys.stderr)
    try:
        tools = check_tools(src)
    except OSError as error:
        print(f"cannot read the tool ids: {error}", file=sys.stderr)
        return 2
    if tools:
        print(f"{tools} bare tool id(s) or phase(s)", file=sys.stderr)
    if total:
        print(f"{total} bare command number(s)", file=sys.stderr)
    return 1 if total or bare or tools else 0


if __name__ == "__main__":
    sys.exit(main())
