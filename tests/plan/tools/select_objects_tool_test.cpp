// The Select Objects tool: its kind decisions, the limits of a moved selection, the free wall ends
// that follow a reshaped wall, and whole presses through the plan view's press routing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../press_fixture.h"
#include "building/walls/wall_regeneration.h"
#include "core/app/app_state.h"
#include "core/edits/point_editing.h"
#include "core/edits/selection.h"
#include "core/geometry/extents.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/snapping/snap_constraints.h"
#include "plan/tools/select_objects_tool.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_view_state.h"
#include "support/test_windows.h"

namespace {

// Exercises the Select Objects tool from its small decisions up to complete drags. Some tests
// script the pointer and go through Press; others call SelectObjectsTool directly, phase by phase,
// in the order press, drag, release. The direct calls depend on shared globals: g_PressHit says
// what was hit, g_ToolTrack where, and g_CursorSnap.segmentEnds where snapping has placed a
// reshaped wall segment. The press phase stores its choice in g_SelectDrag for the later phases.
// Results are read from object points, recorded drawing calls or pixels, and tests that change the
// snapped ends or the XOR mode put them back.
class SelectObjectsToolTest : public PressTest {
public:
    // The points of an object as (x, y) pairs.
    static std::vector<float> PlanPoints(const PlanObject* obj) {
        std::vector<float> xy;
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            xy.push_back(p->X);
            xy.push_back(p->Y);
        }
        return xy;
    }

    // The Select tool's press at (x, y) on the segment from the wall's first point, as the press
    // routing leaves it.
    static void PressOnFirstSegment(PlanObject* wall, float x, float y) {
        // The wall needs at least two points, since the segment is named by its first point and
        // the one after it. The hit record is cleared first so that no flag from an earlier press,
        // such as onPoint, survives. Window coordinates are not set here; a test that depends on
        // the distance between press and release sets them itself.
        g_App.currentToolId = kSelectObjectsTool;
        g_PressHit = HitRecord{};
        g_PressHit.hit = g_PressHit.onSegment = 1;
        g_PressHit.object = wall;
        g_PressHit.point = wall->FirstPoint;
        g_PressHit.nextPoint = wall->FirstPoint->Next;
        g_ToolTrack.pressPoint[0] = x;
        g_ToolTrack.pressPoint[1] = 0.0f;
        g_ToolTrack.pressPoint[2] = y;
    }
};

TEST_F(SelectObjectsToolTest, KindsDecideBetweenSlidePointDragAndSegmentRules) {
    // The slide kinds and the kinds below are given as bare numbers, so a renumbering of the kinds
    // would have to be carried over here by hand.
    for (int16_t kind : {16, 17, 53, 56, 157, 58, 213}) {
        EXPECT_TRUE(IsSlideKind(kind)) << kind;
    }
    for (int16_t kind : {12, 29, 8, 211, 1000}) {
        EXPECT_FALSE(IsSlideKind(kind)) << kind;
    }
    const struct {
        int16_t kind;
        int32_t subkind;
        int32_t pointEdit;   // the shape was drawn point by point
        bool allowed;
    } cases[] = {
        {ObjectKind::Wall, 0, 0, true},          {ObjectKind::Polygon, 0, 0, true},
        {ObjectKind::DetailObject, 1, 0, false}, {ObjectKind::DetailObject, 1, 1, true},
        {ObjectKind::DetailObject, 6, 0, true},  {ObjectKind::DetailObject, 195, 0, false},
        {ObjectKind::Topography, 0, 0, false},   {ObjectKind::Topography, 0, 1, true},
        {ObjectKind::Plant, 0, 0, false},        {ObjectKind::Roof, 0, 0, false},
    };
    // Walls and polygons allow a point drag without the flag. A detail object of subkind 1 and a
    // topography object need the point-edit flag, while a detail object of subkind 6 does without
    // it.
    for (const auto& c : cases) {
        PlanObject* obj = Outline(c.kind, true, {{0, 0, 0}, {50, 0, 0}, {50, 0, 50}});
        obj->Subkind = c.subkind;
        SetPointEditFlag(obj, c.pointEdit);
        EXPECT_EQ(c.allowed, AllowsPointDrag(obj)) << c.kind << "/" << c.subkind << "/" << c.pointEdit;
    }
    // No object at all counts as not draggable, so a caller may ask without checking for null
    // first.
    EXPECT_FALSE(AllowsPointDrag(nullptr));
    EXPECT_TRUE(IsSegmentKeptKind(ObjectKind::Fence));
    EXPECT_FALSE(IsSegmentKeptKind(ObjectKind::Wall));
    EXPECT_FALSE(IsSegmentKeptKind(ObjectKind::DetailObject));
}

TEST_F(SelectObjectsToolTest, AMovedSelectionStopsAtTheAreaAndAtActiveBoundaries) {
    DesignSettings* s = doc_.settings;
    // The Z bounds limit what the points and boxes here call y; the height axis has no bound of
    // its own in this setup.
    s->BoundsMinX = s->BoundsMinZ = -2400.0f;
    s->BoundsMaxX = s->BoundsMaxZ = 2400.0f;
    // Lowest height, min x, min y, highest height, max x, max y.
    const float box[6] = {10.0f, 100.0f, 200.0f, 50.0f, 300.0f, 400.0f};
    // Both boundaries start zeroed, so an axis takes part only once its flag is set. The height
    // boundary keeps its point at 0 and therefore lies at height 0, while the x boundary lies at
    // 500.
    WorkAreaBoundary heightFloor = {};
    heightFloor.heightOn = 1;
    WorkAreaBoundary xWall = {};
    xWall.xOn = 1;
    xWall.point[0] = 500.0f;
    // An offset is cut so that the moved box just touches the limit. Its right side is at 300, so
    // x can grow by 2400 - 300 = 2100, or by 500 - 300 = 200 with the boundary; its low y of 200
    // allows -2400 - 200 = -2600. In height the bottom at 10 allows -10 down to the boundary and
    // -2410 without one. The last case passes the x limit by only 0.6 and is left as it is,
    // because less than a whole unit does not count.
    const struct {
        const char* what;
        int16_t plane;
        int16_t kind;
        const WorkAreaBoundary* boundary;
        float offset[3];
        float expected[3];
    } cases[] = {
        {"inside", 2, 8, nullptr, {50, 7, -60}, {50, 0 + 7, -60}},
        {"past max x", 2, 8, nullptr, {3000, 0, 0}, {2100, 0, 0}},
        {"past min y", 2, 8, nullptr, {0, 0, -5000}, {0, 0, -2600}},
        {"terrain reaches twice as far", 2, 30, nullptr, {3000, 0, 0}, {3000, 0, 0}},
        {"terrain ignores boundaries", 2, 30, &xWall, {300, 0, 0}, {300, 0, 0}},
        {"pictures are never held", 2, 130, nullptr, {9000, 0, 0}, {9000, 0, 0}},
        {"boundary stops the box at it", 2, 8, &xWall, {300, 0, 0}, {200, 0, 0}},
        {"front view: height above the area's floor", 1, 8, nullptr, {0, -5000, 0}, {0, -2410, 0}},
        {"front view: ground boundary", 1, 8, &heightFloor, {0, -30, 9}, {0, -10, 9}},
        {"side view holds y and height", 3, 8, &heightFloor, {70, -30, 3000}, {70, -10, 2000}},
        {"whole units", 2, 8, nullptr, {2100.6f, 0, 0}, {2100.6f, 0, 0}},
    };
    for (const auto& c : cases) {
        // The limit is applied in place, so each case works on its own copy of the table's offset.
        float offset[3] = {c.offset[0], c.offset[1], c.offset[2]};
        LimitSelectionOffset(box, c.plane, c.kind, s, c.boundary, offset);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_FLOAT_EQ(c.expected[axis], offset[axis]) << c.what << " axis " << axis;
        }
    }
}

TEST_F(SelectObjectsToolTest, AWallEndTouchingTheOldSegmentFollowsItKeepingItsGap) {
    // The first point is the wall's fixed inner end and gives its direction; only the second
    // point, at y 104, is allowed to move.
    PlanObject* other = Outline(ObjectKind::Wall, false, {{100, 0, 200}, {100, 0, 104}});
    PathPoint* inner = other->FirstPoint;
    PathPoint* end = inner->Next;
    // The segment moved 50 up (smaller y); the end was 4 short of it and stays 4 short.
    const float oldA[2] = {0, 100}, oldB[2] = {200, 100};
    const float newA[2] = {0, 50}, newB[2] = {200, 50};
    // The end lies 104 - 100 = 4 from the old segment, inside the reach of 6, so it moves along
    // its own wall to 50 + 4 = 54.
    ASSERT_TRUE(FollowMovedSegment(oldA, oldB, newA, newB, 6.0f, inner, end));
    EXPECT_FLOAT_EQ(100.0f, end->X);
    EXPECT_FLOAT_EQ(54.0f, end->Y);
    // Too far from the old segment, beside its range, or along a parallel line: the end stays.
    end->Y = 120.0f;
    EXPECT_FALSE(FollowMovedSegment(oldA, oldB, newA, newB, 6.0f, inner, end));
    EXPECT_FLOAT_EQ(120.0f, end->Y);
    const float farA[2] = {300, 100}, farB[2] = {500, 100};
    // Back at 104 the end is again within reach of the line y 100, so only the segment's x range
    // of 300 to 500 can rule it out.
    end->Y = 104.0f;
    EXPECT_FALSE(FollowMovedSegment(farA, farB, newA, newB, 6.0f, inner, end));
    // This segment runs straight through the end, so distance and range both fit. It is refused
    // because it is parallel to the wall, which leaves no crossing point to move the end to.
    const float alongA[2] = {100, 0}, alongB[2] = {100, 300};
    EXPECT_FALSE(FollowMovedSegment(alongA, alongB, newA, newB, 6.0f, inner, end));
    EXPECT_FLOAT_EQ(104.0f, end->Y);
}

TEST_F(SelectObjectsToolTest, DraggingTheSelectionMovesItByTheDragAsOneStep) {
    PlanObject* shape = DetailRectangle(10, 10, 90, 60);
    PlanObject* other = DetailRectangle(200, 10, 290, 60);
    SetObjectSelected(shape, kSelectObjects, 0);
    const std::vector<float> before = PlanPoints(shape);
    const std::vector<float> untouched = PlanPoints(other);
    HitBody(shape);
    ScriptReadings({{100, 30}, {170, 30}}, {170, 30});
    // The press is at x 50 and the release at x 170, so the whole move is 120. The reading at x
    // 100 in between must not be added on top.
    Press(50, 30);
    const std::vector<float> after = PlanPoints(shape);
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); i += 2) {
        EXPECT_FLOAT_EQ(before[i] + 120.0f, after[i]) << i;
        EXPECT_FLOAT_EQ(before[i + 1], after[i + 1]) << i;
    }
    // The second rectangle is not selected, so it has to keep exactly the same coordinates.
    EXPECT_EQ(untouched, PlanPoints(other));
    EXPECT_EQ("Move/Resize", LastUndoCaption());
    // Two readings were taken during the drag, yet one undo has to bring the shape back.
    EXPECT_EQ(1, UndoSteps());
    EXPECT_EQ(0, g_App.dragRedrawActive);
    EXPECT_FALSE(g_PlanView.mouseCaptured);
}

TEST_F(SelectObjectsToolTest, ASelectedPointMovesAloneAndItsNeighboursGetTheirSelectionBack) {
    PlanObject* shape = Outline(ObjectKind::Polygon, true, {{10, 0, 10}, {110, 0, 10}, {110, 0, 110}, {10, 0, 110}});
    PathPoint* pressed = shape->FirstPoint->Next;
    // The neighbour is selected as well, to prove that a press on one point moves that point only
    // and not every selected one.
    SetPointSelected(shape->FirstPoint, kSelectObjects, 0);
    SetPointSelected(pressed, kSelectObjects, 0);
    HitPoint(shape, pressed);
    ScriptReadings({{120, 20}, {140, 30}}, {140, 30});
    Press(110, 10);
    EXPECT_FLOAT_EQ(140.0f, pressed->X);
    EXPECT_FLOAT_EQ(30.0f, pressed->Y);
    EXPECT_FLOAT_EQ(10.0f, shape->FirstPoint->X) << "the selected neighbour did not move";
    EXPECT_FLOAT_EQ(110.0f, pressed->Next->X);
    EXPECT_TRUE(shape->FirstPoint->Selected) << "the neighbour's selection came back";
    // This point was not selected before the drag, so giving the selection back must not select it
    // either.
    EXPECT_FALSE(pressed->Next->Selected);
    EXPECT_EQ("Move/Resize", LastUndoCaption());

    // An end dropped less than 2 units from its own neighbour keeps its place.
    PlanObject* line = Outline(ObjectKind::PropertyLine, false, {{200, 0, 200}, {300, 0, 200}});
    PathPoint* end = line->FirstPoint->Next;
    // The first shape still has selected points; clearing them leaves the line's end as the only
    // selection for the second press.
    SetSelectionOnFloors(doc_.firstLayer, kDeselectObjects, 0);
    SetPointSelected(end, kSelectObjects, 0);
    HitPoint(line, end);
    // The release at (201, 201) is about 1.4 from the neighbour at (200, 200), which is under the
    // limit of 2. The reading at x 250 is far enough away, so it is the release position that
    // decides.
    ScriptReadings({{250, 200}, {201, 201}}, {201, 201});
    Press(300, 200);
    EXPECT_FLOAT_EQ(300.0f, end->X);
    EXPECT_FLOAT_EQ(200.0f, end->Y);
}

TEST_F(SelectObjectsToolTest, APressOnADoorRunsOnlyItsSlide) {
    PlanObject* door = Outline(ObjectKind::Door, false, {{10, 0, 10}, {40, 0, 10}});
    SetObjectSelected(door, kSelectObjects, 0);
    const std::vector<float> before = PlanPoints(door);
    HitBody(door);
    // The pointer ends 70 right of and 10 below the press, so the door's points would visibly
    // change if the press also ran the ordinary move.
    ScriptReadings({{60, 10}, {90, 20}}, {90, 20});
    Press(20, 10);
    // A door without its placement record has nothing to slide along; the later phases of the use
    // do nothing either.
    EXPECT_EQ(before, PlanPoints(door));
    EXPECT_FALSE(g_PlanView.mouseCaptured);
}

TEST_F(SelectObjectsToolTest, AReshapeWhoseSegmentWasNeverPlacedLeavesTheWall) {
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{10, 0, 10}, {200, 0, 10}, {200, 0, 200}});
    wall->LineWidth = 6;
    const std::vector<float> before = PlanPoints(wall);
    PressOnFirstSegment(wall, 100, 10);
    // Press and release are 50 pixels apart, because a release at the press position leaves the
    // wall alone anyway. This way the unplaced segment is the only reason for the wall to stay.
    g_ToolTrack.pressWindowPoint[0] = 100;
    g_ToolTrack.pressWindowPoint[1] = 10;
    g_ToolTrack.releaseWindowPoint[0] = 100;
    g_ToolTrack.releaseWindowPoint[1] = 60;
    // The unset value in the four ends means that snapping has not placed the segment yet. The
    // array is global, so it is set explicitly instead of relying on what an earlier test left.
    for (float& v : g_CursorSnap.segmentEnds) {
        v = kUnsetPreviewValue;
    }
    SelectObjectsTool(100, 0, 10, kToolPress);
    // A press on a wall segment picks the reshape mode, and the drag and release that follow work
    // in it.
    EXPECT_EQ(1, g_SelectDrag.wallReshape);
    SelectObjectsTool(100, 0, 60, kToolDrag);
    SelectObjectsTool(100, 0, 60, kToolRelease);
    EXPECT_EQ(before, PlanPoints(wall));

    // Once placed, the segment moves and the open wall's end that touched it follows.
    PlanObject* stub = Outline(ObjectKind::Wall, false, {{100, 0, 150}, {100, 0, 13}});
    stub->LineWidth = 6;
    const float ends[4] = {10, 60, 200, 60};
    SelectObjectsTool(100, 0, 10, kToolPress);
    // The ends are filled in after the press, so the release is the first phase to see a placed
    // segment.
    for (int i = 0; i < 4; ++i) {
        g_CursorSnap.segmentEnds[i] = ends[i];
    }
    // There is no drag call in between: the release alone moves the wall, using the snapped ends.
    SelectObjectsTool(100, 0, 60, kToolRelease);
    EXPECT_FLOAT_EQ(60.0f, wall->FirstPoint->Y);
    EXPECT_FLOAT_EQ(60.0f, wall->FirstPoint->Next->Y);
    // Only the two ends of the pressed segment move; the far end of the next segment stays, so
    // that segment becomes shorter.
    EXPECT_FLOAT_EQ(200.0f, wall->FirstPoint->Next->Next->Y);
    EXPECT_FLOAT_EQ(63.0f, stub->FirstPoint->Next->Y) << "the stub kept its gap of 3";
    // The ends go back to unset so that a later test does not start with a segment that looks
    // placed.
    for (float& v : g_CursorSnap.segmentEnds) {
        v = kUnsetPreviewValue;
    }
}

// The dimensions the drag draws over its frames from the pressed record on, as (x1, y1, x2, y2).
std::vector<std::vector<float>> DimensionsSince(const std::vector<RecordedCall>& calls, size_t from,
                                                const char* drawer) {
    std::vector<std::vector<float>> ends;
    // Callers pass the size of the call list taken before a phase as the start, so drawing from
    // earlier phases is left out. With no matching call the result is empty.
    for (size_t i = from; i < calls.size(); ++i) {
        if (calls[i].service == drawer) {
            ends.push_back({calls[i].ends[0], calls[i].ends[1], calls[i].ends[2], calls[i].ends[3]});
        }
    }
    return ends;
}

TEST_F(SelectObjectsToolTest, ADraggedPointOrSegmentShowsTheLengthsOfTheSegmentsBesideIt) {
    using Ends = std::vector<std::vector<float>>;
    // The drag is (30, 20). A pressed point goes from (110, 10) to (140, 30) while its neighbours
    // stay at (10, 10) and (110, 110). With the whole outline selected the neighbours move too,
    // for example from (10, 10) to (40, 30), so the dimensions at both ends of the segment keep
    // their length of 100.
    const struct {
        const char* what;
        bool onPoint;
        bool wholeSelected;
        uint8_t xorFrames;
        Ends expected;
    } cases[] = {
        // The point alone moves: from its neighbour before to it, and from it to the next.
        {"a selected point", true, false, 0, {{10, 10, 140, 30}, {140, 30, 110, 110}}},
        // The whole outline moves with the segment: both neighbours' segments move along.
        {"a segment of the selected outline", false, true, 0, {{40, 30, 140, 30}, {140, 130, 40, 130}}},
        // XOR frames leave the texts out: a second pass could not take them away.
        {"a selected point in XOR frames", true, false, 1, {}},
    };
    for (const auto& c : cases) {
        // Shapes from earlier cases stay in the document, so their selection is cleared; otherwise
        // they would belong to the moved selection.
        SetSelectionOnFloors(doc_.firstLayer, kDeselectObjects, 0);
        PlanObject* shape =
            Outline(ObjectKind::Polygon, true, {{10, 0, 10}, {110, 0, 10}, {110, 0, 110}, {10, 0, 110}});
        PathPoint* pressed = shape->FirstPoint->Next;
        if (c.wholeSelected) {
            SetObjectSelected(shape, kSelectObjects, 0);
        } else {
            SetPointSelected(pressed, kSelectObjects, 0);
        }
        g_PlanView.xorDragFeedback = c.xorFrames;
        g_App.currentToolId = kSelectObjectsTool;
        g_PressHit = HitRecord{};
        g_PressHit.hit = 1;
        g_PressHit.object = shape;
        g_PressHit.point = pressed;
        g_PressHit.onPoint = c.onPoint ? 1 : 0;
        g_PressHit.onSegment = c.onPoint ? 0 : 1;
        // A press on a point has no second point, while a press on a segment names both of its
        // ends.
        g_PressHit.nextPoint = c.onPoint ? nullptr : pressed->Next;
        // The segment runs from y 10 to y 110 at x 110, so y 60 presses it in the middle, away
        // from both points.
        const float press[3] = {110, 0, c.onPoint ? 10.0f : 60.0f};
        for (int axis = 0; axis < 3; ++axis) {
            g_ToolTrack.pressPoint[axis] = press[axis];
        }
        SelectObjectsTool(press[0], 0, press[2], kToolPress);
        // Counting starts after the press, so only the dimensions of the single drag frame are
        // compared.
        const size_t before = calls.size();
        SelectObjectsTool(press[0] + 30, 0, press[2] + 20, kToolDrag);
        EXPECT_EQ(c.expected, DimensionsSince(calls, before, "DrawDimensionBetweenPoints")) << c.what;
        if (c.onPoint && !c.xorFrames) {
            SaveFeedbackPicture("select_point_drag_dimensions");
        }
        SelectObjectsTool(press[0] + 30, 0, press[2] + 20, kToolRelease);
        g_PlanView.xorDragFeedback = 0;
    }
}

TEST_F(SelectObjectsToolTest, AReshapedWallShowsItsDistanceToTheWallItFacesAndItsNeighbouringSegment) {
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{10, 0, 10}, {200, 0, 10}, {200, 0, 200}});
    wall->LineWidth = 6;
    PlanObject* facing = Outline(ObjectKind::Wall, false, {{50, 0, 150}, {150, 0, 150}});
    facing->LineWidth = 6;
    PressOnFirstSegment(wall, 100, 10);
    for (float& v : g_CursorSnap.segmentEnds) {
        v = kUnsetPreviewValue;
    }
    SelectObjectsTool(100, 0, 10, kToolPress);
    ASSERT_EQ(1, g_SelectDrag.wallReshape);
    // The guide runs through the press at x 100, at right angles to the pressed segment, and meets
    // the facing wall inside its x range of 50 to 150.
    EXPECT_EQ(1, g_SelectDrag.crossingCount) << "the guide through the press meets the facing wall once";

    // Before the snapping has placed the moved segment there is nothing to measure.
    size_t before = calls.size();
    SelectObjectsTool(100, 0, 60, kToolDrag);
    EXPECT_TRUE(DimensionsSince(calls, before, "DrawDimensionLine").empty());

    const float ends[4] = {10, 60, 200, 60};
    for (int i = 0; i < 4; ++i) {
        g_CursorSnap.segmentEnds[i] = ends[i];
    }
    before = calls.size();
    // The cursor is at y 61 but the snapped segment at y 60. The expected dimensions start at 60,
    // which shows that they follow the snapped ends and not the cursor.
    SelectObjectsTool(100, 0, 61, kToolDrag);
    // From the guide's foot on the moved segment to the facing wall, and the segment after it
    // from its moved start.
    EXPECT_EQ((std::vector<std::vector<float>>{{100, 60, 100, 150}}),
              DimensionsSince(calls, before, "DrawDimensionLine"));
    EXPECT_EQ((std::vector<std::vector<float>>{{200, 60, 200, 200}}),
              DimensionsSince(calls, before, "DrawDimensionBetweenPoints"));

    // A press that never saw its release leaves its crossings to the next press, which frees them
    // (the allocator check at teardown sees none left).
    SelectObjectsTool(100, 0, 10, kToolPress);
    SelectObjectsTool(100, 0, 61, kToolRelease);
    // The release has to clear the pointer as well as free the list, since the next press also
    // frees crossings that are left over.
    EXPECT_EQ(nullptr, g_SelectDrag.crossings);
    for (float& v : g_CursorSnap.segmentEnds) {
        v = kUnsetPreviewValue;
    }
}

TEST_F(SelectObjectsToolTest, AReshapedWallsBodyRunsAlongTheMovedSegmentOnly) {
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{10, 0, 10}, {200, 0, 10}, {200, 0, 200}});
    wall->LineWidth = 6;
    RegenerateWall(wall);
    // The snapshot is taken after the wall is regenerated, so the last comparison sees only what
    // building the outline does to the wall.
    const std::vector<float> before = PlanPoints(wall);
    const float ends[4] = {10, 60, 200, 60};
    // Without placed ends no outline is built, and callers have to expect null.
    EXPECT_EQ(nullptr, BuildWallReshapeOutline(wall, wall->FirstPoint, wall->FirstPoint->Next, nullptr));
    // The outline is a new object that belongs to the caller, which is why both bodies in this
    // test are freed by hand.
    PlanObject* body = BuildWallReshapeOutline(wall, wall->FirstPoint, wall->FirstPoint->Next, ends);
    ASSERT_NE(nullptr, body);
    EXPECT_EQ(ObjectKind::WallOutline, body->Kind);
    EXPECT_EQ(kSubkindWallBand, body->Subkind);
    // The first row, face A out along the moved segment and round the corner, face B back: the
    // faces lie 6 either side of y 60 and nothing is left on the segment's old line at y 10.
    const std::vector<float> faces = {10, 66, 194, 66, 194, 200, 206, 200, 206, 54, 10, 54};
    std::vector<float> firstRow = PlanPoints(body);
    // The body may have more points after its first row, so the list is cut to the six points
    // compared. A body that is too short would be filled up with zeros and fail the comparison.
    firstRow.resize(faces.size());
    EXPECT_EQ(faces, firstRow);
    FreePlanObject(body);
    EXPECT_EQ(before, PlanPoints(wall)) << "the wall itself keeps its place";

    // A closed wall gives the closed outline kind, while the open wall above gives the plain one.
    PlanObject* room = Outline(ObjectKind::Wall, true, {{300, 0, 20}, {400, 0, 20}, {400, 0, 120}, {300, 0, 120}});
    room->LineWidth = 6;
    const float across[4] = {300, 50, 400, 50};
    body = BuildWallReshapeOutline(room, room->FirstPoint, room->FirstPoint->Next, across);
    ASSERT_NE(nullptr, body);
    EXPECT_EQ(ObjectKind::ClosedWallOutline, body->Kind);
    FreePlanObject(body);
}

TEST_F(SelectObjectsToolTest, AReshapeFrameShowsTheWallsBodyAtTheMovedSegmentInBothModes) {
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{10, 0, 10}, {200, 0, 10}, {200, 0, 200}});
    wall->LineWidth = 6;
    RegenerateWall(wall);
    RedrawDesignViews();
    // Waiting messages are handled first, so that pending paints are finished before pixels are
    // compared.
    PumpMessagesUntilIdle();
    const COLORREF green = RGB(142, 221, 142);
    for (uint8_t xorMode : {0, 1}) {
        // The mode is set before the buffer is created and the drag begins, so one complete press,
        // drag and release runs in the same mode.
        g_PlanView.xorDragFeedback = xorMode;
        CreatePresentationBuffer();
        HDC dc = g_PlanView.presentationDC;
        ASSERT_NE(nullptr, dc);
        RestoreFeedbackBuffer();
        PressOnFirstSegment(wall, 100, 10);
        for (float& v : g_CursorSnap.segmentEnds) {
            v = kUnsetPreviewValue;
        }
        SelectObjectsTool(100, 0, 10, kToolPress);
        ASSERT_EQ(1, g_SelectDrag.wallReshape);
        // The pixel at (100, 60) lies off the wall, whose first segment covers only y 4 to 16, so
        // it gives the colour to expect whenever no body is shown there.
        const COLORREF plain = GetPixel(dc, 100, 60);
        // Until the snapping has placed the segment there is no body to show.
        SelectObjectsTool(100, 0, 60, kToolDrag);
        EXPECT_EQ(plain, GetPixel(dc, 100, 60)) << "mode " << (int)xorMode;
        const float first[4] = {10, 60, 200, 60};
        std::copy(first, first + 4, g_CursorSnap.segmentEnds);
        SelectObjectsTool(100, 0, 61, kToolDrag);
        // The mask keeps the three colour bytes. The body placed at y 60 covers y 54 to 66, so the
        // pixel lies in its middle.
        EXPECT_EQ(green, GetPixel(dc, 100, 60) & 0xFFFFFF) << "mode " << (int)xorMode;
        if (!xorMode) {
            SaveFeedbackPicture("select_wall_reshape");
        }
        // At y 90 the body covers y 84 to 96 and no longer reaches y 60, so the old pixel can only
        // be plain again if the earlier frame was taken away.
        const float second[4] = {10, 90, 200, 90};
        std::copy(second, second + 4, g_CursorSnap.segmentEnds);
        SelectObjectsTool(100, 0, 90, kToolDrag);
        EXPECT_EQ(green, GetPixel(dc, 100, 90) & 0xFFFFFF) << "mode " << (int)xorMode;
        EXPECT_EQ(plain, GetPixel(dc, 100, 60)) << "the frame before is gone, mode " << (int)xorMode;
        // Let go where it was pressed: the wall stays.
        g_ToolTrack.releaseWindowPoint[0] = g_ToolTrack.pressWindowPoint[0];
        g_ToolTrack.releaseWindowPoint[1] = g_ToolTrack.pressWindowPoint[1];
        // Because the wall is left where it was, the second mode starts from the same picture as
        // the first.
        SelectObjectsTool(100, 0, 90, kToolRelease);
    }
    g_PlanView.xorDragFeedback = 0;
    for (float& v : g_CursorSnap.segmentEnds) {
        v = kUnsetPreviewValue;
    }
}

TEST_F(SelectObjectsToolTest, OnlyKindsThatDoNotShowThemselvesGetTheMovedExtentBox) {
    const struct {
        int16_t kind;
        int32_t subkind;
        int32_t pointEdit;   // the shape was drawn point by point
        bool shown;
    } cases[] = {
        {ObjectKind::Polygon, 0, 0, true},         {ObjectKind::Plant, 0, 0, true},
        {ObjectKind::Wall, 0, 0, false},           {ObjectKind::Floor, 0, 0, false},
        {ObjectKind::Fence, 0, 0, false},          {144, 0, 0, false},
        {228, 0, 0, false},                        {166, 0, 0, false},
        {ObjectKind::DetailObject, 1, 0, true},    {ObjectKind::DetailObject, 195, 0, true},
        {ObjectKind::DetailObject, 1, 1, false},   {ObjectKind::DetailObject, 6, 0, false},
        {ObjectKind::Topography, 0, 0, true},      {ObjectKind::Topography, 0, 1, false},
    };
    // For detail objects and topography the answer is the opposite of AllowsPointDrag. Polygons
    // break that pattern: they allow a point drag and still get the box, so neither function can
    // stand in for the other.
    for (const auto& c : cases) {
        PlanObject* obj = Outline(c.kind, true, {{0, 0, 0}, {50, 0, 0}, {50, 0, 50}});
        obj->Subkind = c.subkind;
        SetPointEditFlag(obj, c.pointEdit);
        EXPECT_EQ(c.shown, ShowsMovedExtentBox(obj)) << c.kind << "/" << c.subkind << "/" << c.pointEdit;
    }
    EXPECT_FALSE(ShowsMovedExtentBox(nullptr));
}

TEST_F(SelectObjectsToolTest, AMovedSelectionShowsItsExtentBoxWhereTheDragTakesIt) {
    RedrawDesignViews();
    PumpMessagesUntilIdle();
    CreatePresentationBuffer();
    HDC dc = g_PlanView.presentationDC;
    ASSERT_NE(nullptr, dc);
    RestoreFeedbackBuffer();
    // Any drawn pixel on the line x = `x` between the heights y0 and y1.
    auto drawnOnColumn = [dc](int x, int y0, int y1) {
        // The first pixel that is not white ends the search. The column has to lie inside the DC,
        // because GetPixel returns CLR_INVALID outside it and the mask turns that into white.
        for (int y = y0; y <= y1; ++y) {
            if ((GetPixel(dc, x, y) & 0xFFFFFF) != 0xFFFFFF) {
                return true;
            }
        }
        return false;
    };
    // A triangle's box corner lies away from the triangle: its right edge, moved by (30, 20) to
    // x 140, is the box alone. A wall moved the same way draws its own body and no box.
    const struct {
        int16_t kind;
        bool boxShown;
    } cases[] = {{ObjectKind::Polygon, true}, {ObjectKind::Wall, false}};
    for (const auto& c : cases) {
        // This drops any selection left from before, so the extent box is built from this case's
        // shape alone.
        SetSelectionOnFloors(doc_.firstLayer, kDeselectObjects, 0);
        PlanObject* shape = Outline(c.kind, c.kind != ObjectKind::Wall, {{10, 0, 10}, {110, 0, 10}, {10, 0, 110}});
        shape->LineWidth = 6;
        SetObjectSelected(shape, kSelectObjects, 0);
        g_App.currentToolId = kSelectObjectsTool;
        // With the point and segment flags both zero the press counts as one on the body, and the
        // drag moves the selection as a whole.
        g_PressHit = HitRecord{};
        g_PressHit.hit = 1;
        g_PressHit.object = shape;
        g_ToolTrack.pressPoint[0] = 30;
        g_ToolTrack.pressPoint[1] = 0;
        g_ToolTrack.pressPoint[2] = 30;
        SelectObjectsTool(30, 0, 30, kToolPress);
        SelectObjectsTool(60, 0, 50, kToolDrag);
        // The box of 10 to 110 on both axes moves to x 40 to 140 and y 30 to 130. Heights 60 to
        // 120 therefore lie on its right edge, clear of both corners.
        EXPECT_EQ(c.boxShown, drawnOnColumn(140, 60, 120)) << c.kind;
        if (c.boxShown) {
            // The box's right edge was at x 110 before the drag, so a box drawn without the offset
            // would show up in this column.
            EXPECT_FALSE(drawnOnColumn(110, 60, 100)) << "nothing stays at the box's place before the drag";
            SaveFeedbackPicture("select_moved_extent_box");
        }
        SelectObjectsTool(60, 0, 50, kToolRelease);
        FreePlanObject(shape);
    }
}

} // namespace
