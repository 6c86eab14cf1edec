// The crossing of framing member lines and the header depth over openings.
#include <gtest/gtest.h>

#include "building/framing/framing_builders.h"
#include "building/framing/framing_layout.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "support/test_design.h"

namespace {

TEST(FramingLinesTest, LinesCrossOrReportThatTheyDoNot) {
    struct Case {
        float line[8];
        bool crossing;
        float x, y;
    };
    const Case cases[] = {
        // A gable's two pitch lines meet at its peak.
        {{0, 192, 100, 292, 240, 192, 140, 292}, true, 120, 312},
        // Vertical first or second line (less than a unit across counts as vertical).
        {{50, 0, 50.3f, 100, 0, 10, 100, 20}, true, 50, 15},
        {{0, 10, 100, 20, 50, 0, 50, 100}, true, 50, 15},
        // Parallel lines, also two vertical ones, do not cross.
        {{0, 0, 100, 100, 0, 10, 100, 110}, false, kParallelFramingLines, kParallelFramingLines},
        {{5, 0, 5, 100, 9, 0, 9, 50}, false, kParallelFramingLines, kParallelFramingLines},
        {{0, 0, 100, 50, 0, 10, 100, 60.05f}, false, kParallelFramingLines, kParallelFramingLines},
    };
    for (const Case& c : cases) {
        float x = 0;
        float y = 0;
        const float* l = c.line;
        EXPECT_EQ(c.crossing, IntersectFramingLines(l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], &x, &y));
        EXPECT_NEAR(c.x, x, 0.01f);
        EXPECT_NEAR(c.y, y, 0.01f);
    }
    // Nothing is written through a missing output.
    EXPECT_TRUE(IntersectFramingLines(0, 0, 1, 1, 0, 1, 1, 0, nullptr, nullptr));
}

using HeaderDepthTest = DesignTest;

TEST_F(HeaderDepthTest, DeeperHeadersOverWiderOpeningsAndLoadBearingWalls) {
    struct Case {
        float inches;
        float notLoadBearing;
        float loadBearing;
    };
    const Case cases[] = {
        {10, 4, 4},  {24, 4, 4},  {24.5f, 4, 6}, {36, 4, 6},   {36.5f, 6, 8},  {48, 6, 8},
        {60, 8, 10}, {72, 8, 10}, {84, 10, 12},  {96, 12, 14}, {96.5f, 14, 14}, {200, 14, 14},
    };
    for (const Case& c : cases) {
        const float width = PlanUnitsToDisplay(c.inches, doc_.settings, false);
        EXPECT_FLOAT_EQ(c.notLoadBearing, HeaderDepthForWidth(width, 0)) << c.inches;
        EXPECT_FLOAT_EQ(c.loadBearing, HeaderDepthForWidth(width, 1)) << c.inches;
    }
    DesignSettings* settings = doc_.settings;
    doc_.settings = nullptr;
    EXPECT_FLOAT_EQ(12.0f, HeaderDepthForWidth(10, 1));
    doc_.settings = settings;
}

} // namespace
