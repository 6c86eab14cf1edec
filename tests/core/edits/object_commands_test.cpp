// The per-object edit commands and the walkers: what each command does to the kinds it names, and
// the structural commands on the selection of every floor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "../member_fixture.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/object_mirroring.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/tool_ids.h"
#include "core/records/layers.h"
#include "core/records/object_duplication.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "support/fake_regeneration.h"
#include "support/needs_calls.h"

namespace {


// Adds outline builders and shorthand to the member fixture. Points are given as three numbers, of
// which the first becomes X and the third becomes the plan's Y.
class ObjectCommandsTest : public MemberTest {
protected:
    void SetUp() override {
        MemberTest::SetUp();
        g_App.currentToolId = kSelectObjectsTool;
    }

    static void SelectAll(PlanObject* obj) { SetObjectSelected(obj, kSelectObjects, 0); }

    // Builds a closed square starting at its smallest corner and going along x first. Tests rely
    // on this order: FirstPoint gives the left and upper edges, and the point after it gives the
    // right edge.
    PlanObject* Square(Layer* layer, float x, float y, float size) {
        return Outline(layer, ObjectKind::Polygon, true,
                       {{x, 0, y}, {x + size, 0, y}, {x + size, 0, y + size}, {x, 0, y + size}});
    }

    // Searches the whole outline, so the result does not depend on which point comes first. An
    // object without points yields the start value 1e9.
    static float MinX(const PlanObject* obj) {
        float m = 1e9f;
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            m = std::fmin(m, p->X);
        }
        return m;
    }

    // The angle is stored in radians. The centre's plan y belongs in element 2, not 1, just as for
    // a move's delta.
    static TransformRecord Turn(float degrees, float cx = 0, float cy = 0) {
        TransformRecord r = {};
        r.angle = degrees * kRadiansPerDegreeF;
        r.centre[0] = cx;
        r.centre[2] = cy;
        return r;
    }

    // A wall of three points along x (0, 100, 200) on the first floor, open.
    PlanObject* Wall() { return Outline(ObjectKind::Wall, false, {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}}); }
};

// Style 500 negates the swing and picks a new side: -30 becomes 30 with option 4, but -200 becomes
// 200 with option 0, so the sign of the result alone does not decide. Style 503 keeps swing and
// option and sets the flip flag instead.
TEST_F(ObjectCommandsTest, DoorFlipsNegateTheSwingAndChooseTheOpeningSide) {
    const struct {
        int16_t style;
        float swingDegrees;
        int32_t command;
        float expectedDegrees;
        int16_t expectedOption;
        uint8_t expectedFlip;
    } kCases[] = {
        {500, 30, kFlipHorizontalCommand, -30, 0, 0},
        {500, -30, kFlipHorizontalCommand, 30, 4, 0},
        {500, -200, kFlipVerticalCommand, 200, 0, 0},
        {500, 90, kFlipEntirePlanHorizontalCommand, -90, 0, 0},
        {503, 30, kFlipHorizontalCommand, 30, 7, 1},     // the swinging style only changes sides
    };
    PlanObject* wall = Wall();
    for (const auto& c : kCases) {
        PlanObject* door = Attach(wall, ObjectKind::Door, 0, 50, 30);
        OpeningRecord* record = RecordOf(door);
        record->style = c.style;
        record->swingOrOffset = c.swingDegrees * kRadiansPerDegreeF;
        // A start value that the flips do not produce shows whether the option was written: it
        // stays 7 for style 503 and is replaced for style 500.
        record->optionA = 7;
        const float x = door->FirstPoint->X;
        ApplyObjectCommand(door, 1, c.command, nullptr);
        EXPECT_NEAR(c.expectedDegrees, record->swingOrOffset / kRadiansPerDegreeF, 1e-3f) << c.swingDegrees;
        EXPECT_EQ(c.expectedOption, record->optionA) << c.swingDegrees;
        EXPECT_EQ(c.expectedFlip, record->flip) << c.swingDegrees;
        EXPECT_EQ(x, door->FirstPoint->X) << "the door itself is not mirrored";
        // Each case needs a wall without the door of the case before.
        FreePlanObject(door);
    }
    EXPECT_EQ(1, g_App.designModified);
}

TEST_F(ObjectCommandsTest, FreeStandingSymbolsMoveToTheirMirroredPlaceUnmirrored) {
    PlanObject* group = Outline(ObjectKind::Group, false, {});
    PlanObject* symbol = Member(group, 68, true, {{10, 0, 0}, {30, 0, 0}, {30, 0, 10}});
    // The group has no points of its own, so its extent rests on the symbol's, which is therefore
    // updated first.
    UpdateObjectBoundsAll(symbol);
    UpdateObjectBoundsAll(group);
    // Mirroring about x 50 takes the centre from 20 to 2 * 50 - 20 = 80, a shift of 60. A mirrored
    // outline would read 90, 70, 70.
    g_App.mirrorCentre[0] = 50;
    ApplyObjectCommand(group, 1, kFlipHorizontalCommand, nullptr);
    // The group's centre x 20 goes to 80; the outline keeps its orientation.
    EXPECT_EQ((std::vector<float>{70, 90, 90}), Xs(symbol));
}

TEST_F(ObjectCommandsTest, MovesAndTurnsLeaveAttachedItemsToTheirHost) {
    PlanObject* wall = Wall();
    PlanObject* door = Attach(wall, ObjectKind::Door, 0, 50, 30);
    SelectAll(wall);
    TransformRecord move = {};
    move.delta[0] = 10;
    move.delta[2] = 5;
    // Both moves really shift the wall, and the shifts add up: its first point goes from x 0 to 10
    // to 20, and y reaches 10. The expected values are therefore read afresh in each round.
    for (int32_t command : {kMoveCommand, kMoveEntirePlanCommand}) {
        const std::vector<float> doorXs = Xs(door);
        const float wallX = wall->FirstPoint->X;
        ApplyObjectCommand(wall, 1, command, &move);
        EXPECT_EQ(wallX + 10, wall->FirstPoint->X) << command;
        EXPECT_EQ(doorXs, Xs(door)) << command;
    }
    TransformRecord turn = Turn(90);
    const std::vector<float> doorXs = Xs(door);
    // A turn by 90 degrees about the origin takes (x, y) to (y, -x) here, on the points as the two
    // moves left them.
    ApplyObjectCommand(wall, 1, kRotateCommand, &turn);
    EXPECT_EQ(doorXs, Xs(door));
    EXPECT_NEAR(10.0f, PointAt(wall, 2)->X, 1e-3f) << "the wall itself turned: (220, 10) to (10, -220)";
}

// A wall's geometry, and with it its 3D records, is the building code's to rebuild: moving a wall
// with two doors asks once to regenerate the wall as edited (its doors fitted again), a nudge asks
// once as nudged (its doors carried along), and neither asks anything of the doors themselves,
// which travel with their wall.
TEST_F(ObjectCommandsTest, MovingAWallAsksOnceToRegenerateTheWallAndNothingForItsDoors) {
    PlanObject* wall = Wall();
    PlanObject* doors[2] = {Attach(wall, ObjectKind::Door, 0, 50, 30), Attach(wall, ObjectKind::Door, 1, 40, 30)};
    SelectAll(wall);
    TransformRecord move = {};
    move.delta[0] = 10;
    // The type behind the data pointer depends on the command: a move reads a TransformRecord, a
    // nudge reads the design settings. A wrong pairing would compile, as the parameter is untyped.
    const struct {
        int32_t command;
        void* data;
        RegenerateReason reason;
    } kCases[] = {
        {kMoveCommand, &move, RegenerateReason::Edited},
        {5039, doc_.settings, RegenerateReason::Nudged},  // nudge right
    };
    for (const auto& c : kCases) {
        // Both logs collect over calls, so they are emptied to let the counts below speak for one
        // command.
        ClearNeedsCalls();
        g_RegenerateReasons.clear();
        ApplyObjectCommand(wall, 1, c.command, c.data);
        EXPECT_EQ(1, CountNeedsCalls("RegenerateObject", wall)) << c.command;
        EXPECT_EQ(std::vector<RegenerateReason>{c.reason}, g_RegenerateReasons) << c.command;
        for (const PlanObject* door : doors) {
            // Looks through calls of each name, not just RegenerateObject, so a door may not turn
            // up in a request of another kind either.
            for (const NeedsCall& call : NeedsCalls()) {
                EXPECT_NE(door, call.object) << call.name;
            }
        }
    }
}

TEST_F(ObjectCommandsTest, NudgesMoveByTheGridOrASixteenthInTheViewPlane) {
    // The grid spacings are in inches and the plan has 2 units per inch: 12 gives a vertical step
    // of 24, and 6 a horizontal step of 12. With snap off, a sixteenth of an inch is 0.125. Up
    // means a smaller y.
    const struct {
        uint8_t snap;
        int32_t command;
        float dx, dy;
    } kCases[] = {
        {0, 5036, 0, -0.125f}, {0, 5039, 0.125f, 0},       // a sixteenth of an inch, 2 units per inch
        {1, 5036, 0, -24}, {1, 5037, 0, 24},                // up and down: the vertical spacing (12)
        {1, 5038, -12, 0}, {1, 5039, 12, 0},                // left and right: the horizontal one (6)
    };
    doc_.settings->SnapGridX = 6;
    doc_.settings->SnapGridZ = 12;
    PlanObject* square = Square(Floor(0), 0, 0, 10);
    SelectAll(square);
    for (const auto& c : kCases) {
        doc_.settings->SnapToGrid = c.snap;
        // The nudges add up on the same square, so each case measures from where the last one left
        // it.
        const float x = square->FirstPoint->X, y = square->FirstPoint->Y;
        ApplyObjectCommand(square, 1, c.command, doc_.settings);
        EXPECT_FLOAT_EQ(x + c.dx, square->FirstPoint->X) << c.command;
        EXPECT_FLOAT_EQ(y + c.dy, square->FirstPoint->Y) << c.command;
    }
    // Doors and windows keep their place under a nudge of the selection.
    PlanObject* door = Attach(Wall(), ObjectKind::Door, 0, 50, 30);
    SelectAll(door);
    const std::vector<float> xs = Xs(door);
    ApplyObjectCommand(door, 1, 5039, doc_.settings);
    EXPECT_EQ(xs, Xs(door));
}

TEST_F(ObjectCommandsTest, AlignObjectsMeetsTheReferenceWhateverTheOrder) {
    // The reference spans x 40 to 50 and y 0 to 10. The others differ in size and one is on
    // another floor, so that aligning edges, aligning centres and merely moving by the same amount
    // give different results.
    PlanObject* a = Square(Floor(0), 40, 0, 10);
    PlanObject* b = Square(Floor(0), 10, 30, 20);
    PlanObject* c = Square(Floor(1), 75, 60, 5);
    for (PlanObject* obj : {a, b, c}) {
        UpdateObjectBoundsAll(obj);
    }
    // Without a reference, or with one that is not selected, nothing moves.
    g_App.alignAnchorSerial = 0;
    EXPECT_FALSE(AlignSelectedObjects(kAlignTopCommand + 3));
    // The serial now names a real object, but that object is not selected yet, so the command must
    // still refuse.
    g_App.alignAnchorSerial = a->Serial;
    SelectAll(b);
    EXPECT_FALSE(AlignSelectedObjects(kAlignTopCommand + 3));
    EXPECT_EQ(10, MinX(b));

    SelectAll(a);
    SelectAll(c);
    // Cleared so that a non-zero value afterwards would show that the reference itself had been
    // edited.
    a->Needs3DRebuild = 0;
    EXPECT_TRUE(AlignSelectedObjects(kAlignTopCommand + 3));   // Left
    EXPECT_EQ(40, MinX(a));
    EXPECT_EQ(40, MinX(b));
    EXPECT_EQ(40, MinX(c));
    EXPECT_EQ(0, a->Needs3DRebuild) << "the reference is already aligned and is not touched";
    // The right edges meet at 50, so the square of width 20 now spans 30 to 50.
    EXPECT_TRUE(AlignSelectedObjects(kAlignRightCommand));
    EXPECT_EQ(50, b->FirstPoint->Next->X);
    // The reference's middle lies at y 5. A height of 20 puts the first point of the other square
    // at 5 - 10 = -5.
    EXPECT_TRUE(AlignSelectedObjects(kAlignTopCommand + 1));   // Horizontal centre: y 5
    EXPECT_EQ(-5, b->FirstPoint->Y);
}

TEST_F(ObjectCommandsTest, DuplicateMakesARowOfCopiesAtEqualSteps) {
    PlanObject* square = Square(Floor(0), 0, 0, 10);
    SelectAll(square);
    // The offset is in inches and 3 counts the copies without the source, so the floor ends up
    // with four objects at x 0, 24, 48 and 72.
    DuplicateCommandRecord record = {{12, 0}, 3};
    ApplyKindUpdateToAllFloors(doc_.firstLayer, kDuplicateUpdate, &record);
    ASSERT_EQ(4, CountList(Floor(0)->FirstObject));
    float expected = 0;
    // Walks the floor in list order, so this also checks that the copies follow their source in
    // the order of their distance.
    for (PlanObject* obj = Floor(0)->FirstObject; obj; obj = obj->Next) {
        EXPECT_EQ(expected, obj->FirstPoint->X);
        EXPECT_EQ(obj == square, IsObjectSelected(obj)) << "copies are left unselected";
        expected += PlanUnitsToDisplay(12, doc_.settings, false);
    }
    EXPECT_EQ(72, Floor(0)->FirstObject->Next->Next->Next->FirstPoint->X) << "36 inches at 2 units an inch";
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
}

TEST_F(ObjectCommandsTest, GroupingCountsTheGroupsOfEachTreeAndBuildsOneGroup) {
    // A tree of nested groups, 26 deep, refuses grouping; one of 25 does not.
    for (int depth : {25, 26}) {
        // The top group counts as the first level, which is why the loop below starts at 1 and
        // adds depth - 1 groups.
        PlanObject* top = Outline(ObjectKind::Group, false, {});
        PlanObject* inner = top;
        for (int i = 1; i < depth; i++) {
            inner = Member(inner, ObjectKind::Group, false, {});
        }
        Member(inner, ObjectKind::Polygon, true, {{0, 0, 0}, {5, 0, 0}, {5, 0, 5}});
        SelectAll(top);
        Square(Floor(0), 50, 50, 5);   // a second, flat tree
        SelectAll(Floor(0)->FirstObject->Next);
        // The flag is cleared before the pass. The flat tree comes after the deep one and must
        // neither add to its count nor reset the flag.
        g_App.groupCountTooLarge = 0;
        ApplyObjectCommandToAllFloors(doc_.firstLayer, 1, kCountGroupsCommand, nullptr);
        EXPECT_EQ(depth > kMaxGroupsInTree, g_App.groupCountTooLarge != 0) << depth;
        // Empties the floor, because the next round finds its second tree as the object after the
        // first one.
        FreeLayerObjects(Floor(0));
    }

    PlanObject* a = Square(Floor(0), 0, 0, 10);
    PlanObject* b = Square(Floor(1), 20, 0, 10);
    Square(Floor(0), 40, 0, 10);   // not selected, stays where it is
    SelectAll(a);
    SelectAll(b);
    g_App.groupCount = 0;
    ApplyKindUpdateToAllFloors(doc_.firstLayer, kCountSelectionUpdate, nullptr);
    // Counts the two selected objects across both floors and leaves out the third square.
    EXPECT_EQ(2, g_App.groupCount);
    // Null tells the pass that no group has been started. The first selected object creates one,
    // and those met later join it, whichever floor they come from.
    g_App.groupBeingBuilt = nullptr;
    doc_.settings->CurrentPlanBits = 8;
    ApplyKindUpdateToAllFloors(doc_.firstLayer, kGroupUpdate, nullptr);
    PlanObject* group = g_App.groupBeingBuilt;
    ASSERT_NE(nullptr, group);
    // Floor 0 is visited first, so the group is placed there. The square from floor 1 leaves its
    // own floor and follows as the second child.
    EXPECT_EQ(Floor(0), group->Layer);
    EXPECT_EQ(a, group->FirstChild);
    EXPECT_EQ(b, a->Next);
    EXPECT_EQ(8, group->PlanBits);
    EXPECT_EQ(nullptr, Floor(1)->FirstObject);
    // What remains is the new group and the square that was not selected.
    EXPECT_EQ(2, CountList(Floor(0)->FirstObject));
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
    // The pointer is global and would otherwise outlast the test's objects.
    g_App.groupBeingBuilt = nullptr;
}

TEST_F(ObjectCommandsTest, FloorMovesChangeElevationFloorAndWallPlans) {
    // The two heights differ so that using the wrong one shows: the step between these floors is
    // the lower floor's 96, added going up and taken off coming down.
    Floor(0)->Height = 96;
    Floor(1)->Height = 108;
    PlanObject* wall = Wall();
    wall->PlanBits = 1;
    PlanObject* plant = Square(Floor(0), 0, 50, 5);
    // Set so that the test can see it cleared: after the move the plant has a fixed elevation of
    // 96 and no longer follows the ground.
    plant->FloatAboveTerrain = 1;
    SelectAll(wall);
    SelectAll(plant);
    ApplyKindUpdateToFloor(Floor(0), kMoveToFloorAboveUpdate, doc_.settings);
    EXPECT_EQ(Floor(1), wall->Layer);
    EXPECT_EQ(Floor(1), plant->Layer);
    EXPECT_EQ(2, wall->PlanBits) << "a wall arriving on the second floor is a Floor-plan wall";
    EXPECT_EQ(96, wall->Elevation);
    EXPECT_EQ(96, wall->FirstPoint->Elevation);
    EXPECT_EQ(96, plant->Elevation);
    EXPECT_EQ(0, plant->FloatAboveTerrain);
    EXPECT_FALSE(IsObjectSelected(wall)) << "moved objects are deselected";

    // This call acts on the object it is given. The wall was deselected by the move up and still
    // goes down.
    MoveObjectToAdjacentFloor(wall, kMoveToFloorBelowUpdate);
    EXPECT_EQ(Floor(0), wall->Layer);
    EXPECT_EQ(1, wall->PlanBits) << "back on the first floor it is a Foundation-plan wall";
    EXPECT_EQ(0, wall->Elevation);

    // There is no floor above the third, even with view layers after it in the chain.
    Layer* view = CreateLayer(kTopFirstFloorViewName, 1, 1, nullptr);
    AppendFloor(view);
    PlanObject* top = Square(Floor(2), 0, 0, 5);
    MoveObjectToAdjacentFloor(top, kMoveToFloorAboveUpdate);
    EXPECT_EQ(Floor(2), top->Layer);

    // A copy to the floor below leaves the source where it was.
    SelectAll(plant);
    ApplyKindUpdateToFloor(Floor(1), kCopyToFloorBelowUpdate, doc_.settings);
    // The wall has gone back down, so the plant is the first object here, and a plain copy leaves
    // it in place.
    EXPECT_EQ(plant, Floor(1)->FirstObject);
    ASSERT_EQ(2, CountList(Floor(0)->FirstObject));
    // The wall comes first on the lower floor, and the copy is added behind it with elevation 96 -
    // 96 = 0.
    PlanObject* copy = Floor(0)->FirstObject->Next;
    EXPECT_EQ(0, copy->Elevation);
    EXPECT_EQ(plant->FirstPoint->X, copy->FirstPoint->X);
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
    EXPECT_EQ("", CheckLayerLinks(Floor(1)));
}

// Each command replaces the plan bits instead of adding to them: after 5335 and 5336 the square
// has 2, not 3. The contour is selected as well and yet keeps its 128 throughout.
TEST_F(ObjectCommandsTest, MoveToPlanGivesOnePlanBitExceptToTopography) {
    const struct {
        int32_t command;
        int32_t bits;
    } kCases[] = {{5335, 1}, {5336, 2}, {5339, 16}, {5342, 128}, {5389, 256}, {5523, 512}};
    PlanObject* square = Square(Floor(0), 0, 0, 10);
    PlanObject* contour = Outline(ObjectKind::Topography, false, {{0, 0, 0}, {10, 0, 0}});
    contour->PlanBits = 128;
    SelectAll(square);
    SelectAll(contour);
    for (const auto& c : kCases) {
        ApplyKindUpdateToAllFloors(doc_.firstLayer, c.command, doc_.settings);
        EXPECT_EQ(c.bits, square->PlanBits) << c.command;
        EXPECT_EQ(128, contour->PlanBits) << c.command;
    }
}

TEST_F(ObjectCommandsTest, ElevationCommandsRaiseSelectedSegmentsAndFloatingObjects) {
    PlanObject* wall = Wall();
    PlanObject* doorOnCut = Attach(wall, ObjectKind::Door, 1, 50, 30);      // segment 1 to 2
    PlanObject* doorKept = Attach(wall, ObjectKind::Window, 1, 20, 10);
    RecordOf(doorOnCut)->elevation = 4;
    RecordOf(doorKept)->elevation = 4;
    // A segment is selected when both its ends are. Marking points 0 and 1 selects the first
    // segment, while the second still lacks its far end. A segment's elevation is kept on its
    // starting point.
    wall->FirstPoint->Selected = 1;
    PointAt(wall, 1)->Selected = 1;
    SetObjectSelected(doorOnCut, kSelectObjects, 0);
    // Two feet are 24 inches. Walls and segments store inches, while an opening's record stores
    // plan units, so the selected door rises by 48, from 4 to 52.
    g_App.elevationAmount = 2;   // feet
    ApplyKindUpdateToAllFloors(doc_.firstLayer, kRaiseElevationUpdate, doc_.settings);
    EXPECT_EQ(24, wall->FirstPoint->Elevation) << "the selected segment";
    EXPECT_EQ(0, PointAt(wall, 1)->Elevation) << "the unselected segment";
    EXPECT_EQ(0, wall->Elevation) << "the lowest segment";
    EXPECT_EQ(4 + PlanUnitsToDisplay(24, doc_.settings, false), RecordOf(doorOnCut)->elevation);
    EXPECT_EQ(4, RecordOf(doorKept)->elevation);

    // Wholly selected: the wall and every segment.
    SetObjectSelected(wall, kSelectObjects, 0);
    ApplyKindUpdateToAllFloors(doc_.firstLayer, kRaiseElevationUpdate, doc_.settings);
    // The second raise adds 24 to both segments, which gives 48 and 24, and the wall again takes
    // the lower of them.
    EXPECT_EQ(48, wall->FirstPoint->Elevation);
    EXPECT_EQ(24, PointAt(wall, 1)->Elevation);
    EXPECT_EQ(24, wall->Elevation);
    // Deselected so that the elevation set for the plant below does not reach the wall too.
    SetObjectSelected(wall, kDeselectObjects, 0);

    // Set Elevation 0 stops a plant floating; Float floats it and refuses the wall.
    PlanObject* plant = Square(Floor(0), 0, 50, 5);
    plant->Kind = ObjectKind::Plant;
    plant->FloatAboveTerrain = 1;
    plant->Elevation = 30;
    SelectAll(plant);
    g_App.elevationAmount = 0;
    ApplyKindUpdateToAllFloors(doc_.firstLayer, kSetElevationUpdate, doc_.settings);
    EXPECT_EQ(0, plant->FloatAboveTerrain);
    EXPECT_EQ(0, plant->Elevation);
    // The plant is still selected, so one pass meets both objects. It floats the plant, passes
    // over the wall and records the refusal.
    SelectAll(wall);
    g_App.floatRefused = 0;
    ApplyKindUpdateToAllFloors(doc_.firstLayer, kFloatAboveTopographyUpdate, doc_.settings);
    EXPECT_EQ(1, plant->FloatAboveTerrain);
    EXPECT_EQ(0, wall->FloatAboveTerrain);
    EXPECT_EQ(1, g_App.floatRefused);
}

TEST_F(ObjectCommandsTest, KeptAnglesFollowTurnsWithTheirOwnWrap) {
    PlanObject* symbolGroup = Outline(ObjectKind::Group, false, {});
    PlanObject* symbol = Member(symbolGroup, 68, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    PlanObject* cabinets = Outline(ObjectKind::Group, false, {{0, 0, 0}});
    cabinets->Subkind = kSubkindCabinetGroup;
    // The first float of this block holds the group's facing in degrees, starting from 0 as the
    // block comes zeroed.
    cabinets->KindData = AllocRecord(16, "CabinetGroupBlock");
    SelectAll(symbolGroup);
    SelectAll(cabinets);
    TransformRecord quarter = Turn(90, 5, 5);
    TransformRecord hundred = Turn(100);
    // Four turns give the symbol 4 * 90 = 360 and the cabinet group 4 * 100 = 400, which wraps to
    // 40. The kept angles are in degrees although the command takes radians.
    for (int i = 0; i < 4; i++) {
        ApplyObjectCommand(symbolGroup, 1, kRotateCommand, &quarter);
        ApplyObjectCommand(cabinets, 1, kRotateCommand, &hundred);
    }
    EXPECT_NEAR(360.0f, symbol->Params[0], 1e-3f) << "symbol angles are not wrapped";
    EXPECT_NEAR(40.0f, *static_cast<float*>(cabinets->KindData), 1e-3f);
    EXPECT_NEAR(0.0f, symbol->FirstPoint->X, 1e-3f) << "four quarter turns come round";
}

TEST_F(ObjectCommandsTest, PlantsAndTextsTurnAboutTheCentreWithoutTurningTheirOutline) {
    PlanObject* plant = Outline(ObjectKind::Plant, true, {{10, 0, -5}, {30, 0, -5}, {30, 0, 5}, {10, 0, 5}});
    // The shift is worked out from the object's centre, so its bounds are brought up to date
    // first.
    UpdateObjectBoundsAll(plant);
    SelectAll(plant);
    TransformRecord half = Turn(180);
    ApplyObjectCommand(plant, 1, kRotateCommand, &half);
    // The centre (20, 0) goes to (-20, 0): the outline moves by -40 and keeps its shape.
    EXPECT_EQ((std::vector<float>{-30, -10, -10, -30}), Xs(plant));
    // Turning the outline itself would have put this point at y 5. The centre lies at y 0, so the
    // shift has no y part.
    EXPECT_NEAR(-5, plant->FirstPoint->Y, 1e-4f);
}

TEST_F(ObjectCommandsTest, PlantingAgeNeverGoesBelowOneYear) {
    PlanObject* plant = Square(Floor(0), 0, 0, 5);
    plant->Kind = ObjectKind::Plant;
    plant->Age = 1.5f;
    // The years travel in the pointer value itself, not behind it, and have to be read back as
    // signed. 1.5 - 3 would be -1.5 and is raised to 1, and the next call counts on from there: 1
    // + 4 = 5.
    ApplyObjectCommand(plant, 0, kPlantingAgeCommand, reinterpret_cast<void*>(intptr_t(-3)));
    EXPECT_EQ(1.0f, plant->Age);
    ApplyObjectCommand(plant, 0, kPlantingAgeCommand, reinterpret_cast<void*>(intptr_t(4)));
    EXPECT_EQ(5.0f, plant->Age);
}

TEST_F(ObjectCommandsTest, CutAndClearRemoveSelectedItemsButNeverLockedOnes) {
    PlanObject* wall = Wall();
    PlanObject* locked = Attach(wall, ObjectKind::Accessory, 0, 20, 4);
    PlanObject* door = Attach(wall, ObjectKind::Door, 1, 50, 30);
    // The items are selected one by one and the wall is not, so the command has to reach into the
    // children of an unselected host.
    SetObjectSelected(locked, kSelectObjects, 0);
    SetObjectSelected(door, kSelectObjects, 0);
    // The lock sits on the item's first point. The item stays selected through the cut, which is
    // why Clear can remove it once it is unlocked, without a new selection.
    locked->FirstPoint->Locked = 1;
    g_App.sceneStale = 0;
    ApplyObjectCommandToAllFloors(doc_.firstLayer, 0, kCutCommand, doc_.settings);
    EXPECT_EQ(locked, wall->FirstChild);
    EXPECT_EQ(nullptr, locked->Next) << "the door is gone";
    EXPECT_EQ(1, g_App.sceneStale);
    locked->FirstPoint->Locked = 0;
    ApplyObjectCommandToAllFloors(doc_.firstLayer, 0, kClearCommand, doc_.settings);
    EXPECT_EQ(nullptr, wall->FirstChild);
    EXPECT_EQ(wall, Floor(0)->FirstObject) << "the unselected wall stays";
}

TEST_F(ObjectCommandsTest, DrawingOrderPutsObjectsLastOrFirstOnTheirFloor) {
    PlanObject* a = Square(Floor(0), 0, 0, 5);
    PlanObject* b = Square(Floor(0), 10, 0, 5);
    PlanObject* c = Square(Floor(0), 20, 0, 5);
    doc_.activeLayer = Floor(0);
    SelectAll(a);
    // The list order is the drawing order, with the last object in front. The floor goes from a,
    // b, c to b, c, a here, and sending a to the back restores the first order.
    ApplyKindUpdateToAllFloors(doc_.firstLayer, kBringToFrontUpdate, doc_.settings);
    EXPECT_EQ(b, Floor(0)->FirstObject);
    EXPECT_EQ(a, c->Next);
    EXPECT_FALSE(IsObjectSelected(a));
    SelectAll(a);
    ApplyKindUpdateToAllFloors(doc_.firstLayer, kSendToBackUpdate, doc_.settings);
    EXPECT_EQ(a, Floor(0)->FirstObject);
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
}

TEST_F(ObjectCommandsTest, MirrorCopiesAreMirroredWithTheirRecordsAndOpenings) {
    // Mirroring about x 100 takes x to 200 - x, so the roof's edge at 40 lands on 160 and the
    // part's corner at 18 on 182.
    g_App.mirrorCentre[0] = 100;
    g_App.mirrorCentre[1] = 0;
    PlanObject* cabinets = Outline(ObjectKind::Group, false, {{10, 0, 0}});
    cabinets->Subkind = kSubkindCabinetGroup;
    cabinets->KindData = AllocRecord(16, "CabinetGroupBlock");
    *static_cast<float*>(cabinets->KindData) = 30;
    PlanObject* roof = Outline(ObjectKind::Roof, true, {{0, 0, 0}, {40, 0, 0}, {40, 0, 40}, {0, 0, 40}});
    PlanObject* skylight = AddSkylight(roof, 20, 20);
    // The part is made without a layer. It hangs on the skylight through its parent link and the
    // record's part list, so a copy of the roof has to follow that list to include it.
    PlanObject* part = Outline(nullptr, ObjectKind::Polygon, true, {{18, 0, 18}, {22, 0, 18}, {22, 0, 22}});
    part->Parent = skylight;
    SkylightRecordOf(skylight)->PartLists[0] = part;
    SelectAll(cabinets);
    SelectAll(roof);

    ApplyKindUpdateToAllFloors(doc_.firstLayer, kMirrorHorizontalCommand, doc_.settings);
    // Two sources and two copies. The copies stand behind the roof, in the order of their sources.
    ASSERT_EQ(4, CountList(Floor(0)->FirstObject));
    PlanObject* cabinetsCopy = roof->Next;
    PlanObject* roofCopy = cabinetsCopy->Next;
    float expected = 30;
    // The expected facing comes from the same function the command relies on, so this checks that
    // it is applied once to the copy's own block, not the formula itself.
    MirrorCabinetFacing(&expected, 1);
    EXPECT_NEAR(expected, *static_cast<float*>(cabinetsCopy->KindData), 1e-3f);
    // The source keeps its 30, which shows that the copy has a block of its own and does not share
    // the pointer.
    EXPECT_EQ(30, *static_cast<float*>(cabinets->KindData));
    ASSERT_NE(nullptr, roofCopy->FirstChild);
    RoofOpeningRecord* copyRecord = SkylightRecordOf(roofCopy->FirstChild);
    EXPECT_EQ(1, copyRecord->FlippedHorizontally);
    EXPECT_EQ(0, SkylightRecordOf(skylight)->FlippedHorizontally);
    // The opening and its placed part are mirrored once, with the roof.
    EXPECT_EQ(185, roofCopy->FirstChild->FirstPoint->X);
    ASSERT_NE(nullptr, copyRecord->PartLists[0]);
    EXPECT_EQ(182, copyRecord->PartLists[0]->FirstPoint->X);
    EXPECT_EQ(160, roofCopy->FirstPoint->Next->X);
    EXPECT_FALSE(IsObjectSelected(roofCopy)) << "a mirror copy is left unselected";
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
}

} // namespace
