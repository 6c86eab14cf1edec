// A design of hostile values: spacings, spans and risers of nothing, and counts beyond reason. The
// estimate of it must finish at once with finite quantities.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>

#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_run.h"
#include "estimator_fixture.h"
#include "example_designs/object_builder.h"

namespace {

using HostileValuesTest = CalculatorTest;

// Fills one floor with objects whose numbers strain a division, a loop or a float, then runs the
// whole estimate over them and checks the time taken and the quantities. The design is built
// before the clock starts; afterwards the test walks the groups and their items for quantities
// that are not finite and reads the step counts of the stair lines. Staircases are numbered in the
// order they are added, so the last checks depend on the order kept here.
void BuildHostileDesign() {
    Layer* floor = StandardFloor(1);
    const std::vector<PlanPointInches> path = {{0, 0}, {240, 0}};
    for (float riser : {0.0f, 1e-30f}) {
        StairSpec spec;
        spec.riserHeight = riser;
        // A rise of 1e30 over a riser of 1e-30 is 1e60, more than a float can hold; over a riser
        // of 0 there is no usable quotient.
        spec.totalRise = 1e30f;
        spec.treadDepth = 1e-6f;
        spec.leftRailing = spec.rightRailing = spec.skirting = true;
        AddStaircase(floor, {{0, 0}, {1e6f, 0}}, spec);
    }
    StairSpec flat;
    flat.totalRise = 0.0f;
    AddStaircase(floor, path, flat);
    StairSpec noTread;
    noTread.treadDepth = 0.0f;
    AddStaircase(floor, path, noTread);
    // A curved staircase sampled as finely as a design allows.
    StairSpec curved;
    curved.subkind = 801;
    PlanObject* turning = AddStaircase(floor, path, curved);
    turning->FirstPoint->ControlB[2] = 300.0f;

    DeckSpec deckSpec;
    deckSpec.balusterSpacing = 0.0f;
    deckSpec.sideFlags = kDeckSideRailing | kDeckSideSkirting | kDeckPointPost;
    PlanObject* deck = AddDeck(floor, {{0, 0}, {240, 0}, {240, 120}}, deckSpec);
    AddDeckStep(deck, 0, 1000, 30, true, true);
    deckSpec.height = 1e30f;
    deckSpec.balusterSpacing = 1e-30f;
    // The spec is reused, so this deck keeps the railing, skirting and posts of the first.
    PlanObject* tall = AddDeck(floor, {{0, 0}, {240, 0}, {240, 120}}, deckSpec);
    AddDeckStep(tall, 1, 48, 1e30f, true, true);

    AddRailing(floor, path, 36, 0, 802);
    // 1e7 over 1e-9 is 1e16, beyond what a 32-bit count can hold.
    AddRailing(floor, {{0, 0}, {1e7f, 0}}, 36, 1e-9f, 802);

    FenceSpec fence;
    fence.style = 704;
    for (float span : {0.0f, -4.0f, 1e-3f}) {
        fence.spanLength = span;
        // Span and post add up to nothing twice, as 0 + 0 and as -4 + 4, so a step made of their
        // sum would not move along the fence.
        fence.postWidth = span == 0.0f ? 0.0f : 4.0f;
        AddFence(floor, {{0, 0}, {1e5f, 0}, {1e5f, 1e5f}}, fence);
    }
    fence.spanLength = fence.postWidth = 1e-3f;
    AddFence(floor, {{0, 0}, {1e7f, 0}}, fence);

    PoolSpec pool;
    pool.depth = -1e30f;
    AddPool(floor, pool);
    PlanObject* pier = AddPlainObject(floor, ObjectKind::FoundationPier, {{0, 0}}, false);
    // Each number fits a float, but their product of 1e40 does not.
    pier->Params[0] = 1e20f;
    pier->Params[1] = 1e20f;
}

TEST_F(HostileValuesTest, TheEstimateFinishesAtOnceWithFiniteQuantities) {
    doc_.settings->CurveSegments = 32767;
    BuildHostileDesign();
    LARGE_INTEGER frequency;
    LARGE_INTEGER start;
    LARGE_INTEGER end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    BuildEstimateSchedules();
    ComputeAllEstimates();
    QueryPerformanceCounter(&end);
    const double seconds = (double)(end.QuadPart - start.QuadPart) / (double)frequency.QuadPart;
    EXPECT_LT(seconds, 2.0);
    int lines = 0;
    for (const EstimateGroup* group = EstimateGroupList; group; group = group->next) {
        for (const EstimateItem* item = group->firstItem; item; item = item->next) {
            EXPECT_TRUE(std::isfinite(item->quantity)) << group->groupCode << " " << item->text;
            lines++;
        }
    }
    // Without a line the loop above would have checked nothing.
    EXPECT_GT(lines, 0);
    // No staircase without a riser, a rise or a tread has steps; the one of ten thousand risers has
    // as many steps as one walk places.
    for (const EstimateLine& line : Lines(20214)) {
        // The space after the number keeps 1 from matching 10 and up.
        EXPECT_EQ(std::string::npos, line.text.find("Straight Staircase 1 ")) << line.text;
        EXPECT_EQ(std::string::npos, line.text.find("Straight Staircase 3 ")) << line.text;
        EXPECT_EQ(std::string::npos, line.text.find("Straight Staircase 4 ")) << line.text;
        if (line.text.find("Straight Staircase 2 Step Count") == 0) {
            EXPECT_FLOAT_EQ(10000.0f, line.quantity);
        }
    }
}

} // namespace
