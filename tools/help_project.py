#!/usr/bin/env python3
"""The pieces of an HTML Help project that every program's help generator writes alike: the style
sheet, a topic page, a table of facts, the contents and index sitemaps and the project file with
its [ALIAS] and [MAP] sections, which let a program open a topic by its number."""
import html
import os

STYLE = """body { font-family: Verdana, Arial, sans-serif; font-size: 10pt; margin: 14px 18px; color: #202020; }
h1 { font-size: 14pt; color: #1f4e79; border-bottom: 2px solid #9dc3e6; padding-bottom: 4px; }
h2 { font-size: 11pt; color: #1f4e79; margin-top: 18px; }
p.lead { font-size: 10.5pt; }
table.facts { border-collapse: collapse; margin-top: 8px; }
table.facts td { border: 1px solid #c8d6e5; padding: 4px 8px; vertical-align: top; }
table.facts td.key { background: #eef4fa; font-weight: bold; white-space: nowrap; }
ol li, ul li { margin-bottom: 4px; }
.path { color: #555555; }
.shortcut { font-family: Consolas, monospace; background: #f0f0f0; padding: 0 3px; }
"""


def esc(text):
    return html.escape(text, quote=True)


def write(path, text, encoding="latin-1"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding=encoding, newline="\r\n") as f:
        f.write(text)


def page(title, body, css):
    return ("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n<html>\n<head>\n"
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\n"
            "<title>%s</title>\n<link rel=\"stylesheet\" type=\"text/css\" href=\"%s\">\n</head>\n"
            "<body>\n<h1>%s</h1>\n%s</body>\n</html>\n" % (esc(title), css, esc(title), body))


def facts(rows):
    cells = "".join("<tr><td class=\"key\">%s</td><td>%s</td></tr>\n" % (esc(k), v) for k, v in rows if v)
    return "<table class=\"facts\">\n%s</table>\n" % cells if cells else ""


def sitemap_item(name, local, children=""):
    return ("<LI><OBJECT type=\"text/sitemap\">\n<param name=\"Name\" value=\"%s\">\n"
            "<param name=\"Local\" value=\"%s\">\n</OBJECT>\n%s" % (esc(name), local, children))


def sitemap(items, attributes=""):
    return ("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n<HTML>\n<HEAD>\n</HEAD><BODY>\n"
            "<OBJECT type=\"text/site properties\">\n<param name=\"ImageType\" value=\"Folder\">\n%s</OBJECT>\n"
            "<UL>\n%s</UL>\n</BODY></HTML>\n" % (attributes, items))


def project(name, title, default, files, aliases):
    """An HTML Help project: its options, files, and the [ALIAS] and [MAP] of topic ids."""
    lines = ["[OPTIONS]", "Compatibility=1.1 or later", "Compiled file=%s.chm" % name,
             "Contents file=%s.hhc" % name, "Index file=%s.hhk" % name, "Default topic=%s" % default,
             "Display compile progress=No", "Full-text search=Yes", "Language=0x409 English (United States)",
             "Title=%s" % title, "", "[FILES]"]
    # The compiler takes paths with forward slashes only.
    lines += files
    lines += ["", "[ALIAS]"]
    lines += ["IDH_%d=%s" % (number, topic) for number, topic in aliases]
    lines += ["", "[MAP]"]
    lines += ["#define IDH_%d %d" % (number, number) for number, _ in aliases]
    return "\n".join(lines) + "\n"
