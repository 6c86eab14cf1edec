// Rows of the room rebuild on a floor of 511 two-point walls (a grid of 15 by 16 rooms of 10 by 10
// feet), one wall moved before each run, the 3D view hidden: with the indexed look-ups detection
// uses, and with the plain table scans they stand in for; and the rooms of that floor drawn in the
// Floor plan (tints, automatic dimensions, labels) into a memory context of a large screen.
#include <windows.h>

#include <cstdio>

#include "bench_harness.h"
#include "building/rooms/room_scan_mode.h"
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
#include "core/view/view_projection.h"
#include "plan/dimensions/room_dimensions.h"
#include "plan/drawing/room_drawing.h"

namespace {

constexpr int kColumns = 15;
constexpr int kRows = 16;
constexpr float kCell = 240.0f; // 10 feet at the default scale

PlanObject* TwoPointWall(Layer* floor, float x1, float y1, float x2, float y2) {
    PlanObject* wall = CreatePlanObject(ObjectKind::Wall, 0, 1, nullptr, nullptr, 4.0f, kInsideFrameLineStyle,
                                        0, nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    if (!wall) {
        return nullptr;
    }
    const float xs[2] = {x1, x2}, ys[2] = {y1, y2};
    for (int i = 0; i < 2; i++) {
        PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, xs[i], 0.0f, ys[i], nullptr, nullptr, wall);
        if (p) {
            p->Link1 = (int32_t)p->Serial;
            p->SegmentParams[0] = 96.0f;
            AppendPathPoint(p, wall);
        }
    }
    AddObjectToLayer(wall, floor);
    return wall;
}

// A current design of one floor holding the grid of walls; `moved` is a wall in its middle.
class WallGridDesign {
public:
    WallGridDesign() {
        g_App.currentDocument = &doc_;
        doc_.settings = CreateDesignSettings();
        floor_ = CreateLayer(kFirstFloorName, 1, 1, nullptr);
        AppendFloor(floor_);
        // Every edge of every cell is a wall of its own: 16 x 16 upright and 17 x 15 across.
        for (int c = 0; c <= kColumns; c++) {
            for (int r = 0; r < kRows; r++) {
                PlanObject* wall = TwoPointWall(floor_, c * kCell, r * kCell, c * kCell, (r + 1) * kCell);
                if (c == kColumns / 2 && r == kRows / 2) {
                    moved_ = wall;
                }
            }
        }
        for (int r = 0; r <= kRows; r++) {
            for (int c = 0; c < kColumns; c++) {
                TwoPointWall(floor_, c * kCell, r * kCell, (c + 1) * kCell, r * kCell);
            }
        }
    }
    ~WallGridDesign() {
        SetRoomScansIndexed(true);
        FreeLayer(floor_);
        FreeRecord(doc_.settings);
        g_App = saved_;
    }
    WallGridDesign(const WallGridDesign&) = delete;
    WallGridDesign& operator=(const WallGridDesign&) = delete;

    Layer* Floor() const { return floor_; }

    // The floor is current in the Floor plan, dimensioned and called out, seen whole from above.
    void ShowInFloorPlan(float zoom) {
        doc_.activeLayer = floor_;
        doc_.settings->CurrentPlanBits = 0x2;
        doc_.settings->VisiblePlans = 0x2;
        doc_.settings->AutoDimensions = 1;
        doc_.settings->OpeningCallouts = 1;
        doc_.settings->PlanZoom = zoom;
        ViewProjection& v = g_ViewProjection;
        v.EyeX = -100.0f, v.EyeY = -100.0f;
        SetupViewRotation(v.Pitch, v.Yaw, &v.CosPitch, &v.SinPitch, &v.CosYaw, &v.SinYaw, false);
    }

    // Moves the middle wall a foot across, back and forth from one call to the next.
    void MoveWall() {
        shift_ = -shift_;
        for (PathPoint* p = moved_ ? moved_->FirstPoint : nullptr; p; p = p->Next) {
            p->X += shift_;
        }
    }

private:
    AppState saved_ = g_App;
    Document doc_ = {};
    Layer* floor_ = nullptr;
    PlanObject* moved_ = nullptr;
    float shift_ = -12.0f;
};

void RebuildRow(BenchRun& run, bool indexed) {
    WallGridDesign design;
    SetRoomScansIndexed(indexed);
    RebuildRooms(design.Floor());
    run.Time([&] {
        design.MoveWall();
        RebuildRooms(design.Floor());
    });
    const RoomSet* set = design.Floor()->Rooms;
    if (!set || set->roomCount != kColumns * kRows) {
        run.Fail("the grid did not give its rooms");
        return;
    }
    char note[64];
    snprintf(note, sizeof note, "511 walls, %d rooms", (int)set->roomCount);
    run.Note(note);
}

void IndexedRebuildRow(BenchRun& run) {
    RebuildRow(run, true);
}
BENCH_ROW("rooms: rebuild after one wall moved", IndexedRebuildRow);

void PlainRebuildRow(BenchRun& run) {
    RebuildRow(run, false);
}
BENCH_ROW("rooms: the same with plain table scans", PlainRebuildRow);

void RoomPlanDrawingRow(BenchRun& run) {
    WallGridDesign design;
    RebuildRooms(design.Floor());
    design.ShowInFloorPlan(0.25f);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 1280, 1024);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    run.Time([&] {
        DrawRoomFills(dc);
        DrawRoomDimensions(dc, design.Floor());
        DrawRoomLabels(dc, design.Floor(), 1);
    });
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    run.Note("511 walls, 240 rooms, 1280 x 1024");
}
BENCH_ROW("rooms: tints, dimensions and labels of the floor", RoomPlanDrawingRow);

} // namespace
