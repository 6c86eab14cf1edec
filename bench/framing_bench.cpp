// The 3D scene rebuilt while the design is shown as framing: 15 decks and 15 floors of 40 by 30
// feet (joists, rim joists and, on the decks, decking) and 10 hip roofs framed with trusses.
#include <windows.h>

#include <cstdio>

#include "bench_design.h"
#include "bench_harness.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/scene_views.h"

namespace {

constexpr int kDecks = 15;
constexpr int kFloors = 15;
constexpr int kRoofs = 10;
constexpr float kWidthInches = 40.0f * 12.0f;
constexpr float kDepthInches = 30.0f * 12.0f;
constexpr int16_t kHipRoof = 1;

// Makes a four-point outline running round the perimeter from (x, y), so consecutive points are
// always neighbouring corners. The plan's y goes into the point's third coordinate and the height
// into the second. The object joins the layer once its outline is complete.
PlanObject* Rectangle(Layer* layer, int16_t kind, float x, float y, float width, float depth, float height) {
    PlanObject* obj = CreatePlanObject(kind, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr, nullptr,
                                       nullptr, nullptr, layer, nullptr);
    const float corners[4][2] = {{0, 0}, {width, 0}, {width, depth}, {0, depth}};
    for (const auto& c : corners) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x + c[0], height, y + c[1], nullptr, nullptr, obj), obj);
    }
    AddObjectToLayer(obj, layer);
    return obj;
}

void AddFramedObjects(Document* doc) {
    Layer* floor = doc->firstLayer;
    const DesignSettings* s = doc->settings;
    const float width = PlanUnitsToDisplay(kWidthInches, s, false);
    const float depth = PlanUnitsToDisplay(kDepthInches, s, false);
    // The 60 inches leave a gap between neighbours: before conversion the columns are 480 + 60 =
    // 540 inches apart and the rows 360 + 60 = 420, so no two outlines overlap.
    const float pitch = width + PlanUnitsToDisplay(60.0f, s, false);
    const float row = depth + PlanUnitsToDisplay(60.0f, s, false);
    for (int i = 0; i < kDecks + kFloors; i++) {
        const bool deck = i < kDecks;
        // Six objects to a row, decks first. For example, i = 17 is a floor (17 is not below 15)
        // in column 17 % 6 = 5 of row 17 / 6 = 2.
        PlanObject* obj = Rectangle(floor, deck ? ObjectKind::Deck : ObjectKind::Floor, (float)(i % 6) * pitch,
                                    (float)(i / 6) * row, width, depth, 0.0f);
        // The defaults go in first, so that the flags and values set below are the ones that
        // remain.
        ApplyFramingDefaults(obj, nullptr);
        if (deck) {
            // Assigned rather than combined with the defaults, so exactly these parts are switched
            // on.
            obj->FramingFlags = (int32_t)(FramingFlag::Joists | FramingFlag::RimJoist | FramingFlag::Decking |
                                          FramingFlag::Wood);
            *FramingValue(obj, 1) = 16.0f;
            *FramingValue(obj, 2) = 10.0f;
            *FramingValue(obj, 3) = 6.0f;
            *FramingValue(obj, 7) = 90.0f;
            *FramingValue(obj, 8) = 0.0f;
            obj->Params[0] = 24.0f;
        } else {
            obj->FramingFlags = (int32_t)(FramingFlag::Joists | FramingFlag::RimJoist | FramingFlag::Wood);
            *FramingValue(obj, 1) = 16.0f;
            *FramingValue(obj, 7) = 90.0f;
            obj->Params[2] = 10.0f;
        }
    }
    for (int i = 0; i < kRoofs; i++) {
        // The 30 decks and floors fill rows 0 to 4, so starting at row 6 keeps the roofs clear of
        // them. With five to a row, i = 7 lands in column 2 of row 7.
        PlanObject* roof = Rectangle(floor, ObjectKind::Roof, (float)(i % 5) * pitch, 6.0f * row + (float)(i / 5) * row,
                                     width, depth, -PlanUnitsToDisplay(96.0f, s, false));
        ApplyFramingDefaults(roof, nullptr);
        roof->Material = kHipRoof;
        roof->LineWidth = 6.0f;   // rise per 12
        roof->FramingFlags = (int32_t)FramingFlag::Wood;   // trusses: the rafters bit clear
        *FramingValue(roof, 1) = 10.0f;
        *FramingValue(roof, 3) = 24.0f;
    }
}

void FramingRebuildRow(BenchRun& run) {
    Document doc = {};
    // Asks for no generated objects, so the framed ones added below make up the load being timed.
    CreateBenchDesign(&doc, 0);
    doc.settings->ShowFraming = 1;
    AddFramedObjects(&doc);
    HWND view = CreateWindowExA(0, "STATIC", "3D", WS_POPUP | WS_VISIBLE, 0, 0, 64, 64, nullptr, nullptr, nullptr,
                                nullptr);
    SetView3DWindow(view);
    run.Time([] { Rebuild3DScene(); });
    // Tallies the records left by the last rebuild according to the kind of their owner object. A
    // record without an owner is given kind 0, so the null pointer is not followed.
    int decks = 0, floors = 0, roofs = 0;
    for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        const int16_t kind = r->ownerObject ? r->ownerObject->Kind : 0;
        decks += kind == ObjectKind::Deck;
        floors += kind == ObjectKind::Floor;
        roofs += kind == ObjectKind::Roof;
    }
    char note[128];
    snprintf(note, sizeof note, "member faces: decks %d, floors %d, hip roofs %d", decks, floors, roofs);
    run.Note(note);
    // A kind without a single record fails the row, since its time would then leave out part of
    // the framing work. There is no return here, so the clean-up below still runs.
    if (decks == 0 || floors == 0 || roofs == 0) {
        run.Fail("some objects were not framed");
    }
    // The scene goes first, while the plan objects its records point to still exist; the design
    // that holds them is freed last.
    FreeScene3D();
    DestroyWindow(view);
    SetView3DWindow(nullptr);
    FreeBenchDesign(&doc);
}
BENCH_ROW("framing: 3D rebuild shown as framing, 30 decks and floors 40 by 30 ft, 10 hip roofs with trusses",
          FramingRebuildRow);

} // namespace
