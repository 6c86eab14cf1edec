"""Draws what the add-on pane and the launcher show of the installed add-ons: each add-on's
picture (white for the launcher's plain rows, and a "_S.qpv" twin on the selection's blue for the
chosen row), the selection background PLUGIN_LIST_BACK, and writes the descriptors of the
program's own add-ons (the workshop, the paper model, the picture import and the cabinet designer),
which the frame starts by its own commands. The estimator's descriptor is installed with it."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_estimator_art  # noqa: E402
import make_vextor_art  # noqa: E402
from picture_pen import GLASS, GRASS, INK, PAPER, ROOF, SKY, WHITE, WOOD, WOOD_DARK, Pen  # noqa: E402
from picture_raster import Linear, Picture  # noqa: E402

# The launcher's rows are 450 x 70 pixels; the picture is drawn unscaled at (3, 0).
ROW_W, ROW_H = 450, 70
PICTURE = 68
MOTIF = 56
SELECTION_TOP = (74, 124, 196)
SELECTION_BOTTOM = (34, 76, 148)


def selection_paint(height=ROW_H):
    return Linear(0, 0, SELECTION_TOP, 0, height, SELECTION_BOTTOM)


def list_back():
    """The chosen row's background: the selection blue with a light line along its top."""
    pic = Picture(ROW_W, ROW_H)
    d = Pen(pic)
    d.rect(0, 0, ROW_W, ROW_H, selection_paint(), None)
    d.line([(0, 0.5), (ROW_W, 0.5)], (140, 180, 232), 1.0)
    d.line([(0, ROW_H - 0.5), (ROW_W, ROW_H - 0.5)], (24, 52, 104), 1.0)
    return pic


def paste(target, source, x0, y0):
    """Lays `source` over `target` at (x0, y0), blending by the source's alpha."""
    for y in range(source.height):
        for x in range(source.width):
            r, g, b, a = source.px[y][x]
            if a == 0:
                continue
            dst = target.px[y0 + y][x0 + x]
            k = a / 255.0
            for i, c in enumerate((r, g, b)):
                dst[i] = int(round(c * k + dst[i] * (1 - k)))
            dst[3] = max(dst[3], a)


def paper_model_motif(size):
    """A house folded from a sheet: the unfolded pattern behind, the standing model in front."""
    pic = Picture(size, size)
    d = Pen(pic)
    s = size / 32.0
    d.rect(2 * s, 3 * s, 20 * s, 16 * s, PAPER, (150, 150, 150), max(1.0, 0.8 * s))
    for x in (8, 14):
        d.dashed([(x * s, 3 * s), (x * s, 19 * s)], (150, 150, 150), max(1.0, 0.6 * s), 1.5 * s, 1.2 * s)
    d.shape([(10 * s, 18 * s), (19 * s, 10 * s), (28 * s, 18 * s)], ROOF, INK, max(1.0, 1.2 * s))
    d.shape([(12 * s, 18 * s), (26 * s, 18 * s), (26 * s, 29 * s), (12 * s, 29 * s)], WHITE, INK, max(1.0, 1.2 * s))
    d.shape([(26 * s, 18 * s), (30 * s, 16 * s), (30 * s, 27 * s), (26 * s, 29 * s)], (214, 214, 206), INK,
            max(1.0, 1.0 * s))
    d.rect(17 * s, 22 * s, 4 * s, 7 * s, WOOD, INK, max(1.0, 0.8 * s))
    return pic


def picture_import_motif(size):
    """A photograph with sky, hills and the sun, standing on its easel leg."""
    pic = Picture(size, size)
    d = Pen(pic)
    s = size / 32.0
    d.rect(3 * s, 5 * s, 26 * s, 20 * s, WHITE, INK, max(1.0, 1.2 * s), r=1 * s)
    d.rect(5 * s, 7 * s, 22 * s, 16 * s, SKY, None)
    d.shape([(5 * s, 23 * s), (5 * s, 17 * s), (12 * s, 12 * s), (19 * s, 18 * s), (23 * s, 15 * s),
             (27 * s, 18 * s), (27 * s, 23 * s)], GRASS, None)
    d.circle(22 * s, 11 * s, 2.2 * s, (250, 204, 64), None)
    d.line([(16 * s, 25 * s), (13 * s, 30 * s)], INK, max(1.0, 1.2 * s))
    d.line([(16 * s, 25 * s), (19 * s, 30 * s)], INK, max(1.0, 1.2 * s))
    return pic


def cabinet_motif(size):
    """A base cabinet with a counter top, two doors and a drawer."""
    pic = Picture(size, size)
    d = Pen(pic)
    s = size / 32.0
    d.rect(3 * s, 9 * s, 26 * s, 3 * s, (180, 180, 170), INK, max(1.0, 1.0 * s))
    d.rect(4 * s, 12 * s, 24 * s, 17 * s, WOOD, INK, max(1.0, 1.2 * s))
    d.rect(6 * s, 14 * s, 20 * s, 4 * s, (226, 186, 128), WOOD_DARK, max(1.0, 0.8 * s))
    d.rect(6 * s, 19 * s, 9.5 * s, 8 * s, (226, 186, 128), WOOD_DARK, max(1.0, 0.8 * s))
    d.rect(16.5 * s, 19 * s, 9.5 * s, 8 * s, (226, 186, 128), WOOD_DARK, max(1.0, 0.8 * s))
    for x in (14, 18):
        d.line([(x * s, 21 * s), (x * s, 24 * s)], INK, max(1.0, 0.9 * s))
    d.line([(14 * s, 16 * s), (18 * s, 16 * s)], INK, max(1.0, 0.9 * s))
    d.rect(20 * s, 3 * s, 6 * s, 6 * s, GLASS, INK, max(1.0, 0.8 * s))
    return pic


# The program's own add-ons: id, folder, picture file, program, RefID, name, description, motif.
# Ids 107 to 110 start a command of the design program, not the program named.
OWN_ADDONS = [
    (107, "Vextor", "Vextor.bmp", "Vextor.exe", 107, "Quarn Vextor",
     "Shapes, turns and paints 3D objects of your own and brings them into the design.",
     make_vextor_art.icon_picture),
    (108, "Foldari", "Foldari.bmp", "Foldari.exe", 108, "Foldari Paper Model",
     "Prints the house as numbered pages to cut out, fold and glue into a paper model.", paper_model_motif),
    (109, "Vistalux", "Vistalux.bmp", "Vistalux.exe", 109, "Vistalux Image",
     "Places a photograph or any picture into the plan and the 3D view.", picture_import_motif),
    (110, "Cabinets", "Cabinets.bmp", "Cabinets.exe", 110, "Quarn Cabinet Designer",
     "Designs kitchen and bath cabinets door by door and drawer by drawer.", cabinet_motif),
]
ESTIMATOR = ("Estimator", "Estimator.bmp", make_estimator_art.icon_picture)


def row_picture(motif, chosen):
    pic = Picture(PICTURE, PICTURE, None if chosen else WHITE)
    if chosen:
        Pen(pic).rect(0, 0, PICTURE, PICTURE, selection_paint(), None)
        # A light plate behind the motif keeps its dark outlines readable on the blue.
        Pen(pic).rect(4, 4, PICTURE - 8, PICTURE - 8, (232, 240, 250), (140, 180, 232), 1.0, r=6)
    paste(pic, motif(MOTIF), (PICTURE - MOTIF) // 2, (PICTURE - MOTIF) // 2)
    return pic


def descriptor_text(ident, folder, image, program, ref_id, name, description):
    return "\n".join([
        "[Description]", "ID=%d" % ident, "DisplayName=%s" % name, "DisplayDescription=%s" % description,
        "Version=15.0.0", "DeveloperName=Quarn Software", "DeveloperID=1000", "Type=1", "RefID=%d" % ref_id,
        "Menu=General", "Directory=%s" % folder, "Image=%s" % image, "PlugIn=%s" % program, "FileVersion=15000",
        "MinFileVersion=15000", ""])


def write_addon_folders(out):
    """Writes PlugIns\\<folder>\\<picture> and its "_S.qpv" twin for every add-on shipped with the
    program, and the descriptors of the program's own add-ons in PlugIns."""
    plugins = os.path.join(out, "PlugIns")
    entries = [(folder, image, motif) for _, folder, image, _, _, _, _, motif in OWN_ADDONS] + [ESTIMATOR]
    for folder, image, motif in entries:
        os.makedirs(os.path.join(plugins, folder), exist_ok=True)
        stem = os.path.splitext(image)[0]
        with open(os.path.join(plugins, folder, image), "wb") as f:
            f.write(row_picture(motif, False).bmp(WHITE))
        with open(os.path.join(plugins, folder, stem + "_S.qpv"), "wb") as f:
            f.write(row_picture(motif, True).bmp(SELECTION_TOP))
    for ident, folder, image, program, ref_id, name, description, _ in OWN_ADDONS:
        with open(os.path.join(plugins, folder + ".QEG"), "w", newline="\r\n") as f:
            f.write(descriptor_text(ident, folder, image, program, ref_id, name, description))
