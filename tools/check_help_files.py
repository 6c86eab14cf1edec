#!/usr/bin/env python3
"""Checks the installed help files from outside the program: Domivo.chm must open a topic for
every tool id of the catalogue and every command of the menus by its id, Tutorials.chm one for
every tutorial by its help id, Estimator.chm one for every command of the estimator's menu, and
Vextor.chm one for every command of the workshop's menu and every help context of its buttons;
each mapped topic must be in the file. It also checks that the installed tutorial list and the
Training Center's entries name the same tutorials and every tool, that each tutorial's video and the
video player that plays it are installed, and that the tips file has tips for every topic of the
Tips & Tricks dialog.

The files are read with chmls (Debian's fp-utils): its alias extraction gives the [MAP] numbers and
the [ALIAS] topics the compiler stored, its listing the files.

Usage: check_help_files.py INSTALL_FOLDER
Prints what is missing and exits 1 when anything is."""
import configparser
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import help_catalogue  # noqa: E402
import help_tips  # noqa: E402
from help_tutorials import TUTORIALS  # noqa: E402


def chmls(*arguments, cwd=None):
    return subprocess.run(["chmls", "-p"] + list(arguments), check=True, capture_output=True, text=True,
                          encoding="latin-1", cwd=cwd).stdout


def mapped_topics(chm):
    """{context number: topic path} as the help file maps them, and the set of its files."""
    with tempfile.TemporaryDirectory() as folder:
        # The tool writes its two files beside the help file, named after it: it reads a copy.
        copy = os.path.join(folder, os.path.basename(chm))
        shutil.copyfile(chm, copy)
        chmls("extractalias", copy, "map", "IDH_", cwd=folder)
        # The tool names its two files after the help file.
        written = os.listdir(folder)
        header = [n for n in written if n.endswith(".h")]
        alias = [n for n in written if n.endswith(".ali")]
        if not header or not alias:
            return {}, set()
        with open(os.path.join(folder, header[0]), encoding="latin-1") as f:
            symbols = {m.group(1): int(m.group(2)) for m in re.finditer(r"#define\s+(\S+)\s+(\d+)", f.read())}
        with open(os.path.join(folder, alias[0]), encoding="latin-1") as f:
            aliases = dict(line.strip().split("=", 1) for line in f if "=" in line)
    files = {line.split()[-1].lower().lstrip("/") for line in chmls("-n", "list", chm).splitlines()
             if line.strip() and not line.startswith("chmls")}
    topics = {number: aliases.get(symbol, "").replace("\\", "/").lower().lstrip("/") for symbol, number in symbols.items()}
    return topics, files


def check(chm, expected, what, problems):
    if not os.path.isfile(chm):
        problems.append("%s is not installed" % chm)
        return
    topics, files = mapped_topics(chm)
    for number, name in expected:
        topic = topics.get(number)
        if not topic:
            problems.append("%s: no topic for %s %d (%s)" % (os.path.basename(chm), what, number, name))
        elif topic not in files:
            problems.append("%s: the topic of %s %d, %s, is not in the file" % (os.path.basename(chm), what, number, topic))


def menu_commands(module, ids_header, script, prefix):
    """(id, text) of every item of a companion program's menu, read from its resource script."""
    source = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "src", module)
    with open(os.path.join(source, ids_header), encoding="latin-1") as f:
        ids = {m.group(1): int(m.group(2)) for m in re.finditer(r"#define\s+(%s\w+)\s+(\d+)" % prefix, f.read())}
    with open(os.path.join(source, script), encoding="latin-1") as f:
        items = re.findall(r'MENUITEM\s+"([^"]*)"\s*,\s*(%s\w+)' % prefix, f.read())
    return [(ids[name], text.split("\\t")[0].replace("&", "")) for text, name in items]


def estimator_menu_commands():
    return menu_commands("estimator", "estimator_ids.h", "estimator.rc", "IDM_EST_")


# The help contexts the workshop's buttons open (the drawing tools one for the 3D tools, one for
# the 2D tools).
WORKSHOP_BUTTON_CONTEXTS = [1853] + list(range(1855, 1861)) + list(range(1862, 1872)) + list(range(1873, 1883)) + \
    list(range(1884, 1892))


def check_compiled(chm, problems):
    if os.path.isfile(chm):
        with open(chm, "rb") as f:
            if f.read(4) != b"ITSF":
                problems.append("%s is not a compiled help file" % os.path.basename(chm))


def read_ini(path):
    parser = configparser.RawConfigParser()
    parser.optionxform = str
    parser.read(path, encoding="latin-1")
    return parser


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    install = sys.argv[1]
    if not shutil.which("chmls"):
        sys.exit("chmls (Debian package fp-utils) is needed to read the help files")
    problems = []
    _, tools = help_catalogue.panes_and_tools()
    items = help_catalogue.menu_items(help_catalogue.menu_bar())
    check(os.path.join(install, "Domivo.chm"), [(t.id, t.name) for t in tools.values()], "tool", problems)
    check(os.path.join(install, "Domivo.chm"), [(i.command, i.text) for i in items], "menu command", problems)
    check(os.path.join(install, "Tutorials", "Tutorials.chm"), [(t.help_id, t.title) for t in TUTORIALS], "tutorial",
          problems)

    estimator_help = os.path.join(install, "PlugIns", "Estimator", "Estimator.chm")
    estimator_items = estimator_menu_commands()
    check(estimator_help, estimator_items, "estimator menu command", problems)
    check_compiled(estimator_help, problems)

    workshop_help = os.path.join(install, "Vextor.chm")
    workshop_items = menu_commands("workshop", os.path.join("app", "workshop_ids.h"), "workshop.rc", "IDM_WS_")
    check(workshop_help, workshop_items, "workshop menu command", problems)
    check(workshop_help, [(c, "button") for c in WORKSHOP_BUTTON_CONTEXTS], "workshop button context", problems)
    check_compiled(workshop_help, problems)

    menu = read_ini(os.path.join(install, "Tutorials", "QNTutorMenu.ini"))
    listed = [menu.getint("TUTORIALS", "%dTutHelpID" % n, fallback=0)
              for n in range(1, menu.getint("TUTORIALS", "TutorialsCount", fallback=0) + 1)]
    if listed != [t.help_id for t in TUTORIALS]:
        problems.append("QNTutorMenu.ini lists the tutorials %s" % listed)
    for n, t in enumerate(TUTORIALS, 1):
        if not os.path.isfile(os.path.join(install, "Tutorials", t.folder, t.design_file)):
            problems.append("the design of tutorial %d, %s, is not installed" % (t.help_id, t.design_file))
        video = menu.get("TUTORIALS", "%dTutVideoFileName" % n, fallback="")
        if not video or not os.path.isfile(os.path.join(install, "Videos", video)):
            problems.append("the video of tutorial %d, %r, is not installed in Videos" % (t.help_id, video))
    if not os.path.isfile(os.path.join(install, "VideoPlayer.exe")):
        problems.append("the video player VideoPlayer.exe is not installed")
    centre = read_ini(os.path.join(install, "Tutorials", "Tutorials.ini"))
    count = centre.getint("INFOCENTER", "EntryCount", fallback=0)
    entries = [(centre.getint("INFOCENTER", "%dInfoCenterType" % n), centre.getint("INFOCENTER", "%dInfoCenterHelpID" % n),
                centre.get("INFOCENTER", "%dInfoCenterDirectory" % n), centre.get("INFOCENTER", "%dInfoCenterVideoFileName" % n))
               for n in range(1, count + 1)]
    if sorted(e[1] for e in entries if e[0] == 0) != sorted(tools):
        problems.append("the Training Center's tool entries are not the catalogue's tools")
    if [e[1] for e in entries if e[0] == 1] != [t.help_id for t in TUTORIALS]:
        problems.append("the Training Center's tutorial entries are not the tutorials")
    for kind, help_id, folder, page in entries:
        if not os.path.isfile(os.path.join(install, "Tutorials", folder, page)):
            problems.append("the page of entry %d, %s\\%s, is not installed" % (help_id, folder, page))
    if not os.path.isfile(os.path.join(install, "Tutorials", "Default", "index.html")):
        problems.append("the Training Center's default page is not installed")

    tips = read_ini(os.path.join(install, help_tips.TIPS_FILE))
    for topic, _ in help_tips.topics():
        count = tips.getint(topic, topic + "Count", fallback=0) if tips.has_section(topic) else 0
        if count < 1 or any(not tips.get(topic, "%s%d" % (topic, n), fallback="") for n in range(1, count + 1)):
            problems.append("the tips topic %s has no tips or misses some of its %d" % (topic, count))

    for problem in problems:
        print(problem)
    print("%d tools, %d menu commands, %d tutorials, %d estimator and %d workshop commands checked: %s" % (
        len(tools), len(items), len(TUTORIALS), len(estimator_items), len(workshop_items),
        "%d problems" % len(problems) if problems else "all present"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
