// Curved stairways rebuilt along their walking line: the step count and spread riser, the pieces
// of each step in the finished and the framing form, and the handrail pieces of railed sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "stairway_fixture.h"
#include "building/generation/generated_parts.h"
#include "building/stairs_decks/stairway_regeneration.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// The lowest and highest vertical of a part (the vertical grows downward).
struct Span {
    float top;
    float bottom;
};
Span VerticalSpan(const PlanObject* part) {
    Span span = {1e9f, -1e9f};
    for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
        span.top = std::min(span.top, p->Height);
        span.bottom = std::max(span.bottom, p->Height);
    }
    return span;
}

class StairwayRegenerationTest : public StairwayPartsTest {
protected:
    // A curved stairway along a straight path `pathInches` long.
    PlanObject* Stairs(float height, float stepHeight, float pathInches = 400.0f) {
        return Stairway(kSubkindCurvedStair, {{0, 0, 0}, {Display(pathInches), 0, 0}}, height, stepHeight);
    }
};

TEST_F(StairwayRegenerationTest, TheStepCountRoundsTheHeightOverTheStepHeightAndTheRisersShareIt) {
    struct Case {
        float height;
        float stepHeight;
        int steps;
    } const cases[] = {
        {108, 7.5f, 14},  // 14.4 rounds down
        {109, 7.5f, 15},  // 14.53 rounds up
        {3, 7.5f, 1},     // below half a step: still one step
        {108, 0, 0},      // no step height: no step, no division by zero
        {108, -7.5f, 0},
        {0, 7.5f, 0},
        {-20, 7.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " / " << c.stepHeight);
        PlanObject* stairs = Stairs(c.height, c.stepHeight);
        RegenerateStairway(stairs);
        const std::vector<const PlanObject*> treads = Parts(stairs, ObjectKind::StairTread);
        ASSERT_EQ(c.steps, (int)treads.size());
        // The nominal step height is back after the run.
        EXPECT_EQ(c.stepHeight, stairs->Params[1]);
        if (c.steps > 0) {
            // Every step climbs the spread riser; the last tread's top is n of them up.
            const float riser = c.height / c.steps + 0.01f;
            EXPECT_NEAR(-Display(riser * c.steps), VerticalSpan(treads.back()).top, 0.01f);
            EXPECT_NEAR(-Display(riser), VerticalSpan(treads.front()).top, 0.01f);
        }
    }
}

TEST_F(StairwayRegenerationTest, TheFirstPlaceOnlyRecordsTheStartLine) {
    // A path shorter than one step depth has no step at all.
    PlanObject* shortStairs = Stairs(108, 7.5f, 9.0f);
    RegenerateStairway(shortStairs);
    EXPECT_EQ(nullptr, GeneratedPartsOf(shortStairs));

    // The first tread spans from the first point to one step depth along the path, the stair's
    // width across it.
    PlanObject* stairs = Stairs(108, 7.5f);
    RegenerateStairway(stairs);
    const PlanObject* tread = Parts(stairs, ObjectKind::StairTread).front();
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const PathPoint* p = tread->FirstPoint; p; p = p->Next) {
        minX = std::min(minX, p->X);
        maxX = std::max(maxX, p->X);
        minY = std::min(minY, p->Y);
        maxY = std::max(maxY, p->Y);
    }
    EXPECT_NEAR(0.0f, minX, 0.01f);
    EXPECT_NEAR(Display(10), maxX, 0.01f);
    EXPECT_NEAR(-Display(18), minY, 0.01f);
    EXPECT_NEAR(Display(18), maxY, 0.01f);
}

TEST_F(StairwayRegenerationTest, EachStepHasItsPiecesInTheFinishedAndTheFramingForm) {
    // Three steps of 7.5 inches.
    struct Case {
        const char* name;
        bool framing;
        bool closed;
        bool skirt;
        float width;
        int parts;
        int treads;
    } const cases[] = {
        // Tread and two side panels; a soffit under the second and third.
        {"finished, closed", false, true, false, 36, 11, 3},
        {"finished, open", false, false, false, 36, 9, 3},
        {"finished, skirt walls", false, true, true, 36, 9, 3},
        // Tread, riser board and three stringers; the centre one from 36 inches on.
        {"framing, 36 wide", true, true, false, 36, 15, 3},
        {"framing, 35.9 wide", true, true, false, 35.9f, 12, 3},
        // Open steps start on one block.
        {"framing, open", true, false, false, 30, 10, 3},
        // Two studs a step, and two plates on the steps above the floor.
        {"framing, skirt walls", true, true, true, 30, 22, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc_.settings->ShowFraming = c.framing ? 1 : 0;
        PlanObject* stairs = Stairs(22.5f, 7.5f);
        stairs->Age = c.closed ? 1.0f : 0.0f;
        stairs->RowsClosed = c.skirt ? 1 : 0;
        stairs->Params[0] = c.width;
        RegenerateStairway(stairs);
        EXPECT_EQ(c.parts, CountList(GeneratedPartsOf(stairs)));
        EXPECT_EQ(c.treads, Count(stairs, ObjectKind::StairTread));
        EXPECT_EQ(0, Count(stairs, ObjectKind::UprightMember));
    }
}

TEST_F(StairwayRegenerationTest, SidePanelsFollowTheStringerAndSkirtOptions) {
    // The side panel of the second step, in the order lower-Q, lower-P, upper-P, upper-Q.
    struct Case {
        const char* name;
        bool skirt;
        bool longBase;
        bool sloped;
        float lowQ, lowP, highQ, highP;  // risers above the floor
    } const cases[] = {
        {"plain", false, false, false, 0, 1, 2, 2},
        {"long stringer base", false, true, false, 0, 0, 2, 2},
        {"skirt walls", true, false, false, 0, 0, 2, 2},
        {"sloped stringers", false, false, true, 0, 1, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanObject* stairs = Stairs(22.5f, 7.5f);
        stairs->RowsClosed = c.skirt ? 1 : 0;
        stairs->Option = c.longBase ? 1 : 0;
        stairs->LineStyle = c.sloped ? 1 : 0;
        RegenerateStairway(stairs);
        const std::vector<const PlanObject*> panels = Parts(stairs, ObjectKind::StairPanel);
        ASSERT_EQ(6u, panels.size());
        const float riser = Display(22.5f / 3 + 0.01f);
        // Level panels stop 3 display units under the tread top.
        const float below = c.sloped ? 0.0f : 3.0f;
        std::vector<float> heights;
        for (const PathPoint* p = panels[2]->FirstPoint; p; p = p->Next) {
            heights.push_back(-p->Height);
        }
        std::vector<float> expected = {c.lowQ * riser, c.lowP * riser, c.highP * riser - below,
                                       c.highQ * riser - below};
        std::sort(heights.begin(), heights.end());
        std::sort(expected.begin(), expected.end());
        for (size_t i = 0; i < 4; i++) {
            EXPECT_NEAR(expected[i], heights[i], 0.01f) << i;
        }
    }
}

TEST_F(StairwayRegenerationTest, RailedSidesGetBalustersRailBlocksAndPostsAtTheFootAndHead) {
    struct Case {
        const char* name;
        float height;
        int left, right;
        bool framing;
        int balusters, rails, posts;
    } const cases[] = {
        // Two balusters and a rail block a step on each side; a foot and a head post each.
        {"both sides", 22.5f, 1, 1, false, 12, 6, 4},
        {"left side", 22.5f, 1, 0, false, 6, 3, 2},
        // One step: the first piece is also the last, and only the foot posts stand.
        {"one step", 7.5f, 1, 1, false, 4, 2, 2},
        {"switches off", 22.5f, 0, 0, false, 0, 0, 0},
        // A switch word other than 1 is off.
        {"switch word 2", 22.5f, 2, 2, false, 0, 0, 0},
        {"framing", 22.5f, 1, 1, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc_.settings->ShowFraming = c.framing ? 1 : 0;
        PlanObject* stairs = Stairs(c.height, 7.5f);
        stairs->IntParams[0] = c.left;
        stairs->IntParams[1] = c.right;
        RegenerateStairway(stairs);
        EXPECT_EQ(c.balusters, Count(stairs, ObjectKind::UprightMember, kSubkindBaluster));
        EXPECT_EQ(c.rails, Count(stairs, ObjectKind::RunningMember, kSubkindRailBlock));
        EXPECT_EQ(c.posts, Count(stairs, ObjectKind::UprightMember, kSubkindPost));
    }
}

TEST_F(StairwayRegenerationTest, TheFootPostStandsOnTheFloorAndTheHeadPostOnTheLastTread) {
    PlanObject* stairs = Stairs(15.0f, 7.5f);
    stairs->IntParams[0] = 1;
    stairs->Material2 = 2206;
    RegenerateStairway(stairs);
    const std::vector<const PlanObject*> posts = Parts(stairs, ObjectKind::UprightMember, kSubkindPost);
    ASSERT_EQ(2u, posts.size());
    const float riser = Display(7.51f);
    const float tall = Display(34.0f + 4.0f);
    EXPECT_NEAR(0.0f, VerticalSpan(posts[0]).bottom, 0.01f);
    EXPECT_NEAR(-tall, VerticalSpan(posts[0]).top, 0.01f);
    EXPECT_NEAR(-2.0f * riser, VerticalSpan(posts[1]).bottom, 0.01f);
    EXPECT_NEAR(-2.0f * riser - tall, VerticalSpan(posts[1]).top, 0.01f);
    // Posts take the stairway's post slot.
    EXPECT_EQ(2206, posts[0]->FirstPoint->Material);
    const PlanObject* baluster = Parts(stairs, ObjectKind::UprightMember, kSubkindBaluster).front();
    // The first baluster stands on the first tread, a quarter riser taller than the rail's offset.
    EXPECT_NEAR(-riser, VerticalSpan(baluster).bottom, 0.01f);
    EXPECT_NEAR(Display(34.0f - 7.5f) + 0.25f * riser, VerticalSpan(baluster).bottom - VerticalSpan(baluster).top,
                0.01f);
}

TEST_F(StairwayRegenerationTest, MalformedStairwaysKeepTheirParts) {
    PlanObject* stairs = Stairs(22.5f, 7.5f);
    RegenerateStairway(stairs);
    const int parts = CountList(GeneratedPartsOf(stairs));
    ASSERT_GT(parts, 0);
    stairs->PointRows = 2;
    RegenerateStairway(stairs);
    EXPECT_EQ(parts, CountList(GeneratedPartsOf(stairs)));
    // A rebuild replaces every part, and uses up no serial numbers.
    stairs->PointRows = 1;
    const auto counters = Counters();
    RegenerateStairway(stairs);
    EXPECT_EQ(parts, CountList(GeneratedPartsOf(stairs)));
    EXPECT_EQ(counters, Counters());
}

} // namespace
