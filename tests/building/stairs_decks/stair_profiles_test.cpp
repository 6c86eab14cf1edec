// The flat sides of a straight flight and the underside between them.
#include <gtest/gtest.h>

#include <vector>

#include "../../plan/generated_parts_fixture.h"
#include "building/generation/generated_parts.h"
#include "building/stairs_decks/stairway_fields.h"
#include "building/stairs_decks/stairway_flights.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

struct Vertex {
    float x, vertical, z;
};

// Fixture for building side profiles directly with BuildStairSideProfile, without regenerating a
// whole stairway. Results come back as generated parts of the owner, and the rise counter lives in
// the global g_StairRun, so each scenario has to set that counter before it builds.
class StairProfilesTest : public GeneratedPartsTest {
protected:
    void SetUp() override {
        GeneratedPartsTest::SetUp();
        // g_StairRun outlives a test; without this reset, a profile would count its rise on top of
        // whatever the previous test left.
        g_StairRun = StairGenerationState{};
    }
    // A stairway of closed steps, no skirt walls, no stringers, its first point textured 2100.
    PlanObject* Stairs() {
        PlanObject* stairs = Outline(ObjectKind::Stairway, false, {{0, 0, 0}, {200, 0, 0}});
        stairs->Subkind = kSubkindStraightStair;
        stairs->Age = 1.0f;
        stairs->LineStyle = 0;  // no "Staircase Stringers"
        // Set on the first point rather than on the object, because that is where a stairway's
        // profile takes its texture from; a deck uses its own Material instead.
        stairs->FirstPoint->Material = 2100;
        return stairs;
    }
    static std::vector<Vertex> Points(const PlanObject* part) {
        std::vector<Vertex> points;
        for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
            // Height is the vertical and grows downward, so a point 4 above the floor reads -4.
            // The plan's Y becomes z.
            points.push_back({p->X, p->Height, p->Y});
        }
        return points;
    }
    // The left line's profile of a flight along x from the origin: 10 run and 7 rise a step.
    PlanObject* Profile(PlanObject* owner, int32_t steps, int32_t flight, bool bottomAtBase, int32_t* closing,
                        float limit = 1000.0f) {
        // The flight heads along +x (angle 0), and the 1 before `closing` selects the left line,
        // as opposed to 0 for the right. `closing` receives how many points at the end of the
        // profile belong to its lower edge.
        const float start[3] = {0, 0, 0};
        return BuildStairSideProfile(owner, start, 0.0f, 10.0f, 7.0f, limit, 0.0f, steps, flight, bottomAtBase, 1,
                                     closing);
    }
};

void ExpectPoints(const std::vector<Vertex>& expected, const std::vector<Vertex>& actual) {
    // A size mismatch returns from this helper before the loop can index past the shorter vector,
    // but the calling test carries on.
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); i++) {
        EXPECT_NEAR(expected[i].x, actual[i].x, 1e-4f) << i;
        EXPECT_NEAR(expected[i].vertical, actual[i].vertical, 1e-4f) << i;
        EXPECT_NEAR(expected[i].z, actual[i].z, 1e-4f) << i;
    }
}

TEST_F(StairProfilesTest, AOneStepFlightIsNotchedUnderItsTreadAndClosedToTheFloor) {
    PlanObject* stairs = Stairs();
    int32_t closing = -1;
    const PlanObject* profile = Profile(stairs, 1, 0, false, &closing);
    ASSERT_NE(nullptr, profile);
    EXPECT_EQ(2, closing);
    // 0.1 to the left of the line (a + 90 degrees: toward -z on screen).
    const float z = -0.1f;
    // The notch stops 3 below the tread top: 7 - 3 = 4. The last two points are the closing ones,
    // at the flight's end and one run before it; with a single step both fall on (10, 0).
    ExpectPoints({{0, 0, z}, {0, -4, z}, {10, -4, z}, {10, 0, z}, {10, 0, z}}, Points(profile));
    EXPECT_FLOAT_EQ(14.0f, g_StairRun.profileRise) << "one rise a step and one more";
    EXPECT_EQ(2100, profile->FirstPoint->Material);
    EXPECT_EQ(ObjectKind::Polygon, profile->Kind);
    EXPECT_EQ(1, profile->PointRows);
}

// For two steps the notches lie at 7 - 3 = 4 and 14 - 3 = 11. The slope has no such drop: it
// starts one riser up and gains 7 every 10, reaching 7 + 14 = 21 at x = 20. Both forms close
// through (20, -7) and (10, 0).
TEST_F(StairProfilesTest, TheNotchesAndTheSlopeClimbAStepAtATime) {
    struct Case {
        const char* name;
        bool stringers;
        std::vector<Vertex> points;
    } const cases[] = {
        {"notched", false, {{0, 0, -0.1f}, {0, -4, -0.1f}, {10, -4, -0.1f}, {10, -11, -0.1f}, {20, -11, -0.1f},
                            {20, -7, -0.1f}, {10, 0, -0.1f}}},
        // The slope: up a riser at the foot, then along the treads' fronts to the last one.
        {"sloped", true, {{0, 0, -0.1f}, {0, -7, -0.1f}, {20, -21, -0.1f}, {20, -7, -0.1f}, {10, 0, -0.1f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves its rise in profileRise, so the second needs a fresh state to
        // start from the floor as well.
        g_StairRun = StairGenerationState{};
        PlanObject* stairs = Stairs();
        stairs->LineStyle = c.stringers ? 1 : 0;
        int32_t closing = 0;
        const PlanObject* profile = Profile(stairs, 2, 0, false, &closing);
        ASSERT_NE(nullptr, profile);
        EXPECT_EQ(2, closing);
        ExpectPoints(c.points, Points(profile));
        FreePlanObject(stairs);
    }
}

TEST_F(StairProfilesTest, PastTheRiseLimitOnlyTheClosingPointsAreLeft) {
    PlanObject* stairs = Stairs();
    // The counter starts at 50, already past the limit of 40, so none of the three steps adds a
    // point.
    g_StairRun.profileRise = 50.0f;
    int32_t closing = 0;
    const PlanObject* profile = Profile(stairs, 3, 0, false, &closing, 40.0f);
    ASSERT_NE(nullptr, profile);
    EXPECT_EQ(2, closing);
    EXPECT_EQ(2, profile->PointCount);
    // With skirt walls, the side simply ends on the base: nothing is counted.
    stairs->RowsClosed = 1;
    g_StairRun.profileRise = 0.0f;
    // `closing` still holds 2 from the call above, so reading 0 afterwards shows that the builder
    // writes it even when there is nothing to count.
    Profile(stairs, 2, 0, true, &closing);
    EXPECT_EQ(0, closing);
}

// An underside needs closed steps, no skirt walls and an owner that is not a deck. Each later case
// changes one of these from the first, so a wrong count points to the condition that failed.
TEST_F(StairProfilesTest, ClosedStepsWithoutSkirtWallsGetAnUndersideBetweenTheProfiles) {
    struct Case {
        const char* name;
        float closed;
        bool skirt;
        bool deck;
        int undersides;
    } const cases[] = {
        {"closed", 1.0f, false, false, 1},
        {"open steps", 0.0f, false, false, 0},
        {"skirt walls", 1.0f, true, false, 0},
        {"deck steps", 1.0f, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_StairRun = StairGenerationState{};
        PlanObject* owner = c.deck ? Outline(ObjectKind::Deck, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}})
                                   : Stairs();
        owner->Age = c.closed;
        owner->RowsClosed = c.skirt ? 1 : 0;
        owner->Material = 2200;
        int32_t firstCount = 0, secondCount = 0;
        const float left[3] = {0, 0, 0}, right[3] = {0, 0, 40};
        // Both sides belong to the same flight and must start from the same rise. The first call
        // advances the counter by 7 * (3 + 1) = 28, which the second side would otherwise begin
        // with.
        const float saved = g_StairRun.profileRise;
        const PlanObject* first =
            BuildStairSideProfile(owner, left, 0.0f, 10.0f, 7.0f, 100.0f, 0.0f, 3, 0, false, 1, &firstCount);
        g_StairRun.profileRise = saved;
        const PlanObject* second =
            BuildStairSideProfile(owner, right, 0.0f, 10.0f, 7.0f, 100.0f, 0.0f, 3, 0, false, 0, &secondCount);
        ASSERT_NE(nullptr, first);
        ASSERT_NE(nullptr, second);
        if (c.deck) {
            EXPECT_EQ(2200, first->FirstPoint->Material) << "a deck's own texture";
        }
        BuildStairUnderside(owner, first, second, firstCount, secondCount, 0);
        // The two profiles are themselves generated parts of the owner, hence the 2.
        EXPECT_EQ(2 + c.undersides, CountList(GeneratedPartsOf(owner)));
        if (c.undersides) {
            // The closing points of the first profile, then the second's backward.
            const std::vector<Vertex> under = Points(second->Next);
            // Two closing points from each side make four. The sides are pushed 0.1 outward in
            // opposite directions, so z runs from -0.1 to 40 + 0.1.
            ASSERT_EQ(4u, under.size());
            EXPECT_NEAR(-0.1f, under[0].z, 1e-4f);
            EXPECT_NEAR(40.1f, under[3].z, 1e-4f);
        }
        FreePlanObject(owner);
    }
}

} // namespace
