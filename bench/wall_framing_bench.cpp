// The framing view's rebuild of a floor's walls: 125 closed rooms (500 wall segments), 100 of them
// with a door and a window (200 openings) and a gable top (100 gables), every wall's members
// built as the framing view shows them.
#include <windows.h>

#include <cstdio>

#include "bench_design.h"
#include "bench_harness.h"
#include "design_generator.h"
#include "building/rooms/room_detection.h"
#include "building/rooms/room_set_index.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/scene_views.h"

namespace {

constexpr int kRooms = 125;
constexpr int kRoomsWithOpenings = 100;
constexpr int kColumns = 25;
constexpr float kRoom = 288.0f;   // 12 feet at the default scale
constexpr float kSpacing = 360.0f;

// A closed room of four segments framed in wood at 16 inches, the second one gabled in the
// rooms with openings, its door on the first segment and its window on the third.
void AddRoom(Layer* floor, int index) {
    PlanObject* wall = CreatePlanObject(ObjectKind::Wall, 1, 1, nullptr, nullptr, 4.0f, kInsideFrameLineStyle, 0,
                                        nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    if (!wall) {
        return;
    }
    wall->Params[1] = 16.0f;
    const float x = (float)(index % kColumns) * kSpacing, y = (float)(index / kColumns) * kSpacing;
    const float xs[4] = {x, x + kRoom, x + kRoom, x}, ys[4] = {y, y, y + kRoom, y + kRoom};
    const bool withOpenings = index < kRoomsWithOpenings;
    for (int i = 0; i < 4; i++) {
        PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, xs[i], 0.0f, ys[i], nullptr, nullptr, wall);
        if (!p) {
            continue;
        }
        p->Link1 = (int32_t)p->Serial;
        p->SegmentParams[0] = p->SegmentParams[3] = p->SegmentParams[4] = 96.0f;
        p->SegmentParams[1] = p->SegmentParams[2] = 6.0f;
        p->SegmentInt = withOpenings && i == 1 ? 1 : 0;
        p->FramingFlags = (int32_t)(FramingFlag::Wood | (i == 0 ? FramingFlag::LoadBearing : 0));
        AppendPathPoint(p, wall);
    }
    AddObjectToLayer(wall, floor);
    if (withOpenings) {
        HangBenchOpening(wall, wall->FirstPoint, ObjectKind::Door, 501, 120.0f, kRoom, 160.0f, 0.0f);
        HangBenchOpening(wall, wall->FirstPoint->Next->Next, ObjectKind::Window, 600, 140.0f, kRoom, 96.0f, 72.0f);
    }
    RegenerateWall(wall);
}

int SceneRecordCount() {
    int records = 0;
    for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        records++;
    }
    return records;
}

void FramedWallsRow(BenchRun& run) {
    OneFloorDesign design;
    Layer* floor = design.Floor();
    Document& doc = design.Design();
    for (int i = 0; i < kRooms; i++) {
        AddRoom(floor, i);
    }
    floor->Rooms = BuildRoomSet(floor);
    doc.settings->ShowFraming = 1;
    HWND view = CreateWindowExA(0, "STATIC", "3D", WS_POPUP | WS_VISIBLE, 0, 0, 64, 64, nullptr, nullptr, nullptr,
                                nullptr);
    SetView3DWindow(view);
    run.Time([] { FreeScene3D(); },
             [floor] {
                 RoomSetIndexScope roomIndex(floor->Rooms);
                 for (PlanObject* wall = floor->FirstObject; wall; wall = wall->Next) {
                     if (wall->Kind == ObjectKind::Wall) {
                         RebuildObject3D(wall);
                     }
                 }
             });
    char note[128];
    snprintf(note, sizeof note, "500 segments, 200 doors and windows, 100 gables: %d records", SceneRecordCount());
    run.Note(note);
    FreeScene3D();
    DestroyWindow(view);
    SetView3DWindow(nullptr);
}
BENCH_ROW("wall framing: framing-shown rebuild of 500 wall segments", FramedWallsRow);

} // namespace
