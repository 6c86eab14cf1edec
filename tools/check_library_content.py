#!/usr/bin/env python3
"""Checks an installation's content libraries from outside the programs.

Reads the catalogs and item files with parsers of its own (INI text, bitmap headers, the object
file's first records) and checks what a new user finds: every library's catalog ending in "Done", every folder it names present (each paint folder with
its paint file), the first folders
of the objects, templates, 2D symbols, custom materials, accessories and custom plants filled,
every item (templates and symbols too) with its information file and preview, the cabinet catalog with the appliance models and the outdoor pull,
and every picture of the texture library with a real name (plants with every key of a plant
information file). Names are looked up without regard to case, as the
programs' file system does.

Usage: check_library_content.py SHARED_DATA_FOLDER INSTALLATION_FOLDER
Prints one line per fault and exits 1 when there is any.
"""
import os
import re
import struct
import sys

CATALOGS = [
    # file, section, items folder below its root, under the installation folder
    ("ObjectCat.ini", "Object", "Objects", False),
    ("TemplateCat.ini", "Template", "Templates", False),
    ("PlantCat.ini", "Plant", "Textures/CustomPlants", False),
    ("CustomMaterialsCat.ini", "Custom Materials", "Textures/CustomTextures", False),
    ("SymbolCat.ini", "Symbol", "2DSymbols", False),
    ("DoorCat.ini", "Door", "Components/Doors", False),
    ("WindowCat.ini", "Window", "Components/Windows", False),
    ("TrimCat.ini", "Trim", "Components/Trim", False),
    ("AccessoriesCat.ini", "Accessories", "Textures/CustomTextures/Accessories", False),
    ("Components/CeilingFanCat.ini", "CeilingFan", "Components/CeilingFan", False),
    ("Components/WaterHeaterCat.ini", "WaterHeater", "Components/WaterHeater", False),
    ("Components/FurnaceCat.ini", "Furnace", "Components/Furnace", False),
    ("Components/AirConditionerCat.ini", "AirCond", "Components/AirConditioner", False),
    ("Components/HeatPumpCat.ini", "HeatPump", "Components/HeatPump", False),
    ("Components/SinkCat.ini", "Sink", "Components/Sink", False),
    ("Components/TubCat.ini", "Tub", "Components/Tub", False),
    ("Components/ShowerCat.ini", "Shower", "Components/Shower", False),
    ("Components/ToiletCat.ini", "Toilet", "Components/Toilet", False),
    ("Components/EdgingCat.ini", "Edging", "Components/Edging", False),
    ("LWE/LWEffectsCat.ini", "LWE", "LWE", True),
    ("PaintCat.ini", "Paint", "Paint", False),
]

PLANT_KEYS = ["CommonName", "BotanicalName", "Type", "Propagation", "Water", "SunLight", "MaximumGrowthHeight",
              "SoilType"] + ["Zone%d" % n for n in range(1, 11)] + [
    "AnnualGrowthRate", "FlowerColor", "PlantTexture", "FruitType", "FoliageChange", "Usage", "Region",
    "FoliageType", "PlantShape", "Temperature"]
PLANT_FOLDERS = {"SHRUBS", "ANNUALS", "TREES", "BULBS", "CACTI", "GROUNDCOVER", "HEDGES", "GRASSES", "PERENNIALS",
                 "TROPICALS", "WILDFLOWERS", "EDIBLES"}
# Folders of the texture library whose information files name a picture.
MATERIAL_FOLDERS = {"BRICK", "BLOCK", "STONE", "GRAVEL", "FILLS", "PAVERS", "CONCRETE", "STUCCO", "SIDING", "ROOFING",
                    "TILE", "WOOD", "DECK", "FABRICS", "WALLCVRS", "CARPET", "GROUND", "SKY", "LIGHT",
                    "CABINETSTYLES", "DOORSTYLES", "TEMPLATE", "BASETRIM", "LIBPANEL", "WC", "CROWNTRIM"}

faults = []


def fault(text):
    faults.append(text)


def resolve(root, relative):
    """The path of `relative` below `root`, each part matched without regard to case; None when a
    part is missing."""
    path = root
    for part in [p for p in re.split(r"[\\/]", relative) if p]:
        try:
            names = os.listdir(path)
        except OSError:
            return None
        match = [n for n in names if n.lower() == part.lower()]
        if not match:
            return None
        path = os.path.join(path, match[0])
    return path


def read_ini(path):
    """Sections of an INI file as {section: [(key, value), ...]} in file order."""
    sections = {}
    current = None
    with open(path, "rb") as f:
        for raw in f.read().decode("latin-1").splitlines():
            line = raw.strip()
            if line.startswith("[") and line.endswith("]"):
                current = sections.setdefault(line[1:-1], [])
            elif current is not None and "=" in line:
                key, value = line.split("=", 1)
                current.append((key, value))
    return sections


def value(sections, section, key):
    for k, v in sections.get(section, []):
        if k.lower() == key.lower():
            return v
    return None


def catalog_folders(path, section):
    """The folders a catalog names, first level and sub-folders, in menu order; faults for a list
    that does not end in "Done"."""
    ini = read_ini(path)
    folders = []
    n = 1
    while True:
        name = value(ini, section, "%d%s" % (n, section))
        if name is None:
            fault("%s: the list of [%s] does not end in Done" % (path, section))
            break
        if name == "Done":
            break
        directory = value(ini, section, "%d%sDirectory" % (n, section))
        subs = []
        k = 1
        while name in ini:
            sub = value(ini, name, "%d%s" % (k, name))
            if sub is None:
                fault("%s: the list of [%s] does not end in Done" % (path, name))
                break
            if sub == "Done":
                break
            subs.append(directory + "/" + value(ini, name, "%d%sDirectory" % (k, name)))
            k += 1
        folders.extend(subs if subs else [directory])
        n += 1
    return folders


def bitmap_size(path):
    with open(path, "rb") as f:
        head = f.read(26)
    if len(head) < 26 or head[:2] != b"BM":
        return None
    return struct.unpack("<ii", head[18:26])


def check_object(stem):
    qob, qod, qpv = stem + ".QOB", resolve(os.path.dirname(stem), os.path.basename(stem) + ".QOD"), \
        resolve(os.path.dirname(stem), os.path.basename(stem) + ".QPV")
    with open(qob, "rb") as f:
        data = f.read()
    version, = struct.unpack(">i", data[:4])
    if version != 10004:
        fault("%s: object file of version %d" % (qob, version))
    # The settings block (empty), then the floor record of the 3D object and the plan symbol's.
    if data[4:10] != b"\x00\x02\x00\x00\x00\x00" or data[10:12] != b"\x00\x64":
        fault("%s: the object does not follow its floor record (tag 100)" % qob)
    if b"\x00\x65@@-X1-2DProfileLayer-X1-@@" not in data:
        fault("%s: no plan symbol after the profile floor record (tag 101)" % qob)
    if not qod:
        fault("%s: no information file" % qob)
    else:
        ini = read_ini(qod)
        for key in ("ObjectName", "ObjectDescription", "KeyWords"):
            if not value(ini, "Description", key):
                fault("%s: no %s" % (qod, key))
    if not qpv or bitmap_size(qpv) is None:
        fault("%s: no preview picture" % qob)


def check_first_folders(shared):
    """The first folders of the objects, templates, 2D symbols, custom materials, accessories and custom
    plants hold items."""
    expected = {"ObjectCat.ini": (".QOB", 5), "CustomMaterialsCat.ini": (".QTX", 3),
                "AccessoriesCat.ini": (".QTX", 3), "PlantCat.ini": (".QTX", 3), "TemplateCat.ini": (".QTF", 2),
                "SymbolCat.ini": (".QSY", 5)}
    for file, section, items, _ in CATALOGS:
        if file not in expected:
            continue
        path = resolve(shared, file)
        folders = catalog_folders(path, section) if path else []
        if not folders:
            fault("%s lists no folder" % file)
            continue
        first = resolve(shared, items + "/" + folders[0])
        extension, least = expected[file]
        names = [n for n in os.listdir(first)] if first else []
        count = len([n for n in names if n.upper().endswith(extension) and not n.upper().endswith("AV.QTX")])
        if count < least:
            fault("%s: the first folder %s holds %d items" % (file, folders[0], count))


def check_catalogs(shared, installation):
    for file, section, items, installed in CATALOGS:
        root = installation if installed else shared
        path = resolve(root, file)
        if not path:
            fault("%s is missing under %s" % (file, root))
            continue
        for folder in catalog_folders(path, section):
            found = resolve(root, items + "/" + folder)
            if not found:
                fault("%s names the folder %s, which is missing" % (file, folder))
            elif items == "Paint" and not any(n.upper().endswith(".INI") for n in os.listdir(found)):
                fault("the paint folder %s holds no paint file" % folder)


def check_items(shared):
    counts = {"objects": 0, "materials": 0, "accessories": 0, "plants": 0, "user materials": 0}
    for base, _, files in os.walk(resolve(shared, "Objects")):
        for name in files:
            if name.upper().endswith(".QOB") and "SYMBOL" not in base.upper():
                check_object(os.path.join(base, name[:-4]))
                counts["objects"] += 1
    textures = resolve(shared, "Textures")
    for base, _, files in os.walk(resolve(textures, "CustomTextures")):
        accessory = "ACCESSORIES" in base.upper()
        for name in files:
            # NA.QTX and the organizer's picture of several items are no materials.
            if not name.upper().endswith(".QTX") or name.upper() in ("NA.QTX", "MULTISELECT.QTX"):
                continue
            stem = os.path.join(base, name[:-4])
            info = resolve(base, name[:-4] + ".QTI")
            if not info or not resolve(base, name[:-4] + ".QPV"):
                fault("%s: no information file or preview" % stem)
                continue
            ini = read_ini(info)
            if not value(ini, "Description", "Name"):
                fault("%s: no name" % info)
            if accessory and (value(ini, "Size", "Width") != "-1" or value(ini, "Opacity", "Alpha") != "1"):
                fault("%s: an accessory stretches and shows black through" % info)
            counts["accessories" if accessory else "materials"] += 1
    for base, _, files in os.walk(resolve(textures, "CustomPlants")):
        for name in files:
            if not name.upper().endswith(".QTX") or name.upper().endswith("AV.QTX"):
                continue
            info = resolve(base, name[:-4] + ".QTI")
            if not info or not resolve(base, name[:-4] + "AV.QTX") or not resolve(base, name[:-4] + ".QPV"):
                fault("%s: no information file, aerial picture or preview" % os.path.join(base, name))
                continue
            missing = [k for k in PLANT_KEYS if value(read_ini(info), "Description", k) is None]
            if missing:
                fault("%s: missing %s" % (info, ", ".join(missing)))
            counts["plants"] += 1
    for name in os.listdir(resolve(textures, "Custom") or "."):
        if name.upper().endswith(".QTI"):
            ini = read_ini(os.path.join(resolve(textures, "Custom"), name))
            if value(ini, "Custom", "Source") is None or value(ini, "Color", "Red") is None:
                fault("%s: no [Custom] Source or [Color]" % name)
            counts["user materials"] += 1
    least = {"objects": 55, "materials": 28, "accessories": 15, "plants": 20, "user materials": 4}
    for what, count in counts.items():
        if count < least[what]:
            fault("only %d %s" % (count, what))


def check_texture_library(shared):
    textures = resolve(shared, "TEXTURES")
    numbered = re.compile(r"^[A-Za-z ]+ ?\d+$")
    for folder in os.listdir(textures):
        upper = folder.upper()
        if upper not in PLANT_FOLDERS and upper not in MATERIAL_FOLDERS:
            continue
        for name in os.listdir(os.path.join(textures, folder)):
            if not name.upper().endswith(".QTI"):
                continue
            ini = read_ini(os.path.join(textures, folder, name))
            if upper in PLANT_FOLDERS:
                missing = [k for k in PLANT_KEYS if value(ini, "Description", k) is None]
                if missing:
                    fault("%s/%s: missing %s" % (folder, name, ", ".join(missing)))
                continue
            title = value(ini, "Description", "Name")
            if not title or numbered.match(title):
                fault("%s/%s: no real name (%r)" % (folder, name, title))


CABINET_SECTIONS = ["FULLCAB", "BASECAB", "TOPCAB", "MICROWAVE", "CORNERCAB", "ISLANDCAB", "FRIGCAB",
                    "SINGLEOVEN", "DOUBLEOVEN", "BOOKSHELF"]
APPLIANCE_MODELS = ["OvenRange", "BaseOven", "Range", "dishwasher", "gasgrill2", "gasgrill4", "sideburner",
                    "ExtFrig", "icechest", "buffet", "trashcan", "extsink", "Microwave", "stackedfridge",
                    "sidebysidefridge", "DoubleOven", "SingleOven", "BaseOvenUnit"]


def check_cabinet_content(shared):
    """The cabinet catalog with a length in each of its ten sections, the appliance models of the
    cabinet styles as object files, and the outdoor pull."""
    path = resolve(shared, "CabinetCat.ini")
    if not path:
        fault("CabinetCat.ini is missing")
    else:
        ini = read_ini(path)
        for section in CABINET_SECTIONS:
            if not value(ini, section, "cabLength"):
                fault("CabinetCat.ini: [%s] gives no cabLength" % section)
    for name in APPLIANCE_MODELS:
        model = resolve(shared, "Objects/Symbol3D/%s.qtm" % name)
        if not model:
            fault("the appliance model %s.qtm is missing" % name)
            continue
        with open(model, "rb") as f:
            version = struct.unpack(">i", f.read(4))[0]
        if version != 10004:
            fault("%s: object file of version %d" % (model, version))
    if not resolve(shared, "Objects/Hardware/Cabinet/Pulls/Exterior_Pull.QOB"):
        fault("the outdoor pull Exterior_Pull.QOB is missing")


def check_templates_and_symbols(shared):
    """Every template (.QTF) with its information file and a 150 x 150 preview (.QTP), every 2D
    symbol (.QSY) with its information file (.QTI) and preview (.QPV); both are design files of
    the current version. About a dozen templates and twenty symbols."""
    counts = {}
    for folder, extension, info, preview, side in (("Templates", ".QTF", ".QTD", ".QTP", 150),
                                                    ("2DSymbols", ".QSY", ".QTI", ".QPV", None)):
        counts[folder] = 0
        for base, _, files in os.walk(resolve(shared, folder) or shared + "/" + folder):
            for name in files:
                if not name.upper().endswith(extension):
                    continue
                counts[folder] += 1
                stem = name[:-4]
                path = os.path.join(base, name)
                with open(path, "rb") as f:
                    version = struct.unpack(">i", f.read(4))[0]
                if version != 11500:
                    fault("%s: a design file of version %d" % (path, version))
                information = resolve(base, stem + info)
                if not information or not value(read_ini(information), "Description", "ObjectName"):
                    fault("%s: no information file with an ObjectName" % path)
                picture = resolve(base, stem + preview)
                size = bitmap_size(picture) if picture else None
                if size is None or (side and tuple(abs(v) for v in size) != (side, side)):
                    fault("%s: no preview picture%s" % (path, " of %d x %d" % (side, side) if side else ""))
    if counts["Templates"] < 12:
        fault("the templates library holds %d templates" % counts["Templates"])
    if counts["2DSymbols"] < 20:
        fault("the 2D symbols library holds %d symbols" % counts["2DSymbols"])


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    shared, installation = sys.argv[1], sys.argv[2]
    check_catalogs(shared, installation)
    check_first_folders(shared)
    check_items(shared)
    check_templates_and_symbols(shared)
    check_cabinet_content(shared)
    check_texture_library(shared)
    for text in faults:
        print(text)
    print("%d faults" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
