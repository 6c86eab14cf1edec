// Railings rebuilt from their points: posts, balusters and rails of straight and curved railings,
// and the members deck edges and stairs share with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../../plan/generated_parts_fixture.h"
#include "building/generation/generated_parts.h"
#include "building/stairs_decks/railing_members.h"
#include "building/stairs_decks/railing_regeneration.h"
#include "building/stairs_decks/member_solids.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// Where a member stands and how high it reaches: the middle of its points in plan, and its lowest
// and highest vertical (the vertical grows downward).
struct Piece {
    float x;
    float y;
    float top;
    float bottom;
};
Piece Measure(const PlanObject* part) {
    Piece m = {0, 0, 1e9f, -1e9f};
    int n = 0;
    for (const PathPoint* p = part->FirstPoint; p; p = p->Next, n++) {
        m.x += p->X;
        m.y += p->Y;
        m.top = std::min(m.top, p->Height);
        m.bottom = std::max(m.bottom, p->Height);
    }
    m.x /= (float)n;
    m.y /= (float)n;
    return m;
}

class RailingRegenerationTest : public GeneratedPartsTest {
protected:
    // A railing 36 inches high with balusters every 6, through points given in inches, each with
    // a post.
    PlanObject* Railing(std::initializer_list<Point3> inches, float spacing = 6.0f) {
        PlanObject* railing = Outline(ObjectKind::Railing, false, {});
        for (const Point3& p : inches) {
            PathPoint* point = CreatePathPoint(1, 0, 0, nullptr, Display(p[0]), 0.0f, Display(p[2]), nullptr,
                                               nullptr, railing);
            point->Elevation = p[1];
            point->SegmentFlags = kDeckPointPost;
            AppendPathPoint(point, railing);
        }
        railing->PointRows = 1;
        railing->Params[0] = 36.0f;
        railing->Params[1] = spacing;
        return railing;
    }
    static std::vector<Piece> Members(const PlanObject* obj, int16_t kind, int32_t subkind) {
        std::vector<Piece> members;
        for (const PlanObject* part = GeneratedPartsOf(obj); part; part = part->Next) {
            if (part->Kind == kind && part->Subkind == subkind) {
                members.push_back(Measure(part));
            }
        }
        return members;
    }
    static size_t Balusters(const PlanObject* obj) {
        return Members(obj, ObjectKind::UprightMember, kSubkindBaluster).size();
    }
    // A curve handle on the first point that leaves the segment all but straight.
    static void Bend(PlanObject* railing) {
        railing->FirstPoint->ControlB[0] = 0.001f;
    }
};

TEST_F(RailingRegenerationTest, AStraightRailingHasPostsBalustersEverySpacingAndTwoRails) {
    PlanObject* railing = Railing({{0, 0, 0}, {100, 0, 0}});
    RegenerateRailing(railing);
    EXPECT_EQ(kSubkindStraightRailing, railing->Subkind);
    // 100 / 6 = 16.7 spacings: 17, and a baluster at each end.
    const std::vector<Piece> balusters = Members(railing, ObjectKind::UprightMember, kSubkindBaluster);
    ASSERT_EQ(18u, balusters.size());
    EXPECT_NEAR(0.0f, balusters.front().x, 0.01f);
    EXPECT_NEAR(Display(100), balusters.back().x, 0.01f);
    EXPECT_NEAR(Display(36), balusters[5].bottom - balusters[5].top, 0.01f);
    EXPECT_EQ(2u, Members(railing, ObjectKind::UprightMember, kSubkindRailBlock).size());
    const std::vector<Piece> posts = Members(railing, ObjectKind::UprightMember, kSubkindPost);
    ASSERT_EQ(2u, posts.size());
    EXPECT_NEAR(Display(40), posts[0].bottom - posts[0].top, 0.01f);

    for (PathPoint* p = railing->FirstPoint; p; p = p->Next) {
        p->SegmentFlags = 0;
    }
    RegenerateRailing(railing);
    EXPECT_EQ(0u, Members(railing, ObjectKind::UprightMember, kSubkindPost).size());
    EXPECT_EQ(18u, Balusters(railing));
}

TEST_F(RailingRegenerationTest, ASpacingOfZeroIsOneUnitAndANegativeOnePlacesNoBalusterOnEitherPath) {
    struct Case {
        const char* name;
        float spacing;
        bool curved;
        size_t least, most;
    } const cases[] = {
        // 10 display units at one unit apart, both ends included.
        {"straight, 0", 0.0f, false, 11, 11},
        // The walk places one a unit and one more on the end point, which may fall together.
        {"curved, 0", 0.0f, true, 11, 12},
        {"straight, negative", -6.0f, false, 0, 0},
        {"curved, negative", -6.0f, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanObject* railing = Railing({{0, 0, 0}, {0, 0, 0}}, c.spacing);
        railing->FirstPoint->Next->X = 10.0f;
        if (c.curved) {
            Bend(railing);
        }
        RegenerateRailing(railing);
        EXPECT_GE(Balusters(railing), c.least);
        EXPECT_LE(Balusters(railing), c.most);
        EXPECT_EQ(2u, Members(railing, ObjectKind::UprightMember, kSubkindPost).size());
    }
}

TEST_F(RailingRegenerationTest, OneHandleMakesTheRailingCurvedWithTwoBalustersOnEveryInnerPoint) {
    PlanObject* railing = Railing({{0, 0, 0}, {50, 0, 0}, {100, 0, 30}});
    PathPoint* last = railing->FirstPoint->Next->Next;
    last->ControlA[0] = Display(20);
    RegenerateRailing(railing);
    EXPECT_EQ(kSubkindCurvedRailing, railing->Subkind);
    const PathPoint* inner = railing->FirstPoint->Next;
    const std::vector<Piece> balusters = Members(railing, ObjectKind::UprightMember, kSubkindBaluster);
    int onInner = 0;
    for (const Piece& b : balusters) {
        onInner += std::hypot(b.x - inner->X, b.y - inner->Y) < 0.01f;
    }
    EXPECT_EQ(2, onInner);
    // Every baluster after the first has its two rail pieces back to the one before.
    EXPECT_EQ(2 * (balusters.size() - 1), Members(railing, ObjectKind::RunningMember, kSubkindRailBlock).size());
    EXPECT_EQ(3u, Members(railing, ObjectKind::UprightMember, kSubkindPost).size());
    // Curved balusters stand half an inch taller than straight ones.
    EXPECT_NEAR(Display(36.5f), balusters[3].bottom - balusters[3].top, 0.01f);
}

TEST_F(RailingRegenerationTest, BalustersOfASlopedSegmentStandOnTheLineBetweenItsEnds) {
    PlanObject* railing = Railing({{0, 0, 0}, {100, 10, 0}});
    RegenerateRailing(railing);
    const std::vector<Piece> balusters = Members(railing, ObjectKind::UprightMember, kSubkindBaluster);
    ASSERT_EQ(18u, balusters.size());
    for (const Piece& b : balusters) {
        EXPECT_NEAR(-Display(10) * b.x / Display(100), b.bottom, 0.01f) << b.x;
    }
    // The bottom rail rests on both ends.
    const std::vector<Piece> rails = Members(railing, ObjectKind::UprightMember, kSubkindRailBlock);
    ASSERT_EQ(2u, rails.size());
    EXPECT_NEAR(0.0f, rails[1].bottom, 0.01f);
    EXPECT_NEAR(-Display(10) - 2.0f, rails[1].top, 0.01f);
}

class DeckRailingMembersTest : public RailingRegenerationTest {
protected:
    PlanObject* Deck() {
        PlanObject* deck = Outline(ObjectKind::Deck, true, {{0, 0, 0}, {400, 0, 0}, {400, 0, 100}, {0, 0, 100}});
        deck->Material5 = 2206;
        return deck;
    }
    const int16_t scales_[2] = {100, 100};
    const RGB16 white_ = {0xFFFF, 0xFFFF, 0xFFFF};
};

TEST_F(DeckRailingMembersTest, ADeckSectionsBalustersStandAtTheStartHeightWhileItsRailsFollowBothEnds) {
    PlanObject* deck = Deck();
    const float start[3] = {0, 0, 0};
    const float end[3] = {Display(100), -Display(10), 0};
    BuildDeckRailingSection(start, end, 0.0f, deck, 36.0f, 6.0f, 2207, white_, scales_, 0, 0);
    const std::vector<Piece> balusters = Members(deck, ObjectKind::UprightMember, kSubkindBaluster);
    ASSERT_EQ(18u, balusters.size());
    for (const Piece& b : balusters) {
        EXPECT_FLOAT_EQ(0.0f, b.bottom);
    }
    const std::vector<Piece> rails = Members(deck, ObjectKind::UprightMember, kSubkindRailBlock);
    ASSERT_EQ(2u, rails.size());
    EXPECT_NEAR(-Display(10) - 2.0f, rails[1].top, 0.01f);
    // Balusters take the settings given, rails the deck's rail slot.
    for (const PlanObject* part = GeneratedPartsOf(deck); part; part = part->Next) {
        EXPECT_EQ(part->Subkind == kSubkindRailBlock ? 2206 : 2207, part->FirstPoint->Material);
    }
}

TEST_F(DeckRailingMembersTest, KeepOffStartsTheRailsWithoutABaluster) {
    PlanObject* deck = Deck();
    StartDeckEdgeBalusters();
    PlaceDeckEdgeBaluster(deck, 0, 0, 0, 0.0f, 36.0f, 2207, white_, scales_, 0, 0, 0);
    EXPECT_EQ(nullptr, GeneratedPartsOf(deck));
    PlaceDeckEdgeBaluster(deck, 20, 0, 0, 0.0f, 36.0f, 2207, white_, scales_, 1, 0, 0);
    const std::vector<Piece> balusters = Members(deck, ObjectKind::UprightMember, kSubkindBaluster);
    ASSERT_EQ(1u, balusters.size());
    EXPECT_NEAR(20.0f, balusters[0].x, 0.01f);
    // A deck's balusters are as tall as the height given.
    EXPECT_NEAR(Display(36), balusters[0].bottom - balusters[0].top, 0.01f);
    const std::vector<Piece> rails = Members(deck, ObjectKind::RunningMember, kSubkindRailBlock);
    ASSERT_EQ(2u, rails.size());
    EXPECT_NEAR(10.0f, rails[0].x, 0.01f);
}

TEST_F(DeckRailingMembersTest, APostWithItsBaseAtZeroReachesFromTheGround) {
    PlanObject* deck = Deck();
    const float foot[3] = {5, -30, 5};
    BuildRailingPost(foot, 0.0f, deck, 36.0f, 1, 2206, white_, scales_, 0, 0);
    BuildRailingPost(foot, 0.0f, deck, 36.0f, 0, 2206, white_, scales_, 0, 0);
    const std::vector<Piece> posts = Members(deck, ObjectKind::UprightMember, kSubkindPost);
    ASSERT_EQ(2u, posts.size());
    EXPECT_FLOAT_EQ(0.0f, posts[0].bottom);
    EXPECT_FLOAT_EQ(-30.0f, posts[1].bottom);
    for (const Piece& post : posts) {
        EXPECT_NEAR(-30.0f - Display(36), post.top, 0.01f);
    }
    // Turned by 0, the square's sides run along the axes, 4 units from the foot.
    float minX = 1e9f, maxX = -1e9f;
    for (const PathPoint* p = GeneratedPartsOf(deck)->FirstPoint; p; p = p->Next) {
        minX = std::min(minX, p->X);
        maxX = std::max(maxX, p->X);
        EXPECT_NEAR(4.0f, std::fabs(p->Y - 5.0f), 0.001f);
    }
    EXPECT_NEAR(1.0f, minX, 0.001f);
    EXPECT_NEAR(9.0f, maxX, 0.001f);
}

// The members share one heading among their offsets; each offset must be the very one PolarOffset
// gives, or a rebuilt railing would move its members by a rounding.
TEST(PlanHeadingTest, OffsetsAreExactlyPolarOffsets) {
    const float angles[] = {0.0f, 0.3f, 1.57079632679f, 2.0f, 3.14159265f, 4.71238898f, 6.2831853f, -0.7f, 100.0f};
    const float lengths[] = {0.0f, 1.0f, 2.0f, 4.0f, 6.5f, -3.25f, 1234.5f};
    for (float angle : angles) {
        const PlanHeading heading(angle);
        for (float length : lengths) {
            float dx = 0.0f, dz = 0.0f, ex = 0.0f, ez = 0.0f;
            heading.Offset(length, &dx, &dz);
            PolarOffset(angle, length, &ex, &ez);
            EXPECT_EQ(ex, dx) << angle << " " << length;
            EXPECT_EQ(ez, dz) << angle << " " << length;
        }
    }
}

} // namespace
