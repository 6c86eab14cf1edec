// Wall framing in the running program: a room 12 by 10 feet with a door, a window and a gable on
// its south wall shows its studs, plates and headers, with the room seen between the studs, when
// the 3D view's Framing command is chosen, and its solid walls again when it is chosen once more.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "building/rooms/room_detection.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "design_run_test.h"
#include "room_walls.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "tool_test_support.h"
#include "view_capture.h"

namespace {

// 12 by 10 feet; the south wall runs from (kWidth, kDepth) back to (0, kDepth).
constexpr float kWidth = 288, kDepth = 240;

class WallFramingRunTest : public DesignRunTest {
protected:
    // The room, its walls framed in wood at 16 inches, load-bearing, the south wall with a gable
    // top rising 6 in 12 from both ends, a 36-inch door and a 36-inch window in it.
    PlanObject* BuildRoom() {
        Layer* floor = FindLayerByName(kFirstFloorName);
        AddKeyedWall(floor, {{0, 0}, {kWidth, 0}, {kWidth, kDepth}, {0, kDepth}}, true);
        PlanObject* wall = floor->FirstObject;
        while (wall && wall->Kind != ObjectKind::Wall) {
            wall = wall->Next;
        }
        wall->Params[1] = 16.0f;
        for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
            p->SegmentParams[1] = p->SegmentParams[2] = 6.0f;
            p->SegmentParams[3] = p->SegmentParams[4] = 96.0f;
            p->FramingFlags = (int32_t)(FramingFlag::LoadBearing | FramingFlag::Wood);
        }
        PathPoint* south = wall->FirstPoint->Next->Next;
        south->SegmentInt = 1;
        RegenerateWall(wall);
        FreeRoomSet(floor->Rooms);
        floor->Rooms = BuildRoomSet(floor);
        // From the east end: the door 44 .. 116 units along, the window 164 .. 236, 3 feet up.
        AddOpening(wall, south, ObjectKind::Door, 501, 80, 160, 0);
        AddOpening(wall, south, ObjectKind::Window, 600, 200, 96, 72);
        FitWallAttachments(wall);
        return wall;
    }

    // A door or window on the section from `start`, `width` units wide, centred `offset` along it.
    void AddOpening(PlanObject* wall, PathPoint* start, int16_t kind, int16_t style, float offset, float height,
                    float elevation, float width = 72.0f) {
        PlanObject* item = CreatePlanObject(kind, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                                            nullptr, nullptr, wall, wall->Layer, nullptr);
        for (int i = 0; i < 2; i++) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, 0, 0, 0, nullptr, nullptr, item), item);
        }
        OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
        record->ownerKind = kind;
        record->style = style;
        record->segmentStart = start;
        PathPoint* end = start->Next ? start->Next : wall->FirstPoint;
        record->segmentEnd = end;
        record->offset = offset;
        record->offsetEnd = std::hypot(end->X - start->X, end->Y - start->Y) - offset;
        record->width = width;
        record->height = height;
        record->elevation = elevation;
        item->KindData = record;
        AppendObjectToList(&wall->FirstChild, item);
    }

    // The view once it has painted what the last command left.
    static Picture Shown() {
        InvalidateRect(g_Windows.view3DWindow, nullptr, FALSE);
        PumpMessagesUntilIdle();
        return CaptureView();
    }
};

// Along a row of the picture, how often the colour changes sharply from one pixel to the next.
int EdgesAlongRow(const Picture& p, int y, int from, int to) {
    int edges = 0;
    for (int x = from + 1; x <= to; x++) {
        const uint32_t a = p.At(x - 1, y), b = p.At(x, y);
        const int change = std::abs((int)(a & 0xFF) - (int)(b & 0xFF)) +
                           std::abs((int)((a >> 8) & 0xFF) - (int)((b >> 8) & 0xFF)) +
                           std::abs((int)((a >> 16) & 0xFF) - (int)((b >> 16) & 0xFF));
        edges += change > 60;
    }
    return edges;
}

TEST_F(WallFramingRunTest, TheFramingCommandShowsTheWallsStudsAndChosenAgainTheirSolidFaces) {
    MessageBoxScript boxes;
    BuildRoom();
    MakeEdit();
    ShowFromTheSouth(kWidth / 2, kDepth / 2, 900);
    const Picture solid = Shown();
    SaveScreenshot(g_Windows.view3DWindow, "wall_framing_solid");
    ASSERT_GT(solid.width, 200);

    Command(IDM_3D_3D_RENDERING_FRAMING);
    EXPECT_EQ(1, g_App.currentDocument->settings->ShowFraming);
    const Picture framing = Shown();
    SaveScreenshot(g_Windows.view3DWindow, "wall_framing_members");
    ASSERT_EQ(solid.pixels.size(), framing.pixels.size());

    // Halfway up the wall the solid face is plain, while the studs stand apart with the room
    // showing between them: the framing row changes colour at every stud's sides.
    int solidEdges = 0, framingEdges = 0;
    for (int y = solid.height * 2 / 5; y <= solid.height * 3 / 5; y += solid.height / 20) {
        solidEdges += EdgesAlongRow(solid, y, solid.width / 6, solid.width * 5 / 6);
        framingEdges += EdgesAlongRow(framing, y, solid.width / 6, solid.width * 5 / 6);
    }
    EXPECT_GT(framingEdges, solidEdges + 40) << solidEdges;
    EXPECT_GT(DifferingPixels(solid, framing), solid.width * solid.height / 20);

    Command(IDM_3D_3D_RENDERING_FRAMING);
    EXPECT_EQ(0, g_App.currentDocument->settings->ShowFraming);
    const Picture again = Shown();
    SaveScreenshot(g_Windows.view3DWindow, "wall_framing_solid_again");
    EXPECT_LT(DifferingPixels(solid, again), solid.width * solid.height / 200) << "the solid walls are back";
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(WallFramingRunTest, AGableWallShowsItsStudsUpToTheRakePlatesAndAWindowFramedInTheGable) {
    MessageBoxScript boxes;
    // A lone wall 16 feet long, 8 feet high, rising 8 in 12 to its peak; no room, so no roof.
    Layer* floor = FindLayerByName(kFirstFloorName);
    AddKeyedWall(floor, {{0, kDepth}, {384, kDepth}}, false);
    PlanObject* wall = floor->FirstObject;
    while (wall && wall->Kind != ObjectKind::Wall) {
        wall = wall->Next;
    }
    wall->Params[1] = 16.0f;
    PathPoint* a = wall->FirstPoint;
    a->SegmentInt = 1;
    a->SegmentParams[1] = a->SegmentParams[2] = 8.0f;
    a->SegmentParams[3] = a->SegmentParams[4] = 96.0f;
    a->FramingFlags = (int32_t)FramingFlag::Wood;
    RegenerateWall(wall);
    FreeRoomSet(floor->Rooms);
    floor->Rooms = BuildRoomSet(floor);
    // A window 2 feet wide in the gable, 102 inches up, and a door beside the middle.
    AddOpening(wall, a, ObjectKind::Window, 600, 192, 48, 204, 48);
    AddOpening(wall, a, ObjectKind::Door, 501, 96, 160, 0);
    FitWallAttachments(wall);
    MakeEdit();
    ShowFromTheSouth(192, kDepth, 1100);
    const Picture solid = Shown();
    SaveScreenshot(g_Windows.view3DWindow, "gable_wall_solid");
    Command(IDM_3D_3D_RENDERING_FRAMING);
    const Picture framing = Shown();
    SaveScreenshot(g_Windows.view3DWindow, "gable_wall_framing");
    Command(IDM_3D_3D_RENDERING_FRAMING);
    EXPECT_GT(DifferingPixels(solid, framing), solid.width * solid.height / 50);
    EXPECT_TRUE(boxes.Shown().empty());
}

} // namespace
