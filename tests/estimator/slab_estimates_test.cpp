// Floors, patios and cut-outs, the automatic floors and ceilings of rooms, and the concrete of
// foundation and deck piers.
#include <gtest/gtest.h>

#include "building/rooms/room_sets.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "estimator/calculators.h"
#include "estimator/estimate_options.h"
#include "estimator/estimate_records.h"
#include "estimator/pool_estimates.h"
#include "estimator_fixture.h"
#include "example_designs/example_designs.h"
#include "example_designs/object_builder.h"

namespace {

// The tests put floors, rooms, decks and piers into the fixture's design, run the calculators on
// them and read the resulting lines back by schedule code. The calculators add to shared
// schedules, so a test that measures twice calls BuildEstimateSchedules in between to start from
// empty ones. Units and options are read when a calculator runs, which lets one floor or room be
// estimated again under other settings. The expected quantities are worked out by hand from the
// sizes given to the objects.
class SlabEstimatesTest : public CalculatorTest {
protected:
    void SetUp() override {
        CalculatorTest::SetUp();
        InstallSharedContent();
    }
    // A floor of `width` by `depth` inches, `thickness` thick, its top of texture 1410.
    PlanObject* Floor(float width, float depth, float thickness = 4.0f, int32_t subkind = 0) {
        PlanObject* floor = AddFloor(StandardFloor(1), ObjectKind::Floor, subkind,
                                     {{0, 0}, {width, 0}, {width, depth}, {0, depth}}, thickness);
        SetMaterialSlot(floor, 1, SlotSpec{1410});
        return floor;
    }
};

// The concrete flag adds a volume under 20102 to the face areas under 20210. 400 sq ft by a third
// of a foot is 133.3 cubic feet, and dividing by 27 gives the cubic yards.
TEST_F(SlabEstimatesTest, AConcreteFloorGivesItsSlabAndBothFaces) {
    PlanObject* floor = Floor(240, 240);  // 400 sq ft
    floor->FramingFlags = FramingFlag::Concrete;
    EstimateConcreteSlabs(floor, doc_.settings);
    const std::vector<EstimateLine> slab = Lines(20102);
    ASSERT_EQ(1u, slab.size());
    // 4.94 cubic yards, rounded up.
    EXPECT_EQ(Length(4) + " Thick Concrete Floor Slab", slab[0].text);
    EXPECT_FLOAT_EQ(5.0f, slab[0].quantity);
    const std::vector<EstimateLine> faces = Lines(20210);
    ASSERT_EQ(2u, faces.size());
    EXPECT_EQ(Length(4) + " Thick Floor (Top: Stucco Beige)", faces[0].text);
    EXPECT_EQ(Length(4) + " Thick Floor (Bottom: Painted)", faces[1].text);
    EXPECT_FLOAT_EQ(400.0f, faces[0].quantity);
    EXPECT_FLOAT_EQ(400.0f, faces[1].quantity);
    const EstimateItem* item = FindEstimateGroup(20102)->firstItem;
    EXPECT_EQ(7059, item->toolCode);
    EXPECT_STREQ("This estimation comes from floors with concrete framing properties.", item->description);

    // In a metric design the slab is in cubic metres: 37.16 sq m by 0.1016 m, rounded up.
    BuildEstimateSchedules();
    // Only the units change; the floor itself stays in inches. The volume of 3.78 goes up to 4
    // while the faces go from 37.16 down to 37, so the two are not rounded alike.
    doc_.settings->UnitSystem = kUnitSystemMetric;
    EstimateConcreteSlabs(floor, doc_.settings);
    EXPECT_FLOAT_EQ(4.0f, Lines(20102)[0].quantity);
    EXPECT_FLOAT_EQ(37.0f, Lines(20210)[0].quantity);
}

TEST_F(SlabEstimatesTest, SurfacesCountWholeSquareFeetAndNameTheirMaterials) {
    struct Case {
        float depth;             // of a floor 120 inches wide
        int32_t subkind;
        int32_t topTexture;
        std::vector<std::pair<int16_t, EstimateLine>> lines;
    };
    const std::string thick = Length(4) + " Thick ";
    // Each case lists all the lines expected from both schedules, in order. 120 by 120.48 inches
    // is 100.4 sq ft and counts as 100. 120 by 0.48 inches is 0.4 sq ft, which must leave no line
    // at all rather than one of quantity 0. A patio gives its top face only, under its own code.
    const Case cases[] = {
        {120.48f, 0, 1410,
         {{20210, {thick + "Floor (Top: Stucco Beige)", 100}}, {20210, {thick + "Floor (Bottom: Painted)", 100}}}},
        // A paint is named after "Top " with no colon.
        {120.0f, 0, 0,
         {{20210, {thick + "Floor (Top Painted)", 100}}, {20210, {thick + "Floor (Bottom: Painted)", 100}}}},
        {120.0f, kSubkindPatio, 1410, {{20803, {thick + "Patio (Stucco Beige)", 100}}}},
        {0.48f, 0, 1410, {}},
    };
    for (const Case& c : cases) {
        // Floors of earlier cases stay in the design, so the cases are kept apart by emptying the
        // schedules and passing only the new floor.
        BuildEstimateSchedules();
        PlanObject* floor = Floor(120, c.depth, 4.0f, c.subkind);
        floor->Material2 = c.topTexture;
        EstimateConcreteSlabs(floor, doc_.settings);
        std::vector<std::pair<int16_t, EstimateLine>> made;
        for (int16_t code : {20210, 20803}) {
            for (const EstimateLine& line : Lines(code)) {
                made.push_back({code, line});
            }
        }
        ASSERT_EQ(c.lines.size(), made.size()) << c.depth << "\n" << DescribeLines();
        for (size_t i = 0; i < made.size(); i++) {
            EXPECT_EQ(c.lines[i].first, made[i].first);
            EXPECT_EQ(c.lines[i].second.text, made[i].second.text);
            EXPECT_FLOAT_EQ(c.lines[i].second.quantity, made[i].second.quantity);
        }
    }
}

TEST_F(SlabEstimatesTest, ExcludingCutoutsTakesTheirAreaOffTheFloor) {
    PlanObject* floor = Floor(240, 120);  // 200 sq ft
    AddFloor(StandardFloor(1), ObjectKind::Cutout, 0, {{48, 24}, {96, 24}, {96, 84}, {48, 84}}, 10);  // 20 sq ft
    // Far off and far above: neither counts.
    AddFloor(StandardFloor(1), ObjectKind::Cutout, 0, {{600, 0}, {700, 0}, {700, 100}}, 10);
    // Inside the floor's outline in plan, so only its elevation sets it apart from the cutout that
    // counts.
    AddFloor(StandardFloor(1), ObjectKind::Cutout, 0, {{10, 10}, {20, 10}, {20, 20}}, 10)->Elevation = 200.0f;
    EstimateConcreteSlabs(floor, doc_.settings);
    EXPECT_FLOAT_EQ(200.0f, Lines(20210)[0].quantity);
    BuildEstimateSchedules();
    // Until this is set, a cutout leaves the area whole. Now 48 by 60 inches, 20 sq ft, comes off
    // the 200.
    g_EstimateOptions.ExcludeFloorCutoutArea = true;
    EstimateConcreteSlabs(floor, doc_.settings);
    EXPECT_FLOAT_EQ(180.0f, Lines(20210)[0].quantity);
}

TEST_F(SlabEstimatesTest, RoomsGiveAutomaticFloorsAndCeilingsOnlyInADesignOfThreeFloors) {
    // The first room has both flags on and the second has both off, so a quantity of 230 below
    // would mean that the flags were ignored.
    ASSERT_NE(nullptr, AddRoom(StandardFloor(2), 150.0f, true, true, 0.75f));
    ASSERT_NE(nullptr, AddRoom(StandardFloor(2), 80.0f, false, false, 0.75f));
    // Adding a room moves the others: the first is taken once both are in place.
    Room* room = &StandardFloor(2)->Rooms->rooms[0];
    EstimateAutoFloors(StandardFloor(2), doc_.settings);
    // Both calls file lines under 20210, and the indexes below rely on floors being estimated
    // before ceilings.
    EstimateAutoCeilings(StandardFloor(2), doc_.settings);
    EXPECT_EQ((std::vector<std::string>{Length(0.75f) + " Thick, Second Floor Auto Flooring - (Painted)",
                                        "Second Floor Auto Ceiling - (Stucco Beige)"}),
              (std::vector<std::string>{Lines(20210)[0].text, Lines(20210)[1].text}));
    ASSERT_EQ(1u, Lines(20212).size());
    ASSERT_EQ(1u, Lines(20213).size());
    EXPECT_EQ("Second Floor Auto Ceiling Dry Wall", Lines(20212)[0].text);
    EXPECT_EQ("Second Floor Auto Ceiling Insulation", Lines(20213)[0].text);
    // Under 20210, back() is the ceiling line, which follows the floor line; the other two codes
    // hold one line each.
    for (int16_t code : {20210, 20212, 20213}) {
        EXPECT_FLOAT_EQ(150.0f, Lines(code).back().quantity) << code;
        EXPECT_EQ(7050, FindEstimateGroup(code)->firstItem->toolCode);
    }

    // Square metres are not rounded.
    BuildEstimateSchedules();
    doc_.settings->UnitSystem = kUnitSystemMetric;
    room->showCeiling = 0;
    EstimateAutoFloors(StandardFloor(2), doc_.settings);
    EstimateAutoCeilings(StandardFloor(2), doc_.settings);
    ASSERT_EQ(1u, Lines(20210).size());
    EXPECT_NEAR(13.935f, Lines(20210)[0].quantity, 0.001f);

    BuildEstimateSchedules();
    // The room still has its automatic floor switched on, yet without the third floor no schedule
    // gets a line.
    FreeLayer(StandardFloor(3));
    EstimateAutoFloors(StandardFloor(2), doc_.settings);
    EXPECT_EQ("", DescribeLines());
}

TEST_F(SlabEstimatesTest, PiersAddUpToWholeUnitsOfConcrete) {
    // 24 is the diameter and 48 the height: pi times 12 squared times 48 is 21,715 cubic inches,
    // over 46,656 to the cubic yard.
    EXPECT_NEAR(0.4654f, CylinderVolume(24, 48, doc_.settings), 0.0001f);
    doc_.settings->UnitSystem = kUnitSystemMetric;
    EXPECT_NEAR(0.3558f, CylinderVolume(24, 48, doc_.settings), 0.0001f);
    doc_.settings->UnitSystem = kUnitSystemImperial;
    EXPECT_FLOAT_EQ(0.0f, CylinderVolume(24, 48, nullptr));

    // A design without piers must leave the schedule empty, so nothing has to be reset before the
    // second pass.
    EstimateFoundationPiers();
    EstimateDeckPiers();
    EXPECT_TRUE(Lines(20101).empty());
    // Three piers of 0.4654 cu yd, a deck on six of them, one on none.
    FindExampleDesign("piers")->build();
    DeckSpec spec;
    PlanObject* flat = AddDeck(StandardFloor(2), {{0, 0}, {100, 0}, {100, 100}}, spec);
    flat->FramingFlags = 0;
    flat->Framing[3] = 24;
    EstimateFoundationPiers();
    EstimateDeckPiers();
    // Piers are summed before rounding: three make 1.396 and become 2, six make 2.79 and become 3.
    // Rounding pier by pier would give 3 and 6.
    EXPECT_EQ((std::vector<EstimateLine>{{"Foundation Pier(s) (Concrete)", 2}, {"Deck Foundation Pier(s) (Concrete)", 3}}),
              Lines(20101));
    EXPECT_EQ(7002, FindEstimateGroup(20101)->firstItem->toolCode);
}

} // namespace
