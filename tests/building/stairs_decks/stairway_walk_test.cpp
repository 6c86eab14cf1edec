// The stairway walk: step places one step depth apart along straight, cornered and curved paths,
// the climb that ends it, and the deck outlines whose curved sides become straight pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "building/stairs_decks/deck_outline.h"
#include "building/stairs_decks/stairway_walk.h"
#include "core/geometry/curves.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "outline_fixture.h"

namespace {

struct Place {
    float x;
    float height;
    float y;
    float direction;
    bool lastStep;
};

// Records every place and climbs one riser for every step after the first place, as the stair
// builders do.
struct Recorder {
    std::vector<Place> places;
};

void RecordStep(StepWalker* walker, PlanObject*, float x, float height, float y, float direction) {
    Recorder* recorder = static_cast<Recorder*>(walker->context);
    if (!recorder->places.empty()) {
        walker->climbedHeight += walker->riser;
    }
    recorder->places.push_back({x, height, y, direction, walker->lastStep});
}

class StairwayWalkTest : public OutlineTest {
protected:
    // A stairway with 10-inch treads (20 display units) and the rise of 14 spread risers of 108
    // inches, walked over its whole path.
    std::vector<Place> Walk(PlanObject* stairs, float totalRise = 108.0f, float riser = 108.0f / 14 + 0.01f) {
        stairs->Params[1] = riser;
        stairs->Params[2] = 10.0f;
        Recorder recorder;
        StepWalker walker;
        EXPECT_TRUE(InitStepWalker(&walker, stairs));
        walker.handler = RecordStep;
        walker.context = &recorder;
        const float top = 2.0f * totalRise;
        for (const PathPoint* p = stairs->FirstPoint; p && p->Next; p = p->Next) {
            WalkStairwaySegment(stairs, p, p->Next, &walker, top);
        }
        return recorder.places;
    }
};

TEST_F(StairwayWalkTest, AStraightPathGetsAPlaceEveryTreadUntilTheClimbOrThePathEnds) {
    struct Case {
        float pathInches;
        size_t places;            // the first point and one per step
    };
    const Case cases[] = {
        {240, 15},  // long enough for all 14 risers
        {96, 10},   // 9 whole treads after the first point
        {135, 14},  // 13 whole treads, the rest of the path unused
    };
    for (const Case& c : cases) {
        PlanObject* stairs = Outline(ObjectKind::Stairway, false, {{0, 0, 0}, {2 * c.pathInches, 0, 0}});
        const std::vector<Place> places = Walk(stairs);
        ASSERT_EQ(c.places, places.size()) << c.pathInches;
        for (size_t i = 0; i < places.size(); i++) {
            EXPECT_NEAR(20.0f * i, places[i].x, 0.01f) << c.pathInches << " #" << i;
            EXPECT_FLOAT_EQ(0.0f, places[i].y);
        }
        // Only the step that reaches past the total rise is the last.
        for (size_t i = 0; i + 1 < places.size(); i++) {
            EXPECT_FALSE(places[i].lastStep) << c.pathInches << " #" << i;
        }
        EXPECT_EQ(c.places == 15, places.back().lastStep) << c.pathInches;
    }
}

TEST_F(StairwayWalkTest, TheWalkCarriesItsDistanceRoundACorner) {
    // 25 inches east, then 22.5 inches down the screen, a foot above the floor.
    PlanObject* stairs = Outline(ObjectKind::Stairway, false, {{0, -24, 0}, {50, -24, 0}, {50, -24, 45}});
    const std::vector<Place> places = Walk(stairs);
    ASSERT_EQ(5u, places.size());
    const float expected[5][3] = {{0, -24, 0}, {20, -24, 0}, {40, -24, 0}, {50, -24, 10}, {50, -24, 30}};
    for (int i = 0; i < 5; i++) {
        EXPECT_NEAR(expected[i][0], places[i].x, 0.01f) << i;
        EXPECT_NEAR(expected[i][1], places[i].height, 0.01f) << i;
        EXPECT_NEAR(expected[i][2], places[i].y, 0.01f) << i;
    }
    // The screen's y grows downward: walking down it is three quarters of a turn.
    EXPECT_NEAR(0.0f, places[1].direction, 1e-5f);
    EXPECT_NEAR(3.0f * 3.14159265f / 2.0f, places[4].direction, 1e-5f);
}

TEST_F(StairwayWalkTest, ACurvedPathIsWalkedAlongItsCurve) {
    // A quarter circle of radius 200 display units (100 inches): 157 inches of arc.
    float xs[4];
    float ys[4];
    ArcToHermite(3.14159265f / 2.0f, 200.0f, &xs[0], &xs[1], &xs[2], &xs[3], &ys[0], &ys[1], &ys[2], &ys[3]);
    PlanObject* stairs = Outline(ObjectKind::Stairway, false, {{xs[0], 0, ys[0]}, {xs[3], 0, ys[3]}});
    PathPoint* a = stairs->FirstPoint;
    PathPoint* b = a->Next;
    a->ControlB[0] = xs[1];
    a->ControlB[2] = ys[1];
    b->ControlA[0] = xs[2];
    b->ControlA[2] = ys[2];
    const std::vector<Place> places = Walk(stairs, 1000.0f, 7.0f);
    // 15 whole treads of the arc after its first point.
    ASSERT_EQ(16u, places.size());
    for (size_t i = 0; i < places.size(); i++) {
        EXPECT_NEAR(200.0f, std::hypot(places[i].x, places[i].y), 0.5f) << i;
        if (i > 0) {
            // Successive places lie one tread apart along the curve, a little less as the crow flies.
            const float chord = std::hypot(places[i].x - places[i - 1].x, places[i].y - places[i - 1].y);
            EXPECT_NEAR(19.98f, chord, 0.03f) << i;
        }
    }
}

TEST_F(StairwayWalkTest, AWalkWithoutSpacingOrPlacementsLeftStops) {
    PlanObject* stairs = Outline(ObjectKind::Stairway, false, {{0, 0, 0}, {480, 0, 0}});
    stairs->Params[2] = 0.0f;
    Recorder recorder;
    StepWalker walker;
    ASSERT_TRUE(InitStepWalker(&walker, stairs));
    walker.handler = RecordStep;
    walker.context = &recorder;
    walker.riser = 0.0f;
    WalkStairwaySegment(stairs, stairs->FirstPoint, stairs->FirstPoint->Next, &walker, 100.0f);
    EXPECT_TRUE(recorder.places.empty());

    // A riser too small to climb: the placement budget ends the walk.
    stairs->Params[2] = 0.001f;
    ASSERT_TRUE(InitStepWalker(&walker, stairs));
    walker.handler = RecordStep;
    walker.context = &recorder;
    walker.riser = 0.0f;
    walker.placementsLeft = 7;
    WalkStairwaySegment(stairs, stairs->FirstPoint, stairs->FirstPoint->Next, &walker, 100.0f);
    EXPECT_EQ(7u, recorder.places.size());

    PlanObject* line = Outline(ObjectKind::Line, false, {{0, 0, 0}, {10, 0, 0}});
    EXPECT_FALSE(InitStepWalker(&walker, line));
}

class DeckOutlineTest : public OutlineTest {};

TEST_F(DeckOutlineTest, CurvedSidesBecomePiecesThatKeepTheSidesRailingButNoPost) {
    doc_.settings->CurveSegments = 4;
    PlanObject* deck = Outline(ObjectKind::Deck, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});
    PathPoint* last = deck->FirstPoint->Next->Next->Next;
    // The closing side bulges to the left; the side from the second point too.
    last->ControlB[0] = -60.0f;
    deck->FirstPoint->ControlA[0] = 60.0f;
    PathPoint* second = deck->FirstPoint->Next;
    second->ControlB[0] = 40.0f;
    second->SegmentFlags = kDeckSideRailing | kDeckSideSkirting | kDeckPointPost;
    SetDeckRailingHeight(second, 42.0f);
    SubdivideCurvedEdges(deck);
    ASSERT_EQ(4 + 3 + 3, deck->PointCount);

    // After the second point come its three pieces, then the third point; the closing side's
    // pieces come last.
    const PathPoint* p = second->Next;
    for (int i = 0; i < 3; i++, p = p->Next) {
        EXPECT_EQ(9, p->SegmentKind);
        EXPECT_EQ(kDeckSideRailing | kDeckSideSkirting, p->SegmentFlags);
        EXPECT_FLOAT_EQ(42.0f, DeckRailingHeight(p));
        EXPECT_GT(p->X, 100.0f);
    }
    EXPECT_FLOAT_EQ(100.0f, p->Y);
    for (p = last->Next; p; p = p->Next) {
        EXPECT_LT(p->X, 0.0f);
    }
    EXPECT_TRUE(IsStraightSpan(second, second->Next));
    EXPECT_TRUE(IsStraightSpan(LastPathPoint(deck), deck->FirstPoint));
    EXPECT_EQ(1, second->SegmentKind);

    // A deck without curves stays as it is.
    PlanObject* plain = Outline(ObjectKind::Deck, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
    SubdivideCurvedEdges(plain);
    EXPECT_EQ(3, plain->PointCount);
}

} // namespace
