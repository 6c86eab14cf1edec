// Rows of the automatic roof of a comb-shaped house: one closed wall of 200 corners around 50
// teeth, the 3D view hidden. One row rebuilds the perimeter's roof (BuildRoomRoof, new planes
// replacing the old ones), the other computes the skeleton and planes of its outline alone.
#include <windows.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "bench_harness.h"
#include "building/roofs/outline_roof_planes.h"
#include "building/roofs/room_roofs.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_rooms.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

constexpr int kTeeth = 50;
// Plan units (two to the inch at the default scale): teeth 5 feet wide and 6 feet 8 apart,
// 16 feet 8 deep, on a spine 10 feet deep.
constexpr float kTooth = 120.0f, kGap = 160.0f, kDepth = 400.0f, kSpine = 240.0f;

void AddCombWall(Layer* floor) {
    std::vector<std::pair<float, float>> corners = {{0, 0}};
    float x = 0;
    for (int t = 0; t < kTeeth; t++) {
        corners.push_back({x, kSpine + kDepth});
        corners.push_back({x + kTooth, kSpine + kDepth});
        if (t + 1 < kTeeth) {
            corners.push_back({x + kTooth, kSpine});
            corners.push_back({x + kTooth + kGap, kSpine});
        }
        x += kTooth + kGap;
    }
    corners.push_back({x - kGap, 0});
    PlanObject* wall = CreatePlanObject(ObjectKind::Wall, 1, 1, nullptr, nullptr, 4.0f, kInsideFrameLineStyle, 0,
                                        nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    if (!wall) {
        return;
    }
    // Each segment keyed by its start point, 96 inches high, as the wall tools leave them.
    for (const auto& c : corners) {
        PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, c.first, 0.0f, c.second, nullptr, nullptr, wall);
        if (p) {
            p->Link1 = (int32_t)p->Serial;
            p->SegmentParams[0] = 96.0f;
            AppendPathPoint(p, wall);
        }
    }
    AddObjectToLayer(wall, floor);
}

// A current design of one floor holding the comb, its rooms detected; Perimeter() is the comb's
// one perimeter, generating its panels, or null when detection did not find it.
class CombDesign {
public:
    CombDesign() {
        g_App.currentDocument = &doc_;
        doc_.settings = CreateDesignSettings();
        floor_ = CreateLayer(kFirstFloorName, 1, 1, nullptr);
        AppendFloor(floor_);
        AddCombWall(floor_);
        RebuildRooms(floor_);
        if (floor_->Rooms && floor_->Rooms->regionCount == 1) {
            perimeter_ = &floor_->Rooms->regions[0];
            perimeter_->autoRoof = 1;
        }
    }
    ~CombDesign() {
        FreeLayer(floor_);
        FreeRecord(doc_.settings);
        g_App = saved_;
    }
    CombDesign(const CombDesign&) = delete;
    CombDesign& operator=(const CombDesign&) = delete;

    Layer* Floor() const { return floor_; }
    Room* Perimeter() const { return perimeter_; }

private:
    AppState saved_ = g_App;
    Document doc_ = {};
    Layer* floor_ = nullptr;
    Room* perimeter_ = nullptr;
};

void RoofRebuildRow(BenchRun& run) {
    CombDesign design;
    Room* perimeter = design.Perimeter();
    if (!perimeter) {
        run.Fail("the comb gave no single perimeter");
        return;
    }
    // The untimed first run has no planes to replace; every timed one replaces the last.
    run.Time([&] { BuildRoomRoof(design.Floor(), 0); });
    if (perimeter->roofSerialCount <= 0) {
        run.Fail("the comb got no roof");
        return;
    }
    char note[64];
    snprintf(note, sizeof note, "%d corners, %d planes", (int)perimeter->pointIndexCount,
             (int)perimeter->roofSerialCount);
    run.Note(note);
}
BENCH_ROW("roofs: automatic roof of a comb of 50 teeth", RoofRebuildRow);

void RoofSkeletonRow(BenchRun& run) {
    CombDesign design;
    Room* perimeter = design.Perimeter();
    int32_t count = 0;
    uint8_t clockwise = 0;
    OutlineVertex* outline =
        perimeter ? MakeRoofOutline(design.Floor()->Rooms, perimeter, false, &count, &clockwise) : nullptr;
    if (!outline) {
        run.Fail("the comb gave no roof outline");
        return;
    }
    MarkOutlineCorners(outline, count);
    int32_t planes = 0;
    run.Time([&] {
        RoofPlaneSet result = {};
        result.slope = perimeter->roofPitch;
        ComputeRoofSkeleton(outline, count, clockwise, &result);
        planes = result.planeCount;
        FreeRoofPlaneSet(&result);
    });
    FreeRecord(outline);
    char note[64];
    snprintf(note, sizeof note, "%d outline points, %d planes", (int)count, (int)planes);
    run.Note(note);
}
BENCH_ROW("roofs: skeleton and planes alone, same outline", RoofSkeletonRow);

} // namespace
