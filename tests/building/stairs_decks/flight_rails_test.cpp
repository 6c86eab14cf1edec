// The rail members of straight flights and landings: a step's balusters and newel posts, the
// handrail block along a flight's side, and a landing edge's balusters, rail block and end posts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../../plan/generated_parts_fixture.h"
#include "building/generation/generated_parts.h"
#include "building/stairs_decks/stairway_flights.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

class FlightRailsTest : public GeneratedPartsTest {
protected:
    void SetUp() override {
        GeneratedPartsTest::SetUp();
        // Two display units to the inch: 6 inches are 12 display units.
        doc_.settings->ScaleRatio = kDisplayUnitsPerDrawingInch / 2.0f;
        g_StairRun = StairGenerationState{};
    }
    // A straight stairway along x with a 34-inch handrail and its four material slots told apart.
    PlanObject* Stairs() {
        PlanObject* stairs = Outline(ObjectKind::Stairway, false, {{0, 0, 0}, {200, 0, 0}});
        stairs->Subkind = kSubkindStraightStair;
        stairs->Params[3] = 34.0f;
        stairs->Material2 = 2001;  // posts
        stairs->Material4 = 2003;  // balusters
        stairs->Material5 = 2004;  // handrail blocks
        stairs->FirstPoint->Colour = {10, 20, 30};
        return stairs;
    }
    static std::vector<const PlanObject*> Parts(const PlanObject* obj, int32_t subkind) {
        std::vector<const PlanObject*> parts;
        for (const PlanObject* part = GeneratedPartsOf(obj); part; part = part->Next) {
            if (part->Subkind == subkind) {
                parts.push_back(part);
            }
        }
        return parts;
    }
    // The middle of a part's first ring along x.
    static float MiddleX(const PlanObject* part) {
        float sum = 0.0f;
        const PathPoint* p = part->FirstPoint;
        for (int i = 0; i < 4; i++, p = p->Next) {
            sum += p->X;
        }
        return sum / 4.0f;
    }
    static float Lowest(const PlanObject* part) {
        float bottom = -1e9f;
        for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
            bottom = std::max(bottom, p->Height);
        }
        return bottom;
    }
    static float Highest(const PlanObject* part) {
        float top = 1e9f;
        for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
            top = std::min(top, p->Height);
        }
        return top;
    }
    const int16_t scales_[2] = {100, 100};
};

TEST_F(FlightRailsTest, ALandingEdgeSpacesItsBalustersBetweenItsPosts) {
    ASSERT_FLOAT_EQ(12.0f, Display(6.0f));
    struct Case {
        const char* name;
        bool postAtA, postAtB;
        std::vector<float> balusters;  // along the edge from the corner A
        std::vector<float> posts;
    } const cases[] = {
        // A and B move 2 in: 44 long, 4 kept at each post, 3 spaces of 12; the third place is the
        // post's at B.
        {"posts at both ends", true, true, {18, 30}, {2, 46}},
        // Without posts the last baluster stands on B itself.
        {"no posts", false, false, {12, 24, 36, 48}, {}},
        // 46 long, 4 kept: 3.5 spaces round up to 4 of 10.5.
        {"a post at A", true, false, {16.5f, 27, 37.5f, 48}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanObject* stairs = Stairs();
        float a[3] = {100, -30, 50};
        float b[3] = {148, -30, 50};
        BuildLandingRailing(a, b, 0.0f, stairs, c.postAtA, c.postAtB);
        const std::vector<const PlanObject*> balusters = Parts(stairs, kSubkindBaluster);
        ASSERT_EQ(c.balusters.size(), balusters.size());
        for (size_t i = 0; i < balusters.size(); i++) {
            EXPECT_NEAR(100 + c.balusters[i], MiddleX(balusters[i]), 1e-3f) << i;
            // From the landing's height up the handrail height, in the baluster slot and the
            // colour of the stairway's first point.
            EXPECT_FLOAT_EQ(-30.0f, Lowest(balusters[i]));
            EXPECT_FLOAT_EQ(-30.0f - 68.0f, Highest(balusters[i]));
            EXPECT_EQ(2003, balusters[i]->FirstPoint->Material);
            EXPECT_EQ(10, balusters[i]->LineColour.Red);
        }
        const std::vector<const PlanObject*> posts = Parts(stairs, kSubkindPost);
        ASSERT_EQ(c.posts.size(), posts.size());
        for (size_t i = 0; i < posts.size(); i++) {
            EXPECT_NEAR(100 + c.posts[i], MiddleX(posts[i]), 1e-3f) << i;
            EXPECT_FLOAT_EQ(-30.0f - Display(38.0f), Highest(posts[i]));
            EXPECT_EQ(2001, posts[i]->FirstPoint->Material);
        }
        const std::vector<const PlanObject*> rails = Parts(stairs, kSubkindRailBlock);
        ASSERT_EQ(1u, rails.size());
        EXPECT_EQ(ObjectKind::UprightMember, rails[0]->Kind);
        EXPECT_EQ(2004, rails[0]->FirstPoint->Material);
        // On the balusters' tops, 2 thick, 4 wide, from the moved A to the moved B.
        EXPECT_FLOAT_EQ(-98.0f, Lowest(rails[0]));
        EXPECT_FLOAT_EQ(-100.0f, Highest(rails[0]));
        EXPECT_NEAR(100 + (c.postAtA ? 2 : 0) + 148 - (c.postAtB ? 2 : 0), 2 * MiddleX(rails[0]), 1e-3f);
        FreePlanObject(stairs);
    }
}

TEST_F(FlightRailsTest, AFlightStepHasTwoBalustersAndItsSidesFootPostOnce) {
    PlanObject* stairs = Stairs();
    const float q[3] = {0, 0, 10}, p[3] = {20, 0, 10};
    const MemberMaterial baluster = {3003, {1, 2, 3}, scales_, 0, 0};
    const MemberMaterial post = {3001, {4, 5, 6}, scales_, 0, 0};
    const float riser = 15.0f;
    g_StairRun.firstLine = 1;
    g_StairRun.climbedHeight = riser;  // the step's tread top
    BuildFlightStepBalusters(q, p, stairs, true, 34.0f, riser, baluster, post);
    EXPECT_EQ(0, g_StairRun.firstLine) << "the foot post takes the first line";
    std::vector<const PlanObject*> balusters = Parts(stairs, kSubkindBaluster);
    ASSERT_EQ(2u, balusters.size());
    // A quarter of the edge in from each end, standing on the tread, the slope's rise taller.
    EXPECT_NEAR(5.0f, MiddleX(balusters[0]), 1e-3f);
    EXPECT_NEAR(15.0f, MiddleX(balusters[1]), 1e-3f);
    EXPECT_FLOAT_EQ(-riser, Lowest(balusters[0]));
    EXPECT_NEAR(Display(34.0f - 7.5f) + 0.25f * riser, Lowest(balusters[0]) - Highest(balusters[0]), 1e-3f);
    EXPECT_NEAR(Display(34.0f - 7.5f) + 0.75f * riser, Lowest(balusters[1]) - Highest(balusters[1]), 1e-3f);
    EXPECT_EQ(3003, balusters[0]->FirstPoint->Material);
    EXPECT_EQ(1, balusters[0]->LineColour.Red) << "the baluster colour given, not the stairway's";
    std::vector<const PlanObject*> posts = Parts(stairs, kSubkindPost);
    ASSERT_EQ(1u, posts.size());
    EXPECT_FLOAT_EQ(0.0f, Lowest(posts[0])) << "the foot post stands on the floor";
    EXPECT_EQ(3001, posts[0]->FirstPoint->Material);

    // A middle step: balusters only. The last: the head post on its tread.
    g_StairRun.climbedHeight = 2 * riser;
    BuildFlightStepBalusters(q, p, stairs, true, 34.0f, riser, baluster, post);
    EXPECT_EQ(1u, Parts(stairs, kSubkindPost).size());
    g_StairRun.lastStep = 1;
    g_StairRun.climbedHeight = 3 * riser;
    BuildFlightStepBalusters(q, p, stairs, true, 34.0f, riser, baluster, post);
    posts = Parts(stairs, kSubkindPost);
    ASSERT_EQ(2u, posts.size());
    EXPECT_FLOAT_EQ(-3 * riser, Lowest(posts[1]));
    EXPECT_EQ(6u, Parts(stairs, kSubkindBaluster).size());
    EXPECT_EQ(0u, Parts(stairs, kSubkindRailBlock).size()) << "a flight's rail block runs along the whole flight";

    doc_.settings->ShowFraming = 1;
    g_StairRun.firstLine = 1;
    BuildFlightStepBalusters(q, p, stairs, true, 34.0f, riser, baluster, post);
    EXPECT_EQ(8u, CountList(GeneratedPartsOf(stairs))) << "nothing in the Framing style";
    EXPECT_EQ(1, g_StairRun.firstLine);
}

TEST_F(FlightRailsTest, AFlightsHandrailBlockClimbsFromItsStartToItsEndHeight) {
    PlanObject* stairs = Stairs();
    // The left line from (0, 0) to (100, 0), the right line 40 below it.
    const float q[3] = {0, -4, 0}, p[3] = {100, -4, 0}, qo[3] = {0, -4, 40}, po[3] = {100, -4, 40};
    const float riser = 15.0f;
    BuildFlightHandrail(q, p, qo, po, stairs, 15.0f, 90.0f, 34.0f, riser, {7, 8, 9});
    const std::vector<const PlanObject*> rails = Parts(stairs, kSubkindRailBlock);
    ASSERT_EQ(1u, rails.size());
    const PlanObject* rail = rails[0];
    EXPECT_EQ(ObjectKind::UprightMember, rail->Kind);
    EXPECT_EQ(7, rail->LineColour.Red);
    EXPECT_EQ(2004, rail->FirstPoint->Material) << "the owner's handrail slot";
    // 5 in from the side, 4 wide; its underside the rail offset above the start height at Q and
    // a riser more above the end height at P.
    const float offset = Display(34.0f - 8.0f);
    const float expected[4][3] = {{0, -4 - 15 - offset, 7},
                                  {100, -4 - 90 - offset - riser, 7},
                                  {100, -4 - 90 - offset - riser, 3},
                                  {0, -4 - 15 - offset, 3}};
    const PathPoint* point = rail->FirstPoint;
    for (int i = 0; i < 4; i++, point = point->Next) {
        EXPECT_NEAR(expected[i][0], point->X, 1e-3f) << i;
        EXPECT_NEAR(expected[i][1], point->Height, 1e-3f) << i;
        EXPECT_NEAR(expected[i][2], point->Y, 1e-3f) << i;
    }
    EXPECT_NEAR(2.0f, Lowest(rail) - Highest(rail) - riser - 75.0f, 1e-3f) << "2 thick";
    doc_.settings->ShowFraming = 1;
    BuildFlightHandrail(q, p, qo, po, stairs, 15.0f, 90.0f, 34.0f, riser, {7, 8, 9});
    EXPECT_EQ(1u, Parts(stairs, kSubkindRailBlock).size());
}

} // namespace

namespace {

class FlightStepTest : public FlightRailsTest {
protected:
    // One step 40 wide (display units; 20 inches) and 20 deep on the base height 0.
    void Step(PlanObject* owner, float riser, bool left = false, bool right = false) {
        const float nl[2] = {0, 0}, fl[2] = {20, 0}, nr[2] = {0, width_}, fr[2] = {20, width_};
        const FlightMaterials materials = {{4001, {1, 1, 1}, scales_, 5, 6},
                                           {4002, {2, 2, 2}, scales_, 0, 0},
                                           {4003, {3, 3, 3}, scales_, 0, 0}};
        BuildFlightStep({nl, fl, nr, fr}, owner, 0.0f, riser, {left, right, 34.0f}, materials);
    }
    static int Count(const PlanObject* owner, int16_t kind, int32_t subkind = -1) {
        int n = 0;
        for (const PlanObject* part = GeneratedPartsOf(owner); part; part = part->Next) {
            n += part->Kind == kind && (subkind < 0 || part->Subkind == subkind);
        }
        return n;
    }
    float width_ = 40.0f;
};

TEST_F(FlightStepTest, AClosedStepIsABlockFromTheClimbAndAnOpenOneASlabUnderTheTop) {
    for (float closed : {1.0f, 0.0f}) {
        SCOPED_TRACE(closed);
        PlanObject* stairs = Stairs();
        stairs->Age = closed;
        g_StairRun = StairGenerationState{};
        Step(stairs, 15.0f);
        Step(stairs, 0.0f);  // a riser of nothing is built as 15
        EXPECT_FLOAT_EQ(30.0f, g_StairRun.climbedHeight);
        ASSERT_EQ(2, CountList(GeneratedPartsOf(stairs)));
        const PlanObject* first = GeneratedPartsOf(stairs);
        const PlanObject* second = first->Next;
        EXPECT_EQ(ObjectKind::StairTread, first->Kind);
        EXPECT_FLOAT_EQ(closed ? 0.0f : -11.25f, Lowest(first));
        EXPECT_FLOAT_EQ(-15.0f, Highest(first));
        EXPECT_FLOAT_EQ(closed ? -15.0f : -26.25f, Lowest(second));
        EXPECT_FLOAT_EQ(-30.0f, Highest(second));
        EXPECT_NEAR(10.0f, MiddleX(first), 1e-3f);
        EXPECT_EQ(4001, first->FirstPoint->Material);
        EXPECT_EQ(5, first->FirstPoint->PartMaterials[0]) << "the tread's effect ids too";
        EXPECT_EQ(1, first->LineColour.Red);
        FreePlanObject(stairs);
    }
}

TEST_F(FlightStepTest, TheFramingStyleBuildsThePiecesEachStepAsks) {
    doc_.settings->ShowFraming = 1;
    struct Case {
        const char* name;
        bool deck;
        float closed;
        bool skirt;
        float widthInches;
        int steps;
        int panels;  // riser boards, base blocks, studs and stringer pieces (kind 40)
        int plates;
    } const cases[] = {
        // Closed: a riser board and two stringer pieces a step.
        {"closed", false, 1.0f, false, 20.0f, 3, 9, 0},
        // Open: the base block under the first step only.
        {"open", false, 0.0f, false, 20.0f, 3, 7, 0},
        // 36 inches wide and more: a middle stringer piece; 35.9 none.
        {"36 wide", false, 1.0f, false, 36.0f, 2, 8, 0},
        {"35.9 wide", false, 1.0f, false, 35.9f, 2, 6, 0},
        // Skirt walls: two studs a step, the plates from the second step on.
        {"skirt walls", false, 1.0f, true, 20.0f, 2, 10, 2},
        // A deck's steps: no studs or plates, whatever the deck's fields say.
        {"deck", true, 1.0f, true, 20.0f, 2, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanObject* owner = c.deck ? Outline(ObjectKind::Deck, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}})
                                   : Stairs();
        owner->Age = c.closed;
        owner->RowsClosed = c.skirt ? 1 : 0;
        owner->Params[0] = c.widthInches;
        width_ = c.deck ? Display(c.widthInches) : 40.0f;
        g_StairRun = StairGenerationState{};
        g_StairRun.firstOpenStep = 1;
        for (int i = 0; i < c.steps; i++) {
            Step(owner, 15.0f);
        }
        EXPECT_EQ(c.steps, Count(owner, ObjectKind::StairTread));
        EXPECT_EQ(c.panels, Count(owner, ObjectKind::StairPanel));
        EXPECT_EQ(c.plates, Count(owner, ObjectKind::RunningMember));
        // The plank is 4 thick at the step's top, 0.5 over the sides.
        const PlanObject* plank = GeneratedPartsOf(owner);
        EXPECT_FLOAT_EQ(-11.0f, Lowest(plank));
        EXPECT_FLOAT_EQ(-15.0f, Highest(plank));
        FreePlanObject(owner);
    }
    width_ = 40.0f;
}

TEST_F(FlightStepTest, BothRailedSidesGetTheirFootPostOnTheFirstLine) {
    PlanObject* stairs = Stairs();
    g_StairRun = StairGenerationState{};
    g_StairRun.firstLine = 1;
    Step(stairs, 15.0f, true, true);
    EXPECT_EQ(4, Count(stairs, ObjectKind::UprightMember, kSubkindBaluster));
    EXPECT_EQ(2, Count(stairs, ObjectKind::UprightMember, kSubkindPost));
    EXPECT_EQ(0, g_StairRun.firstLine);
    Step(stairs, 15.0f, true, true);
    EXPECT_EQ(2, Count(stairs, ObjectKind::UprightMember, kSubkindPost));
}

} // namespace

namespace {

class StairwaySectionTest : public FlightRailsTest {
protected:
    // One flight with 10-inch treads (20 display units) and 7-inch risers (14) from the left line
    // (0, 0)-(leftLength, 0) and the right line 40 below it, as long as given.
    int Section(PlanObject* owner, float leftLength, float rightLength, float* leftStart, float* rightStart,
                uint8_t rails = 1) {
        leftStart[0] = 0, leftStart[1] = 0, leftStart[2] = 0;
        rightStart[0] = 0, rightStart[1] = 0, rightStart[2] = 40;
        const float leftEnd[3] = {leftLength, 0, 0};
        const float rightEnd[3] = {rightLength, 0, 40};
        const StepTrimMaterial trim = {{100, 100}, {0xFFFF, 0xFFFF, 0xFFFF}};
        const int before = CountList(GeneratedPartsOf(owner));
        BuildStairwaySection(owner, leftStart, leftEnd, rightStart, rightEnd, 1000.0f, 0.0f, 7.0f, 10.0f, rails, rails,
                             34.0f, 4001, {1, 1, 1}, 0, {0, 0, 0}, 4002, {2, 2, 2}, 0, scales_, &trim, scales_, 4003,
                             {3, 3, 3}, scales_, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        return CountList(GeneratedPartsOf(owner)) - before;
    }
    static int Treads(const PlanObject* owner) {
        int n = 0;
        for (const PlanObject* part = GeneratedPartsOf(owner); part; part = part->Next) {
            n += part->Kind == ObjectKind::StairTread;
        }
        return n;
    }
};

TEST_F(StairwaySectionTest, TheStepCountRoundsTheRunOverTheTreadAndTheShorterLineSetsTheRun) {
    struct Case {
        const char* name;
        float left, right;
        int treads;
        float leftAfter, rightAfter;  // where the starts move
    } const cases[] = {
        {"2.4 treads", 48, 48, 2, 48, 48},
        {"2.5 treads", 50, 50, 3, 50, 50},
        // A shorter right line: the left start moves only as far along the left line.
        {"shorter right line", 80, 60, 3, 60, 60},
        {"shorter left line", 60, 80, 3, 60, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanObject* stairs = Stairs();
        stairs->Age = 1.0f;
        g_StairRun = StairGenerationState{};
        float left[3], right[3];
        Section(stairs, c.left, c.right, left, right, 0);
        EXPECT_EQ(c.treads, Treads(stairs));
        EXPECT_FLOAT_EQ(14.0f * (float)c.treads, g_StairRun.climbedHeight);
        EXPECT_NEAR(c.leftAfter, left[0], 1e-3f);
        EXPECT_NEAR(c.rightAfter, right[0], 1e-3f);
        EXPECT_FLOAT_EQ(40.0f, right[2]);
        FreePlanObject(stairs);
    }
}

TEST_F(StairwaySectionTest, AFlightHasItsProfilesUndersideAndHandrailsButNoneInFraming) {
    PlanObject* stairs = Stairs();
    stairs->Age = 1.0f;
    stairs->LineStyle = 0;   // no "Staircase Stringers"
    stairs->RowsClosed = 0;  // no "Skirt Walls"
    float left[3], right[3];
    g_StairRun = StairGenerationState{};
    g_StairRun.firstLine = 1;
    g_StairRun.lastPieceOfSegment = 1;
    // 3 treads, 2 balusters a side each, foot and head posts, 2 profiles, an underside, 2 rails.
    EXPECT_EQ(3 + 12 + 4 + 2 + 1 + 2, Section(stairs, 60, 60, left, right));

    EXPECT_EQ(2, (int)Parts(stairs, kSubkindRailBlock).size());
    // Too short for one tread: nothing, and the climb goes back a riser.
    g_StairRun.climbedHeight = 42.0f;
    EXPECT_EQ(0, Section(stairs, 8, 8, left, right));
    EXPECT_FLOAT_EQ(28.0f, g_StairRun.climbedHeight);
    EXPECT_FLOAT_EQ(0.0f, left[0]) << "the starts stay";
    doc_.settings->ShowFraming = 1;
    PlanObject* framed = Stairs();
    framed->Age = 1.0f;
    g_StairRun = StairGenerationState{};
    Section(framed, 60, 60, left, right);
    EXPECT_EQ(3, Treads(framed));
    EXPECT_EQ(0, (int)Parts(framed, kSubkindRailBlock).size());
    EXPECT_EQ(0, (int)Parts(framed, kSubkindBaluster).size());
    for (const PlanObject* part = GeneratedPartsOf(framed); part; part = part->Next) {
        EXPECT_NE(ObjectKind::Polygon, part->Kind) << "no profile or underside";
    }
}

} // namespace
