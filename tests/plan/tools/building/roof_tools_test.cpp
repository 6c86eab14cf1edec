// The roof tools' geometry: the rectangle and ridge of a dragged roof, the sections dragged from a
// wall segment with their refusals, and the roofs both make.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "../../generated_parts_fixture.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_phases.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "plan/tools/building/roof_tools.h"
#include "support/message_box_script.h"

namespace {

// Checks the roof tools in two stages: first the plain geometry worked out from a press and a
// cursor, then the plan objects made from it. Dragged roofs go from DragRoofGeometry to
// CreateDragRoof, wall roofs from WallRoofInputOf through ComputeWallRoofSection to
// CreateWallRoof, and the two Run functions take a whole gesture phase by phase. The tests share
// the document's settings, which the geometry and the created roofs depend on, so a test sets
// soffits, pitch and active floor before the call that needs them. Corner order is part of what is
// checked.
class RoofToolsTest : public GeneratedPartsTest {
protected:
    // A wall segment from (0, 0) to (100, 0) with the top style and heights (display units) given.
    PlanObject* Wall(int32_t style, float h1, float h2, float h3, float pitch1, float pitch2) {
        PlanObject* wall = Outline(ObjectKind::Wall, false, {{0, 0, 0}, {100, 0, 0}});
        PathPoint* s = wall->FirstPoint;
        s->SegmentInt = style;
        // The slots don't follow the argument order: the pitches sit in 1 and 2, between the first
        // height and the other two. Heights are converted to plan units, while a pitch is a ratio
        // (12 means 12 in 12) and goes in unchanged.
        s->SegmentParams[0] = DisplayUnitsToPlan(h1, doc_.settings, false);
        s->SegmentParams[1] = pitch1;
        s->SegmentParams[2] = pitch2;
        s->SegmentParams[3] = DisplayUnitsToPlan(h2, doc_.settings, false);
        s->SegmentParams[4] = DisplayUnitsToPlan(h3, doc_.settings, false);
        return wall;
    }
    void SetSoffits(bool on, bool base, bool left, bool right) {
        // The master switch comes first as an argument but lives in the last slot; the other three
        // choose the wall side and the two ends, and count only while it is on.
        doc_.settings->RoofToolSoffits[0] = base;
        doc_.settings->RoofToolSoffits[1] = left;
        doc_.settings->RoofToolSoffits[2] = right;
        doc_.settings->RoofToolSoffits[3] = on;
    }
    WallRoofSection Section(PlanObject* wall, float cx, float cy, bool threePoint) {
        // Settings are read anew on each call, so a test can change the soffits and ask for the
        // same wall's section again.
        return ComputeWallRoofSection(
            WallRoofInputOf(wall->FirstPoint, wall->FirstPoint->Next, cx, cy, threePoint, doc_.settings));
    }
    static void ExpectPoints(const WallRoofSection& s, std::vector<std::array<float, 2>> expected) {
        // A fatal check leaves only this helper, not the calling test, but it does keep the loop
        // from reading past the expected points when the counts differ.
        ASSERT_EQ((int)expected.size(), s.count);
        for (int i = 0; i < s.count; i++) {
            EXPECT_NEAR(expected[i][0], s.points[i][0], 1e-3) << "point " << i;
            EXPECT_NEAR(expected[i][1], s.points[i][1], 1e-3) << "point " << i;
        }
    }
};

TEST_F(RoofToolsTest, TheFirstEdgeOfADraggedRoofIsALongSide) {
    struct Case {
        float cx, cy;
        float l[2], o[2];
    } const cases[] = {
        {200, 100, {0, 0}, {200, 0}},      // wider than tall: along x from the press point
        {100, 200, {0, 200}, {0, 0}},      // taller: along y, from the release point's y
        {100, 100, {0, 100}, {0, 0}},      // a square counts as taller
        {-200, -100, {0, 0}, {-200, 0}},
    };
    // The press height differs from the current point's 0, so the corner heights below show which
    // of the two is used.
    const float press[3] = {0, -7, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "drag to " << c.cx << ", " << c.cy);
        const float current[3] = {c.cx, 0, c.cy};
        // Width and depth are compared by size, not sign: a drag to (-200, -100) is wider than
        // tall and starts at the press, with its first edge running to x -200. A tie goes to the
        // other case, so (100, 100) starts at (0, 100) and runs back to (0, 0).
        const DragRoofOutline o = DragRoofGeometry(press, current, kGableRoof);
        EXPECT_FLOAT_EQ(c.l[0], o.corners[0][0]);
        EXPECT_FLOAT_EQ(c.l[1], o.corners[0][2]);
        EXPECT_FLOAT_EQ(c.o[0], o.corners[1][0]);
        EXPECT_FLOAT_EQ(c.o[1], o.corners[1][2]);
        // T lies at the current point's x; every corner at the press height.
        EXPECT_FLOAT_EQ(c.cx, o.corners[2][0]);
        for (const auto& corner : o.corners) {
            EXPECT_FLOAT_EQ(-7.0f, corner[1]);
        }
    }
}

TEST_F(RoofToolsTest, EachShapeHasItsRidgeAndEndSides) {
    struct Case {
        int16_t shape;
        float e1x, e2x;
        bool lu, ot, ridge;
    } const cases[] = {
        {kHipRoof, 50, 150, true, true, true},
        {kGableRoof, 0, 200, false, false, true},
        {kHipGableRoof, 50, 200, true, false, true},
        {kGableConnectorRoof, -50, 200, false, false, true},
        {kHipConnectorRoof, -50, 150, false, true, true},
        {kCrossConnectorRoof, -50, 250, false, false, true},
        {kShedRoof, 0, 200, false, false, false},
    };
    // The rectangle is 200 by 100, which puts the ridge at y 50 and makes every shift of a ridge
    // end 50, half the depth. A hip end moves in (0 to 50, or 200 to 150), a gable end stays on
    // the side, and a connector end reaches out past it (0 to -50, or 200 to 250). An end side is
    // reported exactly where the ridge end moved in. The shed still gets ridge points, so
    // ridgeLine has to be asked before drawing them.
    const float press[3] = {0, 0, 0};
    const float current[3] = {200, 0, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape);
        const DragRoofOutline o = DragRoofGeometry(press, current, c.shape);
        EXPECT_NEAR(c.e1x, o.ridge[0][0], 1e-3);
        EXPECT_NEAR(50.0f, o.ridge[0][2], 1e-3);
        EXPECT_NEAR(c.e2x, o.ridge[1][0], 1e-3);
        EXPECT_NEAR(50.0f, o.ridge[1][2], 1e-3);
        EXPECT_EQ(c.lu, o.endSideLU);
        EXPECT_EQ(c.ot, o.endSideOT);
        EXPECT_EQ(c.ridge, o.ridgeLine);
    }
}

TEST_F(RoofToolsTest, ADragShorterThanTwentyPixelsIsAClick) {
    EXPECT_FALSE(IsLongEnoughDrag(10, 10, 29, 10));
    EXPECT_TRUE(IsLongEnoughDrag(10, 10, 30, 10));
    // The straight-line distance counts, and 20 itself is enough. An offset of 12 and 15 gives
    // about 19.2 and fails although the two add up to 27; 16 and 12 give exactly 20 and pass
    // although neither reaches 20 alone.
    EXPECT_FALSE(IsLongEnoughDrag(10, 10, 22, 25));
    EXPECT_TRUE(IsLongEnoughDrag(10, 10, 26, 22));
}

TEST_F(RoofToolsTest, ADraggedRoofIsAClosedFourPointRoofOnTopOfItsFloor) {
    Layer* second = Floor(1);
    doc_.settings->RoofPitch = 8.0f;
    doc_.settings->RoofOptionB = 3;
    const float press[3] = {10, 0, 20};
    const float current[3] = {210, 0, 120};
    PlanObject* roof = CreateDragRoof(DragRoofGeometry(press, current, kGableRoof), kGableRoof, second, doc_.settings);
    ASSERT_NE(nullptr, roof);
    EXPECT_EQ(second, roof->Layer);
    EXPECT_EQ(ObjectKind::Roof, roof->Kind);
    EXPECT_EQ(1, roof->Closed);
    EXPECT_EQ(16, roof->PlanBits);
    EXPECT_EQ(kGableRoof, roof->Material);
    // The roof keeps its pitch in LineWidth, so code that treats that field as a pen width would
    // misread a roof.
    EXPECT_FLOAT_EQ(8.0f, roof->LineWidth);
    EXPECT_EQ(3, roof->Option);
    // A roof on the second floor rests on top of that floor, so the floor's own height is added to
    // the one below it.
    EXPECT_FLOAT_EQ(Floor(0)->Height + second->Height, roof->Elevation);
    ASSERT_EQ(4, roof->PointCount);
    const PathPoint* l = roof->FirstPoint;
    const PathPoint* o = l->Next;
    EXPECT_FLOAT_EQ(10.0f, l->X);
    EXPECT_FLOAT_EQ(20.0f, l->Y);
    EXPECT_FLOAT_EQ(210.0f, o->X);
    EXPECT_FLOAT_EQ(20.0f, o->Y);
    EXPECT_EQ(1286, l->Material);
    EXPECT_EQ(33410, l->Colour2.Red);
    EXPECT_EQ(0xFFFF, l->Colour.Red);
    EXPECT_EQ(0xFFFF, roof->Colour2.Red);
}

TEST_F(RoofToolsTest, OnlyAReleaseAtLeastTwentyPixelsFromThePressMakesADraggedRoof) {
    doc_.activeLayer = Floor(0);
    const float press[3] = {10, 0, 20};
    const float current[3] = {210, 0, 120};
    // The length of the drag is judged in window pixels, apart from the plan points. Those stay
    // 200 by 100 in every row, so only the release pixel and the phase decide whether a roof is
    // made.
    const int32_t pressWindow[2] = {100, 100};
    struct Case {
        int32_t releaseX, releaseY;
        int16_t phase;
        bool made;
    } const cases[] = {
        {300, 150, 1, false},  // the press and the drag samples only show the rubber band
        {300, 150, 2, false},
        {119, 100, 3, false},  // 19 pixels: a click
        {112, 115, 3, false},
        {120, 100, 3, true},   // 20 pixels: a roof
        {300, 150, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "release at " << c.releaseX << ", " << c.releaseY << " phase " << c.phase);
        const int32_t releaseWindow[2] = {c.releaseX, c.releaseY};
        PlanObject* roof = RunDragRoofPhase(press, pressWindow, current, releaseWindow, kGableRoof, c.phase);
        EXPECT_EQ(c.made, roof != nullptr);
        int32_t objects = 0;
        for (PlanObject* obj = Floor(0)->FirstObject; obj; obj = obj->Next) {
            objects++;
        }
        EXPECT_EQ(c.made ? 1 : 0, objects);
        if (roof) {
            EXPECT_EQ(ObjectKind::Roof, roof->Kind);
            EXPECT_EQ(16, roof->PlanBits);
            EXPECT_FLOAT_EQ(210.0f, roof->FirstPoint->Next->X) << "the first edge runs along x";
            EXPECT_EQ(1286, roof->FirstPoint->Material);
            // The next row counts the floor's objects from nothing; a roof left from the 20-pixel
            // row would make the last row find two.
            FreePlanObject(roof);
        }
    }
    doc_.activeLayer = nullptr;
    // This release is far enough away and in the right phase, which leaves the missing floor as
    // the only reason for the null.
    const int32_t away[2] = {300, 150};
    EXPECT_EQ(nullptr, RunDragRoofPhase(press, pressWindow, current, away, kGableRoof, kToolRelease))
        << "no floor to put it on";
}

TEST_F(RoofToolsTest, WallRoofsStartOnlyOnAWallSegmentWithoutAGable) {
    PlanObject* flat = Wall(0, 100, 0, 0, 0, 0);
    PlanObject* roof = Outline(ObjectKind::Roof, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    struct Case {
        PlanObject* obj;
        int32_t style;
        WallRoofRefusal refusal;
    } const cases[] = {
        {nullptr, 0, WallRoofRefusal::NotOnWallSegment},
        {roof, 0, WallRoofRefusal::NotOnWallSegment},
        {flat, 1, WallRoofRefusal::GableSegment},
        {flat, 2, WallRoofRefusal::GableSegment},
        {flat, 3, WallRoofRefusal::GableSegment},
        {flat, 0, WallRoofRefusal::None},
        {flat, 4, WallRoofRefusal::None},
        {flat, 11, WallRoofRefusal::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        PathPoint* s = c.obj ? c.obj->FirstPoint : nullptr;
        if (c.obj == flat) {
            // One wall serves all the style rows, so its style is rewritten before each pick; the
            // rows without this wall ignore the style column.
            s->SegmentInt = c.style;
        }
        EXPECT_EQ(c.refusal, CheckWallRoofPick(c.obj, s, s ? s->Next : nullptr));
    }
    // The wall still has style 11 from the last row, which is accepted, so the refusal comes from
    // the missing end point alone.
    EXPECT_EQ(WallRoofRefusal::NotOnWallSegment, CheckWallRoofPick(flat, flat->FirstPoint, nullptr));
    EXPECT_STREQ("Please click-and-drag outward on a wall segment, to create this roof section.",
                 WallRoofRefusalText(WallRoofRefusal::NotOnWallSegment, true));
    EXPECT_STREQ("This is a gable-style wall segment and does not support the Three-Point Roof tool.",
                 WallRoofRefusalText(WallRoofRefusal::GableSegment, true));
    EXPECT_STREQ("This is a gable-style wall segment and does not support the Four-Point Roof tool.",
                 WallRoofRefusalText(WallRoofRefusal::GableSegment, false));
    // An accepted pick has no text, so the result must be checked before it is shown.
    EXPECT_EQ(nullptr, WallRoofRefusalText(WallRoofRefusal::None, false));
}

TEST_F(RoofToolsTest, AWallRoofGestureIsRefusedOffAWallAndMadeOnlyByALongEnoughRelease) {
    doc_.activeLayer = Floor(0);
    SetSoffits(false, false, false, false);
    PlanObject* wall = Wall(0, 100, 0, 0, 0, 0);
    PathPoint* s = wall->FirstPoint;
    const float cursor[3] = {50, 0, 60};
    const int32_t pressWindow[2] = {100, 100};
    const int32_t shortRelease[2] = {119, 100};
    const int32_t longRelease[2] = {100, 160};

    // Pressed and let go on the wall: the dragged section becomes a freehand roof on the floor.
    bool active = false;
    // The flag carries the gesture from one call to the next: the press sets it after the pick is
    // accepted, and the later phases are passed the same variable. No phase before the release
    // returns a roof.
    EXPECT_EQ(nullptr, RunWallRoofPhase(wall, s, s->Next, cursor, pressWindow, pressWindow, false, 1, &active));
    EXPECT_TRUE(active);
    EXPECT_EQ(nullptr, RunWallRoofPhase(wall, s, s->Next, cursor, pressWindow, longRelease, false, 2, &active));
    PlanObject* roof = RunWallRoofPhase(wall, s, s->Next, cursor, pressWindow, longRelease, false, 3, &active);
    ASSERT_NE(nullptr, roof);
    EXPECT_EQ(ObjectKind::FreehandRoof, roof->Kind);
    EXPECT_EQ(Floor(0), roof->Layer);
    EXPECT_EQ(4, roof->PointCount);
    // The count at the end expects nothing but the wall on the floor, so this roof has to go
    // first.
    FreePlanObject(roof);
    // Let go 19 pixels from the press: a click, nothing made.
    EXPECT_EQ(nullptr, RunWallRoofPhase(wall, s, s->Next, cursor, pressWindow, shortRelease, true, 3, &active));

    // Pressed on a gable-topped segment: its message, once; the rest of the gesture does nothing.
    MessageBoxScript boxes;
    // A message box would otherwise wait for somebody to close it; the script answers and keeps
    // the texts in the order shown.
    boxes.AnswerAllWith(IDOK);
    s->SegmentInt = 2;
    EXPECT_EQ(nullptr, RunWallRoofPhase(wall, s, s->Next, cursor, pressWindow, pressWindow, true, 1, &active));
    EXPECT_FALSE(active);
    // The release is 60 pixels away, long enough for a roof, but the refused press left the flag
    // false. It adds no message either, which is why two boxes are expected from three calls.
    EXPECT_EQ(nullptr, RunWallRoofPhase(wall, s, s->Next, cursor, pressWindow, longRelease, true, 3, &active));
    // Pressed off any wall segment.
    EXPECT_EQ(nullptr, RunWallRoofPhase(nullptr, nullptr, nullptr, cursor, pressWindow, pressWindow, false, 1, &active));
    ASSERT_EQ(2u, boxes.Shown().size());
    EXPECT_EQ("This is a gable-style wall segment and does not support the Three-Point Roof tool.",
              boxes.Shown()[0].text);
    EXPECT_EQ("Please click-and-drag outward on a wall segment, to create this roof section.", boxes.Shown()[1].text);
    int32_t objects = 0;
    for (PlanObject* obj = Floor(0)->FirstObject; obj; obj = obj->Next) {
        objects += obj != wall;
    }
    EXPECT_EQ(0, objects);
}

TEST_F(RoofToolsTest, AWallRoofSectionReachesTheCursorFromTheLevelPartOfTheWall) {
    SetSoffits(false, true, true, true);
    PlanObject* flat = Wall(0, 100, 0, 0, 0, 0);
    // Flat top, no soffits: the segment's ends out to the cursor's distance, mirrored across it.
    WallRoofSection s = Section(flat, 50, 60, false);
    // The far side comes first, from the segment's end back to its start, then the wall side from
    // start to end. The outline therefore runs round without crossing itself.
    ExpectPoints(s, {{100, 60}, {0, 60}, {0, 0}, {100, 0}});
    EXPECT_FLOAT_EQ(100.0f, s.level);
    EXPECT_NEAR(90.0f, s.slopeDegrees, 1e-3) << "sloping back towards the wall";
    s = Section(flat, 50, -60, false);
    ExpectPoints(s, {{100, -60}, {0, -60}, {0, 0}, {100, 0}});
    // The slope angle turns with the side the cursor is on: 90 points towards smaller y, 270
    // towards greater y, and both lead back to the wall.
    EXPECT_NEAR(270.0f, s.slopeDegrees, 1e-3);

    // Rising at 12 in 12 to 120 and falling to 100 again: level from 20 to 80 along the segment.
    PlanObject* hip = Wall(4, 100, 100, 120, 12, 12);
    s = Section(hip, 50, 40, false);
    // A 12 in 12 pitch rises one for one, so climbing from 100 to 120 uses up 20 of the segment at
    // each end and leaves 20 to 80.
    ExpectPoints(s, {{80, 40}, {20, 40}, {20, 0}, {80, 0}});
    EXPECT_FLOAT_EQ(120.0f, s.level);
    // A pitch of 0 never reaches the level: the corners stay finite.
    PlanObject* level = Wall(4, 100, 100, 120, 0, 0);
    s = Section(level, 50, 40, false);
    for (int i = 0; i < s.count; i++) {
        EXPECT_TRUE(std::isfinite(s.points[i][0]) && std::isfinite(s.points[i][1])) << "point " << i;
    }
    // A three-point section on a segment sloping from its start keeps its first wall-side corner
    // at the start.
    PlanObject* slope = Wall(8, 100, 130, 0, 12, 0);
    s = Section(slope, 50, 40, true);
    // Point 0 is the apex and points 1 and 2 are the wall side. Rising from 100 to 130 at 12 in 12
    // takes 30 of the segment's 100, so the wall side is 70 long and, counted from the start, ends
    // at 70. The apex stands over its middle, at 35.
    ASSERT_EQ(3, s.count);
    EXPECT_NEAR(0.0f, s.points[1][0], 1e-3);
    EXPECT_NEAR(0.0f, s.points[1][1], 1e-3);
    EXPECT_NEAR(70.0f, s.points[2][0], 1e-3);
    EXPECT_NEAR(35.0f, s.points[0][0], 1e-3) << "the apex lies midway out in front";
    EXPECT_NEAR(40.0f, s.points[0][1], 1e-3);
}

TEST_F(RoofToolsTest, SoffitsPushTheSectionPastTheWallButNotPastTheCursor) {
    PlanObject* flat = Wall(0, 100, 0, 0, 0, 0);
    doc_.settings->SoffitDepth = 10.0f;
    // Soffit depth is set in display units while the corners are in plan units, so the expected
    // shift is converted first.
    const float d = Display(10.0f);
    SetSoffits(true, true, false, false);
    WallRoofSection s = Section(flat, 50, 60, false);
    // The wall side lies D behind the wall line; the outer edge still passes the cursor.
    ExpectPoints(s, {{100, 60}, {0, 60}, {0, -d}, {100, -d}});
    SetSoffits(true, true, true, true);
    s = Section(flat, 50, 60, false);
    ExpectPoints(s, {{100 + d, 60}, {-d, 60}, {-d, -d}, {100 + d, -d}});
    // Both ends move out by the same amount, so the middle of the wall side stays at 50 and the
    // apex doesn't move.
    s = Section(flat, 50, 60, true);
    ExpectPoints(s, {{50, 60}, {-d, -d}, {100 + d, -d}});
    // With soffits off the choices count for nothing.
    SetSoffits(false, true, true, true);
    s = Section(flat, 50, 60, false);
    ExpectPoints(s, {{100, 60}, {0, 60}, {0, 0}, {100, 0}});
}

TEST_F(RoofToolsTest, AWallRoofStandsAtTheLevelAndSlopesTowardTheWall) {
    SetSoffits(false, false, false, false);
    PlanObject* wall = Wall(0, 96, 0, 0, 0, 0);
    wall->Elevation = 3.0f;
    doc_.settings->RoofPitch = 6.0f;
    const WallRoofSection s = Section(wall, 50, 60, false);
    PlanObject* roof = CreateWallRoof(s, wall, Floor(0), doc_.settings);
    ASSERT_NE(nullptr, roof);
    EXPECT_EQ(ObjectKind::FreehandRoof, roof->Kind);
    EXPECT_EQ(16, roof->PlanBits);
    EXPECT_FLOAT_EQ(6.0f, roof->LineWidth);
    // The wall's own elevation is added to the level: the section knows only heights above the
    // wall's foot, so a raised wall would otherwise get its roof 3 too low.
    EXPECT_FLOAT_EQ(DisplayUnitsToPlan(96, doc_.settings, false) + 3.0f, roof->Elevation);
    EXPECT_NEAR(90.0f, roof->Params[0], 1e-3);
    EXPECT_EQ(1286, roof->Material2);
    EXPECT_EQ(58000, roof->Colour2.Red);
    EXPECT_EQ(33410, roof->Colour3.Red);
    EXPECT_EQ(65535, roof->LineColour.Red);
    EXPECT_EQ(0, roof->LineColour.Green);
    ASSERT_EQ(4, roof->PointCount);
    // The points carry no heights of their own; the roof's height is in Elevation, and its slope
    // in the direction and pitch checked above.
    for (const PathPoint* p = roof->FirstPoint; p; p = p->Next) {
        EXPECT_FLOAT_EQ(0.0f, p->Height);
    }
    ASSERT_NE(nullptr, roof->FirstChild) << "its slope arrow";
    EXPECT_EQ(2, roof->FirstChild->PointCount);
    EXPECT_NE(nullptr, roof->KindData) << "its plane";
}

} // namespace
