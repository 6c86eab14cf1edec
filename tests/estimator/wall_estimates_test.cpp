// What walls are built of and finished with: block, foam and concrete walls, drywall, insulation,
// retaining walls, perimeter slabs, base trim and crown mold, paneling, wainscot, wall covering.
#include <gtest/gtest.h>

#include "building/rooms/room_sets.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_rooms.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "estimator/estimate_options.h"
#include "estimator/estimate_records.h"
#include "estimator/wall_estimates.h"
#include "estimator_fixture.h"
#include "example_designs/design_builder.h"

namespace {

// Builds small walls in a test design, runs an estimate function on them and checks the text and
// quantity of the lines left in a numbered estimate group. The first fixture covers what a wall is
// built of; the second adds a wall with a side record, whose face trims and coverings the finish
// estimates read. Quantities pile up in the groups until BuildEstimateSchedules starts them
// afresh, so it stands between stages that must not add to each other. Units and exclusion options
// are shared state, read when an estimate runs, and so are set before the call.
constexpr RGB16 kWhite = {65535, 65535, 65535};

class WallEstimatesTest : public CalculatorTest {
protected:
    // A 10-foot flat segment, 96 inches high, 8 inches thick: 80 sq ft a face.
    PlanObject* TenFootWall(int32_t framing, int32_t subkind = 0) {
        // Height stays at the WallSpec default, which the areas here need to be 96 inches: 120 x
        // 96 / 144 = 80 sq ft. Another default would shift expected quantities throughout.
        WallSpec spec;
        spec.thickness = 8.0f;
        spec.framing = framing;
        spec.subkind = subkind;
        return AddWall(StandardFloor(1), {{0, 0}, {120, 0}}, spec);
    }
};

// The last wall carries both Concrete and Block and is expected in both groups: its 80 sq ft lifts
// the block line from 160 to 240, and its volume makes the single line of group 20103.
TEST_F(WallEstimatesTest, BlockAndFoamSegmentsAddTheirAreaConcreteItsVolume) {
    TenFootWall(FramingFlag::Block);
    TenFootWall(FramingFlag::Block);
    TenFootWall(FramingFlag::Foam);
    TenFootWall(FramingFlag::Concrete | FramingFlag::Block);
    for (PlanObject* wall = StandardFloor(1)->FirstObject; wall; wall = wall->Next) {
        EstimateConcreteAndFoamWalls(wall);
    }
    const std::vector<EstimateLine> custom = Lines(20105);
    // ASSERT rather than EXPECT, because the lines below index the vector; with fewer entries the
    // test must end here instead of reading past its end.
    ASSERT_EQ(2u, custom.size()) << DescribeLines();
    EXPECT_EQ("Concrete Block Wall - Thickness:8.00\"", custom[0].text);
    EXPECT_FLOAT_EQ(240.0f, custom[0].quantity);
    EXPECT_EQ("Framing Foam Wall - Thickness:8.00\"", custom[1].text);
    EXPECT_FLOAT_EQ(80.0f, custom[1].quantity);
    // 80 sq ft x 144 / 1296 x 8 / 36, about 1.98, rounded up.
    const std::vector<EstimateLine> concrete = Lines(20103);
    ASSERT_EQ(1u, concrete.size());
    EXPECT_EQ("Concrete Wall - Thickness:8.00\"", concrete[0].text);
    EXPECT_FLOAT_EQ(2.0f, concrete[0].quantity);
}

// In metric the wall is 120 x 96 / 39.37 / 39.37, about 7.43 m2, and the line holds 7: areas are
// not rounded up as the concrete volume is.
TEST_F(WallEstimatesTest, MetricThicknessAndASegmentOfNoAreaAddNoBlockLine) {
    doc_.settings->UnitSystem = kUnitSystemMetric;
    TenFootWall(FramingFlag::Block);
    WallSpec spec;
    spec.framing = FramingFlag::Foam;
    // The foam wall has a length, but 0.1 x 96 square inches is about 0.006 m2. That comes to no
    // whole unit, so no line may appear for it.
    AddWall(StandardFloor(1), {{0, 0}, {0.1f, 0}}, spec);
    for (PlanObject* wall = StandardFloor(1)->FirstObject; wall; wall = wall->Next) {
        EstimateConcreteAndFoamWalls(wall);
    }
    ASSERT_EQ(1u, Lines(20105).size()) << DescribeLines();
    EXPECT_EQ("Concrete Block Wall - Thickness:20.32 cm", Lines(20105)[0].text);
    EXPECT_FLOAT_EQ(7.0f, Lines(20105)[0].quantity);
}

TEST_F(WallEstimatesTest, DrywallCoversInteriorWallsOnBothFaces) {
    WallSpec spec;
    PlanObject* interior = AddWall(StandardFloor(1), {{0, 0}, {120, 0}, {240, 0}}, spec);
    EstimateDrywall(interior, doc_.settings);
    // Two segments of 80 sq ft with two faces each: 2 x 2 x 80 = 320.
    EXPECT_FLOAT_EQ(320.0f, Lines(20212)[0].quantity);

    // With this subkind one face of each segment counts: 2 x 80 = 160.
    spec.subkind = 54;
    PlanObject* exterior = AddWall(StandardFloor(1), {{0, 0}, {120, 0}, {240, 0}}, spec);
    // Without fresh schedules the 160 would join the 320 already in the Dry Wall line.
    BuildEstimateSchedules();
    EstimateDrywall(exterior, doc_.settings);
    EXPECT_FLOAT_EQ(160.0f, Lines(20212)[0].quantity);

    OpeningSpec door;
    door.style = 501;
    door.width = 36;
    door.height = 84;
    AddOpening(exterior, 16, 0, door);
    // The door takes off 36 x 84 / 144 = 21 sq ft, once because a single face counts: 160 - 21 =
    // 139.
    g_EstimateOptions.DrywallExcludeOpenings = 1;
    BuildEstimateSchedules();
    EstimateDrywall(exterior, doc_.settings);
    ASSERT_EQ(1u, Lines(20212).size());
    EXPECT_EQ("Dry Wall", Lines(20212)[0].text);
    EXPECT_FLOAT_EQ(139.0f, Lines(20212)[0].quantity);

    // A wall of one point still merges its line; a wall of none adds nothing.
    PlanObject* single = AddWall(StandardFloor(1), {{0, 0}}, spec);
    // The schedules are not restarted before this call, so the 139 shows that a single point adds
    // a quantity of zero to the standing line.
    EstimateDrywall(single, doc_.settings);
    EXPECT_FLOAT_EQ(139.0f, Lines(20212)[0].quantity);
    FreePathPoints(single);
    // Started afresh so that the check can tell no line at all from a line that merely gained
    // nothing.
    BuildEstimateSchedules();
    EstimateDrywall(single, doc_.settings);
    EXPECT_TRUE(Lines(20212).empty());
}

TEST_F(WallEstimatesTest, InsulationTakesOffTheOpeningsOfItsOwnSegmentOnly) {
    WallSpec spec;
    spec.framing = FramingFlag::Wood | FramingFlag::Insulated;
    spec.thickness = 6.0f;
    PlanObject* wall = AddWall(StandardFloor(1), {{0, 0}, {120, 0}, {240, 0}}, spec);
    OpeningSpec window;
    window.width = 36;
    window.height = 48;
    AddOpening(wall, 17, 0, window);
    // The low byte is 1, so openings are taken off. The value 0x100 used further down has a low
    // byte of 0 and leaves them in, though the whole number is not zero.
    g_EstimateOptions.InsulationExcludeOpenings = 0x101;
    EstimateWallInsulation(wall, doc_.settings);
    ASSERT_EQ(1u, Lines(20213).size());
    EXPECT_EQ("6.00\" Wall Insulation", Lines(20213)[0].text);
    // Each segment counts once, not per face. The window hangs at point 0, so only the first
    // segment loses 36 x 48 / 144 = 12 sq ft.
    EXPECT_FLOAT_EQ(80.0f - 12.0f + 80.0f, Lines(20213)[0].quantity);

    BuildEstimateSchedules();
    g_EstimateOptions.InsulationExcludeOpenings = 0x100;  // only the low byte counts
    // Framing is read from the point where a segment starts. Clearing Insulated at point 1 drops
    // the second segment, and the first keeps its full 80 because the window is no longer taken
    // off.
    WallPointAt(wall, 1)->FramingFlags = FramingFlag::Wood;
    EstimateWallInsulation(wall, doc_.settings);
    EXPECT_FLOAT_EQ(80.0f, Lines(20213)[0].quantity);

    BuildEstimateSchedules();
    doc_.settings->UnitSystem = kUnitSystemMetric;
    EstimateWallInsulation(wall, doc_.settings);
    EXPECT_EQ(Length(6.0f) + " Wall Insulation", Lines(20213)[0].text);
}

TEST_F(WallEstimatesTest, RetainingWallsAreOneLineEachForTheirFirstSegment) {
    WallSpec spec;
    spec.thickness = 8.0f;
    spec.height = 36.0f;
    spec.planBits = 128;
    PlanObject* wall = AddWall(StandardFloor(1), {{0, 0}, {120, 0}, {120, 240}}, spec);
    // The same wall is estimated twice. Drywall of equal text merges into one line; here each call
    // must add a line of its own.
    EstimateRetainingWall(wall, doc_.settings);
    EstimateRetainingWall(wall, doc_.settings);
    const std::vector<EstimateLine> lines = Lines(20807);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("8.00\" Thick, 36.00\" Tall", lines[0].text);
    // 120 inches are 10 feet. Counting the 240-inch second segment too would give 30.
    EXPECT_FLOAT_EQ(10.0f, lines[0].quantity);
    // The item is read straight from its group for the fields checked below. Its length and height
    // are in inches, while the quantity is in feet.
    const EstimateItem* item = FindEstimateGroup(20807)->firstItem;
    EXPECT_EQ(126, item->sortKey);
    EXPECT_FLOAT_EQ(120.0f, item->length);
    EXPECT_FLOAT_EQ(36.0f, item->height);
    EXPECT_EQ(7507, item->toolCode);
}

// Only the first perimeter is counted, has an area and is flagged Concrete. Volumes round up to
// whole units, so a second slab of this size would show as 5 or 6 instead of 3.
TEST_F(WallEstimatesTest, PerimeterSlabsOfCountedConcretePerimeters) {
    Layer* floor = StandardFloor(1);
    AddPerimeter(floor, 200, true, FramingFlag::Concrete, 4);
    AddPerimeter(floor, 200, false, FramingFlag::Concrete, 4);  // not counted
    AddPerimeter(floor, 0, true, FramingFlag::Concrete, 4);     // no area
    // Counted and with an area, but without the Concrete flag: the framing alone keeps it out.
    AddPerimeter(floor, 200, true, FramingFlag::AutoUpdate | FramingFlag::Joists, 4);
    EstimatePerimeterSlabs(floor);
    const std::vector<EstimateLine> lines = Lines(20102);
    ASSERT_EQ(1u, lines.size()) << DescribeLines();
    EXPECT_EQ(Length(4) + " Thick Concrete Slab", lines[0].text);
    EXPECT_FLOAT_EQ(3.0f, lines[0].quantity);  // 200 / 9 x 4 / 36, about 2.47

    BuildEstimateSchedules();
    doc_.settings->UnitSystem = kUnitSystemMetric;
    EstimatePerimeterSlabs(floor);
    EXPECT_FLOAT_EQ(2.0f, Lines(20102)[0].quantity);  // 18.58 m2 x 4 / 39.37, about 1.89
}

// Adds a 12-foot wall with a side on its first segment; face 1 is the start face, face 2 the other
// one. The side is found through the floor's room set, so a test that replaces Rooms has to add a
// new side before it uses side_ again.
class WallFinishesTest : public WallEstimatesTest {
protected:
    void SetUp() override {
        WallEstimatesTest::SetUp();
        InstallSharedContent();
        wall_ = AddWall(StandardFloor(1), {{0, 0}, {144, 0}}, WallSpec{});
        side_ = AddWallSide(wall_, 0, 0, kWhite);
    }
    PlanObject* wall_ = nullptr;
    WallSide* side_ = nullptr;
};

TEST_F(WallFinishesTest, BaseTrimRunsAlongBothFacesLessTheDoors) {
    OpeningSpec door;
    door.style = 501;
    door.width = 36;
    door.height = 80;
    AddOpening(wall_, 16, 0, door);
    FaceTrim(side_, 1)->profileFlag1 = 3 + 16;
    FaceTrim(side_, 2)->profileFlag1 = 3 + 16;
    EstimateWallTrim(wall_, doc_.settings);
    const std::vector<EstimateLine> lines = Lines(20206);
    ASSERT_EQ(1u, lines.size()) << DescribeLines();
    EXPECT_EQ(Length(4) + " Base Wall Trim (Painted)", lines[0].text);
    // Both 12-foot faces lose the 36-inch door: 2 x (12 - 3) = 18 feet. They share one line
    // because their trim reads the same.
    EXPECT_FLOAT_EQ(18.0f, lines[0].quantity);
    EXPECT_EQ(3404, FindEstimateGroup(20206)->firstItem->toolCode);
}

TEST_F(WallFinishesTest, BreaksCutTheStartFaceIntoStretchesOfTheirOwnPaint) {
    // A break added moves the side's breaks: both are taken once they are in place.
    ASSERT_NE(nullptr, AddSideBreak(side_, 36, 1));
    ASSERT_NE(nullptr, AddSideBreak(side_, 108, 1));
    // Breaks at 36 and 108 inches cut the 144-inch start face into stretches of 3, 6 and 3 feet.
    // FaceTrim describes the stretch before the first break, and each section's BreakTrim the
    // stretch that follows that break.
    WallSideSection* quarter = &side_->sections[0];
    WallSideSection* threeQuarters = &side_->sections[1];
    for (WallTrim* trim : {FaceTrim(side_, 1), BreakTrim(quarter, 1), BreakTrim(threeQuarters, 1)}) {
        // All three stretches get equal flags, so their lines can differ by paint alone. The value
        // 1 gives the 6-inch base trim expected below.
        trim->profileFlag1 = 1;
        trim->profileFlag2 = 3 + 64;
    }
    WallTrim* linen = BreakTrim(quarter, 1);
    linen->trimColours[0] = RGB16{257, 514, 771};
    linen->trimScales[0][0] = -1;
    linen->trimScales[0][1] = 7;
    WallTrim* snow = BreakTrim(threeQuarters, 1);
    // No colour is set for this trim, while its scales equal those of the stretch before. The two
    // paint names therefore differ through the colour alone.
    snow->trimScales[0][0] = -1;
    snow->trimScales[0][1] = 7;
    EstimateWallTrim(wall_, doc_.settings);
    const std::vector<EstimateLine> lines = Lines(20206);
    ASSERT_EQ(4u, lines.size()) << DescribeLines();
    // The base trim of each stretch by its paint; the crown mold is 8 inches whatever the base
    // flags hold, and painted alike on all three.
    EXPECT_EQ(Length(6) + " Base Wall Trim (Painted)", lines[0].text);
    EXPECT_FLOAT_EQ(3.0f, lines[0].quantity);
    EXPECT_EQ(Length(8) + " Crown Ceiling Mold (Painted)", lines[1].text);
    // The paint set at index 0 reaches the base trim only, so the crown of all stretches merges: 3
    // + 6 + 3 = 12 feet.
    EXPECT_FLOAT_EQ(12.0f, lines[1].quantity);
    EXPECT_EQ(Length(6) + " Base Wall Trim (Paint: Linen White)", lines[2].text);
    EXPECT_FLOAT_EQ(6.0f, lines[2].quantity);
    EXPECT_EQ(Length(6) + " Base Wall Trim (Paint: Snow)", lines[3].text);
    EXPECT_FLOAT_EQ(3.0f, lines[3].quantity);
}

TEST_F(WallFinishesTest, CustomProfilesNeedTheirObjectAndAnExtent) {
    WallTrim* trim = FaceTrim(side_, 1);
    trim->profileFlag1 = 65536 + 4;  // custom base trim and paneling: only the paneling line
    // The flags ask for a custom base, but profile1 is still null, so this call adds nothing. The
    // 4 in the same flags is what gives the paneling its line, 12 feet for the one face that has
    // it.
    EstimateWallTrim(wall_, doc_.settings);
    EstimateLibraryPaneling(wall_, doc_.settings);
    EXPECT_TRUE(Lines(20206).empty());
    ASSERT_EQ(1u, Lines(20207).size());
    EXPECT_EQ(Length(42) + " Library Paneling (Painted)", Lines(20207)[0].text);
    EXPECT_FLOAT_EQ(12.0f, Lines(20207)[0].quantity);

    BuildEstimateSchedules();
    trim->profileFlag1 = 65536;  // no profile object: nothing for the base
    EstimateWallTrim(wall_, doc_.settings);
    EXPECT_TRUE(Lines(20206).empty());

    trim->profile1 = AddPlainObject(nullptr, 8, {{0, 0}, {3, 0}, {3, 0}}, true);
    EstimateWallTrim(wall_, doc_.settings);
    EXPECT_TRUE(Lines(20206).empty());  // no extent along y

    // Freed before the pointer is overwritten, as the test keeps no other pointer to the flat
    // profile.
    FreePlanObject(trim->profile1);
    trim->profile1 = AddPlainObject(nullptr, 8, {{0, 0}, {0.75f, 0}, {0.75f, 3.5f}}, true);
    trim->profile1->Text1 = CopyPaddedText("Colonial", "PlanObject.Text");
    EstimateWallTrim(wall_, doc_.settings);
    ASSERT_EQ(1u, Lines(20206).size()) << DescribeLines();
    // The size in the text is the extent of the profile's points, 0.75 by 3.5 inches, and the name
    // is its Text1.
    EXPECT_EQ(Length(0.75f) + " x " + Length(3.5f) + " Custom Base Wall Trim - Colonial (Painted)", Lines(20206)[0].text);
}

TEST_F(WallFinishesTest, PanelingAndWainscotHeights) {
    struct Case {
        uint32_t flags;
        int16_t unitSystem;
        float inches;
    };
    // Flags without a height bit read like 4 + 256, as 42 inches. In metric that height is 105 cm,
    // which makes 105 x 0.3937 = 41.34 inches, so the expected text differs from the imperial one.
    const Case cases[] = {
        {4 + 256, kUnitSystemImperial, 42},
        {4, kUnitSystemImperial, 42},
        {4 + 128, kUnitSystemImperial, 36},
        {4 + 1024, kUnitSystemImperial, 60},
        {4 + 256, kUnitSystemMetric, 105 * 0.3937f},
        {4, kUnitSystemMetric, 105 * 0.3937f},
    };
    for (const Case& c : cases) {
        // Without this the line of the first case would still be at index 0 when the next one is
        // checked.
        BuildEstimateSchedules();
        doc_.settings->UnitSystem = c.unitSystem;
        FaceTrim(side_, 2)->profileFlag1 = (int32_t)c.flags;
        EstimateLibraryPaneling(wall_, doc_.settings);
        ASSERT_EQ(1u, Lines(20207).size()) << c.flags;
        EXPECT_EQ(Length(c.inches) + " Library Paneling (Painted)", Lines(20207)[0].text) << c.flags;
    }
    BuildEstimateSchedules();
    // The last case leaves the design metric; the 48-inch wainscot is an imperial height.
    doc_.settings->UnitSystem = kUnitSystemImperial;
    FaceTrim(side_, 2)->profileFlag1 = 2048 + 16384;
    EstimateWainscoting(wall_, doc_.settings);
    ASSERT_EQ(1u, Lines(20208).size());
    EXPECT_EQ(Length(48) + " Wainscoting (Painted)", Lines(20208)[0].text);
}

TEST_F(WallFinishesTest, WallCoveringLessWainscotAndBaseTrimStrips) {
    // A 10-foot segment, 96 inches high.
    FreePlanObject(wall_);
    // The old side goes with the room set. Rooms is cleared right away so that the floor does not
    // hold a freed set while the new wall and side are added.
    FreeRoomSet(StandardFloor(1)->Rooms);
    StandardFloor(1)->Rooms = nullptr;
    wall_ = AddWall(StandardFloor(1), {{0, 0}, {120, 0}}, WallSpec{});
    side_ = AddWallSide(wall_, 0, 0, kWhite);
    EstimateWallCovering(wall_, doc_.settings);
    ASSERT_EQ(1u, Lines(20209).size());
    EXPECT_EQ("Wall Area (Painted)", Lines(20209)[0].text);
    EXPECT_FLOAT_EQ(160.0f, Lines(20209)[0].quantity);
    EXPECT_EQ(3402, FindEstimateGroup(20209)->firstItem->toolCode);

    // A face covered with a named texture has a line of its own.
    BuildEstimateSchedules();
    SetFaceCovering(side_, 2, 1410, kWhite, 100, 100);
    EstimateWallCovering(wall_, doc_.settings);
    ASSERT_EQ(2u, Lines(20209).size());
    EXPECT_EQ("Wall Area (Stucco Beige)", Lines(20209)[1].text);
    EXPECT_FLOAT_EQ(80.0f, Lines(20209)[1].quantity);
    EXPECT_EQ(3400, FindEstimateGroup(20209)->firstItem->next->toolCode);
    // Back to paint, so both faces share one line again and index 0 holds the whole area in the
    // stages below.
    SetFaceCovering(side_, 2, 0, kWhite, 100, 100);

    // 36-inch wainscot on the whole start face.
    BuildEstimateSchedules();
    FaceTrim(side_, 1)->profileFlag1 = 2048 + 4096;
    EstimateWallCovering(wall_, doc_.settings);
    // The start face keeps 96 - 36 = 60 inches above the wainscot: 120 x 60 / 144 = 50 sq ft. The
    // other face keeps its 80.
    EXPECT_FLOAT_EQ(50.0f + 80.0f, Lines(20209)[0].quantity);

    // Base trim is taken off only when the option asks for it.
    BuildEstimateSchedules();
    FaceTrim(side_, 1)->profileFlag1 = 3 + 64;
    EstimateWallCovering(wall_, doc_.settings);
    EXPECT_FLOAT_EQ(160.0f, Lines(20209)[0].quantity);
    BuildEstimateSchedules();
    g_EstimateOptions.WallMaterialExcludeBaseTrim = 1;
    EstimateWallCovering(wall_, doc_.settings);
    // The 8-inch trim runs along one face for 10 feet and takes off about 6.67 sq ft, leaving
    // 153.33. The quantity keeps its fraction.
    EXPECT_NEAR(160.0f - 10.0f * 8.0f / 12.0f, Lines(20209)[0].quantity, 0.001f);
}

TEST_F(WallFinishesTest, HalfFacesWithWainscotOnOneHalfEach) {
    FreePlanObject(wall_);
    FreeRoomSet(StandardFloor(1)->Rooms);
    StandardFloor(1)->Rooms = nullptr;
    wall_ = AddWall(StandardFloor(1), {{0, 0}, {120, 0}}, WallSpec{});
    side_ = AddWallSide(wall_, 0, 0, kWhite);
    // The 3 puts the break on both faces, so this one section describes the second stretch of
    // each. Wainscot then goes on the second stretch of face 1 and the first stretch of face 2. A
    // 5-foot half is 40 sq ft, or 25 above 36 inches of wainscot.
    WallSideSection* middle = AddSideBreak(side_, 60, 3);
    BreakTrim(middle, 1)->profileFlag1 = 2048 + 4096;
    FaceTrim(side_, 2)->profileFlag1 = 2048 + 4096;
    // Black on these stretches and white on the others still gives a single line, as the text
    // names no colour here.
    SetBreakCovering(middle, 1, 0, RGB16{0, 0, 0}, 100, 100);
    SetFaceCovering(side_, 2, 0, RGB16{0, 0, 0}, 100, 100);
    EstimateWallCovering(wall_, doc_.settings);
    // Every stretch reads "Painted": 40 + 25 + 25 + 40.
    ASSERT_EQ(1u, Lines(20209).size());
    EXPECT_FLOAT_EQ(130.0f, Lines(20209)[0].quantity);
}

TEST_F(WallFinishesTest, ASegmentWithoutSideAddsNoFinish) {
    FreeRoomSet(StandardFloor(1)->Rooms);
    // The floor gets a new set instead of none, so the estimates have a room set to look in but
    // find no side for the wall.
    StandardFloor(1)->Rooms = CreateRoomSet(StandardFloor(1));
    EstimateWallTrim(wall_, doc_.settings);
    EstimateWallCovering(wall_, doc_.settings);
    EstimateWainscoting(wall_, doc_.settings);
    EXPECT_EQ("", DescribeLines());
}

} // namespace
