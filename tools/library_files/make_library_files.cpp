// Writes the content libraries a new installation holds: the catalog of every library with every
// folder it names; the paint catalogs' paint files; the objects library as
// object files of the program's own writer with their information files and previews drawn from
// the objects; the templates (groupings of those objects) and the 2D symbols as template files of
// the program's own writer with their information files and previews; the custom materials, accessories, custom plants and the user's materials with
// their pictures, information files and previews; the cabinet catalog with the appliance models
// and pulls of cabinets; the door knobs of door hardware; the custom doors, windows and skylights
// of the doors and windows libraries; the lighting effects with their previews. The lighting
// effects lie in the installation folder, everything else in the shared data folder. Run at build time.
//
//     make_library_files <shared data folder> <installation folder>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "content/library_catalogs.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "io/byte_stream.h"
#include "io/design_body.h"
#include "io/design_files.h"
#include "io/object_exchange_files.h"
#include "custom_opening_files.h"
#include "effect_files.h"
#include "io/object_records.h"
#include "io/stream_modes.h"
#include "library_pictures.h"
#include "object_models.h"
#include "object_preview.h"
#include "paint_files.h"
#include "plan_layouts.h"
#include "plan_preview.h"
#include "texture_canvas.h"

namespace {

// The folder the objects library's files lie in: the spelling the symbol prototypes use, as
// folders that differ only in case are one folder to the programs.
constexpr const char* kObjectsFolder = "OBJECTS";

struct Folder {
    const char* name;
    const char* directory;
    std::vector<Folder> subfolders;
};

struct Catalog {
    int16_t category;
    std::vector<Folder> folders;
};

// The paint collections: a paint file per category without sub-categories, named for its folder,
// and per sub-category, named for the sub-category. Each with its CatID and look.
struct PaintCollection {
    const char* name;
    const char* directory;
    const char* group;           // the category's directory; null for a category of its own
    int categoryId;
    PaintStyle style;
    int lastNumber;
    int gapEvery;
};

const PaintCollection kPaintCollections[] = {
    {"Exterior", "Exterior", nullptr, 101, PaintStyle::Exterior, 421, 9},
    {"Coastal Collection", "Coastal", "Interior", 102, PaintStyle::Coastal, 96, 0},
    {"Heritage Collection", "Heritage", "Interior", 103, PaintStyle::Heritage, 130, 0},
    {"Trim and Accent", "Accent", nullptr, 104, PaintStyle::Accent, 48, 0},
};

std::vector<Folder> PaintFolders() {
    return {{"Exterior", "Exterior", {}},
            {"Interior", "Interior", {{"Coastal Collection", "Coastal", {}}, {"Heritage Collection", "Heritage", {}}}},
            {"Trim and Accent", "Accent", {}}};
}

// Every catalog and its folders. The first folder of each is the one a new installation opens.
const std::vector<Catalog>& Catalogs() {
    static const std::vector<Catalog> catalogs = {
        {IDM_LIBRARY_OBJECTS,
         {{"Furniture", "Furniture",
           {{"Living Room", "LivingRoom", {}}, {"Dining Room", "Dining", {}}, {"Bedroom", "Bedroom", {}},
            {"Home Office", "Office", {}}}},
          {"Appliances", "Appliances",
           {{"Kitchen", "Kitchen", {}}, {"Laundry", "Laundry", {}}, {"Electronics", "Electronics", {}}}},
          {"Outdoor", "Outdoor", {{"Patio", "Patio", {}}, {"Garden", "Garden", {}}, {"Play", "Play", {}}}},
          {"Vehicles", "Vehicles", {}}}},
        {IDM_LIBRARY_TEMPLATES,
         {{"Dining Rooms", "Dining", {}}, {"Bedrooms", "Bedrooms", {}}, {"Kitchens", "Kitchens", {}},
          {"Bathrooms", "Bathrooms", {}}, {"Outdoor Living", "Outdoor", {}}}},
        {IDM_LIBRARY_CUSTOM_PLANTS,
         {{"Flowering", "Flowering",
           {{"Flowering Shrubs", "Shrubs", {}}, {"Perennials", "Perennials", {}}, {"Bulbs", "Bulbs", {}}}},
          {"Trees", "Trees", {}},
          {"Desert and Dry Gardens", "Desert", {}}}},
        {IDM_LIBRARY_CUSTOM_MATERIALS,
         {{"Interior", "Interior",
           {{"Countertops", "Countertops", {}}, {"Flooring", "Flooring", {}}, {"Walls", "Walls", {}}}},
          {"Exterior", "Exterior",
           {{"Stone Veneer", "StoneVeneer", {}}, {"Siding", "Siding", {}}, {"Paving", "Paving", {}}}}}},
        {IDM_LIBRARY_SYMBOLS,
         {{"Annotations", "Annotations", {}}, {"Vehicles", "Vehicles", {}}, {"People", "People", {}},
          {"Trees and Shrubs", "Trees", {}}}},
        {IDM_LIBRARY_DOOR_TEMPLATES,
         {{"Exterior Doors", "Exterior", {}}, {"Interior Doors", "Interior", {}}, {"Garage Doors", "Garage", {}}}},
        {IDM_LIBRARY_WINDOW_TEMPLATES,
         {{"Double-Hung", "DoubleHung", {}}, {"Casement", "Casement", {}}, {"Picture Windows", "Picture", {}},
          {"Specialty Windows", "Specialty", {}}}},
        {IDM_LIBRARY_TRIMS,
         {{"Base Trim", "Base", {}}, {"Crown Moulding", "Crown", {}}, {"Casing", "Casing", {}},
          {"Chair Rail", "ChairRail", {}}}},
        {IDM_LIBRARY_ACCESSORIES,
         {{"Shutters", "Shutters", {}}, {"Window Boxes", "WindowBoxes", {}}, {"Awnings", "Awnings", {}},
          {"Decor", "Decor", {}}}},
        {5457, {{"Ceiling Fans", "Standard", {}}, {"Fans with Lights", "WithLights", {}}}},
        {5458, {{"Tank Water Heaters", "Tank", {}}, {"Tankless Water Heaters", "Tankless", {}}}},
        {5459, {{"Gas Furnaces", "Gas", {}}, {"Electric Furnaces", "Electric", {}}}},
        {5460, {{"Central Air Conditioners", "Central", {}}, {"Window Units", "Window", {}}}},
        {5461, {{"Air-Source Heat Pumps", "AirSource", {}}, {"Ductless Mini-Splits", "MiniSplit", {}}}},
        {5462, {{"Kitchen Sinks", "Kitchen", {}}, {"Bathroom Sinks", "Bathroom", {}}, {"Utility Sinks", "Utility", {}}}},
        {5463, {{"Alcove Tubs", "Alcove", {}}, {"Freestanding Tubs", "Freestanding", {}}, {"Whirlpools", "Whirlpool", {}}}},
        {5464, {{"Shower Stalls", "Stalls", {}}, {"Walk-In Showers", "WalkIn", {}}}},
        {5465, {{"Standard Toilets", "Standard", {}}, {"Comfort Height", "ComfortHeight", {}}, {"Wall-Hung", "WallHung", {}}}},
        {5543, {{"Stone Edging", "Stone", {}}, {"Brick Edging", "Brick", {}}, {"Timber Edging", "Timber", {}}}},
        {IDM_LIBRARY_LIGHTING_EFFECTS,
         {{"Glass", "Glass", {}}, {"Metal", "Metal", {}}, {"Water", "Water", {}}, {"Lights", "Lights", {}}}},
        {IDM_LIBRARY_PAINTS, PaintFolders()},
    };
    return catalogs;
}

bool MakeFolders(const std::string& path) {
    size_t start = 0;
    // Every folder along the path; the drive or the first part already exists.
    for (size_t slash = path.find('\\', start); ; slash = path.find('\\', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (!part.empty() && part.back() != ':') {
            CreateDirectoryA(part.c_str(), nullptr);
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string ParentOf(const std::string& path) {
    const size_t slash = path.rfind('\\');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

bool WriteFileMakingFolders(const std::string& path, const std::vector<uint8_t>& bytes) {
    return MakeFolders(ParentOf(path)) && WriteBytes(path, bytes);
}

// The items folder of a library below the shared data folder: the table's text without its
// leading backslash, in the spelling other content already uses.
std::string ItemsFolder(const LibraryCategoryInfo& info) {
    std::string folder = std::string(info.itemsFolder).substr(1);
    if (folder.compare(0, 7, "Objects") == 0) {
        folder = kObjectsFolder + folder.substr(7);
    } else if (folder.compare(0, 8, "Textures") == 0) {
        folder = "TEXTURES" + folder.substr(8);
    }
    return folder;
}

// One catalog: the section of its library with a numbered entry and folder per group, "Done"
// after the last; a section of each group with sub-folders lists them the same way.
std::string CatalogText(const LibraryCategoryInfo& info, const std::vector<Folder>& folders) {
    std::string text = "[" + std::string(info.section) + "]\r\n";
    std::string groups;
    int n = 1;
    for (const Folder& folder : folders) {
        const std::string key = std::to_string(n++) + info.section;
        text += key + "=" + folder.name + "\r\n" + key + "Directory=" + folder.directory + "\r\n";
        if (folder.subfolders.empty()) {
            continue;
        }
        groups += "\r\n[" + std::string(folder.name) + "]\r\n";
        int k = 1;
        for (const Folder& sub : folder.subfolders) {
            const std::string subKey = std::to_string(k++) + folder.name;
            groups += subKey + "=" + sub.name + "\r\n" + subKey + "Directory=" + sub.directory + "\r\n";
        }
        groups += std::to_string(k) + folder.name + "=Done\r\n";
    }
    text += std::to_string(n) + info.section + "=Done\r\n";
    return text + groups;
}

bool WriteCatalogs(const std::string& shared, const std::string& installation) {
    bool ok = true;
    for (const Catalog& catalog : Catalogs()) {
        const LibraryCategoryInfo* info = FindLibraryCategory(catalog.category);
        const std::string root = info->underInstallation ? installation : shared;
        const std::string text = CatalogText(*info, catalog.folders);
        ok = WriteFileMakingFolders(root + info->catalogFile, std::vector<uint8_t>(text.begin(), text.end())) && ok;
        const std::string items = root + "\\" + ItemsFolder(*info);
        for (const Folder& folder : catalog.folders) {
            if (folder.subfolders.empty()) {
                ok = MakeFolders(items + "\\" + folder.directory) && ok;
            }
            for (const Folder& sub : folder.subfolders) {
                ok = MakeFolders(items + "\\" + folder.directory + "\\" + sub.directory) && ok;
            }
        }
    }
    return ok;
}

// --- Objects ----------------------------------------------------------------------------------

const RGB16 kBlack16 = {0, 0, 0};

RGB16 Colour16(Colour c) {
    return Rgb16FromBytes(c.r, c.g, c.b);
}

float Units(float inches) {
    return PlanUnitsToDisplay(inches, g_App.currentDocument->settings, false);
}

PlanObject* NewObject(int16_t kind, bool closed, RGB16 fill, RGB16 line) {
    PlanObject* obj = CreatePlanObject(kind, closed ? 1 : 0, 1, &fill, &line, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr);
    if (!obj) {
        fprintf(stderr, "make_library_files: out of memory\n");
        exit(1);
    }
    return obj;
}

// Plan points keep their height with up as negative, as every 3D object of a design does.
void AddPoint(PlanObject* obj, const Point3& p, RGB16 colour) {
    PathPoint* point = CreatePathPoint(1, 0, 0, nullptr, Units(p.x), -Units(p.z), Units(p.y), nullptr, nullptr, obj);
    if (!point) {
        fprintf(stderr, "make_library_files: out of memory\n");
        exit(1);
    }
    point->Colour = point->Colour2 = colour;
    for (auto& pair : point->TextureScales) {
        pair[0] = pair[1] = 100;
    }
    AppendPathPoint(point, obj);
}

void AddMember(PlanObject* group, PlanObject* member) {
    member->Parent = group;
    member->Layer = group->Layer;
    AppendObjectToList(&group->FirstChild, member);
}

// The object as the workshop writes it: a group of library objects, one per piece, the first of
// which carries the plan symbol (one outline per piece seen from above).
PlanObject* BuildObject(const ObjectModel& model, Layer* floor) {
    PlanObject* group = NewObject(ObjectKind::Group, false, kBlack16, kBlack16);
    group->Layer = floor;
    for (const Piece& piece : model.pieces) {
        const RGB16 colour = Colour16(piece.colour);
        PlanObject* part = NewObject(ObjectKind::LibraryObject, true, colour, colour);
        for (const auto& row : piece.rows) {
            for (const Point3& p : row) {
                AddPoint(part, p, colour);
            }
        }
        part->PointRows = (int16_t)piece.rows.size();
        part->RowsClosed = piece.capped ? 1 : 0;
        for (auto& pair : part->TextureScales) {
            pair[0] = pair[1] = 100;
        }
        UpdateObjectBoundsAll(part);
        AddMember(group, part);
    }
    PlanObject* first = group->FirstChild;
    for (const auto& outline : PlanOutlines(model)) {
        PlanObject* line = NewObject(ObjectKind::Polygon, true, Rgb16FromBytes(255, 255, 255), kBlack16);
        for (const Point3& p : outline) {
            AddPoint(line, p, kBlack16);
        }
        UpdateObjectBoundsAll(line);
        line->Parent = first;
        line->Layer = floor;
        AppendObjectToList(&first->ComponentParts, line);
    }
    UpdateObjectBoundsAll(group);
    return group;
}

// An item's information file: its name, description and key words.
std::string DescriptionText(const std::string& name, const std::string& description, const std::string& keywords) {
    return "[Description]\r\nObjectName=" + name + "\r\nObjectDescription=" + description + "\r\nKeyWords=" +
           keywords + "\r\n";
}

std::string InformationText(const ObjectModel& model) {
    std::string text = DescriptionText(model.name, model.description, model.keywords);
    if (!model.green.empty()) {
        text += "[GreenInfo]\r\nGreenDescription=" + model.green + "\r\n";
    }
    return text;
}

// The preview shrunk to `side` pixels square, each pixel the mean of the block it covers.
std::vector<Rgb> ShrinkPreview(const std::vector<Rgb>& pixels, int side) {
    std::vector<Rgb> small((size_t)side * side);
    for (int y = 0; y < side; y++) {
        for (int x = 0; x < side; x++) {
            const int x0 = x * kPreviewSide / side, x1 = (x + 1) * kPreviewSide / side;
            const int y0 = y * kPreviewSide / side, y1 = (y + 1) * kPreviewSide / side;
            int sum[3] = {}, n = 0;
            for (int sy = y0; sy < y1; sy++) {
                for (int sx = x0; sx < x1; sx++, n++) {
                    const Rgb& p = pixels[(size_t)sy * kPreviewSide + sx];
                    sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
                }
            }
            small[(size_t)y * side + x] = {(uint8_t)(sum[0] / n), (uint8_t)(sum[1] / n), (uint8_t)(sum[2] / n)};
        }
    }
    return small;
}

// One model as an object file (`extension` its extension) in its folder below the objects
// folder; with `described`, its information file and preview (`previewSide` pixels square)
// beside it.
bool WriteModel(const std::string& shared, Layer* floor, const ObjectModel& model, const char* extension,
                bool described, int previewSide = kPreviewSide) {
    const std::string folder = shared + "\\" + kObjectsFolder + "\\" + model.folder;
    const std::string stem = folder + "\\" + model.file;
    if (!MakeFolders(folder)) {
        return false;
    }
    PlanObject* object = BuildObject(model, floor);
    AddObjectToLayer(object, floor);
    SetObjectSelected(object, kSelectObjects, 0);
    bool ok = SaveObject2DFile((stem + extension).c_str());
    FreeLayerObjects(floor);
    if (!ok) {
        fprintf(stderr, "make_library_files: %s%s could not be written\n", stem.c_str(), extension);
    }
    if (described) {
        const std::string info = InformationText(model);
        ok = WriteBytes(stem + ".QOD", std::vector<uint8_t>(info.begin(), info.end())) && ok;
        const std::vector<Rgb> preview = RenderObjectPreview(model);
        ok = WriteBytes(stem + ".QPV",
                        TrueColourBitmapFile(previewSide, previewSide,
                                             previewSide == kPreviewSide ? preview : ShrinkPreview(preview, previewSide))) &&
             ok;
    }
    return ok;
}

bool WriteObjects(const std::string& shared, Layer* floor) {
    bool ok = true;
    for (const ObjectModel& model : LibraryObjectModels()) {
        ok = WriteModel(shared, floor, model, ".QOB", true) && ok;
    }
    return ok;
}

// --- Components and trim profiles ---------------------------------------------------------------

// Each component as the workshop writes it, with its information file (its whole inches of width
// and depth, a sink's elevation, an edging's Vary Heights) and preview beside it.
bool WriteComponents(const std::string& shared, Layer* floor) {
    bool ok = true;
    for (const ComponentModel& component : ComponentModels()) {
        const ObjectModel& model = component.model;
        const std::string folder = shared + "\\" + model.folder;
        const std::string stem = folder + "\\" + model.file;
        if (!MakeFolders(folder)) {
            return false;
        }
        AddObjectToLayer(BuildObject(model, floor), floor);
        SetObjectSelected(floor->FirstObject, kSelectObjects, 0);
        if (!SaveObject2DFile((stem + ".QOB").c_str())) {
            fprintf(stderr, "make_library_files: %s.QOB could not be written\n", stem.c_str());
            ok = false;
        }
        FreeLayerObjects(floor);
        Point3 low, high;
        ModelExtents(model, &low, &high);
        std::string info = "[Description]\r\nWidth=" + std::to_string((int)std::lround(high.x - low.x)) +
                           "\r\nDepth=" + std::to_string((int)std::lround(high.y - low.y)) + "\r\n";
        if (component.elevation) {
            info += "Elev=" + std::to_string(component.elevation) + "\r\n";
        }
        if (model.folder.find("Edging") != std::string::npos) {
            info += "VaryHeight=" + std::to_string(component.varyHeight) + "\r\n";
        }
        info += "ObjectName=" + model.name + "\r\nObjectDescription=" + model.description + "\r\n";
        if (!model.green.empty()) {
            info += "[GreenInfo]\r\nGreenDescription=" + model.green + "\r\n";
        }
        ok = WriteBytes(stem + ".QOD", std::vector<uint8_t>(info.begin(), info.end())) && ok;
        ok = WriteBytes(stem + ".QPV", TrueColourBitmapFile(kPreviewSide, kPreviewSide, RenderObjectPreview(model))) && ok;
    }
    return ok;
}

// A trim profile: the moulding's cross-section as one closed shape, x out from the wall and y down
// from its top edge, in inches.
struct TrimProfile {
    const char* folder;        // below the trim library
    const char* file;
    const char* name;
    const char* description;
    std::vector<std::pair<float, float>> points;
};

const std::vector<TrimProfile>& TrimProfiles() {
    static const std::vector<TrimProfile> profiles = {
        {"Base", "Colonial_Base", "Colonial Base", "3 1/4 in. with an ogee top",
         {{0, 0}, {0.3f, 0.1f}, {0.5f, 0.5f}, {0.6f, 1.0f}, {0.6f, 3.25f}, {0, 3.25f}}},
        {"Base", "Square_Base", "Square Base", "5 1/2 in. flat stock", {{0, 0}, {0.75f, 0}, {0.75f, 5.5f}, {0, 5.5f}}},
        {"Base", "Tall_Base", "Tall Base", "7 1/4 in. with a bead", {{0, 0}, {0.4f, 0}, {0.7f, 0.6f}, {0.7f, 7.25f}, {0, 7.25f}}},
        {"Crown", "Cove_Crown", "Cove Crown", "3 5/8 in. cove",
         {{0, 0}, {2.5f, 0}, {2.2f, 0.8f}, {1.5f, 1.8f}, {0.6f, 3.0f}, {0, 3.6f}}},
        {"Crown", "Stepped_Crown", "Stepped Crown", "4 1/2 in., two steps",
         {{0, 0}, {3.0f, 0}, {3.0f, 0.75f}, {2.0f, 0.75f}, {2.0f, 2.0f}, {1.0f, 2.0f}, {1.0f, 4.5f}, {0, 4.5f}}},
        {"Crown", "Ogee_Crown", "Ogee Crown", "5 1/4 in. ogee",
         {{0, 0}, {3.5f, 0}, {3.2f, 1.0f}, {2.2f, 2.0f}, {1.2f, 3.5f}, {0.4f, 4.5f}, {0, 5.25f}}},
    };
    return profiles;
}

// The profile seen as the moulding's end: dark on a light ground, scaled to fill the preview.
std::vector<Rgb> TrimPreview(const TrimProfile& trim) {
    float w = 0.0f, h = 0.0f;
    for (const auto& p : trim.points) {
        w = std::max(w, p.first);
        h = std::max(h, p.second);
    }
    const float scale = (kPreviewSide - 16) / std::max(w, h);
    const float ox = (kPreviewSide - w * scale) / 2.0f, oy = (kPreviewSide - h * scale) / 2.0f;
    std::vector<Rgb> pixels((size_t)kPreviewSide * kPreviewSide, Rgb{236, 238, 240});
    for (int py = 0; py < kPreviewSide; py++) {
        for (int px = 0; px < kPreviewSide; px++) {
            const float x = ((float)px + 0.5f - ox) / scale, y = ((float)py + 0.5f - oy) / scale;
            bool inside = false;
            for (size_t i = 0, j = trim.points.size() - 1; i < trim.points.size(); j = i++) {
                const auto& a = trim.points[i];
                const auto& b = trim.points[j];
                if ((a.second > y) != (b.second > y) &&
                    x < a.first + (y - a.second) * (b.first - a.first) / (b.second - a.second)) {
                    inside = !inside;
                }
            }
            if (inside) {
                pixels[(size_t)py * kPreviewSide + px] = Rgb{150, 104, 62};
            }
        }
    }
    return pixels;
}

bool WriteTemplateFile(const std::string& path, Layer* floor);

bool WriteTrimProfiles(const std::string& shared, Layer* floor) {
    bool ok = true;
    for (const TrimProfile& trim : TrimProfiles()) {
        const std::string folder = shared + "\\Components\\Trim\\" + trim.folder;
        const std::string stem = folder + "\\" + trim.file;
        if (!MakeFolders(folder)) {
            return false;
        }
        PlanObject* shape = NewObject(ObjectKind::Polygon, true, Rgb16FromBytes(255, 255, 255), kBlack16);
        float w = 0.0f, h = 0.0f;
        for (const auto& p : trim.points) {
            AddPoint(shape, {p.first, 0, -p.second}, kBlack16);
            w = std::max(w, p.first);
            h = std::max(h, p.second);
        }
        shape->Layer = floor;
        UpdateObjectBoundsAll(shape);
        AddObjectToLayer(shape, floor);
        ok = WriteTemplateFile(stem + ".QTF", floor) && ok;
        char size[64];
        snprintf(size, sizeof size, "TrimWidth=%.2f\r\nTrimHeight=%.2f\r\n", w, h);
        const std::string info = std::string("[Description]\r\nTrimName=") + trim.name + "\r\nTrimDescription=" +
                                 trim.description + "\r\n" + size;
        ok = WriteBytes(stem + ".qti", std::vector<uint8_t>(info.begin(), info.end())) && ok;
        ok = WriteBytes(stem + ".QPV", TrueColourBitmapFile(kPreviewSide, kPreviewSide, TrimPreview(trim))) && ok;
    }
    return ok;
}

// --- Templates and 2D symbols ---------------------------------------------------------------

// The template previews' side, as the library bar expects them.
constexpr int kTemplatePreviewSide = 150;

// The floor's objects, every one selected, as a template file: the design body the template writer
// writes (its settings, then only the selected objects, the floor's room set once before them).
bool WriteTemplateFile(const std::string& path, Layer* floor) {
    for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
        SetObjectSelected(obj, kSelectObjects, 0);
    }
    ModeScope templateMode(&g_Modes.TemplateMode);
    ModeScope selectionOnly(&g_Modes.SelectionOnly);
    g_Stream.WriteVersion = kCurrentStreamVersion;
    const bool ok = WriteStreamToFileSafely(path.c_str(), WriteDesignBody);
    FreeLayerObjects(floor);
    if (!ok) {
        fprintf(stderr, "make_library_files: %s could not be written\n", path.c_str());
    }
    return ok;
}

// Each grouping: one object per placement, as the objects library's files hold it; the preview
// shows the whole grouping from the front right.
bool WriteTemplates(const std::string& shared, Layer* floor) {
    bool ok = true;
    for (const TemplateLayout& layout : TemplateLayouts()) {
        const std::string folder = shared + "\\Templates\\" + layout.folder;
        const std::string stem = folder + "\\" + layout.file;
        if (!MakeFolders(folder)) {
            return false;
        }
        ObjectModel whole;
        for (const Placement& placement : layout.items) {
            const ObjectModel placed = PlacedModel(placement);
            if (placed.pieces.empty()) {
                fprintf(stderr, "make_library_files: %s names the unknown model %s\n", layout.file.c_str(),
                        placement.model.c_str());
                ok = false;
                continue;
            }
            AddObjectToLayer(BuildObject(placed, floor), floor);
            whole.pieces.insert(whole.pieces.end(), placed.pieces.begin(), placed.pieces.end());
        }
        ok = WriteTemplateFile(stem + ".QTF", floor) && ok;
        const std::string info = DescriptionText(layout.name, layout.description, layout.keywords);
        ok = WriteBytes(stem + ".QTD", std::vector<uint8_t>(info.begin(), info.end())) && ok;
        ok = WriteBytes(stem + ".QTP", TrueColourBitmapFile(kTemplatePreviewSide, kTemplatePreviewSide,
                                                           RenderObjectPreview(whole, kTemplatePreviewSide))) &&
             ok;
    }
    return ok;
}

// A symbol is one group of flat polygons and polylines, lying at height 0.
PlanObject* BuildSymbol(const PlanSymbol& symbol, Layer* floor) {
    PlanObject* group = NewObject(ObjectKind::Group, false, kBlack16, kBlack16);
    group->Layer = floor;
    for (const SymbolPath& path : symbol.paths) {
        PlanObject* part = NewObject(path.closed ? ObjectKind::Polygon : ObjectKind::Polyline, path.closed,
                                     Colour16(path.fill), Colour16(path.line));
        for (const auto& p : path.points) {
            AddPoint(part, {p.first, p.second, 0}, Colour16(path.line));
        }
        UpdateObjectBoundsAll(part);
        AddMember(group, part);
    }
    UpdateObjectBoundsAll(group);
    return group;
}

bool WriteSymbols(const std::string& shared, Layer* floor) {
    bool ok = true;
    for (const PlanSymbol& symbol : PlanSymbols()) {
        const std::string folder = shared + "\\2DSymbols\\" + symbol.folder;
        const std::string stem = folder + "\\" + symbol.file;
        if (!MakeFolders(folder)) {
            return false;
        }
        AddObjectToLayer(BuildSymbol(symbol, floor), floor);
        ok = WriteTemplateFile(stem + ".QSY", floor) && ok;
        const std::string info = DescriptionText(symbol.name, symbol.description, symbol.keywords);
        ok = WriteBytes(stem + ".QTI", std::vector<uint8_t>(info.begin(), info.end())) && ok;
        ok = WriteBytes(stem + ".QPV",
                        TrueColourBitmapFile(kPreviewSide, kPreviewSide, RenderSymbolPreview(symbol.paths, kPreviewSide))) &&
             ok;
    }
    return ok;
}

// --- Cabinets -------------------------------------------------------------------------------

// The cabinet catalog: one section per cabinet type with its sizes in inches and its counts; what
// a section leaves out (the top doors' place, a refrigerator's doors) the program derives.
const char* const kCabinetCatalog =
    "[FULLCAB]\r\ncabLength=30\r\ncabHeight=35\r\ncabDepth=24\r\ntopCabElev=18\r\ntopCabHeight=30\r\n"
    "topCabDepth=12\r\ntoeKickHeight=4\r\nstyleHeight=1\r\nstyleWidth=1\r\nctHeight=1\r\nctOver=1\r\n"
    "backSplashHeight=4\r\nbackSplashThick=1\r\nbaseDoorHeight=22\r\nnumOfDoors=2\r\nnumOfDrawers=2\r\n"
    "numOfTopDoors=2\r\n\r\n"
    "[BASECAB]\r\ncabLength=30\r\ncabHeight=35\r\ncabDepth=24\r\ntoeKickHeight=4\r\nstyleHeight=1\r\n"
    "styleWidth=1\r\nctHeight=1\r\nctOver=1\r\nctOverRight=1\r\nctOverLeft=1\r\nbackSplashHeight=4\r\n"
    "backSplashThick=1\r\nbaseDoorHeight=22\r\nnumOfDoors=2\r\nnumOfDrawers=2\r\n\r\n"
    "[TOPCAB]\r\ncabLength=30\r\ntopCabElev=54\r\ntopCabElevFromFloor=54\r\ntopCabHeight=30\r\n"
    "topCabDepth=12\r\nstyleHeight=1\r\nstyleWidth=1\r\nnumOfDoors=2\r\nnumOfTopDoors=2\r\n\r\n"
    "[MICROWAVE]\r\ncabLength=24\r\ntopCabElev=54\r\ntopCabElevFromFloor=54\r\ntopCabHeight=30\r\n"
    "topCabDepth=12\r\nstyleHeight=1\r\nstyleWidth=1\r\nnumOfDoors=2\r\nnumOfTopDoors=2\r\n\r\n"
    "[CORNERCAB]\r\ncabLength=24\r\ncabHeight=35\r\ncabDepth=24\r\ntoeKickHeight=4\r\nctHeight=1\r\n"
    "ctOver=1\r\nctOverRight=0\r\nctOverLeft=0\r\nbackSplashHeight=4\r\nbackSplashThick=1\r\n\r\n"
    "[ISLANDCAB]\r\ncabLength=48\r\ncabHeight=35\r\ncabDepth=24\r\ntoeKickHeight=4\r\nstyleHeight=1\r\n"
    "styleWidth=1\r\nctHeight=1\r\nctOver=5\r\nctOverRight=5\r\nctOverLeft=5\r\nbaseDoorHeight=22\r\n"
    "numOfDoors=3\r\nnumOfDrawers=3\r\n\r\n"
    "[FRIGCAB]\r\ncabLength=36\r\ncabHeight=84\r\ncabDepth=28\r\nstyleHeight=1\r\nstyleWidth=1\r\n"
    "numOfDoors=2\r\nnumOfTopDoors=0\r\n\r\n"
    "[SINGLEOVEN]\r\ncabLength=30\r\ncabHeight=84\r\ncabDepth=24\r\ntoeKickHeight=4\r\nstyleHeight=1\r\n"
    "styleWidth=1\r\nbaseDoorHeight=26\r\nnumOfDoors=2\r\nnumOfTopDoors=2\r\n\r\n"
    "[DOUBLEOVEN]\r\ncabLength=30\r\ncabHeight=84\r\ncabDepth=24\r\ntoeKickHeight=4\r\nstyleHeight=1\r\n"
    "styleWidth=1\r\nbaseDoorHeight=14\r\nnumOfDoors=2\r\nnumOfTopDoors=2\r\n\r\n"
    "[BOOKSHELF]\r\ncabLength=30\r\ncabHeight=72\r\ncabDepth=12\r\ntoeKickHeight=4\r\nstyleHeight=1\r\n"
    "styleWidth=1\r\nctHeight=0\r\nctOver=0\r\nctOverRight=0\r\nctOverLeft=0\r\nbackSplashHeight=0\r\n"
    "backSplashThick=0\r\nbaseDoorHeight=64\r\nbaseDoorWidth=30\r\nnumOfDoors=7\r\nnumOfDrawers=0\r\n";

// The catalog, the appliance models the cabinet styles show (beside the symbol prototypes, under
// names of their own) and the pulls of the fronts.
// The hardware catalog: the one cabinet category, the pulls, whose files lie in the folder of the
// same name below the cabinet hardware, and the one door category, the knobs, below the door
// hardware.
const char* const kHardwareCatalog = "[Cabinet]\r\n1Cabinet=Pulls\r\n1CabinetDirectory=Pulls\r\n"
                                     "[Door]\r\n1Door=Door Knobs\r\n1DoorDirectory=DoorKnobs\r\n";

bool WriteCabinetContent(const std::string& shared, Layer* floor) {
    const std::string text = kCabinetCatalog;
    bool ok = WriteBytes(shared + "\\CabinetCat.ini", std::vector<uint8_t>(text.begin(), text.end()));
    const std::string hardware = kHardwareCatalog;
    ok = WriteBytes(shared + "\\HardwareCat.ini", std::vector<uint8_t>(hardware.begin(), hardware.end())) && ok;
    for (const ObjectModel& model : ApplianceModels()) {
        ok = WriteModel(shared, floor, model, ".qtm", false) && ok;
    }
    for (const ObjectModel& model : CabinetPullModels()) {
        ok = WriteModel(shared, floor, model, ".QOB", true) && ok;
    }
    return ok;
}

// The door knobs a door's hardware is picked from, with the small previews of the door panel's
// list.
constexpr int kHardwarePreviewSide = 40;
bool WriteDoorHardware(const std::string& shared, Layer* floor) {
    bool ok = true;
    for (const ObjectModel& model : DoorKnobModels()) {
        ok = WriteModel(shared, floor, model, ".QOB", true, kHardwarePreviewSide) && ok;
    }
    return ok;
}

bool WritePictureFiles(const std::string& shared) {
    bool ok = true;
    std::set<std::string> written;
    for (auto files : {CustomMaterialFiles(), AccessoryFiles(), CustomFenceFiles(), CustomPlantFiles(), UserMaterialFiles()}) {
        for (const LibraryFile& file : files) {
            if (!written.insert(file.path).second) {
                fprintf(stderr, "make_library_files: two pictures are named %s\n", file.path.c_str());
                ok = false;
            }
            ok = WriteFileMakingFolders(shared + "\\" + file.path, file.bytes) && ok;
        }
    }
    return ok;
}

bool WritePaintFiles(const std::string& shared) {
    bool ok = true;
    for (const PaintCollection& paint : kPaintCollections) {
        const std::string folder = paint.group ? std::string(paint.group) + "\\" + paint.directory : paint.directory;
        const std::string text = PaintFileText(paint.categoryId, paint.style, paint.lastNumber, paint.gapEvery);
        // A sub-category's file is named for the sub-category, a category's own for its folder.
        const std::string file = paint.group ? paint.name : paint.directory;
        ok = WriteFileMakingFolders(shared + "\\Paint\\" + folder + "\\" + file + ".ini",
                                    std::vector<uint8_t>(text.begin(), text.end())) && ok;
    }
    return ok;
}

bool WriteLightingEffects(const std::string& installation) {
    bool ok = true;
    for (const LibraryFile& file : LightingEffectFiles()) {
        ok = WriteFileMakingFolders(installation + "\\" + file.path, file.bytes) && ok;
    }
    return ok;
}

// What the library organizer expects in every library it organizes: an empty "RecycleBin" folder
// beside the categories, and the picture it shows while several items are selected.
const char* const kOrganizedFolders[] = {
    kObjectsFolder, "Templates", "Textures\\CustomPlants", "Textures\\CustomTextures", "2DSymbols",
    "Components\\Doors", "Components\\Windows", "Components\\Trim", "Textures\\CustomTextures\\Accessories",
    "Components\\CeilingFan", "Components\\WaterHeater", "Components\\Furnace", "Components\\AirConditioner",
    "Components\\HeatPump", "Components\\Sink", "Components\\Tub", "Components\\Shower", "Components\\Toilet",
    "Components\\Edging"};

// Three picture cards fanned out on black: several items at once.
std::vector<uint8_t> MultiSelectPicture() {
    Canvas canvas;
    canvas.SetRamp(1, {120, 132, 150}, {200, 208, 220}, {250, 252, 255});
    canvas.SetRamp(2, {40, 80, 150}, {70, 120, 200}, {150, 190, 240});
    const int side = kTextureSide;
    for (int card = 0; card < 3; card++) {
        const int x0 = side / 8 + card * side / 8, y0 = side / 8 + (2 - card) * side / 8;
        const int w = side / 2, h = side / 2;
        for (int y = y0; y < y0 + h; y++) {
            for (int x = x0; x < x0 + w; x++) {
                const bool edge = x < x0 + 4 || y < y0 + 4 || x >= x0 + w - 4 || y >= y0 + h - 4;
                const bool picture = !edge && y > y0 + h / 5 && y < y0 + h * 4 / 5 && x > x0 + w / 6 &&
                                     x < x0 + w * 5 / 6;
                if (edge) {
                    canvas.Put(x, y, 1, 0.0f);
                } else if (picture) {
                    canvas.Put(x, y, 2, (float)(y - y0) / h);
                } else {
                    canvas.Put(x, y, 1, 0.9f);
                }
            }
        }
    }
    return IndexedBitmapFile(canvas, kTextureSide, false);
}

bool WriteOrganizerFiles(const std::string& shared) {
    bool ok = WriteFileMakingFolders(shared + "\\Textures\\CustomTextures\\MultiSelect.qtx", MultiSelectPicture());
    for (const char* folder : kOrganizedFolders) {
        ok = MakeFolders(shared + "\\" + folder + "\\RecycleBin") && ok;
    }
    return ok;
}

std::string WindowsPath(const char* path) {
    std::string out = path;
    for (char& ch : out) {
        ch = ch == '/' ? '\\' : ch;
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: make_library_files <shared data folder> <installation folder>\n");
        return 2;
    }
    const std::string shared = WindowsPath(argv[1]), installation = WindowsPath(argv[2]);
    if (!MakeFolders(shared) || !MakeFolders(installation)) {
        fprintf(stderr, "make_library_files: cannot make %s or %s\n", shared.c_str(), installation.c_str());
        return 1;
    }
    // The object writer works on the current design: a bare one with its settings and one floor.
    auto* doc = AllocRecordOf<Document>("Document");
    doc->settings = CreateDesignSettings();
    g_App.currentDocument = doc;
    Layer* floor = CreateLayer(kFirstFloorName, 1, 1, nullptr);
    AppendFloor(floor);
    doc->activeLayer = floor;

    bool ok = WriteCatalogs(shared, installation);
    ok = WriteObjects(shared, floor) && ok;
    ok = WritePictureFiles(shared) && ok;
    ok = WriteCabinetContent(shared, floor) && ok;
    ok = WriteDoorHardware(shared, floor) && ok;
    ok = WriteCustomOpenings(shared, floor) && ok;
    ok = WriteComponents(shared, floor) && ok;
    ok = WriteTrimProfiles(shared, floor) && ok;
    ok = WriteTemplates(shared, floor) && ok;
    ok = WriteSymbols(shared, floor) && ok;
    ok = WritePaintFiles(shared) && ok;
    ok = WriteLightingEffects(installation) && ok;
    ok = WriteOrganizerFiles(shared) && ok;
    if (!ok) {
        fprintf(stderr, "make_library_files: the library could not be written whole\n");
        return 1;
    }
    printf("library content written\n");
    return 0;
}
