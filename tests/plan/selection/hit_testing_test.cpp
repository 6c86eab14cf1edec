// What lies under a press point: the object, its point or segment, the selection's corner handles,
// and which of several objects under the point a press takes.
#include <gtest/gtest.h>

#include "core/edits/selection.h"
#include "core/edits/selection_filter.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "outline_fixture.h"
#include "plan/selection/hit_testing.h"
#include "support/ctrl_key_script.h"

namespace {

// Lays outlines at known plan coordinates, sends press points through the hit test and checks what
// the filled record names. Shape and Shown give an object its plan bit and extents. Press then
// starts from a zeroed record and walks the floors from the first layer, so no result carries over
// between presses. What a press takes also depends on state outside the record: the current tool,
// g_HitCycleIndex, the Ctrl key, the filter flags and the plan and floor settings, which the tests
// change between presses. In the outlines the first and third coordinates are the cursor's x and
// y, one unit to a pixel, and the second is height.
class HitTestingTest : public OutlineTest {
protected:
    void SetUp() override {
        OutlineTest::SetUp();
        // Tests of another tool overwrite this after setup. The Ctrl filter and the roof and curve
        // rules depend on it.
        g_App.currentToolId = kSelectObjectsTool;
    }
    void TearDown() override {
        // The index is a global and outlives the fixture. A test that ended with it at 3 would
        // make later presses ask for a third hit and find nothing.
        g_HitCycleIndex = 1;
        OutlineTest::TearDown();
    }

    // A closed outline on the first floor, in the Floor plan, with fresh extents.
    PlanObject* Shape(int16_t kind, std::initializer_list<Point3> points, bool closed = true) {
        return Shown(Outline(kind, closed, points));
    }
    // The extents are computed from the points as they are at this call, so a test that moves
    // points or members afterwards has to call it again if it relies on them.
    static PlanObject* Shown(PlanObject* obj) {
        obj->PlanBits = 2;
        UpdateObjectBoundsAll(obj);
        return obj;
    }

    // The cursor must be in the record before the call, because the hit test reads its press point
    // from there and writes its findings back into the same record.
    HitRecord Press(int x, int y) {
        HitRecord record = {};
        record.cursorX = x;
        record.cursorY = y;
        record.hit = HitTestFloors(doc_.firstLayer, &record, 0, nullptr, 0) ? 1 : 0;
        return record;
    }

    CtrlKeyScript ctrl_;
};

// Both top edges run along y = 100 and overlap from x = 100 to 250, so a press at (150, 103) is 3
// pixels from each. Index 1 gives the later object, 2 the one below, and 3 finds nothing instead
// of wrapping round to the first.
TEST_F(HitTestingTest, TheObjectDrawnLastIsTakenAndTheCycleReachesTheOneBelow) {
    PlanObject* lower = Shape(ObjectKind::Polygon, {{50, 0, 100}, {250, 0, 100}, {250, 0, 200}, {50, 0, 200}});
    PlanObject* upper = Shape(ObjectKind::Polygon, {{100, 0, 100}, {300, 0, 100}, {300, 0, 200}, {100, 0, 200}});
    HitRecord top = Press(150, 103);
    ASSERT_TRUE(top.hit);
    EXPECT_EQ(upper, top.object);
    EXPECT_TRUE(top.onSegment);
    EXPECT_EQ(upper->FirstPoint, top.point);
    EXPECT_FLOAT_EQ(150.0f, top.hitPosition[0]);
    // The reported position is the nearest place on the edge, z = 100, and not the cursor's 103.
    EXPECT_FLOAT_EQ(100.0f, top.hitPosition[2]);
    g_HitCycleIndex = 2;
    EXPECT_EQ(lower, Press(150, 103).object);
    g_HitCycleIndex = 3;
    EXPECT_FALSE(Press(150, 103).hit);
    // Only one object lies under (60, 150): the second hit of a floor is not there.
    g_HitCycleIndex = 1;
    // The left side of the lower outline is at x = 50, 2 pixels away, while that of the upper one
    // at x = 100 is 48 away. That side joins the last point back to the first, so the closing
    // segment of an outline is tested as well.
    EXPECT_EQ(lower, Press(52, 150).object);
}

TEST_F(HitTestingTest, PointsThatMayNotBeSelectedAreNeverHit) {
    PlanObject* line = Shape(ObjectKind::Polyline, {{100, 0, 100}, {300, 0, 100}}, false);
    PathPoint* a = line->FirstPoint;
    PathPoint* b = a->Next;
    HitRecord onEnd = Press(102, 98);
    EXPECT_TRUE(onEnd.onPoint);
    EXPECT_EQ(a, onEnd.point);
    EXPECT_EQ(b, onEnd.nextPoint);
    // The press is still 2 pixels from the line, yet nothing is hit: a press at a blocked end does
    // not fall back to the segment that starts there.
    a->Selectable = 0;
    EXPECT_FALSE(Press(102, 98).hit);
    // One selectable end is enough for the segment to be taken; it is refused below once both ends
    // are blocked.
    HitRecord middle = Press(200, 104);
    EXPECT_TRUE(middle.onSegment);
    EXPECT_EQ(a, middle.point);
    b->Selectable = 0;
    EXPECT_FALSE(Press(200, 104).hit);
    EXPECT_FALSE(Press(298, 100).hit);
}

TEST_F(HitTestingTest, TheCornersOfASelectedObjectAreTestedBeforeItsOutline) {
    PlanObject* group = Outline(ObjectKind::Group, false, {});
    PlanObject* member = Shown(Member(group, ObjectKind::Polygon, true, {{100, 0, 100}, {200, 0, 100}, {200, 0, 160}, {100, 0, 160}}));
    // The group has no points of its own, so its extents come from its member and have to be
    // computed after the member's.
    Shown(group);
    // Not selected: the corner is an ordinary point hit on the member, named by its group.
    HitRecord plain = Press(200, 100);
    EXPECT_FALSE(plain.onHandle);
    EXPECT_EQ(member, plain.object);
    SetObjectSelected(group, kSelectObjects, 0);
    // The box runs from (100, 100) to (200, 160). The last press lies 4 pixels right of and below
    // its corner, just inside the handle's reach.
    const struct {
        int x, y;
        int16_t index;
    } kCorners[] = {{100, 100, 1}, {200, 100, 2}, {100, 160, 5}, {204, 164, 6}};
    for (const auto& c : kCorners) {
        HitRecord record = Press(c.x, c.y);
        EXPECT_TRUE(record.onHandle) << c.x << ", " << c.y;
        EXPECT_EQ(c.index, record.handleIndex) << c.x << ", " << c.y;
        // A handle belongs to the selected group, whereas the same corner named the member before
        // the selection.
        EXPECT_EQ(group, record.object);
    }
    // The handle reaches 5 pixels, right and bottom edges excluded.
    EXPECT_FALSE(Press(205, 100).onHandle);
}

TEST_F(HitTestingTest, TheResizeSegmentToolTakesHandlesAsSegmentsAndNeverRoofsOrCurves) {
    Shape(ObjectKind::Roof, {{300, 0, 300}, {500, 0, 300}, {500, 0, 400}, {300, 0, 400}});
    PlanObject* curve = Shape(ObjectKind::Polyline, {{100, 0, 300}, {200, 0, 300}}, false);
    // The control values are set after Shape, so the stored extents are still those computed for
    // the straight line.
    curve->FirstPoint->ControlB[2] = 60.0f;
    curve->FirstPoint->Next->ControlA[2] = -60.0f;
    PlanObject* line = Shape(ObjectKind::Polyline, {{100, 0, 100}, {300, 0, 100}}, false);
    // These two presses succeed with the Select tool first, so the misses below can be put down to
    // the change of tool.
    EXPECT_TRUE(Press(400, 300).hit);
    EXPECT_EQ(curve, Press(150, 308).object);
    g_App.currentToolId = kResizeSegmentTool;
    EXPECT_FALSE(Press(400, 300).hit);
    EXPECT_FALSE(Press(150, 308).hit);
    // The press is about 1.4 pixels from the line's first point and would be a point hit with the
    // Select tool. Here it is reported as a hit on the segment starting at that point.
    HitRecord end = Press(101, 101);
    ASSERT_TRUE(end.hit);
    EXPECT_TRUE(end.onSegment);
    EXPECT_FALSE(end.onPoint);
    EXPECT_EQ(line->FirstPoint, end.point);
}

TEST_F(HitTestingTest, AStraightSegmentEndsAtItsEnds) {
    // The points go straight to HitTestSegment, without the floor walk, so the object gets no plan
    // bit here.
    PlanObject* line = Outline(ObjectKind::Polyline, false, {{100, 0, 100}, {200, 0, 160}});
    HitRecord record = {};
    // The segment rises 60 over 100. A press 11 below its middle is about 9.4 pixels away at right
    // angles and hits; 16 below is about 13.7 and misses. (205, 163) lies exactly on the extended
    // line but past the end, and (96, 98) just before the start, so both miss although they are
    // close. The end itself, (200, 160), still counts.
    const struct {
        int x, y;
        bool hit;
    } kPresses[] = {{150, 130, true}, {150, 141, true}, {150, 146, false}, {205, 163, false}, {96, 98, false},
                    {200, 160, true}};
    for (const auto& p : kPresses) {
        record.cursorX = p.x;
        record.cursorY = p.y;
        EXPECT_EQ(p.hit, HitTestSegment(line->FirstPoint, line->FirstPoint->Next, &record, 0, 0)) << p.x << ", " << p.y;
    }
    // The foot of the perpendicular is where the press met the segment.
    record.cursorX = 150, record.cursorY = 130;
    ASSERT_TRUE(HitTestSegment(line->FirstPoint, line->FirstPoint->Next, &record, 0, 0));
    EXPECT_NEAR(150.0f, record.hitPosition[0], 0.01f);
    EXPECT_NEAR(130.0f, record.hitPosition[2], 0.01f);
    // Compared exactly, not within a margin: on a straight segment both fields hold the same x.
    EXPECT_EQ(record.chordStart[0], record.hitPosition[0]);
}

TEST_F(HitTestingTest, ACurveIsHitOnItsSampledChords) {
    PlanObject* curve = Shape(ObjectKind::Polyline, {{100, 0, 200}, {300, 0, 200}}, false);
    // A bow up by about 45 at its middle.
    curve->FirstPoint->ControlB[2] = -240.0f;
    // Opposite signs at the two ends bend the line to one side. The press at y = 140 meets the
    // curve near the middle of its parameter range, while the ends stay at 200.
    curve->FirstPoint->Next->ControlA[2] = 240.0f;
    HitRecord record = {};
    record.cursorX = 200, record.cursorY = 140;
    ASSERT_TRUE(HitTestSegment(curve->FirstPoint, curve->FirstPoint->Next, &record, 0, 0));
    // The two values bound the chord that was hit, in the direction of the curve, and their middle
    // stands for the place of the press along it.
    EXPECT_LT(record.chordStartT, record.chordEndT);
    EXPECT_NEAR(0.5f, (record.chordStartT + record.chordEndT) / 2.0f, 0.1f);
    EXPECT_NEAR(140.0f, record.hitPosition[2], 8.0f);
    // The straight line between the ends is not on the curve.
    record.cursorX = 200, record.cursorY = 200;
    // This press is on the straight line between the ends, so it would hit if the controls were
    // ignored.
    EXPECT_FALSE(HitTestSegment(curve->FirstPoint, curve->FirstPoint->Next, &record, 0, 0));
}

TEST_F(HitTestingTest, CtrlClicksPassOverWhatTheFilterRefuses) {
    PlanObject* polygon = Shape(ObjectKind::Polygon, {{100, 0, 100}, {300, 0, 100}, {300, 0, 200}, {100, 0, 200}});
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{50, 0, 100}, {350, 0, 100}});
    PlanObject* door = Shown(Member(wall, ObjectKind::Door, false, {{250, 0, 100}, {330, 0, 100}}));
    // Without Ctrl the wall, added after the polygon, is taken although both run under the press.
    EXPECT_EQ(wall, Press(150, 101).object);
    ctrl_.Hold(true);
    // No option is checked: the wall is passed over for the outline below it.
    EXPECT_EQ(polygon, Press(150, 101).object);
    // The door of the refused wall is taken with "Doors" checked.
    EXPECT_FALSE(Press(290, 101).object == door);
    // The flag array starts at the first filter id, so an id has to be reduced by that base to
    // give its index.
    SelectionFilterFlags[101 - kSelectionFilterFirstId] = 1;
    EXPECT_EQ(door, Press(290, 101).object);
    // A drawing tool is not filtered.
    g_App.currentToolId = kLineTool;
    EXPECT_EQ(wall, Press(150, 101).object);
}

TEST_F(HitTestingTest, ThickLinesWidenTheirHandlesButTerrainIsTestedThin) {
    PlanObject* polyline = Shape(ObjectKind::Polyline, {{100, 0, 100}, {200, 0, 100}}, false);
    PlanObject* contour = Shown(Outline(Floor(1), ObjectKind::Topography, false, {{100, 0, 300}, {200, 0, 300}}));
    // Terrain is taken only in the Landscape plan.
    contour->PlanBits = 0x80;
    // The bit is added to the visible plans, which keeps those already shown, but replaces the
    // current plan. The polyline in the other plan can still be hit.
    doc_.settings->VisiblePlans |= 0x80;
    doc_.settings->CurrentPlanBits = 0x80;
    // The contour is on the second floor, whose objects take part once the floor is active.
    Floor(1)->Active = 1;
    polyline->LineWidth = 40.0f;
    contour->LineWidth = 40.0f;
    // 25 pixels off an end: inside the handle of a 40-pixel pen (12 + 20), outside a thin one's.
    EXPECT_EQ(polyline, Press(75, 100).object);
    EXPECT_FALSE(Press(75, 300).hit);
    // Testing terrain as a thin line must not change the width stored in the object, or the next
    // drawing would show it.
    EXPECT_FLOAT_EQ(40.0f, contour->LineWidth);
    // Ten pixels off the end is within the plain tolerance of 12, so the contour can be hit and
    // the miss at 25 pixels was a matter of distance.
    EXPECT_EQ(contour, Press(90, 300).object);
}

TEST_F(HitTestingTest, TextsAreHitAnywhereInTheirBoxAndTheTopFloorComesFirst) {
    PlanObject* text = Shape(ObjectKind::MultiLineText, {{100, 0, 100}, {200, 0, 100}, {200, 0, 150}, {100, 0, 150}});
    // The nearest side is 25 pixels away, beyond the tolerance of 12, so an outline test alone
    // would miss. A press inside the box counts as a hit on the text's first point.
    HitRecord inside = Press(150, 125);
    EXPECT_EQ(text, inside.object);
    EXPECT_TRUE(inside.onPoint);
    EXPECT_EQ(text->FirstPoint, inside.point);
    PlanObject* above = Shown(Outline(Floor(2), ObjectKind::MultiLineText, true, {{120, 0, 110}, {180, 0, 110}, {180, 0, 140}, {120, 0, 140}}));
    // The text two floors up covers the press too, but its floor is not active yet.
    EXPECT_EQ(text, Press(150, 125).object);
    Floor(2)->Active = 1;
    EXPECT_EQ(above, Press(150, 125).object);
    // The floor stays active, which shows that it must be both active and visible to take part.
    Floor(2)->Visible = 0;
    EXPECT_EQ(text, Press(150, 125).object);
}

TEST_F(HitTestingTest, ToleranceFollowsTheDesignsSensitivity) {
    // A positive radius is used as stored; zero and negative values fall back to 12.
    const struct {
        int16_t stored;
        int tolerance;
    } kCases[] = {{12, 12}, {7, 7}, {0, 12}, {-3, 12}};
    for (const auto& c : kCases) {
        doc_.settings->PickRadius = c.stored;
        EXPECT_EQ(c.tolerance, HitTolerance()) << c.stored;
    }
    PlanObject* line = Shape(ObjectKind::Polyline, {{100, 0, 100}, {200, 0, 100}}, false);
    doc_.settings->PickRadius = -3;
    // The press is 10 pixels from the line and hits with the fallback of 12. Used as it is, a
    // radius of -3 would let nothing be hit.
    EXPECT_EQ(line, Press(150, 110).object);
}

} // namespace
