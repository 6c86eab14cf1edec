// Straight stairways: the riser spread over the staircase height, a flight on every segment of the
// path and a landing at every turn until the climb reaches the height, and the landing's tread,
// side panels, railing and framing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "stairway_fixture.h"
#include "building/generation/generated_parts.h"
#include "building/stairs_decks/stairway_flights.h"
#include "building/stairs_decks/stairway_regeneration.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

struct XZ {
    float x, z;
};

class StraightStairwayTest : public StairwayPartsTest {
protected:
    void SetUp() override {
        StairwayPartsTest::SetUp();
        // One display unit to the inch.
        doc_.settings->ScaleRatio = kDisplayUnitsPerDrawingInch;
        g_StairRun = StairGenerationState{};
    }
    // A straight stairway with plain settings.
    PlanObject* Stairs(std::initializer_list<Point3> path, float height = 700.0f, float stepHeight = 7.0f) {
        return Stairway(kSubkindStraightStair, path, height, stepHeight);
    }
    static float Top(const PlanObject* part) {
        float top = 1e9f;
        for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
            top = std::min(top, p->Height);
        }
        return top;
    }
    static XZ Corner(const PlanObject* part, int index) {
        const PathPoint* p = part->FirstPoint;
        for (int i = 0; i < index; i++) {
            p = p->Next;
        }
        return {p->X, p->Y};
    }
    static XZ FirstRingMiddle(const PlanObject* part) {
        XZ sum = {0, 0};
        const PathPoint* p = part->FirstPoint;
        for (int i = 0; i < 4; i++, p = p->Next) {
            sum.x += p->X / 4.0f;
            sum.z += p->Y / 4.0f;
        }
        return sum;
    }
    static bool HasCorner(const PlanObject* part, XZ at) {
        for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
            if (std::fabs(p->X - at.x) < 1e-3f && std::fabs(p->Y - at.z) < 1e-3f) {
                return true;
            }
        }
        return false;
    }

    // The landing of a right turn at the origin for a stairway `width` wide: arriving along x on
    // the outer left line z = -width/2 from x = -width/2, the inner right line used up to its
    // corner, leaving along z. Returns the parts it added.
    int RightTurnLanding(PlanObject* stairs, float width, float* leftStart, float* rightStart) {
        const float h = width / 2.0f;
        leftStart[0] = -h, leftStart[1] = 0, leftStart[2] = -h;
        rightStart[0] = -h, rightStart[1] = 0, rightStart[2] = h;
        const float leftEnd[3] = {h, 0, -h}, rightEnd[3] = {-h, 0, h};
        const float leftNext[3] = {h, 0, 200}, rightNext[3] = {-h, 0, 200};
        const int before = CountList(GeneratedPartsOf(stairs));
        BuildStairwayLanding(stairs, leftStart, leftEnd, rightStart, rightEnd, leftEnd, leftNext, rightEnd, rightNext,
                             1000.0f, 0.0f);
        return CountList(GeneratedPartsOf(stairs)) - before;
    }
};

TEST_F(StraightStairwayTest, TheRiserSpreadsTheHeightAndTheStepHeightReadsAsBefore) {
    struct Case {
        float height, stepHeight;
        int treads;   // on a path long enough for them all
        float riser;  // 0: nothing is built
    } const cases[] = {
        {100, 7.5f, 13, 100.0f / 13.0f},  // 13.33 rounds down: 7.6923
        {100, 7.2f, 14, 100.0f / 14.0f},  // 13.89 rounds up: 7.1429
        {5, 7.5f, 1, 5.0f},               // one riser the whole height
        {100, 0, 0, 0},                   // no division by zero
        {100, -7, 0, 0},
        {0, 7.5f, 0, 0},
        {-10, 7.5f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " / " << c.stepHeight);
        PlanObject* stairs = Stairs({{0, 0, 0}, {400, 0, 0}}, c.height, c.stepHeight);
        RegenerateStairway(stairs);
        EXPECT_EQ(c.stepHeight, stairs->Params[1]);
        const std::vector<const PlanObject*> treads = Parts(stairs, ObjectKind::StairTread);
        ASSERT_EQ(c.treads, (int)treads.size());
        if (c.treads > 0) {
            EXPECT_NEAR(-(c.riser + 0.01f), Top(treads.front()), 1e-3f);
            EXPECT_NEAR(-(c.riser + 0.01f) * (float)c.treads, Top(treads.back()), 1e-3f);
        }
    }
}

TEST_F(StraightStairwayTest, EachSegmentIsAFlightAndEachTurnALandingUntilTheHeightIsReached) {
    struct Case {
        const char* name;
        bool fourPoints;
        float height;
        int landings;
        int treads;  // landings included
    } const cases[] = {
        // 200 long: 20 treads.
        {"two points", false, 700, 0, 20},
        // A right turn, then a left: flights of 182, 164 and 182 (18, 16, 18 treads).
        {"four points", true, 700, 2, 18 + 1 + 16 + 1 + 18},
        // 10 risers of 7: the first flight reaches the height; no landing, no later flight.
        {"height reached", true, 70, 0, 10},
        // 20 risers: the first flight, the landing, and one step of the second.
        {"reached after a landing", true, 140, 1, 18 + 1 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanObject* stairs = c.fourPoints ? Stairs({{0, 0, 0}, {200, 0, 0}, {200, 0, 200}, {400, 0, 200}}, c.height)
                                          : Stairs({{0, 0, 0}, {200, 0, 0}}, c.height);
        RegenerateStairway(stairs);
        EXPECT_EQ(2 * c.landings, Count(stairs, ObjectKind::LandingSidePanel));
        EXPECT_EQ(c.treads, Count(stairs, ObjectKind::StairTread));
        EXPECT_EQ(7.0f, stairs->Params[1]);
    }
}

TEST_F(StraightStairwayTest, ARightAngleLandingIsTheSquareAtTheTurnAndTheNextFlightStartsOnItsFarEdge) {
    PlanObject* stairs = Stairs({{0, 0, 0}, {200, 0, 0}, {200, 0, 200}});
    // The turn must not keep curve controls.
    stairs->FirstPoint->Next->ControlA[0] = 5.0f;
    RegenerateStairway(stairs);
    EXPECT_EQ(0.0f, stairs->FirstPoint->Next->ControlA[0]);
    const std::vector<const PlanObject*> treads = Parts(stairs, ObjectKind::StairTread);
    ASSERT_EQ(18u + 1u + 18u, treads.size());
    const PlanObject* landing = treads[18];
    // The 36 by 36 square centred on the turn (its ring in either winding).
    for (XZ corner : {XZ{182, 18}, XZ{182, -18}, XZ{218, -18}, XZ{218, 18}}) {
        EXPECT_TRUE(HasCorner(landing, corner)) << corner.x << ", " << corner.z;
    }
    // One riser above the last step, and the next flight one more.
    EXPECT_NEAR(Top(treads[17]) - 7.01f, Top(landing), 1e-3f);
    EXPECT_NEAR(Top(landing) - 7.01f, Top(treads[19]), 1e-3f);
    // The next flight's first step starts from C (left) and D (right).
    EXPECT_NEAR(218.0f, Corner(treads[19], 0).x, 1e-3f);
    EXPECT_NEAR(18.0f, Corner(treads[19], 0).z, 1e-3f);
    EXPECT_NEAR(182.0f, Corner(treads[19], 1).x, 1e-3f);
    EXPECT_NEAR(18.0f, Corner(treads[19], 1).z, 1e-3f);
}

TEST_F(StraightStairwayTest, AStraightOnPointIsALandingOfNoAreaThatStillClimbsOneRiser) {
    PlanObject* stairs = Stairs({{0, 0, 0}, {100, 0, 0}, {200, 0, 0}});
    RegenerateStairway(stairs);
    const std::vector<const PlanObject*> treads = Parts(stairs, ObjectKind::StairTread);
    ASSERT_EQ(10u + 1u + 10u, treads.size());
    const PlanObject* landing = treads[10];
    // The right side counts as outer: A, B and C meet on its corner, D is the left one.
    int onRight = 0, onLeft = 0;
    for (int i = 0; i < 4; i++) {
        const XZ corner = Corner(landing, i);
        EXPECT_NEAR(100.0f, corner.x, 1e-3f) << i;
        onRight += std::fabs(corner.z - 18.0f) < 1e-3f;
        onLeft += std::fabs(corner.z + 18.0f) < 1e-3f;
    }
    EXPECT_EQ(3, onRight);
    EXPECT_EQ(1, onLeft);
    EXPECT_NEAR(Top(treads[9]) - 7.01f, Top(landing), 1e-3f);
    EXPECT_NEAR(Top(landing) - 7.01f, Top(treads[11]), 1e-3f);
}

TEST_F(StraightStairwayTest, ALandingsTreadAndSidePanelsFollowTheStepAndSkirtOptions) {
    struct Case {
        const char* name;
        bool closed, skirt;
        float treadBottom;  // levels above the base, the climb 70 and a riser of 7 (display units)
        float panelBottom;
    } const cases[] = {
        {"closed", true, false, 70, 70 - 7 - 3},
        {"open", false, false, 70 + 0.75f * 7, 70 - 7 - 3},
        {"skirt walls", true, true, 70, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanObject* stairs = Stairs({{0, 0, 0}, {200, 0, 0}});
        stairs->Age = c.closed ? 1.0f : 0.0f;
        stairs->RowsClosed = c.skirt ? 1 : 0;
        g_StairRun.climbedHeight = 70.0f;
        float left[3], right[3];
        EXPECT_EQ(3, RightTurnLanding(stairs, 36, left, right));
        EXPECT_FLOAT_EQ(77.0f, g_StairRun.climbedHeight);
        const PlanObject* tread = Parts(stairs, ObjectKind::StairTread).at(0);
        EXPECT_FLOAT_EQ(-77.0f, Top(tread));
        EXPECT_FLOAT_EQ(-c.treadBottom, tread->FirstPoint->Height);
        const std::vector<const PlanObject*> panels = Parts(stairs, ObjectKind::LandingSidePanel);
        ASSERT_EQ(2u, panels.size());
        for (const PlanObject* panel : panels) {
            EXPECT_FLOAT_EQ(-(77.0f - 3.0f), Top(panel));
            EXPECT_FLOAT_EQ(-c.panelBottom, panel->FirstPoint->Height);
        }
        // Along the arriving edge A-B and the leaving edge B-C, 0.1 outside them.
        EXPECT_NEAR(-18.1f, Corner(panels[0], 0).z, 1e-4f);
        EXPECT_NEAR(18.1f, Corner(panels[1], 1).x, 1e-4f);
        // The next flight starts from C and D.
        EXPECT_FLOAT_EQ(18.0f, left[0]);
        EXPECT_FLOAT_EQ(18.0f, left[2]);
        EXPECT_FLOAT_EQ(-18.0f, right[0]);
        EXPECT_FLOAT_EQ(18.0f, right[2]);
    }
}

TEST_F(StraightStairwayTest, TheOuterSideGetsTwoRailRunsAndTheInnerSideAPostAndFramingNeither) {
    // Right handrails on a right turn: one post 3.33 into the landing from both inner edges.
    PlanObject* inner = Stairs({{0, 0, 0}, {200, 0, 0}});
    inner->IntParams[1] = 1;
    float left[3], right[3];
    RightTurnLanding(inner, 36, left, right);
    const std::vector<const PlanObject*> posts = Parts(inner, ObjectKind::UprightMember, kSubkindPost);
    ASSERT_EQ(1u, posts.size());
    EXPECT_NEAR(-18.0f + 10.0f / 3.0f, FirstRingMiddle(posts[0]).x, 1e-3f);
    EXPECT_NEAR(18.0f - 10.0f / 3.0f, FirstRingMiddle(posts[0]).z, 1e-3f);
    EXPECT_EQ(0, Count(inner, ObjectKind::UprightMember, kSubkindRailBlock));

    // Left handrails on the same turn: rail runs along both outer edges, posts at three ends.
    PlanObject* outer = Stairs({{0, 0, 0}, {200, 0, 0}});
    outer->IntParams[0] = 1;
    RightTurnLanding(outer, 36, left, right);
    const std::vector<const PlanObject*> rails = Parts(outer, ObjectKind::UprightMember, kSubkindRailBlock);
    ASSERT_EQ(2u, rails.size());
    EXPECT_EQ(3, Count(outer, ObjectKind::UprightMember, kSubkindPost));
    // The first run 5 in from the arriving edge, the second 5 in from the leaving edge.
    EXPECT_NEAR(-13.0f, FirstRingMiddle(rails[0]).z, 1e-3f);
    EXPECT_NEAR(13.0f, FirstRingMiddle(rails[1]).x, 1e-3f);

    doc_.settings->ShowFraming = 1;
    PlanObject* framed = Stairs({{0, 0, 0}, {200, 0, 0}});
    framed->IntParams[0] = framed->IntParams[1] = 1;
    RightTurnLanding(framed, 36, left, right);
    EXPECT_EQ(0, Count(framed, ObjectKind::UprightMember));
    EXPECT_EQ(0, Count(framed, ObjectKind::LandingSidePanel));
}

TEST_F(StraightStairwayTest, TheFramedLandingHasItsJoistsLedgerAndWallWithStudsOnEdgesOver50) {
    doc_.settings->ShowFraming = 1;
    struct Case {
        const char* name;
        float width;
        bool skirt;
        int members;  // ledger, posts, beams, sills, studs
    } const cases[] = {
        {"no skirt walls", 51, false, 1},
        // The ledger, two posts at A and at D, beam and sill on three edges, two posts near B and one
        // at C.
        {"edges of 50", 50, true, 1 + 4 + 6 + 2 + 1},
        // And a stud at 42 along each of B-C and B-A.
        {"edges of 51", 51, true, 1 + 4 + 6 + 2 + 1 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanObject* stairs = Stairs({{0, 0, 0}, {200, 0, 0}});
        stairs->Params[0] = c.width;
        stairs->RowsClosed = c.skirt ? 1 : 0;
        float left[3], right[3];
        RightTurnLanding(stairs, c.width, left, right);
        EXPECT_EQ(1, Count(stairs, ObjectKind::LandingPlatform));
        EXPECT_EQ(7, Count(stairs, ObjectKind::StairTread)) << "rim joists";
        const std::vector<const PlanObject*> members = Parts(stairs, ObjectKind::StairPanel);
        EXPECT_EQ(c.members, (int)members.size());
        if (c.width == 51 && c.skirt) {
            // B is (25.5, -25.5): the studs start 42 from it.
            const auto studAt = [&](XZ at) {
                return std::any_of(members.begin(), members.end(),
                                   [&](const PlanObject* m) { return HasCorner(m, at); });
            };
            EXPECT_TRUE(studAt({25.5f, -25.5f + 42.0f}));
            EXPECT_TRUE(studAt({25.5f - 42.0f, -25.5f}));
        }
    }
}

} // namespace
