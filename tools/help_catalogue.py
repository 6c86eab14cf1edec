"""Reads what the help pages describe from the program's own sources, so the pages follow them.

- The tool catalogue (src/shell/tool_catalogue.cpp): the tool ids of every pane and flyout in
  button order, and each tool's short name (its tip).
- The flyout anchors of the frame (src/shell/frame_window.cpp): the pane whose button opens each
  flyout, so a flyout's tools are listed with their pane.
- The status-line help of the tool buttons (src/shell/tool_strings.rc) and of the menu commands
  (src/shell/help_texts.rc): one string per id.
- The menu bar (menu 128 of src/shell/shell.rc), its popups and items, with the command numbers of
  src/core/ids/command_ids.h.

Nothing here lists ids of its own: a tool or command that the sources gain gets its page."""
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SRC = os.path.join(ROOT, "src")

# The sources read, for the build rule's dependencies.
SOURCES = [os.path.join(SRC, p) for p in (
    "shell/tool_catalogue.cpp", "shell/tool_catalogue.h", "shell/frame_window.cpp", "shell/tool_strings.rc",
    "shell/help_texts.rc", "shell/shell.rc", "core/ids/command_ids.h", "shell/tips_dialog.cpp",
    "core/ids/tool_ids.h", "core/ids/snap_modes.h", "core/ids/tool_table.h", "core/ids/tool_table.cpp")]


def _read(rel):
    with open(os.path.join(SRC, rel), encoding="latin-1") as f:
        return f.read()


def _strip_comments(text):
    return re.sub(r"//[^\n]*", "", text)


class Tool:
    def __init__(self, tool_id, name, status):
        self.id = tool_id
        self.name = name            # the short name shown in contents, index and tree
        self.status = status        # the status-line help, empty when the id has none
        self.summary, self.usage = _split_status(status)


class Pane:
    def __init__(self, kind, tool_ids):
        self.kind = kind
        self.tool_ids = tool_ids    # the pane's own buttons, then the tools of its flyouts


class MenuItem:
    def __init__(self, text, command, path):
        self.text = text            # without "&" and the accelerator
        self.shortcut = ""
        self.command = command
        self.path = path            # the popup titles above it, outermost first
        self.help = ""


class Menu:
    def __init__(self, title):
        self.title = title
        self.entries = []           # MenuItem or Menu, in menu order


def _split_status(status):
    """A status line reads "<name> - <what it does> (<how to use it>)"; either part may be missing."""
    text = status
    if " - " in text:
        text = text.split(" - ", 1)[1]
    usage = ""
    m = re.search(r"\(([^()]*)\)\s*$", text)
    if m:
        usage = m.group(1).strip()
        text = text[:m.start()].strip()
    return text.strip(), usage


def command_numbers():
    """Every IDM_ name of the ids header with its number."""
    numbers = {}
    for m in re.finditer(r"^#define\s+(IDM_\w+)\s+(\d+)", _read("core/ids/command_ids.h"), re.M):
        numbers[m.group(1)] = int(m.group(2))
    return numbers


def _constants():
    """The named tool ids, snap modes and pane kinds the catalogue's tables use."""
    values = dict(command_numbers())
    for rel in ("core/ids/tool_ids.h", "core/ids/snap_modes.h", "shell/tool_catalogue.h"):
        for m in re.finditer(r"constexpr\s+int16_t\s+(k\w+)\s*=\s*(-?\d+)\s*;", _read(rel)):
            values[m.group(1)] = int(m.group(2))
        for m in re.finditer(r"constexpr\s+int16_t\s+(k\w+)\s*=\s*(k\w+)\s*;", _read(rel)):
            values[m.group(1)] = values[m.group(2)]
    table = _read("core/ids/tool_table.h")
    for m in re.finditer(r"^\s*(k\w+(?:Pane|Flyout)Kind)\s*=\s*(\d+),", table, re.M):
        values[m.group(1)] = int(m.group(2))
    return values


def _value(token, constants):
    """A number, a name, or a name plus a number ("kFirstWebTabTool + 1")."""
    token = token.strip()
    if re.fullmatch(r"-?\d+", token):
        return int(token)
    m = re.fullmatch(r"(k\w+|IDM_\w+)(?:\s*\+\s*(\d+))?", token)
    if m and m.group(1) in constants:
        return constants[m.group(1)] + int(m.group(2) or 0)
    raise ValueError("unknown id in the tool catalogue: %s" % token)


def string_table(rel):
    """The strings of a resource script's string tables, by id."""
    table = {}
    text = _strip_comments(_read(rel))
    for block in re.finditer(r"STRINGTABLE\s+BEGIN(.*?)\nEND", text, re.S):
        for m in re.finditer(r'^\s*(\d+)\s*,\s*"((?:[^"]|"")*)"', block.group(1), re.M):
            table[int(m.group(1))] = m.group(2).replace('""', '"')
    return table


def _tips(constants):
    """The tips: each tool's name in the tool table's rows, and the snap pane's own tips."""
    tips = {}
    rows = _strip_comments(_read("core/ids/tool_table.cpp"))
    block = re.search(r"const ToolRow kRows\[\] = \{(.*?)\n\};", rows, re.S)
    # A row: {id, pane, behaviour, cursor, sets, name, caption}; the name is its first string or null.
    for m in re.finditer(r'\{\s*([^,{}]+?)\s*,\s*\w+\s*,\s*\w+\s*,\s*\w+\s*,\s*[\w|\s]+,\s*'
                         r'(nullptr|"(?:[^"\\]|\\.)*")', block.group(1)):
        if m.group(2) != "nullptr":
            tips[_value(m.group(1), constants)] = m.group(2)[1:-1].replace('\\"', '"')
    text = _read("shell/tool_catalogue.cpp")
    block = re.search(r"kSnapTips\[\] = \{(.*?)\n\};", text, re.S)
    for m in re.finditer(r'\{\s*([\w-]+)\s*,\s*"((?:[^"\\]|\\.)*)"\s*\}', block.group(1)):
        tips[_value(m.group(1), constants)] = m.group(2).replace('\\"', '"')
    return tips


def _short_name(tip, status, tool_id):
    """The tool's name: its tip without the hint in brackets, else the status line's name part."""
    if tip:
        return re.sub(r"\s*\([^()]*\)\s*$", "", tip).strip()
    if status and " - " in status:
        return status.split(" - ", 1)[0].strip()
    if status:
        return re.sub(r"\s*\([^()]*\)\s*$", "", status).strip()
    return "Tool %d" % tool_id


def panes_and_tools():
    """The panes in catalogue order (each with its flyouts' tools after its own) and every tool."""
    constants = _constants()
    text = _strip_comments(_read("shell/tool_catalogue.cpp"))
    arrays = {}
    for m in re.finditer(r"const int16_t (k\w+Tools)\[\] = \{([^}]*)\};", text):
        arrays[m.group(1)] = [_value(t, constants) for t in m.group(2).split(",") if t.strip()]

    def rows(table):
        block = re.search(r"const PaneIds %s\[\] = \{(.*?)\n\};" % table, text, re.S)
        return [(_value(k, constants), arrays[a])
                for k, a in re.findall(r"ROW\((\w+),\s*(k\w+Tools)\)", block.group(1))]

    pane_rows = rows("kPanes")
    flyout_rows = dict(rows("kFlyouts"))
    anchors = re.search(r"kFlyoutAnchors\[\] = \{(.*?)\n\};", _read("shell/frame_window.cpp"), re.S)
    flyouts_of = {}
    for flyout, pane, _tool in re.findall(r"\{(\d+),\s*(\d+),\s*(\d+)\}", anchors.group(1)):
        if int(flyout) in flyout_rows:
            flyouts_of.setdefault(int(pane), []).append(int(flyout))

    panes = []
    seen = set()
    for kind, ids in pane_rows:
        listed = []
        for tool_id in ids + [i for f in flyouts_of.get(kind, []) for i in flyout_rows[f]]:
            if tool_id > 0 and tool_id not in listed:
                listed.append(tool_id)
        seen.update(listed)
        panes.append(Pane(kind, listed))
    # Flyouts no pane anchors keep their tools in a pane of their own.
    for kind, ids in flyout_rows.items():
        rest = [i for i in ids if i > 0 and i not in seen]
        if rest:
            seen.update(rest)
            panes.append(Pane(kind, rest))

    tips = _tips(constants)
    status = string_table("shell/tool_strings.rc")
    tools = {}
    for pane in panes:
        for tool_id in pane.tool_ids:
            tools[tool_id] = Tool(tool_id, _short_name(tips.get(tool_id), status.get(tool_id, ""), tool_id),
                                  status.get(tool_id, ""))
    return panes, tools


def _menu_text(raw):
    text, _, shortcut = raw.partition("\\t")
    text = text.replace("&&", "\0").replace("&", "").replace("\0", "&").replace("...", "").strip()
    return text, shortcut.strip()


def menu_bar():
    """Menu 128: its top-level popups, each a Menu of MenuItems and nested Menus."""
    numbers = command_numbers()
    text = _strip_comments(_read("shell/shell.rc"))
    body = re.search(r"^128 MENU\s*\nBEGIN\n(.*?)^END", text, re.S | re.M).group(1)
    help_lines = string_table("shell/help_texts.rc")
    root = Menu("")
    stack = [root]
    pending = None
    for line in body.splitlines():
        line = line.strip()
        m = re.match(r'POPUP\s+"((?:[^"]|"")*)"', line)
        if m:
            pending = Menu(_menu_text(m.group(1))[0])
            stack[-1].entries.append(pending)
            continue
        if line == "BEGIN":
            stack.append(pending)
            continue
        if line == "END":
            stack.pop()
            continue
        m = re.match(r'MENUITEM\s+"((?:[^"]|"")*)"\s*,\s*(\w+)', line)
        if m:
            name, shortcut = _menu_text(m.group(1))
            command = numbers[m.group(2)] if m.group(2) in numbers else int(m.group(2))
            item = MenuItem(name, command, [menu.title for menu in stack[1:]])
            item.shortcut = shortcut
            item.help = help_lines.get(command, "")
            stack[-1].entries.append(item)
    return root.entries


def menu_items(menus):
    """Every command of the menus in menu order, each once."""
    items, seen = [], set()

    def walk(entries):
        for entry in entries:
            if isinstance(entry, Menu):
                walk(entry.entries)
            elif entry.command not in seen:
                seen.add(entry.command)
                items.append(entry)
    walk(menus)
    return items
