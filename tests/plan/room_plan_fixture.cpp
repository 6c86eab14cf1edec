// The plan canvas with rooms.
#include "room_plan_fixture.h"

#include <cstring>

#include "building/rooms/room_detection.h"
#include "core/base/memory.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_shell.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

// Prepares a floor on which tests build walls, hang openings, detect rooms and check what is drawn
// or exported. SetUp extends the canvas with plan settings, a label font and a hidden window. A
// test calls Wall first, then Opening on the wall it returned, then Detect, which builds the rooms
// from the floor as it stands. Exported lines come back through the call log of the base canvas.
void RoomPlanTest::SetUp() {
    PlanCanvasTest::SetUp();
    DesignSettings* s = doc_.settings;
    s->CurrentPlanBits = 0x2;
    // 0x10E has bits 1, 2, 3 and 8 set, so it includes the current plan's 0x2.
    s->VisiblePlans = 0x10E;
    s->AutoDimensions = 1;
    s->OpeningCallouts = 1;
    doc_.activeLayer = Floor(0);
    // The label font the program sets up at start.
    LOGFONTA& font = g_App.defaultObjectFont;
    font = {};
    font.lfHeight = -16;
    font.lfItalic = 1;
    font.lfPitchAndFamily = 0x34;
    strcpy(font.lfFaceName, "Arial");
    planView_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, kWidth, kHeight, nullptr, nullptr, nullptr, nullptr);
    SetPlanViewWindow(planView_);
}

void RoomPlanTest::TearDown() {
    // The window is withdrawn before it is destroyed, so no stale handle stays registered.
    SetPlanViewWindow(nullptr);
    DestroyWindow(planView_);
    // Export resets this flag after draw returns; the reset here covers a draw that did not.
    g_App.dxfExportActive = 0;
    PlanCanvasTest::TearDown();
}

PlanObject* RoomPlanTest::Wall(bool closed, std::initializer_list<PlanXZ> points, float thickness) {
    PlanObject* wall = Outline(Floor(0), ObjectKind::Wall, closed, {});
    for (const PlanXZ& xz : points) {
        PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, xz.first, 0.0f, xz.second, nullptr, nullptr, wall);
        p->Link1 = (int32_t)p->Serial;
        p->SegmentParams[0] = 96.0f;
        AppendPathPoint(p, wall);
    }
    wall->LineWidth = thickness;
    wall->Params[3] = 12.0f;
    // Comes last, so it works on the complete path and the final thickness.
    RegenerateWall(wall);
    return wall;
}

PlanObject* RoomPlanTest::Opening(PlanObject* wall, int16_t kind, int segment, float offset, float widthInches,
                                  float heightInches, int16_t style) {
    PathPoint* start = wall->FirstPoint;
    for (int i = 0; start && i < segment; i++) {
        start = start->Next;
    }
    // The last point of the path has no Next, so its segment closes to the first: in a four-point
    // wall, segment 3 runs from the fourth point to the first. The index must be below the number
    // of points.
    PathPoint* end = start && start->Next ? start->Next : wall->FirstPoint;
    PlanObject* member = Member(wall, kind, false, {{start->X, 0, start->Y}, {end->X, 0, end->Y}});
    OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
    record->ownerKind = kind;
    record->style = style;
    record->segmentStart = start;
    record->segmentEnd = end;
    record->offset = offset;
    // On a segment 100 units long, an offset of 30 leaves 70 to the far end.
    record->offsetEnd = Distance2D(start->X, start->Y, end->X, end->Y) - offset;
    record->width = PlanUnitsToDisplay(widthInches, doc_.settings, false);
    record->height = PlanUnitsToDisplay(heightInches, doc_.settings, false);
    member->KindData = record;
    return member;
}

RoomSet* RoomPlanTest::Detect() {
    Layer* floor = Floor(0);
    // Frees the previous set, so a RoomSet from an earlier Detect must not be used after this.
    FreeRoomSet(floor->Rooms);
    floor->Rooms = BuildRoomSet(floor);
    return floor->Rooms;
}

std::vector<RoomPlanTest::ExportLine> RoomPlanTest::ExportLines() const {
    std::vector<ExportLine> lines;
    // Export empties the log before it draws, so these are the lines written since the latest
    // Export began.
    for (const StandInCall& call : CallsOf("WriteExportLineRecord")) {
        lines.push_back({call.values[0], call.values[1], call.values[2], call.values[3]});
    }
    return lines;
}
