// Decks: the surface less the cut-outs over it, the steps hanging on each edge, the railing with its
// balusters, the posts and the skirting.
#include <gtest/gtest.h>

#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "estimator/calculators.h"
#include "estimator/deck_estimates.h"
#include "estimator/design_store.h"
#include "estimator/estimate_options.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_run.h"
#include "estimator_fixture.h"
#include "example_designs/object_builder.h"

namespace {

class DeckEstimatesTest : public CalculatorTest {
protected:
    void SetUp() override {
        CalculatorTest::SetUp();
        InstallSharedContent();
        // The design came from the main program of today.
        ExchangeFileVersion = 12000;
    }
    // A 20 by 10 foot deck, 24 inches high, decked in 1410 with balusters of 850; its first point
    // carries `flags`.
    PlanObject* Deck(int32_t flags = 0, bool closed = true) {
        DeckSpec spec;
        spec.closed = closed;
        PlanObject* deck = AddDeck(StandardFloor(1), {{0, 0}, {240, 0}, {240, 120}, {0, 120}}, spec);
        deck->FirstPoint->SegmentFlags = flags;
        SetMaterialSlot(deck, 1, SlotSpec{1410});
        SetMaterialSlot(deck, 2, SlotSpec{850});
        return deck;
    }
};

TEST_F(DeckEstimatesTest, StepsRiseInRisersOfAtMostSevenInchesAndNeverAboveTheDeck) {
    struct Case {
        float rise;
        float risers;
        float riser;
    };
    const Case cases[] = {
        {30, 3, 8},  // cut to the deck's 24 inches: 24 / 7 + 0.5 = 3.93
        {2, 1, 2},
        {14, 2, 7},
    };
    for (const Case& c : cases) {
        BuildEstimateSchedules();
        ResetDeckStepCounter();
        PlanObject* deck = Deck();
        AddDeckStep(deck, 0, 48, c.rise, false, false);
        EstimateDeck(deck, doc_.settings);
        const std::vector<EstimateLine> lines = Lines(20706);
        ASSERT_EQ(2u, lines.size()) << c.rise;
        EXPECT_EQ("Deck Steps 1 Count (Width: " + Length(48) + " , Tread Depth: " + Length(10) +
                      " , Tread Height: " + Length(c.riser) + ")",
                  lines[0].text);
        EXPECT_FLOAT_EQ(c.risers, lines[0].quantity);
        EXPECT_EQ("Deck Steps 1 Area (Sq.Ft.) (Stucco Beige)", lines[1].text);
        // Risers and treads of the full width.
        EXPECT_FLOAT_EQ((c.riser * 48 * c.risers + 10 * 48 * c.risers) / 144.0f, lines[1].quantity) << c.rise;
    }
}

TEST_F(DeckEstimatesTest, ARailedEdgeCountsWhatIsLeftBesideItsSteps) {
    PlanObject* deck = Deck(kDeckSideRailing | kDeckSideSkirting | kDeckPointPost);
    AddDeckStep(deck, 0, 48, 30, true, true);
    EstimateDeck(deck, doc_.settings);
    // 16 feet of railing beside the 4-foot step, a baluster every 6 inches.
    const std::string tall = Length(36);
    EXPECT_EQ((std::vector<EstimateLine>{{tall + " Tall, Deck Baluster Count (Red Brick)", 32},
                                          {Length(60) + " Tall 4X4 Post Count (Painted)", 1}}),
              Lines(20703));
    EXPECT_EQ((std::vector<EstimateLine>{{tall + " Tall, Deck Railing (Painted)", 16}}), Lines(20704));
    EXPECT_EQ((std::vector<EstimateLine>{{"Deck Skirting (Painted)", 32}}), Lines(20705));
    EXPECT_EQ((std::vector<EstimateLine>{{"Deck Surface Area (Stucco Beige)", 200}}), Lines(20700));
    // The step's railings climb 16 inches over 30: 34 inches a side; its sides 3 risers of 8 inches.
    const std::vector<EstimateLine> steps = Lines(20706);
    ASSERT_EQ(5u, steps.size());
    EXPECT_EQ((EstimateLine{"Deck Steps 1 Railing (Length in Feet)", 6}), steps[2]);
    EXPECT_EQ((EstimateLine{"Deck Steps 1 Baluster Count (" + tall + " Tall)", 12}), steps[3]);
    EXPECT_EQ((EstimateLine{"Deck Steps 1 Skirting (Sq.Ft.)", 6}), steps[4]);
    for (int16_t code : {20700, 20705, 20706}) {
        EXPECT_EQ(7600, FindEstimateGroup(code)->firstItem->toolCode) << code;
    }
    EXPECT_EQ(7602, FindEstimateGroup(20703)->firstItem->toolCode);
    EXPECT_STREQ("Surface area of the deck in square feet or square meters.",
                 FindEstimateGroup(20700)->firstItem->description);

    // The same in a metric design: whole feet of railing in metres, the step's parts in metres.
    BuildEstimateSchedules();
    ResetDeckStepCounter();
    doc_.settings->UnitSystem = kUnitSystemMetric;
    EstimateDeck(deck, doc_.settings);
    EXPECT_EQ(Length(60) + " Tall Post Count (Painted)", Lines(20703)[1].text);
    EXPECT_NEAR(16 * 12 / 39.37f, Lines(20704)[0].quantity, 0.0001f);
    EXPECT_FLOAT_EQ(3.0f, Lines(20705)[0].quantity);  // 4.88 m by 0.61 m, rounded up
    EXPECT_EQ((EstimateLine{"Deck Steps 1 Area (Sq.m.) (Stucco Beige)", 2}), Lines(20706)[1]);
    EXPECT_EQ((EstimateLine{"Deck Steps 1 Railing (Length in m.)", 2}), Lines(20706)[2]);
    EXPECT_EQ((EstimateLine{"Deck Steps 1 Skirting (Sq.m)", 0}), Lines(20706)[4]);
}

TEST_F(DeckEstimatesTest, AnEdgeShorterThanItsStepsOrWithoutSpacingCountsNothingOnIt) {
    PlanObject* deck = Deck(kDeckSideRailing | kDeckSideSkirting);
    AddDeckStep(deck, 0, 300, 14, false, false);
    EstimateDeck(deck, doc_.settings);
    EXPECT_EQ((std::vector<EstimateLine>{{Length(36) + " Tall, Deck Baluster Count (Red Brick)", 0}}), Lines(20703));
    EXPECT_EQ((std::vector<EstimateLine>{{Length(36) + " Tall, Deck Railing (Painted)", 0}}), Lines(20704));
    EXPECT_EQ((std::vector<EstimateLine>{{"Deck Skirting (Painted)", 0}}), Lines(20705));

    BuildEstimateSchedules();
    deck->Params[1] = 0.0f;
    FreePlanObject(deck->FirstChild);
    AddDeckStep(deck, 0, 48, 14, true, false);
    EstimateDeck(deck, doc_.settings);
    EXPECT_FLOAT_EQ(0.0f, Lines(20703)[0].quantity);
    EXPECT_FLOAT_EQ(0.0f, Lines(20706)[3].quantity);
}

TEST_F(DeckEstimatesTest, PostsAndRailsNameTheBalusterMaterialInOlderExchangeFiles) {
    PlanObject* deck = Deck(kDeckSideRailing | kDeckPointPost);
    SetMaterialSlot(deck, 3, SlotSpec{0, {1 * 257, 2 * 257, 3 * 257}, -1, 7});
    SetMaterialSlot(deck, 4, SlotSpec{0, {1 * 257, 2 * 257, 3 * 257}, -1, 7});
    EstimateDeck(deck, doc_.settings);
    EXPECT_EQ(Length(36) + " Tall, Deck Railing (Paint: Linen White)", Lines(20704)[0].text);
    BuildEstimateSchedules();
    ExchangeFileVersion = 11999;
    EstimateDeck(deck, doc_.settings);
    EXPECT_EQ(Length(36) + " Tall, Deck Railing (Red Brick)", Lines(20704)[0].text);
    EXPECT_EQ(Length(60) + " Tall 4X4 Post Count (Red Brick)", Lines(20703)[1].text);
}

TEST_F(DeckEstimatesTest, StepsAreNumberedAcrossDecksAndEveryRunAnew) {
    for (int run = 0; run < 2; run++) {
        FreeLayerObjects(StandardFloor(1));
        for (int i = 0; i < 2; i++) {
            AddDeckStep(Deck(), 1, 36, 14, false, false);
        }
        // An open deck has no edge from its last point: a step there is no step.
        AddDeckStep(Deck(0, false), 3, 36, 14, false, false);
        BuildEstimateSchedules();
        ComputeAllEstimates();
        std::vector<std::string> counts;
        for (const EstimateLine& line : Lines(20706)) {
            counts.push_back(line.text.substr(0, 18));
        }
        EXPECT_EQ((std::vector<std::string>{"Deck Steps 1 Count", "Deck Steps 1 Area ", "Deck Steps 2 Count",
                                            "Deck Steps 2 Area "}),
                  counts);
        // Decks of one material share their surface line.
        ASSERT_EQ(1u, Lines(20700).size());
        EXPECT_FLOAT_EQ(600.0f, Lines(20700)[0].quantity);
    }
}

TEST_F(DeckEstimatesTest, OnlyCutoutsWithAPointOnTheDeckComeOffItsSurface) {
    g_EstimateOptions.ExcludeDeckCutoutArea = true;
    PlanObject* deck = Deck();
    deck->Elevation = 24.0f;
    // 20 sq ft inside; one across the deck but none of whose points lies on it; one inside but
    // below the deck.
    AddFloor(StandardFloor(1), ObjectKind::Cutout, 51, {{24, 24}, {72, 24}, {72, 84}, {24, 84}}, 24)->Elevation = 24;
    AddFloor(StandardFloor(1), ObjectKind::Cutout, 51, {{-10, 130}, {250, -10}, {260, 140}}, 24)->Elevation = 24;
    AddFloor(StandardFloor(1), ObjectKind::Cutout, 51, {{120, 24}, {168, 24}, {168, 84}}, 10)->Elevation = -30;
    EXPECT_FLOAT_EQ(20.0f, ComputeDeckCutoutArea(deck));
    EstimateDeck(deck, doc_.settings);
    EXPECT_FLOAT_EQ(180.0f, Lines(20700)[0].quantity);

    // A curved deck side counts the cut-outs under its bulge.
    deck->FirstPoint->ControlB[2] = -400.0f;
    AddFloor(StandardFloor(1), ObjectKind::Cutout, 51, {{100, -40}, {140, -40}, {120, -10}}, 24)->Elevation = 24;
    EXPECT_NEAR(20.0f + 600.0f / 144, ComputeDeckCutoutArea(deck), 0.001f);
    // The deck itself is left as it was.
    EXPECT_FLOAT_EQ(-400.0f, deck->FirstPoint->ControlB[2]);
    EXPECT_EQ(4, deck->PointCount);

    EXPECT_TRUE(TestPlanExtentsOverlap(deck->Extent3D, deck->Extent3D));
    const float left[6] = {0, 0, 0, 0, 10, 10};
    const float touching[6] = {0, 10, 10, 0, 20, 20};
    const float apart[6] = {0, 10.5f, 0, 0, 20, 10};
    EXPECT_TRUE(TestPlanExtentsOverlap(left, touching));
    EXPECT_FALSE(TestPlanExtentsOverlap(left, apart));
}

} // namespace
