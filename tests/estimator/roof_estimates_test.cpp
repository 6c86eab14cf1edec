// Roofing of roof sections and freehand panels, less their openings, and the skylights.
#include <gtest/gtest.h>

#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "estimator/estimate_options.h"
#include "estimator/estimate_records.h"
#include "estimator/roof_estimates.h"
#include "estimator_fixture.h"
#include "example_designs/design_builder.h"

namespace {

// Draws roofs on floor 1, runs one of the roof calculators over them and reads the resulting lines
// back from the schedule, roofing from group 20500 and skylights from group 20503. Gable supplies
// a roof of known area for the tests of squares and of openings. Lines stay in the schedule until
// BuildEstimateSchedules builds it anew, and the choice between squares and plain area is a global
// option, so a test that compares settings has to renew both before it estimates again.
class RoofEstimatesTest : public CalculatorTest {
protected:
    void SetUp() override {
        CalculatorTest::SetUp();
        InstallSharedContent();
    }
    // A 40-foot by 30-foot gable of pitch 6, covered with texture 850 ("Red Brick").
    PlanObject* Gable() {
        // Only the texture is set here; the gable shape and the pitch of 6 that the tests expect
        // come from the defaults of RoofSpec.
        RoofSpec spec;
        spec.edgeTexture = 850;
        return AddRoof(StandardFloor(1), 0, 0, 480, 360, spec);
    }
};

TEST_F(RoofEstimatesTest, AGableInSquaresOrInSquareFeet) {
    struct Case {
        int16_t unitSystem;
        bool squares;
        const char* text;
        float quantity;
    };
    // The plan is 40 by 30 feet, 1200 sq ft, and a pitch of 6 in 12 stretches it by the square
    // root of 1.25 to 1341.6 sq ft. That shows as 1342, or as 13.4 squares counted as 14. In
    // metric it is 124.6 sq m, shown as 125, or 4.09 squares counted as 5.
    const Case cases[] = {
        {kUnitSystemImperial, true, "Gable Roof Section, Square Count (Red Brick)", 14},
        {kUnitSystemImperial, false, "Gable Roof Section (Red Brick)", 1342},
        // Lengths in feet, the area turned into square metres, squares of 30.48 m2.
        {kUnitSystemMetric, true, "Gable Roof Section, Square Count (Red Brick)", 5},
        {kUnitSystemMetric, false, "Gable Roof Section (Red Brick)", 125},
    };
    for (const Case& c : cases) {
        // Each pass draws one more gable but estimates only the new one, so after the rebuild the
        // group holds exactly one line.
        BuildEstimateSchedules();
        doc_.settings->UnitSystem = c.unitSystem;
        g_EstimateOptions.CalculateRoofingSquares = c.squares;
        EstimateRoofSections(Gable(), doc_.settings);
        const std::vector<EstimateLine> lines = Lines(20500);
        ASSERT_EQ(1u, lines.size());
        EXPECT_EQ(c.text, lines[0].text);
        EXPECT_FLOAT_EQ(c.quantity, lines[0].quantity) << c.unitSystem << " " << c.squares;
        const EstimateItem* item = FindEstimateGroup(20500)->firstItem;
        EXPECT_EQ(2, item->variant);
        EXPECT_EQ(7300, item->toolCode);
        EXPECT_FLOAT_EQ(6.0f, item->pitch);
        // Only the metric area case holds the length in metres, 40 * 0.3048 = 12.192; metric
        // squares leave it at 40 feet.
        EXPECT_NEAR(c.unitSystem == kUnitSystemMetric && !c.squares ? 12.192f : 40.0f, item->length, 0.001f);
    }
}

TEST_F(RoofEstimatesTest, OpeningsComeOffBeforeTheSquaresAndSkylightsAreCounted) {
    g_EstimateOptions.CalculateRoofingSquares = false;
    PlanObject* roof = Gable();
    // 24 by 48 inches is 8 sq ft, so together with the dormer 18 sq ft come off: 1341.6 - 18 =
    // 1323.6, shown as 1324.
    AddSkylight(roof, 800, 24, 48);
    AddDormerCutout(roof, 0, 0, 24, 60);  // 10 sq ft
    EstimateRoofSections(roof, doc_.settings);
    EXPECT_FLOAT_EQ(1342.0f - 18.0f, Lines(20500)[0].quantity);
    PlanObject* other = Gable();
    AddSkylight(other, 800, 24, 48);
    // Same size as the 800 skylight but another number, so it gets its own line, worded without a
    // shape.
    AddSkylight(other, 807, 24, 48);
    EstimateRoofSections(other, doc_.settings);
    // Two equal sections are two lines; equal skylights anywhere are one.
    EXPECT_EQ(2u, Lines(20500).size());
    const std::vector<EstimateLine> skylights = Lines(20503);
    ASSERT_EQ(2u, skylights.size());
    EXPECT_EQ("Rectangular Skylight - Width: " + Length(24) + ", Height: " + Length(48), skylights[0].text);
    EXPECT_FLOAT_EQ(2.0f, skylights[0].quantity);
    EXPECT_EQ("Skylight - Width: " + Length(24) + ", Height: " + Length(48), skylights[1].text);
    EXPECT_EQ(9003, FindEstimateGroup(20503)->firstItem->toolCode);
}

TEST_F(RoofEstimatesTest, OpeningsLargerThanTheRoofLeaveNoRoofing) {
    RoofSpec spec;
    PlanObject* roof = AddRoof(StandardFloor(1), 0, 0, 12, 12, spec);
    // 100 sq ft of skylight in a roof of little more than 1 sq ft: the quantity stops at 0 instead
    // of going negative, and the line itself stays.
    AddSkylight(roof, 800, 120, 120);
    EstimateRoofSections(roof, doc_.settings);
    EXPECT_FLOAT_EQ(0.0f, Lines(20500)[0].quantity);
}

TEST_F(RoofEstimatesTest, ARoofOfThreePointsOnlyCountsItsSkylights) {
    PlanObject* roof = AddPlainObject(StandardFloor(1), 14, {{0, 0}, {100, 0}, {0, 100}}, true);
    AddSkylight(roof, 802, 24, 24);
    EstimateRoofSections(roof, doc_.settings);
    EXPECT_TRUE(Lines(20500).empty());
    EXPECT_TRUE(Lines(20502).empty());
    ASSERT_EQ(1u, Lines(20503).size());
    EXPECT_EQ("Elliptical Skylight - Width: " + Length(24) + ", Height: " + Length(24), Lines(20503)[0].text);
}

TEST_F(RoofEstimatesTest, FreehandPanelsOfOneMaterialAddUp) {
    g_EstimateOptions.CalculateRoofingSquares = false;
    AddFreehandRoof(StandardFloor(1), 0, 0, 120, 120, 850);
    // 120 by 60.5 inches is 50.4 sq ft, which counts as 51 beside the 100 of the first panel.
    AddFreehandRoof(StandardFloor(1), 500, 0, 120, 60.5f, 850);
    AddFreehandRoof(StandardFloor(1), 0, 500, 120, 120, 0);
    for (PlanObject* obj = StandardFloor(1)->FirstObject; obj; obj = obj->Next) {
        EstimateRoofPanels(obj, doc_.settings);
    }
    const std::vector<EstimateLine> lines = Lines(20500);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("Roof Panel Section (Red Brick)", lines[0].text);
    EXPECT_FLOAT_EQ(100.0f + 51.0f, lines[0].quantity);
    EXPECT_EQ("Roof Panel Section (Painted)", lines[1].text);
    const EstimateItem* item = FindEstimateGroup(20500)->firstItem;
    EXPECT_EQ(57, item->sortKey);
    EXPECT_EQ(7306, item->toolCode);

    BuildEstimateSchedules();
    g_EstimateOptions.CalculateRoofingSquares = true;
    // Estimates the first panel alone: its 100 sq ft make exactly one square.
    EstimateRoofPanels(StandardFloor(1)->FirstObject, doc_.settings);
    EXPECT_EQ("Roof Panel Section, Square Count (Red Brick)", Lines(20500)[0].text);
    EXPECT_FLOAT_EQ(1.0f, Lines(20500)[0].quantity);
}

} // namespace
