// Writes a small design for looking at the 3D view, with the program's own design writer: a
// terrace of three slabs, a roof of two freehand roof planes carried on four posts, and library
// objects (tables, benches and planters) standing on the slabs. The walk-through eye stands in
// front of it, so the 3D view shows the whole of it before the sky. The terrace and its furniture
// belong to the Landscape plan, the deck to the Deck plan, the roof and its posts to the Roofing
// plan, so that the colour wireframe draws them in three colours.
//
//     make_scene_sample <path of the .QRO file>
//
// Sizes are given in inches; the design keeps display units (two per inch at its view scale).
#include <windows.h>

#include <cstdio>
#include <initializer_list>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/point_rows.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "io/design_files.h"

namespace {

// Library textures by family.
constexpr int32_t kConcrete = 951;
constexpr int32_t kPavers = 1203;
constexpr int32_t kDeckBoards = 1527;
constexpr int32_t kShingles = 1252;
constexpr int32_t kStucco = 1402;
constexpr int32_t kOak = 1503;
constexpr int32_t kCedar = 2205;
constexpr int32_t kFabric = 1710;
constexpr int32_t kStone = 1355;
constexpr int32_t kSoil = 1155;

constexpr RGB16 kWhite = {0xFFFF, 0xFFFF, 0xFFFF};

// The plans the objects belong to; the colour wireframe draws each in its plan's colour.
constexpr int32_t kRoofingPlan = 16;
constexpr int32_t kDeckPlan = 64;
constexpr int32_t kLandscapePlan = 128;

const DesignSettings* Settings() {
    return g_App.currentDocument->settings;
}

float Du(float inches) {
    return PlanUnitsToDisplay(inches, Settings(), false);
}

struct Corner {
    float x, y;   // plan inches
};

PlanObject* NewObject(int16_t kind, bool closed) {
    PlanObject* obj = CreatePlanObject(kind, closed ? 1 : 0, 1, &kWhite, &kWhite, 1.0f, kInsideFrameLineStyle, 0,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (!obj) {
        fprintf(stderr, "out of memory\n");
        exit(1);
    }
    obj->PlanBits = kLandscapePlan;
    return obj;
}

void AddPoint(PlanObject* obj, float x, float y, float height, int32_t material) {
    PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, Du(x), -Du(height), Du(y), nullptr, nullptr, obj);
    if (!p) {
        fprintf(stderr, "out of memory\n");
        exit(1);
    }
    p->Material = p->Material2 = material;
    p->Colour = p->Colour2 = kWhite;
    for (auto& pair : p->TextureScales) {
        pair[0] = pair[1] = 100;
    }
    AppendPathPoint(p, obj);
}

void Finish(PlanObject* obj, Layer* floor) {
    UpdateObjectBoundsAll(obj);
    UpdateTextureProjection(obj);
    if (floor) {
        AddObjectToLayer(obj, floor);
    }
}

// A slab of the outline, `thickness` thick, its top `elevation` above the floor: its top finish
// `top`, its edges `edge`.
void AddSlab(Layer* floor, const std::vector<Corner>& outline, float elevation, float thickness, int32_t top,
             int32_t edge, int32_t plan = kLandscapePlan) {
    PlanObject* slab = NewObject(ObjectKind::Floor, true);
    slab->PlanBits = plan;
    for (const Corner& c : outline) {
        AddPoint(slab, c.x, c.y, 0.0f, edge);
    }
    slab->Elevation = elevation;
    slab->Params[2] = thickness;
    slab->Material2 = top;
    slab->Colour2 = kWhite;
    slab->Material3 = edge;
    slab->Colour3 = kWhite;
    for (auto& pair : slab->TextureScales) {
        pair[0] = pair[1] = 100;
    }
    Finish(slab, floor);
}

// A freehand roof plane over the outline: `pitch` in 12, falling along `slopeDegrees`, its low
// edge `elevation` above the floor; shingles on top, stucco under it, cedar fascia on its edges.
void AddRoofPlane(Layer* floor, const std::vector<Corner>& outline, float pitch, float slopeDegrees,
                  float elevation) {
    PlanObject* roof = NewObject(ObjectKind::FreehandRoof, true);
    for (const Corner& c : outline) {
        AddPoint(roof, c.x, c.y, 0.0f, kShingles);
    }
    roof->PlanBits = kRoofingPlan;
    roof->LineWidth = pitch;
    roof->Params[0] = slopeDegrees;
    roof->Elevation = elevation;
    roof->Material = kShingles;
    roof->Material2 = kShingles;
    roof->Colour2 = kWhite;
    roof->Material3 = kStucco;
    roof->Colour3 = kWhite;
    roof->Material4 = kCedar;
    roof->Colour4 = kWhite;
    Finish(roof, floor);
}

// One piece of a library object: a box from (x0, y0) to (x1, y1) in plan, from height z0 to z1,
// in one material.
void AddBox(PlanObject* group, float x0, float y0, float x1, float y1, float z0, float z1, int32_t material) {
    PlanObject* piece = NewObject(ObjectKind::LibraryObject, true);
    for (float z : {z0, z1}) {
        AddPoint(piece, x0, y0, z, material);
        AddPoint(piece, x1, y0, z, material);
        AddPoint(piece, x1, y1, z, material);
        AddPoint(piece, x0, y1, z, material);
    }
    piece->PointRows = 2;
    piece->RowsClosed = 1;
    piece->Material2 = piece->Material3 = material;
    piece->Colour2 = piece->Colour3 = kWhite;
    Finish(piece, nullptr);
    piece->Parent = group;
    piece->Layer = group->Layer;
    AppendObjectToList(&group->FirstChild, piece);
}

// A library object: a group of pieces standing `elevation` above the floor.
PlanObject* NewLibraryObject(Layer* floor, float elevation) {
    PlanObject* group = NewObject(ObjectKind::Group, false);
    group->Elevation = elevation;
    group->Layer = floor;
    return group;
}

void FinishLibraryObject(PlanObject* group, Layer* floor) {
    UpdateObjectBoundsAll(group);
    AddObjectToLayer(group, floor);
}

// A table of `w` by `d` centred on (x, y), 30 high, oak.
void AddTable(Layer* floor, float x, float y, float w, float d, float elevation) {
    PlanObject* table = NewLibraryObject(floor, elevation);
    AddBox(table, x - w / 2, y - d / 2, x + w / 2, y + d / 2, 28.5f, 30.0f, kOak);
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            const float lx = x + sx * (w / 2 - 4), ly = y + sy * (d / 2 - 4);
            AddBox(table, lx - 1.5f, ly - 1.5f, lx + 1.5f, ly + 1.5f, 0.0f, 28.5f, kOak);
        }
    }
    FinishLibraryObject(table, floor);
}

// A bench of `w` long, 14 deep, centred on (x, y), running along x: cedar seat, fabric cushion.
void AddBench(Layer* floor, float x, float y, float w, float elevation) {
    PlanObject* bench = NewLibraryObject(floor, elevation);
    AddBox(bench, x - w / 2, y - 7, x + w / 2, y + 7, 16.0f, 18.0f, kCedar);
    AddBox(bench, x - w / 2 + 2, y - 6, x + w / 2 - 2, y + 6, 18.0f, 20.0f, kFabric);
    for (float sx : {-1.0f, 1.0f}) {
        const float lx = x + sx * (w / 2 - 4);
        AddBox(bench, lx - 1.5f, y - 6, lx + 1.5f, y + 6, 0.0f, 16.0f, kCedar);
    }
    FinishLibraryObject(bench, floor);
}

// A square stone planter of side `s` centred on (x, y), filled with soil.
void AddPlanter(Layer* floor, float x, float y, float s, float elevation) {
    PlanObject* planter = NewLibraryObject(floor, elevation);
    AddBox(planter, x - s / 2, y - s / 2, x + s / 2, y + s / 2, 0.0f, 22.0f, kStone);
    AddBox(planter, x - s / 2 + 2, y - s / 2 + 2, x + s / 2 - 2, y + s / 2 - 2, 22.0f, 23.0f, kSoil);
    FinishLibraryObject(planter, floor);
}

// A square post of side 6 at (x, y), `height` tall.
void AddPost(Layer* floor, float x, float y, float height, float elevation) {
    PlanObject* post = NewLibraryObject(floor, elevation);
    post->PlanBits = kRoofingPlan;
    AddBox(post, x - 3, y - 3, x + 3, y + 3, 0.0f, height, kCedar);
    FinishLibraryObject(post, floor);
}

void BuildScene(Layer* floor) {
    // The terrace: a concrete slab under the roof, a paved patio beside it and a low deck.
    AddSlab(floor, {{0, 0}, {288, 0}, {288, 216}, {0, 216}}, 0.0f, 6.0f, kConcrete, kConcrete);
    AddSlab(floor, {{288, 36}, {456, 36}, {456, 216}, {288, 216}}, 0.0f, 4.0f, kPavers, kConcrete);
    AddSlab(floor, {{-144, 48}, {0, 48}, {0, 216}, {-144, 216}}, 12.0f, 4.0f, kDeckBoards, kDeckBoards, kDeckPlan);

    // A gable of two roof planes over the concrete slab, its ridge along x at y = 108, eaves 9 feet
    // up: each plane's slope direction points from the ridge down to its eave (90 degrees is up the
    // plan, towards -y), so the ridge stands 120 * 6 / 12 = 60 above the eaves.
    AddRoofPlane(floor, {{-12, -12}, {300, -12}, {300, 108}, {-12, 108}}, 6.0f, 90.0f, 108.0f);
    AddRoofPlane(floor, {{-12, 108}, {300, 108}, {300, 228}, {-12, 228}}, 6.0f, 270.0f, 108.0f);
    for (const Corner& c : {Corner{6, 6}, Corner{282, 6}, Corner{282, 210}, Corner{6, 210}}) {
        AddPost(floor, c.x, c.y, 108.0f, 0.0f);
    }

    // Furniture.
    AddTable(floor, 144, 108, 72, 36, 0.0f);
    AddBench(floor, 144, 72, 60, 0.0f);
    AddBench(floor, 144, 144, 60, 0.0f);
    AddPlanter(floor, 330, 180, 30, 0.0f);
    AddPlanter(floor, 420, 180, 30, 0.0f);
    AddTable(floor, -72, 132, 40, 40, 12.0f);
}

// The walk-through eye in front of the terrace and well above its ridge, looking down at it.
void PlaceEye(DesignSettings* s) {
    s->NavigationMode = 1;
    s->EyePosition[0] = 0.0f;
    s->EyePosition[1] = Du(156.0f);
    s->EyePosition[2] = Du(216.0f + 420.0f);
    s->WalkthroughElevation = Du(252.0f);
    s->EyeTilt = 24.0f;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: make_scene_sample <design file>\n");
        return 2;
    }
    // The writer works on the current design: a new one with its settings and three floors.
    auto* doc = AllocRecordOf<Document>("Document");
    doc->settings = CreateDesignSettings();
    SetDefaultSunTime(&doc->sun.sunTime);
    g_App.currentDocument = doc;
    AppendFloor(CreateLayer(kFirstFloorName, 1, 1, nullptr));
    AppendFloor(CreateLayer(kSecondFloorName, 1, 0, nullptr));
    AppendFloor(CreateLayer(kThirdFloorName, 1, 0, nullptr));
    BuildScene(doc->firstLayer);
    PlaceEye(doc->settings);
    if (!SaveDesignFile(argv[1])) {
        fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
