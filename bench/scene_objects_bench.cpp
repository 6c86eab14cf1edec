// Rows of the 3D view's frames with the objects that need more than faces: the generated design of
// 3,000 objects with 200 more plants, 50 glowing lights, a terrain of 100 by 100 cells that rises
// and falls, and 20 fill regions draped on it. The interactive frame of a drag (replayed from its
// lists, read back and shown) and one full-quality frame, at 1280 x 1024.
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "bench_harness.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "frame_bench_view.h"
#include "io/symbol_codes.h"
#include "io/terrain_grid.h"
#include "view3d/drawing/scene_draw_passes.h"
#include "view3d/frame/interactive_frame.h"

namespace {

constexpr int kPlants = 200;
constexpr int kLights = 50;
constexpr int kDrapedRegions = 20;
constexpr int kTerrainCells = 100;
constexpr float kSite = 5000.0f;
constexpr int32_t kShrubPicture = 3000;
constexpr int kViewWidth = 1280;
constexpr int kViewHeight = 1024;

PlanObject* Square(Layer* layer, int16_t kind, float x, float y, float half, PlanObject* parent = nullptr) {
    PlanObject* obj = CreatePlanObject(kind, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr, nullptr,
                                       nullptr, parent, layer, nullptr);
    const float corners[4][2] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    for (const auto& c : corners) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x + c[0], 0.0f, y + c[1], nullptr, nullptr, obj), obj);
    }
    return obj;
}

// A terrain of kTerrainCells square cells over the design, rising toward the east with a swell.
void RaiseTerrain(Document* doc) {
    DesignSettings* s = doc->settings;
    s->BoundsMinX = s->BoundsMinZ = 0.0f;
    s->BoundsMaxX = s->BoundsMaxZ = kSite;
    s->TerrainPatchSize = kSite / kTerrainCells;
    AllocTerrainGrid();
    const int32_t rows = s->TerrainGridSize[0], columns = s->TerrainGridSize[1];
    for (int32_t r = 0; doc->terrainGrid && r <= rows; r++) {
        for (int32_t c = 0; c <= columns; c++) {
            doc->terrainGrid[r * (columns + 1) + c] = 0.6f * (float)c + 20.0f * std::sin(0.2f * (float)r);
        }
    }
}

// The objects above; `draped` false leaves the fill regions out (what draping them costs).
void AddObjects(Document* doc, bool draped) {
    Layer* floor = doc->firstLayer;
    RaiseTerrain(doc);
    for (int i = 0; i < kPlants; i++) {
        PlanObject* plant = Square(floor, ObjectKind::Plant, 40.0f + (float)(i % 20) * 240.0f,
                                   60.0f + (float)(i / 20) * 190.0f, 40.0f);
        for (PathPoint* p = plant->FirstPoint; p; p = p->Next) {
            p->Material = p->Material2 = kShrubPicture;
        }
        AddObjectToLayer(plant, floor);
    }
    for (int i = 0; i < kLights; i++) {
        // A ceiling fixture 48 inches up in its group, its glow on.
        const float x = 120.0f + (float)(i % 10) * 460.0f, y = 100.0f + (float)(i / 10) * 380.0f;
        PlanObject* group = CreatePlanObject(ObjectKind::Group, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                             nullptr, nullptr, nullptr, nullptr, floor, nullptr);
        group->Elevation = 48.0f;
        PlanObject* light = Square(floor, SymbolCode::FixtureLight, x, y, 1.0f, group);
        PlanObject* shade = Square(floor, ObjectKind::Polygon, x, y, 2.0f);
        AppendObjectToList(&light->GeneratedParts, shade);
        light->Framing[0] = 1.0f;
        light->Framing[1] = 15.0f;
        light->Framing[2] = 255.0f;
        AppendObjectToList(&group->FirstChild, light);
        AddObjectToLayer(group, floor);
    }
    for (int i = 0; draped && i < kDrapedRegions; i++) {
        PlanObject* region = Square(floor, ObjectKind::FillRegion, 300.0f + (float)(i % 5) * 1000.0f,
                                    400.0f + (float)(i / 5) * 1000.0f, 150.0f);
        for (PathPoint* p = region->FirstPoint; p; p = p->Next) {
            p->Material = p->Material2 = 1203;
        }
        region->FloatAboveTerrain = 1;
        AddObjectToLayer(region, floor);
    }
}

// The plants' pictures at their size (their descriptions are not built by the generator).
void SizePlants() {
    for (SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        if (r->recordClass == kSceneClassPlant) {
            r->billboardHalfWidth = 40.0f;
            r->billboardHeight = 100.0f;
        }
    }
}

// What a bench view adds to its design: the objects above, with or without the draped regions.
std::function<void(Document*)> ObjectsAdder(bool draped) {
    return [draped](Document* doc) { AddObjects(doc, draped); };
}

std::string ObjectsNote(const FrameBenchView& view, bool draped = true) {
    char note[96];
    snprintf(note, sizeof note, "%d plants, %d lights, %dx%d terrain, %d draped; ", kPlants, kLights, kTerrainCells,
             kTerrainCells, draped ? kDrapedRegions : 0);
    return note + view.Note();
}

// The interactive frame of a drag over the objects; `viewFlags` are added to the design's 3D view
// flags first (the stage rows leave a part out to show what it costs), `draped` false leaves the
// draped regions out of the design.
void ObjectsInteractiveFrame(BenchRun& run, uint32_t viewFlags, const std::string& what, bool draped = true) {
    FrameBenchView view(kViewWidth, kViewHeight, ObjectsAdder(draped));
    if (!view.Ready()) {
        run.Fail("no rendering context or no frame");
        return;
    }
    SizePlants();
    DesignSettings* s = view.Settings();
    s->ViewFlags |= viewFlags;
    Reset3DView();
    DrawScene3DFast(s);
    DrawSceneStyled(g_Scene.firstRecord);
    SwapBuffers3D();
    run.Time([s] {
        s->CameraHeading += 1.0f;
        DrawScene3DFast(s);
        DrawSceneStyled(g_Scene.firstRecord);
        SwapBuffers3D();
    });
    char rate[48];
    snprintf(rate, sizeof rate, "%.1f frames/s; ", run.MedianMs() > 0.0 ? 1000.0 / run.MedianMs() : 0.0);
    run.Note(what + rate + ObjectsNote(view, draped));
}

void ObjectsInteractiveFrameRow(BenchRun& run) {
    ObjectsInteractiveFrame(run, 0, "");
}
BENCH_ROW("3D objects: interactive frame", ObjectsInteractiveFrameRow);

// The same frame without the plants, and on flat ground: what the billboards and the terrain cost.
void ObjectsWithoutPlantsRow(BenchRun& run) {
    ObjectsInteractiveFrame(run, kHidePlants, "plants hidden; ");
}
BENCH_ROW("3D objects stage: interactive frame without plants", ObjectsWithoutPlantsRow);

void ObjectsOnFlatGroundRow(BenchRun& run) {
    ObjectsInteractiveFrame(run, kFlatGround, "topography hidden; ");
}
BENCH_ROW("3D objects stage: interactive frame on flat ground", ObjectsOnFlatGroundRow);

// The same frame without the regions draped over the terrain: each is laid on the terrain as
// the pieces of the cells it meets, cut by its outline.
void ObjectsWithoutDrapedRegionsRow(BenchRun& run) {
    ObjectsInteractiveFrame(run, 0, "no draped regions; ", false);
}
BENCH_ROW("3D objects stage: interactive frame without draped regions", ObjectsWithoutDrapedRegionsRow);

// What bounds the frame above: its set-up with the backdrop and the terrain, every face of the
// scene's records in one draw of one texture, and the read-back and copy.
void ObjectsOneDrawBoundRow(BenchRun& run) {
    FrameBenchView view(kViewWidth, kViewHeight, ObjectsAdder(true));
    if (!view.Ready()) {
        run.Fail("no rendering context or no frame");
        return;
    }
    DesignSettings* s = view.Settings();
    Reset3DView();
    DrawScene3DFast(s);
    const EveryFaceInOneDraw faces;
    run.Time([s, &faces] {
        s->CameraHeading += 1.0f;
        DrawScene3DFast(s);
        faces.Draw();
        SwapBuffers3D();
    });
    run.Note("the set-up, terrain and every face in one draw, read back and copied; " + ObjectsNote(view));
}
BENCH_ROW("3D objects bound: one draw of every face", ObjectsOneDrawBoundRow);

void ObjectsFullFrameRow(BenchRun& run) {
    FrameBenchView view(kViewWidth, kViewHeight, ObjectsAdder(true));
    if (!view.Ready()) {
        run.Fail("no rendering context or no frame");
        return;
    }
    SizePlants();
    run.Time([&view] { view.Paint(true); });
    run.Note("one pass; " + ObjectsNote(view));
}
BENCH_ROW("3D objects: full-quality frame", ObjectsFullFrameRow);

} // namespace
