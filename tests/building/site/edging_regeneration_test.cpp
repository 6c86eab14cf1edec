// Edging: blocks along straight runs with their corner fillers, blocks at every step of a curve,
// varied heights and template blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "../../plan/generated_parts_fixture.h"
#include "building/generation/generated_parts.h"
#include "building/site/edging_regeneration.h"
#include "building/site/site_regeneration.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// A block as seen along x: its centre, its length, its height above its bottom.
struct Block {
    float centre;
    float length;
    float height;
};

// Shared by both draw sources; SetUp sets it to 0, and a test that needs another draw sets it
// before regenerating.
int g_nextDraw = 0;
int FixedDraw() {
    return g_nextDraw;
}
// Gives a different value on each call, so two regenerations that use their draws cannot repeat
// the same heights.
int CountingDraw() {
    return g_nextDraw++;
}

class EdgingRegenerationTest : public GeneratedPartsTest {
protected:
    void SetUp() override {
        GeneratedPartsTest::SetUp();
        doc_.settings->ScaleRatio = 72.0f;  // one display unit per inch
        // The expected sizes below are plain inches, which holds only while 8 inches display as 8
        // units; a wrong scale stops here instead of failing each test with puzzling numbers.
        ASSERT_FLOAT_EQ(8.0f, Display(8.0f));
        // The height source outlives the test object, so the one in place before is kept for
        // TearDown to put back.
        previous_ = SetEdgingHeightSource(FixedDraw);
        g_nextDraw = 0;
    }
    void TearDown() override {
        SetEdgingHeightSource(previous_);
        GeneratedPartsTest::TearDown();
    }
    // Builds an open path whose blocks are width long, 4 deep and 5 high, with spacing as the gap
    // between them. A negative spacing makes blocks overlap. The caller frees the result.
    PlanObject* Edging(std::initializer_list<Point3> points, float width, float spacing, int32_t flags = 0) {
        PlanObject* edging = Outline(ObjectKind::Edging, false, points);
        const float values[4] = {width, 4, 5, spacing};
        std::copy(values, values + 4, edging->Params);
        edging->IntParams[0] = flags;
        // Set on the path's first point only, so that a test can see it carried over to the
        // blocks.
        edging->FirstPoint->Material = 2202;
        return edging;
    }
    // Measures each generated part by its extent in x, in list order. The lengths mean block
    // lengths only for a run along x; on a segment along y the same measure gives the depth.
    static std::vector<Block> Blocks(const PlanObject* edging) {
        std::vector<Block> blocks;
        for (const PlanObject* part = GeneratedPartsOf(edging); part; part = part->Next) {
            // The limits start reversed, so the first point replaces all four.
            float lo = 1e9f, hi = -1e9f, low = 1e9f, high = -1e9f;
            for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
                lo = std::min(lo, p->X);
                hi = std::max(hi, p->X);
                low = std::min(low, p->Height);
                high = std::max(high, p->Height);
            }
            blocks.push_back({(lo + hi) / 2, hi - lo, high - low});
        }
        return blocks;
    }
    EdgingHeightSource previous_ = nullptr;
};

TEST_F(EdgingRegenerationTest, AStraightRunStartsWithItsCornerFillerAndLaysWholeBlocks) {
    PlanObject* edging = Edging({{0, 0, 0}, {100, 0, 0}}, 8, 2);
    RegenerateEdging(edging);
    const std::vector<Block> blocks = Blocks(edging);
    // Ten whole blocks, from 0 to 8 up to 90 to 98, and the filler in front of them. The 2 left at
    // the end is only the last gap.
    ASSERT_EQ(11u, blocks.size());
    EXPECT_FLOAT_EQ(-0.5f, blocks[0].centre) << "carry 6, period 10: a filler of 1";
    EXPECT_FLOAT_EQ(1.0f, blocks[0].length);
    // Index 0 is the filler, so block i starts at 10 x (i - 1) and its centre is 4 further on.
    for (size_t i = 1; i < blocks.size(); i++) {
        EXPECT_FLOAT_EQ(4.0f + 10.0f * (float)(i - 1), blocks[i].centre);
        EXPECT_FLOAT_EQ(8.0f, blocks[i].length);
        EXPECT_FLOAT_EQ(5.0f, blocks[i].height);
    }
    for (const PlanObject* part = GeneratedPartsOf(edging); part; part = part->Next) {
        EXPECT_EQ(ObjectKind::Edging, part->Kind);
        EXPECT_EQ(2, part->PointRows) << "a block is a solid";
        EXPECT_EQ(2202, part->FirstPoint->Material);
    }
    FreePlanObject(edging);
}

TEST_F(EdgingRegenerationTest, RunsEndWithAPartBlockAndReachIntoCorners) {
    struct Case {
        float spacing;
        std::initializer_list<Point3> points;
        size_t last;  // the first segment's last block
        float centre, length;
    } const cases[] = {
        {0, {{0, 0, 0}, {100, 0, 0}}, 12, 98, 4},               // edge to edge, no filler, 4 left over
        {2, {{0, 0, 0}, {95, 0, 0}}, 10, 92.5f, 5},             // a part block of what is left
        {2, {{0, 0, 0}, {95, 0, 0}, {95, 0, 100}}, 10, 93.5f, 7}, // the corner adds half the depth
        {-2, {{0, 0, 0}, {100, 0, 0}}, 16, 98, 4},              // overlapping blocks; the cut one is last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spacing " << c.spacing << ", " << c.points.size() << " points");
        PlanObject* edging = Edging(c.points, 8, c.spacing);
        RegenerateEdging(edging);
        const std::vector<Block> blocks = Blocks(edging);
        // Keeps the indexing below within the list when too few blocks are laid.
        ASSERT_GT(blocks.size(), c.last);
        EXPECT_NEAR(c.centre, blocks[c.last].centre, 1e-3f);
        EXPECT_NEAR(c.length, blocks[c.last].length, 1e-3f);
        // With a corner, the second segment's blocks follow, so the total says nothing about the
        // first segment.
        if (c.points.size() == 2) {
            EXPECT_EQ(c.last + 1, blocks.size());
        }
        FreePlanObject(edging);
    }
}

TEST_F(EdgingRegenerationTest, HeightsVaryOnlyWhenAsked) {
    for (int32_t flags : {0, kVaryEdgingHeights}) {
        SCOPED_TRACE(testing::Message() << "flags " << flags);
        // Set on each pass, since the counting source has moved it on by the end of the one
        // before.
        g_nextDraw = 5;
        PlanObject* edging = Edging({{0, 0, 0}, {50, 0, 0}}, 8, 2, flags);
        RegenerateEdging(edging);
        for (const Block& b : Blocks(edging)) {
            // Five times 8 % is 40 %, so a height of 5 becomes 7; the corner filler is held to it
            // as well.
            EXPECT_FLOAT_EQ(flags ? 5.0f * 1.4f : 5.0f, b.height) << "a draw of 5 adds 5 x 8 %";
        }
        // Swapped in after the fixed heights are checked, because those need the same draw for
        // each block.
        SetEdgingHeightSource(CountingDraw);
        RegenerateEdging(edging);
        const std::string first = DumpParts(edging);
        RegenerateEdging(edging);
        EXPECT_EQ(flags != 0, first != DumpParts(edging)) << "fresh draws change only varied heights";
        // The next pass expects fixed draws again.
        SetEdgingHeightSource(FixedDraw);
        FreePlanObject(edging);
    }
}

TEST_F(EdgingRegenerationTest, BlocksFollowACurveOneStepApart) {
    PlanObject* edging = Edging({{0, 0, 0}, {200, 0, 0}}, 8, 2);
    // A bowed span: both tangents point out to one side.
    edging->FirstPoint->ControlB[2] = 150.0f;
    edging->FirstPoint->Next->ControlA[2] = -150.0f;
    RegenerateEdging(edging);
    std::vector<std::array<float, 2>> centres;
    for (const PlanObject* part = GeneratedPartsOf(edging); part; part = part->Next) {
        // Averages the points in both axes, because Blocks measures only x and cannot follow a
        // bend.
        float x = 0, y = 0;
        int n = 0;
        for (const PathPoint* p = part->FirstPoint; p; p = p->Next, n++) {
            x += p->X;
            y += p->Y;
        }
        centres.push_back({x / n, y / n});
    }
    // A straight run of 200 has room for 20 steps of 10, and the bowed path is longer.
    ASSERT_GT(centres.size(), 20u);
    float bowed = 0;
    for (size_t i = 1; i < centres.size(); i++) {
        const float step = std::hypot(centres[i][0] - centres[i - 1][0], centres[i][1] - centres[i - 1][1]);
        // Steps are 8 + 2 = 10 along the arc. The straight distance between centres cannot exceed
        // that, and on so gentle a bend it stays above 9.
        EXPECT_LE(step, 10.0f + 1e-2f) << "never more than one step of arc apart";
        EXPECT_GT(step, 9.0f);
        // The absolute value lets the bow go to either side.
        bowed = std::max(bowed, std::fabs(centres[i][1]));
    }
    EXPECT_GT(bowed, 20.0f) << "the blocks follow the bow";
    FreePlanObject(edging);
}

TEST_F(EdgingRegenerationTest, AStepOfOneUnitStillLaysBlocksAlongACurve) {
    // Block and gap of one unit together: the first step along the curve is of no length.
    PlanObject* edging = Edging({{0, 0, 0}, {200, 0, 0}}, 2, -1);
    edging->FirstPoint->ControlB[2] = 150.0f;
    edging->FirstPoint->Next->ControlA[2] = -150.0f;
    RegenerateEdging(edging);
    // Steps of 2 - 1 = 1 over an arc longer than 200 give more than 200 blocks; a walk that
    // stopped at the first empty step would give almost none.
    EXPECT_GT(CountList(GeneratedPartsOf(edging)), 200);
    FreePlanObject(edging);
}

TEST_F(EdgingRegenerationTest, AZeroWidthLaysNothing) {
    // With no gap either, the step is zero and could never advance along the run.
    PlanObject* edging = Edging({{0, 0, 0}, {100, 0, 0}}, 0, 0);
    RegenerateEdging(edging);
    EXPECT_EQ(nullptr, GeneratedPartsOf(edging));
    FreePlanObject(edging);
}

TEST_F(EdgingRegenerationTest, StepsThatCannotShortenTheRunEndIt) {
    // Values a damaged file may hold: a curve handle so far out that a step no longer shortens a
    // chord, and a run so long that a block no longer shortens it.
    struct Case {
        const char* what;
        float handle;
        float end;
    } const cases[] = {
        {"a handle far out", 1e30f, 100.0f},
        {"a point far out", 0.0f, 1e30f},
    };
    for (const Case& c : cases) {
        PlanObject* edging = Edging({{0, 0, 0}, {c.end, 0, 0}}, 8.0f, 0);
        edging->FirstPoint->ControlB[2] = c.handle;
        RegenerateEdging(edging);
        // At 1e30 neighbouring float values lie far more than 8 apart, so taking a block off the
        // length leaves it unchanged and a loop waiting for it to shrink would not end. One block
        // laid before the stop is accepted.
        EXPECT_LE(CountList(GeneratedPartsOf(edging)), 1) << c.what;
        FreePlanObject(edging);
    }
}

TEST_F(EdgingRegenerationTest, BlocksNarrowerThanAnInchAreLaidAnInchWide) {
    for (const float width : {1e-30f, 0.25f}) {
        PlanObject* edging = Edging({{0, 0, 0}, {100, 0, 0}}, width, 0);
        RegenerateEdging(edging);
        const std::vector<Block> blocks = Blocks(edging);
        // Both widths are raised to 1, and with no gap 100 blocks fill the run exactly, the first
        // centred at 0.5 and the last at 99.5.
        ASSERT_EQ(100u, blocks.size()) << width;
        EXPECT_NEAR(0.5f, blocks.front().centre, 1e-3f) << width;
        EXPECT_NEAR(1.0f, blocks.back().length, 1e-3f) << width;
        EXPECT_NEAR(99.5f, blocks.back().centre, 1e-3f) << width;
        FreePlanObject(edging);
    }
}

TEST_F(EdgingRegenerationTest, AFlatTemplateIsNotScaledAcrossTheAxisItLacks) {
    PlanObject* edging = Edging({{0, 0, 0}, {40, 0, 0}}, 8, 2);
    edging->Subkind = kTemplateEdgingSubkind;
    // A template block of one straight line: no extent across the path.
    PlanObject* line = Outline(nullptr, ObjectKind::Polygon, true, {{0, 0, 0}, {3, -2, 0}, {3, 0, 0}});
    // The template part is linked both ways by hand: the edging holds it in ComponentParts, and
    // its Parent names the edging.
    line->Parent = edging;
    edging->ComponentParts = line;
    RegenerateEdging(edging);
    int copies = 0;
    for (const PlanObject* part = GeneratedPartsOf(edging); part; part = part->Next) {
        copies++;
        EXPECT_EQ(kTemplateEdgingSubkind, part->Subkind);
        for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
            // A scale found by dividing by an extent of zero would leave infinite or NaN
            // coordinates in the copies.
            EXPECT_TRUE(std::isfinite(p->X) && std::isfinite(p->Y) && std::isfinite(p->Height));
        }
    }
    // Without this the checks in the loop would also pass on an empty list.
    EXPECT_GT(copies, 2);
    FreePlanObject(edging);
}

} // namespace
