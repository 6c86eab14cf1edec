// The object transforms with what they carry along (roof openings, instance parts, stored angles)
// and the selection modes beyond select and deselect.
#include <gtest/gtest.h>

#include <cmath>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/geometry/extents.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "member_fixture.h"

namespace {


// Checks how moving, flipping, turning, scaling and shearing change an object's points and what
// hangs on them, and how the selection modes act on groups, roofs, walls and cabinets. Selection
// comes first: the tests set point flags or call SetObjectSelected, then run a transform, which
// picks its points by those flags. The view plane in the settings decides which axes a move may
// change. Openings are separate objects tied to their roof, so several tests follow both together.
class TransformPartsTest : public MemberTest {
protected:
    void SetUp() override {
        MemberTest::SetUp();
        // Set after the base set-up, so that nothing there can overwrite it.
        g_App.currentToolId = kSelectObjectsTool;
    }

    PlanObject* Roof() {
        return Outline(ObjectKind::Roof, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});
    }

    // The arguments follow the record's order of x, height, y; all other fields stay zero.
    static TransformRecord Move(float dx, float dh, float dy) {
        TransformRecord r = {};
        r.delta[0] = dx;
        r.delta[1] = dh;
        r.delta[2] = dy;
        return r;
    }
};

TEST_F(TransformPartsTest, MovesTakeThePlaneAxesOfSelectedUnmarkedPoints) {
    PlanObject* obj = Outline(ObjectKind::Polyline, false, {{0, 1, 0}, {10, 1, 0}, {20, 1, 0}});
    // The three points cover the three cases: selected, selected but marked with Flag8, and not
    // selected.
    obj->FirstPoint->Selected = 1;
    obj->FirstPoint->ControlB[0] = 3;
    PointAt(obj, 1)->Selected = 1;
    PointAt(obj, 1)->Flag8 = 1;
    TransformRecord move = Move(5, 7, 9);
    TranslateObjectTree(obj, &move);
    EXPECT_EQ(5, obj->FirstPoint->X);
    EXPECT_EQ(9, obj->FirstPoint->Y);
    EXPECT_EQ(1, obj->FirstPoint->Height) << "the plan leaves height alone";
    EXPECT_EQ(3, obj->FirstPoint->ControlB[0]) << "tangents are relative";
    EXPECT_EQ(10, PointAt(obj, 1)->X) << "a marked point sits out";
    EXPECT_EQ(20, PointAt(obj, 2)->X);
    EXPECT_EQ(1, obj->Needs3DRebuild);

    // In this plane the same move changes x and height instead: x goes from 5 to 10, height from 1
    // to 8, and y stays at 9.
    doc_.settings->ViewPlane = 1;
    TranslateObjectTree(obj, &move);
    EXPECT_EQ(10, obj->FirstPoint->X);
    EXPECT_EQ(8, obj->FirstPoint->Height);
    EXPECT_EQ(9, obj->FirstPoint->Y);

    // Every point, whatever is selected.
    doc_.settings->ViewPlane = 2;
    TranslateWholeObject(obj, &move);
    // This point was never selected and had stayed at 20 until now.
    EXPECT_EQ(25, PointAt(obj, 2)->X);

    // An object without points still gets its refresh: empty bounds and the rebuild mark.
    PlanObject* empty = Outline(ObjectKind::Group, false, {});
    // Cleared first, so that the mark found below can come only from the move.
    empty->Needs3DRebuild = 0;
    TranslateObjectTree(empty, &move);
    EXPECT_TRUE(IsEmptyExtentBox(empty->Extent3D));
    EXPECT_EQ(1, empty->Needs3DRebuild);
}

TEST_F(TransformPartsTest, RoofOpeningsFollowTheSelectedPartOfTheRoof) {
    PlanObject* roof = Roof();
    // The skylight is centred on the given point and its first point lies 5 before it on both
    // axes, hence 15 here and 65 for the other.
    PlanObject* picked = AddSkylight(roof, 20, 20);
    PlanObject* other = AddSkylight(roof, 70, 70);
    // One selected corner does not make the whole roof selected, so an opening moves only if it is
    // selected itself: 15 + 5 = 20, while the other stays at 65.
    roof->FirstPoint->Selected = 1;
    SetObjectSelected(picked, kSelectObjects, 0);
    TransformRecord move = Move(5, 0, 0);
    TranslateObjectTree(roof, &move);
    EXPECT_EQ(20, picked->FirstPoint->X);
    EXPECT_EQ(65, other->FirstPoint->X);

    SetObjectSelected(roof, kSelectObjects, 0);
    // Neither opening is selected now, yet both move by 5, because every point of the roof is
    // selected.
    SetObjectSelected(picked, kDeselectObjects, 0);
    TranslateObjectTree(roof, &move);
    EXPECT_EQ(25, picked->FirstPoint->X);
    EXPECT_EQ(70, other->FirstPoint->X);
    EXPECT_FALSE(IsObjectSelected(other)) << "openings selected for the move are deselected again";
}

TEST_F(TransformPartsTest, FlippingTwiceRestoresPointsSidesAndFlags) {
    PlanObject* roof = Roof();
    PlanObject* skylight = AddSkylight(roof, 20, 30);
    PathPoint* corner = PointAt(roof, 1);
    // Tangents are relative to their point, so a flip has to change their sign as well; otherwise
    // the curve would bend the wrong way.
    corner->ControlB[0] = 4;
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{0, 0, 0}, {50, 0, 0}});
    wall->FirstPoint->Material = 11;
    wall->FirstPoint->Material2 = 22;
    // 5363 mirrors x about the origin, so the corner goes from 100 to -100 and the skylight's
    // first point from 15 to -15. 5364 does the same for y.
    FlipObjectInPlan(roof, 5363);
    FlipObjectInPlan(wall, 5363);
    EXPECT_EQ(-100, corner->X);
    EXPECT_EQ(-4, corner->ControlB[0]);
    EXPECT_EQ(-15, skylight->FirstPoint->X);
    EXPECT_EQ(1, SkylightRecordOf(skylight)->FlippedHorizontally);
    EXPECT_EQ(22, wall->FirstPoint->Material) << "a flipped wall shows each face on the other side";
    FlipObjectInPlan(roof, 5364);
    EXPECT_EQ(-25, skylight->FirstPoint->Y);
    EXPECT_EQ(1, SkylightRecordOf(skylight)->FlippedVertically);
    // The flips are undone in reverse order. Each one toggles its flag in the skylight's record,
    // so the second pass must bring both back to 0.
    FlipObjectInPlan(roof, 5364);
    FlipObjectInPlan(roof, 5363);
    FlipObjectInPlan(wall, 5363);
    EXPECT_EQ(100, corner->X);
    EXPECT_EQ(4, corner->ControlB[0]);
    EXPECT_EQ(15, skylight->FirstPoint->X);
    EXPECT_EQ(25, skylight->FirstPoint->Y);
    EXPECT_EQ(0, SkylightRecordOf(skylight)->FlippedHorizontally);
    EXPECT_EQ(0, SkylightRecordOf(skylight)->FlippedVertically);
    EXPECT_EQ(11, wall->FirstPoint->Material);
}

TEST_F(TransformPartsTest, TurnsKeepInstanceAnglesWithinAFullTurn) {
    const struct {
        // Sums outside a full turn wrap: 100 + 300 = 400 becomes 40, and 100 - 150 = -50 becomes
        // 310.
        float from, turn, expected;
    } kCases[] = {{100, 300, 40}, {100, -150, 310}, {10, 20, 30}};
    for (const auto& c : kCases) {
        PlanObject* group = Outline(ObjectKind::Group, false, {});
        PlanObject* instance = Member(group, ObjectKind::LibraryObject, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
        // The stored angle is in degrees while the record's turn is in radians, so the transform
        // has to convert before adding.
        group->Params[4] = c.from;
        SetObjectSelected(group, kSelectObjects, 0);
        TransformRecord turn = {};
        turn.angle = c.turn * kRadiansPerDegreeF;
        RotateObjectTree(group, &turn);
        EXPECT_NEAR(c.expected, group->Params[4], 1e-3f) << c.from << " + " << c.turn;
        EXPECT_EQ(0, instance->FirstPoint->Next->Y) << "the one-object turn leaves members alone";
    }
    // A skylight keeps its own turn unwrapped.
    PlanObject* skylight = AddSkylight(Roof(), 20, 20);
    // 350 + 30 stays 380 here, unlike the group's angle above, so code reading this field must
    // accept values past 360.
    SkylightRecordOf(skylight)->Frame[3] = 350;
    TransformRecord turn = {};
    turn.angle = 30 * kRadiansPerDegreeF;
    RotateObjectPoints(skylight, &turn);
    EXPECT_NEAR(380.0f, SkylightRecordOf(skylight)->Frame[3], 1e-3f);
}

TEST_F(TransformPartsTest, ScalesAndShearsAndTheirPointOperations) {
    // The handle starts on the centre, so the ratio would be 4 / 0; the factor falls back to 1.
    // Below, it is (7 - 5) / (6 - 5) = 2.
    EXPECT_EQ(1.0f, ScaleFactorAbout(5, 9, 5));
    EXPECT_EQ(2.0f, ScaleFactorAbout(6, 7, 5));
    float a = 10, b = 20;
    ShearPoint(0, 5, 4, 5, &a, &b, 0, 5);   // the handle on the reference line: no move along a
    EXPECT_EQ(10, a);
    EXPECT_EQ(20, b);
    // Both results use the old coordinates: a becomes 10 + 8 = 18, and b becomes 20 + 6 = 26.
    // Taking the new a of 18 for b would give 30.8.
    ShearPoint(10, 10, 14, 16, &a, &b, 0, 0);
    EXPECT_EQ(10 + 20.0f / 10 * 4, a);
    EXPECT_EQ(20 + 10.0f / 10 * 6, b);

    PlanObject* obj = Outline(ObjectKind::Polygon, true, {{10, 0, 10}, {20, 0, 10}, {20, 0, 20}});
    SetObjectSelected(obj, kSelectObjects, 0);
    // Deselected again after the whole object was selected, to leave one point that the scale must
    // skip.
    PointAt(obj, 2)->Selected = 0;
    obj->FirstPoint->ControlB[0] = 2;
    TransformRecord scale = {};
    scale.factors[0] = 3;
    scale.factors[1] = 5;
    scale.factors[2] = 2;
    scale.centre[0] = 10;
    scale.centre[2] = 10;
    ScaleObjectTree(obj, &scale);
    // 10 + (20 - 10) * 3 = 40, while y lies on the centre line and stays at 10. The tangent has no
    // centre to subtract, so it is simply 2 * 3 = 6.
    EXPECT_EQ(40, PointAt(obj, 1)->X);
    EXPECT_EQ(10, PointAt(obj, 1)->Y);
    EXPECT_EQ(6, obj->FirstPoint->ControlB[0]);
    EXPECT_EQ(20, PointAt(obj, 2)->X) << "an unselected point stays";
}

// Takes over the Roof helper and the Select tool set in SetUp, and gives the selection modes a
// suite of their own.
class SelectionModesTest : public TransformPartsTest {};

TEST_F(SelectionModesTest, FlagModesOnWholeObjects) {
    PlanObject* group = Outline(ObjectKind::Group, false, {{0, 0, 0}});
    PlanObject* member = Member(group, ObjectKind::Polygon, true, {{1, 0, 1}, {2, 0, 2}});
    SetObjectSelected(group, kSetPointFlag8, 0);
    EXPECT_EQ(0, member->FirstPoint->Flag8) << "an unselected object keeps its marks";
    SetObjectSelected(group, kSelectObjects, 0);
    // The same call now works because the group is selected, and it reaches the members as well as
    // the group's own points.
    SetObjectSelected(group, kSetPointFlag8, 0);
    EXPECT_EQ(1, member->FirstPoint->Flag8);
    SetObjectSelected(group, kClearPointFlag8, 0);
    EXPECT_EQ(0, member->FirstPoint->Flag8);
    // Does two things at once: it drops the selection and bars the points from being selected
    // again until kMakeSelectable lifts that.
    SetObjectSelected(group, kDeselectUnselectable, 0);
    EXPECT_FALSE(IsObjectSelected(group));
    EXPECT_EQ(0, member->FirstPoint->Selectable);
    SetObjectSelected(group, kSelectObjects, 0);
    EXPECT_FALSE(IsObjectSelected(group)) << "unselectable points refuse the selection";
    SetObjectSelected(group, kMakeSelectable, 0);
    SetObjectSelected(group, kSelectObjects, 0);
    EXPECT_TRUE(IsObjectSelected(group));
    SetObjectSelected(group, -3, 0);
    EXPECT_TRUE(IsObjectSelected(group)) << "every mode below 2 selects";
}

TEST_F(SelectionModesTest, RoofsWallsAndWallCabinetsChangePointByPoint) {
    PlanObject* roof = Roof();
    PlanObject* skylight = AddSkylight(roof, 20, 20);
    SetObjectSelected(skylight, kSelectObjects, 0);
    EXPECT_FALSE(IsObjectSelected(roof));
    // The flag alone changes the answer: no point of the roof has been selected, only its
    // skylight.
    g_App.toolDragging = 1;
    EXPECT_TRUE(IsObjectSelected(roof)) << "while a press drags, the roof goes with its skylight";
    // Put back at once, since the flag is global and would change the answers of later roof
    // checks.
    g_App.toolDragging = 0;
    SetObjectSelected(skylight, kDeselectObjects, 0);
    SetObjectSelected(roof, kSelectObjects, 0);
    EXPECT_TRUE(AllPointsSelected(roof));
    EXPECT_FALSE(IsObjectSelected(skylight)) << "selecting a roof leaves its openings";
    // Selected separately, because selecting the roof did not include it; without this the check
    // after the deselect would prove nothing.
    SetObjectSelected(skylight, kSelectObjects, 0);
    SetObjectSelected(roof, kDeselectObjects, 0);
    EXPECT_FALSE(IsObjectSelected(skylight)) << "deselecting it takes them along";

    PlanObject* wall = Outline(ObjectKind::Wall, false, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    // Starts with mixed points, so toggling must swap them: the first goes from 1 to 0 and the
    // second from 0 to 1.
    wall->FirstPoint->Selected = 1;
    SetObjectSelected(wall, kToggleSelection, 0);
    EXPECT_EQ(0, wall->FirstPoint->Selected) << "a wall toggles each point by itself";
    EXPECT_EQ(1, PointAt(wall, 1)->Selected);

    PlanObject* cabinet = Outline(ObjectKind::WallCabinet, true, {{0, 0, 0}, {5, 0, 0}});
    // A plain wall cabinet refuses this selection; below, the cabinet group subkind together with
    // a last argument of 1 lets it through.
    SetObjectSelected(cabinet, kSelectObjects, 0);
    EXPECT_FALSE(IsObjectSelected(cabinet));
    cabinet->Subkind = kSubkindCabinetGroup;
    SetObjectSelected(cabinet, kSelectObjects, 1);
    EXPECT_TRUE(IsObjectSelected(cabinet));
    // Back to the subkind that refused selection, to show that the refusal does not block
    // deselecting.
    cabinet->Subkind = 0;
    SetObjectSelected(cabinet, kDeselectObjects, 0);
    EXPECT_FALSE(IsObjectSelected(cabinet)) << "deselecting always works";
}

} // namespace
