// The top line of a wall segment by its top style, and the heights of a segment's ends.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "building/walls/wall_point_fields.h"
#include "building/walls/wall_top_profile.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "support/test_design.h"

namespace {

// Checks the shape of a wall segment's top, first from plain numbers and then on a wall object.
// ComputeWallTopLine turns a style, a length, three heights and two pitches into end heights,
// breaks and a peak; the tests pin these for styles 0 to 12 and then try a pitch of zero. The
// fixture stores the same kind of input in a wall's points, where GetWallSegmentEndHeight reads it
// by the point's style and answers in display units. A pitch is the rise over a run of 12.
struct TopLineCase {
    int32_t style;
    float length, h1, h2, h3, pitch1, pitch2;
    float start, end;
    std::vector<std::pair<float, float>> breaks;  // (distance from the start, height), style order
    float peak;
};

TEST(WallTopLine, EveryStyleGivesItsEndsAndCorners) {
    // A break lies where a slope reaches its height: at pitch 12 a rise of 120 - 96 = 24 takes a
    // run of 24, and 120 - 100 = 20 puts the other break at 200 - 20 = 180. Styles 5, 6, 7, 9 and
    // 11 run a slope outward, so a break falls outside the segment, at -24, 220 or 224. In the
    // uneven gable 96 + x = 120 + (240 - x) gives x = 132 and a height of 228.
    const TopLineCase cases[] = {
        {0, 200, 96, 120, 140, 12, 12, 96, 96, {}, 96},
        // A gable of pitch 6 on a 240-inch segment peaks a quarter of its length above its ends.
        {1, 240, 96, 96, 0, 6, 6, 96, 96, {{120, 156}}, 156},
        {1, 240, 96, 120, 0, 12, 12, 96, 120, {{132, 228}}, 228},
        // Pitch 12: the single slope rises by the segment's length.
        {2, 100, 96, 0, 0, 12, 0, 96, 196, {}, 196},
        {3, 100, 96, 0, 0, 12, 0, 196, 96, {}, 196},
        {4, 200, 96, 100, 120, 12, 12, 96, 100, {{24, 120}, {180, 120}}, 120},
        {5, 200, 96, 100, 120, 12, 12, 96, 100, {{24, 120}, {220, 120}}, 120},
        {6, 200, 96, 100, 120, 12, 12, 96, 100, {{-24, 120}, {180, 120}}, 120},
        {7, 200, 96, 100, 120, 12, 12, 96, 100, {{-24, 120}, {220, 120}}, 120},
        {8, 200, 96, 120, 0, 12, 0, 120, 96, {{176, 120}}, 120},
        {9, 200, 96, 120, 0, 12, 0, 120, 96, {{224, 120}}, 120},
        {10, 200, 96, 120, 0, 12, 0, 96, 120, {{24, 120}}, 120},
        {11, 200, 96, 120, 0, 12, 0, 96, 120, {{-24, 120}}, 120},
        {12, 200, 96, 120, 140, 12, 12, 96, 96, {}, 96},
        // A shape of no height still has a height to scale its texture by.
        {0, 200, 0, 0, 0, 12, 12, 0, 0, {}, 1},
    };
    for (const TopLineCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        const WallTopLine line = ComputeWallTopLine(c.style, c.length, c.h1, c.h2, c.h3, c.pitch1, c.pitch2);
        EXPECT_NEAR(c.start, line.startHeight, 1e-3);
        EXPECT_NEAR(c.end, line.endHeight, 1e-3);
        EXPECT_NEAR(c.peak, line.peak, 1e-3);
        // A wrong count has to end the test here, since the loop below indexes the expected breaks
        // by the returned count and could read past them.
        ASSERT_EQ((int32_t)c.breaks.size(), line.breakCount);
        for (int32_t i = 0; i < line.breakCount; i++) {
            EXPECT_NEAR(c.breaks[i].first, line.breakAt[i], 1e-3);
            EXPECT_NEAR(c.breaks[i].second, line.breakHeight[i], 1e-3);
        }
    }
}

TEST(WallTopLine, APitchOfZeroRunsLevelToTheFarEndInsteadOfInfinity) {
    const float L = 200;
    // Styles 0, 2, 3 and 12 are left out: they have no breaks in the table above, so there is no
    // break distance that a zero pitch could send to infinity.
    for (int32_t style : {1, 4, 5, 6, 7, 8, 9, 10, 11}) {
        for (float pitch2 : {0.0f, 12.0f}) {
            SCOPED_TRACE(testing::Message() << "style " << style << ", second pitch " << pitch2);
            const WallTopLine line = ComputeWallTopLine(style, L, 96, 100, 120, 0, pitch2);
            EXPECT_TRUE(std::isfinite(line.startHeight) && std::isfinite(line.endHeight) && std::isfinite(line.peak));
            for (int32_t i = 0; i < line.breakCount; i++) {
                EXPECT_TRUE(std::isfinite(line.breakAt[i]) && std::isfinite(line.breakHeight[i]));
                // A level slope never reaches a different height, so its break is held at a finite
                // distance, at most one length before the start or beyond the end.
                EXPECT_GE(line.breakAt[i], -L);
                EXPECT_LE(line.breakAt[i], 2 * L);
            }
        }
    }
    // Both gable slopes level: the top runs level from the start and steps at the end.
    const WallTopLine gable = ComputeWallTopLine(1, L, 96, 110, 0, 0, 0);
    ASSERT_EQ(1, gable.breakCount);
    EXPECT_EQ(L, gable.breakAt[0]);
    EXPECT_EQ(96.0f, gable.breakHeight[0]);
}

class WallEndHeightTest : public DesignTest {
protected:
    // A wall through (0, 0), (100, 0) and (100, 50) display units, 96 inches high with a second
    // height of 120 and pitches of 12.
    PlanObject* MakeWall(bool closed) {
        PlanObject* wall = AddObject(nullptr, ObjectKind::Wall, 0);
        wall->Closed = closed ? 1 : 0;
        const float xy[3][2] = {{0, 0}, {100, 0}, {100, 50}};
        for (const auto& p : xy) {
            // The second plan coordinate goes in as the third position value, and the middle one
            // stays 0.
            PathPoint* point = CreatePathPoint(1, 0, 0, nullptr, p[0], 0, p[1], nullptr, nullptr, wall);
            // The parameters hold the first height, the two pitches, then the second and third
            // heights. Heights are in inches while the positions above are in display units. The
            // third height, 130, differs from the others, so an end that took it by mistake would
            // show.
            point->SegmentParams[0] = 96;
            point->SegmentParams[1] = 12;
            point->SegmentParams[2] = 12;
            point->SegmentParams[3] = 120;
            point->SegmentParams[4] = 130;
            AppendPathPoint(point, wall);
        }
        return wall;
    }
    // Expected heights go through the document's own settings, so the tests assume no fixed factor
    // between inches and display units.
    float Display(float inches) { return PlanUnitsToDisplay(inches, doc_.settings, false); }
};

TEST_F(WallEndHeightTest, EachStyleGivesItsStartAndEndHeightInDisplayUnits) {
    PlanObject* wall = MakeWall(false);
    PathPoint* first = wall->FirstPoint;
    const float h1 = Display(96), h2 = Display(120);
    // Style 2 climbs 100 units over the first segment's run of 100 at pitch 12, and style 3 is its
    // mirror. Styles 4 to 7 end at the second height, not the third. The unknown style -1 gives
    // the first height at both ends, as style 0 does.
    struct Case {
        int32_t style;
        float start, end;
    } const cases[] = {
        {0, h1, h1}, {1, h1, h2}, {2, h1, h1 + 100}, {3, h1 + 100, h1}, {4, h1, h2}, {5, h1, h2}, {6, h1, h2},
        {7, h1, h2}, {8, h2, h1}, {9, h2, h1}, {10, h1, h2}, {11, h1, h2}, {12, h1, h1}, {-1, h1, h1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        first->SegmentInt = c.style;
        EXPECT_FLOAT_EQ(c.start, GetWallSegmentEndHeight(first, 1));
        EXPECT_FLOAT_EQ(c.end, GetWallSegmentEndHeight(first, 2));
        // An end number of 0 is answered like 2, with the far end.
        EXPECT_FLOAT_EQ(c.end, GetWallSegmentEndHeight(first, 0));
    }
    FreePlanObject(wall);
}

TEST_F(WallEndHeightTest, TheRunEndsAtTheNextPointAndWrapsOnlyOnAClosedWall) {
    PlanObject* wall = MakeWall(false);
    PathPoint* last = LastPathPoint(wall);
    last->SegmentInt = 2;
    // The last point of an open wall starts no segment: no run.
    EXPECT_FLOAT_EQ(Display(96), GetWallSegmentEndHeight(last, 2));
    EXPECT_EQ(nullptr, NextWallPoint(last));
    // Setting the flag is enough to make the wrap; the list of points is unchanged. The closing
    // run goes from (100, 50) back to (0, 0), about 111.8 units, and style 2 at pitch 12 adds all
    // of it to the start height.
    wall->Closed = 1;
    EXPECT_EQ(wall->FirstPoint, NextWallPoint(last));
    const float run = std::hypot(100.0f, 50.0f);
    EXPECT_FLOAT_EQ(run, WallSegmentRun(last));
    EXPECT_FLOAT_EQ(Display(96) + run, GetWallSegmentEndHeight(last, 2));
    EXPECT_EQ(0.0f, GetWallSegmentEndHeight(nullptr, 1));
    // Without a current document the height comes back as 0 even for a valid point. The pointer is
    // put back before the wall is freed, so the steps after this one find the document again.
    g_App.currentDocument = nullptr;
    EXPECT_EQ(0.0f, GetWallSegmentEndHeight(last, 1));
    g_App.currentDocument = &doc_;
    FreePlanObject(wall);
}

} // namespace
