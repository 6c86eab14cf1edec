// The wall tool's choices from its press and release, and the crossings it measures along.
#include <gtest/gtest.h>

#include <cmath>

#include "../../wall_fixture.h"
#include "building/walls/wall_crossings.h"
#include "core/geometry/angles.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "plan/tools/building/wall_tool_decisions.h"

namespace {

// Feeds hand-made hit results through the wall tool's decision functions, with no view and no
// mouse. OnPoint and OnSegment differ in which of the two flags is set, and OnSegment also carries
// the segment's second point, so it must not be given the last point of an open wall.
class WallToolDecisionsTest : public WallTest {
protected:
    static WallPick OnPoint(PlanObject* wall, PathPoint* p) { return {1, 1, 0, wall, p, nullptr}; }
    static WallPick OnSegment(PlanObject* wall, PathPoint* p) { return {1, 0, 1, wall, p, p->Next}; }
    static constexpr WallPick kNoHit = {0, 0, 0, nullptr, nullptr, nullptr};

    // The press has to be evaluated before the release, because the release is judged against the
    // picks the press left: releasing on the point where the drag began must not make it both ends
    // of a join. The true passed at the end says the drag was long enough.
    WallDragCase Decide(const WallPick& press, const WallPick& release) {
        WallDragPicks picks = {};
        float pressPoint[3] = {500, 0, 500};
        float releasePoint[3] = {600, 0, 600};
        ChooseWallPressPicks(press, &picks, pressPoint);
        ChooseWallReleasePicks(release, &picks, releasePoint);
        return ChooseWallDragCase(picks, true);
    }
};

TEST_F(WallToolDecisionsTest, TheCaseFollowsWhereThePressAndTheReleaseFell) {
    // The walls cover the shapes that matter: one with an inner point that can be closed, a second
    // open wall to join, one with just two points, and a closed one without free ends.
    PlanObject* s = Wall(false, {{0, 0}, {100, 0}, {100, 100}});
    PlanObject* e = Wall(false, {{300, 0}, {400, 0}});
    PlanObject* twoPoints = Wall(false, {{0, 300}, {100, 300}});
    PlanObject* closed = Wall(true, {{0, 500}, {100, 500}, {100, 600}});
    PathPoint* sFirst = s->FirstPoint;
    PathPoint* sLast = LastPathPoint(s);
    PathPoint* eFirst = e->FirstPoint;
    PathPoint* eLast = LastPathPoint(e);
    struct Case {
        WallPick press, release;
        WallDragCase expected;
        const char* why;
    };
    const Case cases[] = {
        {kNoHit, kNoHit, WallDragCase::NewWall, "in open space"},
        {OnPoint(s, sLast), kNoHit, WallDragCase::ExtendStartWall, "from a free end"},
        {OnPoint(s, sFirst), kNoHit, WallDragCase::ExtendStartWall, "from the other free end"},
        {kNoHit, OnPoint(e, eFirst), WallDragCase::ExtendEndWall, "to a free end"},
        {OnPoint(s, sFirst), OnPoint(s, sLast), WallDragCase::Close, "between the ends of one wall"},
        {OnPoint(twoPoints, twoPoints->FirstPoint), OnPoint(twoPoints, LastPathPoint(twoPoints)),
         WallDragCase::Nothing, "a two-point wall is not closed onto itself"},
        {OnPoint(s, sFirst), OnPoint(e, eLast), WallDragCase::JoinEndBeforeStart, "first to last"},
        {OnPoint(s, sLast), OnPoint(e, eFirst), WallDragCase::JoinStartBeforeEnd, "last to first"},
        {OnPoint(s, sFirst), OnPoint(e, eFirst), WallDragCase::JoinFirstPoints, "both first"},
        {OnPoint(s, sLast), OnPoint(e, eLast), WallDragCase::JoinLastPoints, "both last"},
        {OnPoint(s, PointAt(s, 1)), kNoHit, WallDragCase::NewWall, "an inner point only lends its place"},
        {kNoHit, OnPoint(s, PointAt(s, 1)), WallDragCase::NewWall, "a release on an inner point is ignored"},
        {OnPoint(closed, closed->FirstPoint), kNoHit, WallDragCase::NewWall, "a closed wall has no free end"},
        {OnPoint(s, sLast), OnPoint(s, sLast), WallDragCase::ExtendStartWall, "the join start is no join end"},
        {OnSegment(s, sFirst), OnSegment(e, eFirst), WallDragCase::WallToWall, "face to face"},
        {OnSegment(s, sFirst), kNoHit, WallDragCase::NewWall, "from a face into open space"},
        {OnSegment(s, sFirst), OnPoint(e, eFirst), WallDragCase::ExtendEndWall, "from a face to a free end"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((int)c.expected, (int)Decide(c.press, c.release)) << c.why;
    }
    WallDragPicks picks = {};
    // The same empty picks give NewWall when the drag is long enough, so the length alone decides
    // here.
    EXPECT_EQ((int)WallDragCase::TooShort, (int)ChooseWallDragCase(picks, false));
}

TEST_F(WallToolDecisionsTest, PicksLendTheExactPositionOfThePointsHit) {
    PlanObject* s = Wall(false, {{0, 0}, {100, 0}, {100, 100}});
    WallDragPicks picks = {};
    // The press is a little off the point at (100, 0) and is overwritten with the point's exact
    // position. An inner point lends its place but is no join start, since a wall can be continued
    // only from a free end.
    float press[3] = {98, 0, 3};
    EXPECT_FALSE(ChooseWallPressPicks(OnPoint(s, PointAt(s, 1)), &picks, press));
    EXPECT_EQ(100.0f, press[0]);
    EXPECT_EQ(0.0f, press[2]);
    EXPECT_EQ(nullptr, picks.joinStart);
    // The return value tells a press on a face from one on a point. The position is corrected in
    // the second case, while here the segment is remembered.
    EXPECT_TRUE(ChooseWallPressPicks(OnSegment(s, s->FirstPoint), &picks, press)) << "a drag from a face";
    EXPECT_EQ(s->FirstPoint, picks.startSegment[0]);

    float release[3] = {103, 0, 97};
    ChooseWallReleasePicks(OnPoint(s, LastPathPoint(s)), &picks, release);
    EXPECT_EQ(LastPathPoint(s), picks.joinEnd);
    EXPECT_EQ(100.0f, release[2]);

    // From a to b is exactly 20, which is enough. From a to c is the root of 369, about 19.2,
    // which is not.
    const int32_t a[2] = {0, 0}, b[2] = {12, 16}, c[2] = {12, 15};
    EXPECT_TRUE(IsWallDragLongEnough(a, b));
    EXPECT_FALSE(IsWallDragLongEnough(a, c));
}

TEST_F(WallToolDecisionsTest, TheJoinEndLinesUpWithTheSteppedDragDirection) {
    // A join end a little off square with a drag from (0, 0): it slides along the line through it
    // and its neighbour until the new segment runs in the drag's direction.
    struct Case {
        WallDragCase dragCase;
        PlanXY end, neighbour;
        float angle;
        PlanXY release;
        bool moves;
        PlanXY expected;
        const char* why;
    };
    // In the first case the wall's line is y = 100 and the drag runs straight down from x 0. They
    // cross at (0, 100), so the end moves 3 units sideways. In the next ones the drag is parallel
    // to that line, there is no crossing, and the drag case decides whether the fallback applies.
    const Case cases[] = {
        {WallDragCase::Close, {3, 100}, {100, 100}, 3 * kQuarterTurnF, {0, 100}, true, {0, 100},
         "a drag straight down squares the corner"},
        {WallDragCase::Close, {103, 100}, {0, 100}, 0, {100, 0}, false, {103, 100},
         "parallel lines leave a closing alone"},
        {WallDragCase::JoinStartBeforeEnd, {103, 100}, {0, 100}, 0, {100, 0}, true, {103, 0},
         "a join falls back to the start's y when the release is level with it"},
        {WallDragCase::ExtendEndWall, {103, 100}, {0, 100}, 0, {100, 0}, false, {103, 100},
         "an extension does not fall back for parallel lines"},
        {WallDragCase::NewWall, {103, 100}, {0, 100}, 0, {100, 0}, false, {103, 100}, "a new wall has no join end"},
    };
    for (const Case& c : cases) {
        // A new wall for each case, because AlignJoinEnd moves the end point in place.
        PlanObject* wall = Wall(false, {c.neighbour, c.end});
        PathPoint* end = LastPathPoint(wall);
        const float start[2] = {0, 0};
        const float release[2] = {c.release.first, c.release.second};
        EXPECT_EQ(c.moves, AlignJoinEnd(c.dragCase, end, start, c.angle, release)) << c.why;
        EXPECT_NEAR(c.expected.first, end->X, 0.001f) << c.why;
        EXPECT_NEAR(c.expected.second, end->Y, 0.001f) << c.why;
    }
    // Without the neighbour the case asks for, the fallback copies the start's x.
    PlanObject* lone = Wall(false, {{50, 50}, {103, 100}});
    const float start[2] = {103, 0};
    const float release[2] = {103, 99};
    EXPECT_TRUE(AlignJoinEnd(WallDragCase::JoinFirstPoints, LastPathPoint(lone), start, 0, release));
    EXPECT_EQ(103.0f, LastPathPoint(lone)->X);
}

TEST_F(WallToolDecisionsTest, AWallStartedOrEndedOnAnotherWallMeetsItsFace) {
    PlanObject* wall = Wall(false, {{0, 0}, {200, 0}});
    const float cursor[2] = {60, 40};
    float start[2], foot[2];
    // The foot is the cursor dropped square onto the centre line, (60, 0). The start lies half the
    // thickness of 8 from it towards the cursor, at (60, 4).
    WallStartOnFace(wall->FirstPoint, wall->FirstPoint->Next, cursor, 8, start, foot);
    EXPECT_EQ("", DifferenceXY({{60, 0}, {60, 4}}, {{foot[0], foot[1]}, {start[0], start[1]}}))
        << "square to the wall, on its face on the cursor's side";

    float p1[2], p1Far[2], p2[2], p2Far[2];
    // The guides run parallel to the wall, 50 to either side of the foot and 100 long, starting
    // level with it.
    WallStartGuides(foot, 0, p1, p1Far, p2, p2Far);
    EXPECT_EQ("", DifferenceXY({{60, -50}, {160, -50}, {60, 50}, {160, 50}},
                               {{p1[0], p1[1]}, {p1Far[0], p1Far[1]}, {p2[0], p2[1]}, {p2Far[0], p2Far[1]}}));

    PlanObject* opposite = Wall(false, {{0, 200}, {200, 200}});
    const float from[2] = {60, 4};
    const float release[2] = {61, 199};
    float end[2];
    // The drag from (60, 4) to (61, 199) is slightly off square, hence the small tolerance. The
    // end stops at the near face, 200 - 4 = 196, even though the cursor went past it.
    ASSERT_TRUE(WallEndOnNearFace(from, release, opposite->FirstPoint, opposite->FirstPoint->Next, 8, end));
    EXPECT_NEAR(196.0f, end[1], 0.05f) << "half the far wall's thickness short of its centre line";
    const float alongIt[2] = {100, 4};
    EXPECT_FALSE(WallEndOnNearFace(from, alongIt, opposite->FirstPoint, opposite->FirstPoint->Next, 8, end))
        << "a drag parallel to the wall never meets it";
}

// The line through p and q has no ends, but a wall counts only where its own section is crossed.
// The wall at 200 is left out because its section is passed in as the one to skip.
TEST_F(WallToolDecisionsTest, CrossingsAreCollectedAlongALineAndTheNearestFoundEitherSide) {
    Wall(false, {{100, -50}, {100, 50}});
    Wall(false, {{-60, -50}, {-60, 50}});
    Wall(false, {{300, -50}, {300, 50}});
    PlanObject* skipped = Wall(false, {{200, -50}, {200, 50}});
    Wall(false, {{0, 10}, {50, 10}});       // parallel to the line: no crossing
    Wall(false, {{400, 20}, {400, 50}});    // its line is crossed outside it
    const float p[2] = {0, 0};
    const float q[2] = {10, 0};
    // Starts at -1 so that a count that was never written cannot pass for a result.
    int32_t count = -1;
    float* crossings = CollectWallCrossings(p, q, skipped->FirstPoint, skipped->FirstPoint->Next, &count);
    ASSERT_NE(nullptr, crossings);
    EXPECT_EQ(3, count);
    float ahead[2], behind[2];
    // Ahead is the direction from p to q. Of the crossings at 100 and 300 the nearer one is taken,
    // and -60 is the one behind.
    NearestCrossings(crossings, count, p, q, ahead, behind);
    EXPECT_EQ(100.0f, ahead[0]);
    EXPECT_EQ(-60.0f, behind[0]);
    // With no crossings, both results get 32000, a coordinate far outside these walls that stands
    // for nothing found.
    NearestCrossings(crossings, 0, p, q, ahead, behind);
    EXPECT_EQ(32000.0f, ahead[0]);
    EXPECT_EQ(32000.0f, behind[1]);
    // The caller owns the array, and it is freed after the last lookup that reads it.
    FreeWallCrossings(crossings);
}

} // namespace
