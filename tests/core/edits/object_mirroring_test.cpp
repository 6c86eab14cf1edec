// Mirroring and nudging selected points, nudging wall openings, point flags and detail shapes.
#include <gtest/gtest.h>

#include <vector>

#include "../member_fixture.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/object_mirroring.h"
#include "core/ids/object_kinds.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// Builds small plans in memory, runs the mirroring, nudging and detail shape edits on them and
// compares the changed records with values worked out by hand. The point edits change records in
// place and pick their points by the Selected flag, so a test marks points first and calls the
// edit after. They also read the view plane from the design's settings, and mirroring takes its
// centre from g_App, so SetUp fixes both before each test. With the centre at (50, 60) in plane 2,
// a horizontal mirror turns x into 100 - x and a vertical one turns y into 120 - y.
class MirroringTest : public MemberTest {
protected:
    void SetUp() override {
        MemberTest::SetUp();
        doc_.settings->ViewPlane = 2;
        // The two entries are the centre across and down the screen, not fixed plan axes. In plane
        // 3 the 50 applies to y, so 30 becomes 70; in plane 1 the 60 applies to the height, so 20
        // becomes 100.
        g_App.mirrorCentre[0] = 50;
        g_App.mirrorCentre[1] = 60;
    }

    // Marks the points of this one object only. Skylights and placed parts that hang from it keep
    // their own flags, which the roof tests depend on.
    static void SelectAll(PlanObject* obj) {
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            p->Selected = 1;
        }
    }
};

// A mirror reverses the handedness of a wall, so its left face becomes its right one. The values
// stored per side have to change places along with the coordinates, or the finishes would end up
// on the wrong face.
TEST_F(MirroringTest, AWallMirroredHorizontallySwapsTheSidesOfItsSegments) {
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{10, 3, 5}, {30, 4, 25}});
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        p->Selected = 1;
        p->Material = 100;
        p->Material2 = 200;
        p->Colour = {1, 2, 3};
        p->Colour2 = {4, 5, 6};
        p->TextureScales[0][0] = 10;
        p->TextureScales[0][1] = 20;
        p->TextureScales[1][0] = 30;
        p->TextureScales[1][1] = 40;
        // The parts go in as 1, 2, 3, 4 and come back as 2, 1, 4, 3: neighbours swap in pairs, the
        // row is not reversed.
        for (int i = 0; i < 4; i++) {
            p->PartMaterials[i] = i + 1;
        }
        // Control values are offsets from their point, so the mirror negates the mirrored
        // component and leaves the centre out of it: 2 becomes -2, not 98, while the y offset of 3
        // stays.
        p->ControlB[kAxisX] = 2;
        p->ControlB[kAxisY] = 3;
        p->ControlA[kAxisX] = -1;
    }
    // Cleared here so that the 1 expected at the end can only come from the mirror call.
    wall->Needs3DRebuild = 0;
    MirrorObjectPoints(wall, 1);
    EXPECT_EQ((std::vector<float>{90, 70}), Xs(wall));
    const PathPoint* p = wall->FirstPoint;
    EXPECT_FLOAT_EQ(5.0f, p->Y);
    EXPECT_FLOAT_EQ(3.0f, p->Height);
    EXPECT_FLOAT_EQ(-2.0f, p->ControlB[kAxisX]);
    EXPECT_FLOAT_EQ(3.0f, p->ControlB[kAxisY]);
    EXPECT_FLOAT_EQ(1.0f, p->ControlA[kAxisX]);
    EXPECT_EQ(200, p->Material);
    EXPECT_EQ(100, p->Material2);
    EXPECT_EQ(4, p->Colour.Red);
    EXPECT_EQ(1, p->Colour2.Red);
    // Whole rows swap and the order within a row is kept: {10, 20}, {30, 40} becomes {30, 40},
    // {10, 20}, so [1][1] reads 20.
    EXPECT_EQ(30, p->TextureScales[0][0]);
    EXPECT_EQ(20, p->TextureScales[1][1]);
    EXPECT_EQ(2, p->PartMaterials[0]);
    EXPECT_EQ(1, p->PartMaterials[1]);
    EXPECT_EQ(4, p->PartMaterials[2]);
    EXPECT_EQ(3, p->PartMaterials[3]);
    EXPECT_EQ(1, wall->Needs3DRebuild);
}

// Plane 1 mirrors x or height, plane 2 x or y, plane 3 y or height, and the remaining coordinate
// stays as it was. Plane 0 selects no axis, so its row expects the point unmoved.
TEST_F(MirroringTest, TheMirroredAxisFollowsTheViewPlane) {
    const struct {
        int16_t plane;
        uint8_t horizontal;
        Point3 expected;  // x, height, y of the point (10, 20, 30)
    } kCases[] = {
        {1, 1, {90, 20, 30}}, {1, 0, {10, 100, 30}}, {2, 1, {90, 20, 30}}, {2, 0, {10, 20, 90}},
        {3, 1, {10, 20, 70}}, {3, 0, {10, 100, 30}}, {0, 1, {10, 20, 30}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "plane " << c.plane << " horizontal " << (int)c.horizontal);
        doc_.settings->ViewPlane = c.plane;
        PlanObject* shape = Outline(ObjectKind::Polyline, false, {{10, 20, 30}, {1, 2, 3}});
        shape->FirstPoint->Selected = 1;
        MirrorObjectPoints(shape, c.horizontal);
        EXPECT_FLOAT_EQ(c.expected[0], shape->FirstPoint->X);
        EXPECT_FLOAT_EQ(c.expected[1], shape->FirstPoint->Height);
        EXPECT_FLOAT_EQ(c.expected[2], shape->FirstPoint->Y);
        // An unselected point stays.
        EXPECT_FLOAT_EQ(1.0f, shape->FirstPoint->Next->X);
        EXPECT_FLOAT_EQ(3.0f, shape->FirstPoint->Next->Y);
        FreePlanObject(shape);
    }
}

TEST_F(MirroringTest, ARoofTakesItsSelectedSkylightsOrAllOfThemWhenWhollySelected) {
    PlanObject* roof = Outline(ObjectKind::Roof, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});
    // The skylight's first point lies 5 before the centre given here, at 25, and that of the next
    // one at 65. This is where the 75 below comes from: 100 - 25.
    PlanObject* left = AddSkylight(roof, 30, 50);
    PlanObject* right = AddSkylight(roof, 70, 50);
    // The part hangs from the skylight's record and none of its points is selected. It still has
    // to move with its skylight, 28 to 72, and must come out unselected.
    PlanObject* placed = Outline(nullptr, ObjectKind::OpeningCutout, true, {{28, 0, 48}, {32, 0, 52}});
    placed->Parent = left;
    SkylightRecordOf(left)->PartLists[0] = placed;

    // Only the selected skylight mirrors, with its placed parts; the roof and the other stay.
    SelectAll(left);
    MirrorObjectPoints(roof, 1);
    EXPECT_FLOAT_EQ(75.0f, left->FirstPoint->X);
    EXPECT_FLOAT_EQ(72.0f, placed->FirstPoint->X);
    EXPECT_EQ(0, placed->FirstPoint->Selected);
    EXPECT_EQ(1, SkylightRecordOf(left)->FlippedHorizontally);
    EXPECT_FLOAT_EQ(65.0f, right->FirstPoint->X);
    EXPECT_EQ(0, SkylightRecordOf(right)->FlippedHorizontally);
    EXPECT_EQ((std::vector<float>{0, 100, 100, 0}), Xs(roof));
    // Both skylights enter the second pass deselected, so they can follow only because the roof is
    // selected. It also lets the last two checks show that the pass leaves no selection behind on
    // them.
    for (PathPoint* p = left->FirstPoint; p; p = p->Next) {
        p->Selected = 0;
    }

    // The whole roof: every skylight mirrors and is left deselected.
    SelectAll(roof);
    MirrorObjectPoints(roof, 0);
    EXPECT_FLOAT_EQ(120.0f, roof->FirstPoint->Y);
    EXPECT_FLOAT_EQ(75.0f, left->FirstPoint->Y);   // 45 about 60
    EXPECT_FLOAT_EQ(75.0f, right->FirstPoint->Y);
    EXPECT_EQ(1, SkylightRecordOf(left)->FlippedVertically);
    EXPECT_EQ(1, SkylightRecordOf(right)->FlippedVertically);
    EXPECT_EQ(0, left->FirstPoint->Selected);
    EXPECT_EQ(0, right->FirstPoint->Selected);
}

// These kinds keep a direction in degrees that has to be reflected even though no point is
// selected. For the freehand roof a horizontal mirror gives 180 - a and a vertical one 360 - a, so
// 30 becomes 150 or 330. The cabinet group has the two the other way round, and the library
// instance takes 360 - a for both.
TEST_F(MirroringTest, StoredAnglesFollowTheMirror) {
    PlanObject* freehand = Outline(ObjectKind::FreehandRoof, true, {{0, 0, 0}});
    PlanObject* cabinets = Outline(ObjectKind::Group, false, {});
    cabinets->Subkind = kSubkindCabinetGroup;
    float* block = static_cast<float*>(AllocRecord(4 * sizeof(float), "CabinetGroupBlock"));
    cabinets->KindData = block;
    PlanObject* instance = Outline(ObjectKind::Group, false, {});
    // The library member is what makes this group's Params[4] an angle. The plain group below has
    // no such member, so the same field must keep its 30.
    Member(instance, ObjectKind::LibraryObject, false, {{0, 0, 0}});
    PlanObject* plainGroup = Outline(ObjectKind::Group, false, {});
    const struct {
        uint8_t horizontal;
        float roof, cabinet, library;
    } kCases[] = {{1, 150, 330, 330}, {0, 330, 150, 330}};
    for (const auto& c : kCases) {
        // Every angle is set again for each case, because the previous mirror overwrote it.
        freehand->Params[0] = 30;
        block[0] = 30;
        instance->Params[4] = 30;
        plainGroup->Params[4] = 30;
        for (PlanObject* obj : {freehand, cabinets, instance, plainGroup}) {
            MirrorObjectPoints(obj, c.horizontal);
        }
        EXPECT_NEAR(c.roof, freehand->Params[0], 0.01);
        EXPECT_NEAR(c.cabinet, block[0], 0.01);
        EXPECT_NEAR(c.library, instance->Params[4], 0.01);
        EXPECT_FLOAT_EQ(30.0f, plainGroup->Params[4]);
    }
}

// Up and left subtract the step, down and right add it, on the axis that the view plane shows in
// that direction. Up takes y from 30 to 25 in plane 2, but the height from 20 to 15 in plane 1.
// Direction 7 matches no arrow and moves nothing.
TEST_F(MirroringTest, NudgesMoveSelectedPointsOneStepInTheViewPlane) {
    const struct {
        int16_t plane;
        int16_t direction;
        Point3 expected;
    } kCases[] = {
        {2, kNudgeUp, {10, 20, 25}},   {2, kNudgeDown, {10, 20, 35}},  {2, kNudgeLeft, {5, 20, 30}},
        {2, kNudgeRight, {15, 20, 30}}, {1, kNudgeUp, {10, 15, 30}},   {3, kNudgeLeft, {10, 20, 25}},
        {2, 7, {10, 20, 30}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "plane " << c.plane << " direction " << c.direction);
        doc_.settings->ViewPlane = c.plane;
        PlanObject* shape = Outline(ObjectKind::Polyline, false, {{10, 20, 30}, {1, 2, 3}});
        shape->FirstPoint->Selected = 1;
        // The offset travels with its point, so adding the step to it as well would bend the
        // curve; it has to stay 4.
        shape->FirstPoint->ControlB[kAxisX] = 4;
        NudgeObjectPoints(shape, 5.0f, c.direction);
        EXPECT_FLOAT_EQ(c.expected[0], shape->FirstPoint->X);
        EXPECT_FLOAT_EQ(c.expected[1], shape->FirstPoint->Height);
        EXPECT_FLOAT_EQ(c.expected[2], shape->FirstPoint->Y);
        EXPECT_FLOAT_EQ(4.0f, shape->FirstPoint->ControlB[kAxisX]);
        EXPECT_FLOAT_EQ(1.0f, shape->FirstPoint->Next->X);
        FreePlanObject(shape);
    }
}

// The nudge reaches a selected skylight and its parts as the mirror does, but as a plain shift: 25
// + 3 = 28 for the skylight and 28 + 3 = 31 for the part. The flip flag must stay 0.
TEST_F(MirroringTest, ANudgedRoofTakesItsSelectedSkylightWithItsPlacedParts) {
    PlanObject* roof = Outline(ObjectKind::Roof, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
    PlanObject* skylight = AddSkylight(roof, 30, 50);
    PlanObject* other = AddSkylight(roof, 70, 50);
    PlanObject* placed = Outline(nullptr, ObjectKind::OpeningCutout, true, {{28, 0, 48}});
    placed->Parent = skylight;
    SkylightRecordOf(skylight)->PartLists[0] = placed;
    SelectAll(skylight);
    NudgeObjectPoints(roof, 3.0f, kNudgeRight);
    EXPECT_FLOAT_EQ(28.0f, skylight->FirstPoint->X);
    EXPECT_FLOAT_EQ(31.0f, placed->FirstPoint->X);
    EXPECT_FLOAT_EQ(65.0f, other->FirstPoint->X);
    EXPECT_FLOAT_EQ(0.0f, roof->FirstPoint->X);
    EXPECT_EQ(0, SkylightRecordOf(skylight)->FlippedHorizontally);
}

// Takes view plane 2 and SelectAll from the mirroring fixture. wall_ refers to the wall of the
// latest Door call only, so a test that builds several doors has to free each wall before it asks
// for the next.
class NudgeOpeningsTest : public MirroringTest {
protected:
    // A door `width` wide centred `offset` along a wall from (0, 0) to `end`, its points selected.
    PlanObject* Door(Point3 end, float offset, float width) {
        wall_ = Outline(ObjectKind::Wall, false, {{0, 0, 0}, end});
        PlanObject* door = Attach(wall_, ObjectKind::Door, 0, offset, width);
        // The wall's own points stay unselected, since a selected wall would hold the door in
        // place.
        SelectAll(door);
        return door;
    }
    PlanObject* wall_ = nullptr;
};

// Without snapping the step is one unit divided by the zoom, 1 / 0.9 or about 1.11. Its sign
// depends on how the key compares with the wall's run from first to second point: up is forward on
// a wall ending at y -200 and backward on one ending at y 200. A key across the wall still moves
// the door, as up does on the wall along +x, where it counts as forward.
TEST_F(NudgeOpeningsTest, ArrowKeysMoveSelectedDoorsAlongTheirWall) {
    doc_.settings->SnapToGrid = 0;
    doc_.settings->PlanZoom = 0.9f;
    const struct {
        Point3 end;
        int16_t command;
        float moved;  // change of the offset
    } kCases[] = {
        {{200, 0, 0}, kNudgeRightCommand, 1 / 0.9f},  {{200, 0, 0}, kNudgeLeftCommand, -1 / 0.9f},
        {{200, 0, 0}, kNudgeUpCommand, 1 / 0.9f},     {{0, 0, 200}, kNudgeUpCommand, -1 / 0.9f},
        {{0, 0, 200}, kNudgeDownCommand, 1 / 0.9f},   {{0, 0, -200}, kNudgeUpCommand, 1 / 0.9f},
        {{-200, 0, 0}, kNudgeRightCommand, -1 / 0.9f},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "command " << c.command << " end " << c.end[0] << "," << c.end[2]);
        g_App.designModified = 0;
        OpeningRecord* record = RecordOf(Door(c.end, 100, 36));
        NudgeWallOpenings(c.command);
        EXPECT_NEAR(100 + c.moved, record->offset, 1e-4);
        // The wall is 200 long and the door sits at its middle, so both distances start at 100.
        // They have to change by opposite amounts to keep adding up to the wall's length.
        EXPECT_NEAR(100 - c.moved, record->offsetEnd, 1e-4);
        EXPECT_EQ(1, g_App.designModified);
        FreePlanObject(wall_);
    }
}

// The offset less the step less 2 has to stay above half the door's width, here 36 / 2 = 18. A
// nudge that fails this is dropped whole; the door is not moved part of the way up to the limit.
TEST_F(NudgeOpeningsTest, DoorsKeepTwoUnitsFromTheEndsAndSelectedWallsKeepTheirDoors) {
    doc_.settings->SnapToGrid = 0;
    doc_.settings->PlanZoom = 1.0f;
    OpeningRecord* record = RecordOf(Door({200, 0, 0}, 20.5f, 36));
    NudgeWallOpenings(kNudgeLeftCommand);  // 20.5 - 1 - 2 = 17.5 is not above 18
    EXPECT_FLOAT_EQ(20.5f, record->offset);
    NudgeWallOpenings(kNudgeRightCommand);
    EXPECT_FLOAT_EQ(21.5f, record->offset);
    NudgeWallOpenings(kNudgeLeftCommand);  // 21.5 - 1 - 2 = 18.5 is
    EXPECT_FLOAT_EQ(20.5f, record->offset);

    // One selected wall point is enough to hold the door, although the door's own points are still
    // selected.
    wall_->FirstPoint->Selected = 1;
    NudgeWallOpenings(kNudgeRightCommand);
    EXPECT_FLOAT_EQ(20.5f, record->offset);
}

// The key picks the grid spacing, not the wall: right steps by SnapGridX and down by SnapGridZ,
// though the wall runs along x both times. The stored spacings go through PlanUnitsToDisplay
// before they are compared with the offset.
TEST_F(NudgeOpeningsTest, WithSnappingTheStepIsOneGridStep) {
    doc_.settings->SnapToGrid = 1;
    doc_.settings->SnapGridX = 6;
    doc_.settings->SnapGridZ = 12;
    OpeningRecord* record = RecordOf(Door({400, 0, 0}, 100, 36));
    NudgeWallOpenings(kNudgeRightCommand);
    const float stepX = PlanUnitsToDisplay(6, doc_.settings, false);
    EXPECT_FLOAT_EQ(100 + stepX, record->offset);
    NudgeWallOpenings(kNudgeDownCommand);  // a wall running at 0 degrees: down moves backward
    EXPECT_FLOAT_EQ(100 + stepX - PlanUnitsToDisplay(12, doc_.settings, false), record->offset);
}

// Neither group has points of its own, so the search has to go down two levels, and past the first
// point to find the locked one. The flags have opposite senses: Locked counts when set, Selectable
// when cleared. A null object reports 0 for both.
TEST_F(MirroringTest, LockedAndUnselectablePointsAreFoundInMembersToo) {
    PlanObject* group = Outline(ObjectKind::Group, false, {});
    PlanObject* inner = Member(group, ObjectKind::Group, false, {});
    PlanObject* shape = Member(inner, ObjectKind::Polygon, true, {{0, 0, 0}, {1, 0, 1}});
    EXPECT_EQ(0, HasLockedPoint(group));
    EXPECT_EQ(0, HasUnselectablePoint(group));
    shape->FirstPoint->Next->Locked = 1;
    EXPECT_EQ(1, HasLockedPoint(group));
    shape->FirstPoint->Selectable = 0;
    EXPECT_EQ(1, HasUnselectablePoint(group));
    EXPECT_EQ(0, HasLockedPoint(nullptr));
    EXPECT_EQ(0, HasUnselectablePoint(nullptr));
}

// The subkind decides whether a shape takes the line width: 3, 5 and 195 do, 10 does not. The
// option asks for more, as subkind 5 and an open shape of subkind 3 get the width but not the
// option. Inside a group with code 117 or 123 a shape gets neither, while code 5 changes nothing.
TEST_F(MirroringTest, DetailShapesTakeTheDesignsLineWeightAndOption) {
    doc_.settings->LineWeight = 3;
    const struct {
        int32_t subkind;
        bool closed;
        int32_t groupCode;  // of an enclosing group; -1 for none
        bool takesWidth;
        bool takesOption;
    } kCases[] = {
        {3, true, -1, true, true},   {5, true, -1, true, false}, {3, false, -1, true, false},
        {195, true, -1, true, true}, {10, true, -1, false, false}, {3, true, 123, false, false},
        {3, true, 117, false, false}, {3, true, 5, true, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "subkind " << c.subkind << " group " << c.groupCode);
        PlanObject* group = nullptr;
        PlanObject* shape;
        if (c.groupCode >= 0) {
            group = Outline(ObjectKind::Group, false, {});
            group->GroupCode = c.groupCode;
            shape = Member(group, ObjectKind::DetailObject, c.closed, {{0, 0, 0}});
        } else {
            shape = Outline(ObjectKind::DetailObject, c.closed, {{0, 0, 0}});
        }
        shape->Subkind = c.subkind;
        // Differs from the design's weight of 3, so a width that was left alone can be told from
        // one that was set.
        shape->LineWidth = 0.5f;
        ApplyDefaultDetailLineWidth(shape);
        SetDetailShapeOption(shape, 9);
        EXPECT_FLOAT_EQ(c.takesWidth ? 3.0f : 0.5f, shape->LineWidth);
        EXPECT_EQ(c.takesOption ? 9 : 0, shape->Option);
        // A member goes with its group, so only the outermost object is freed.
        FreePlanObject(group ? group : shape);
    }
}

} // namespace
