// What the roof tools draw while the mouse is held: the dragged rectangle with its ridge and hips,
// and a wall roof section with its slope arrow.
#include <gtest/gtest.h>

#include "../../plan_canvas.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "plan/tools/building/roof_tools.h"

namespace {

// Draws the feedback of both kinds of roof tool onto the fixture's canvas and reads back pixels at
// hand-picked points. Clear separates one shape's picture from the next, since leftover ink would
// pass for the new shape's lines. Dimensions are checked through their recorded calls, which
// CallsOf hands back with their arguments.
class RoofToolFeedbackTest : public PlanCanvasTest {
protected:
    // Ink in the 3 by 3 pixels around (x, y).
    bool InkAt(int x, int y) const { return InkIn(x - 1, y - 1, x + 2, y + 2) > 0; }
};

TEST_F(RoofToolFeedbackTest, TheDraggedRectangleShowsItsShapesRidge) {
    // The drag is 200 wide and 100 deep, so the ridge runs at y 150. A hip end lies half the
    // depth, 50, in from its short side: the hip roof's ridge spans 150 to 250 and misses (120,
    // 150), while the gable's runs from 100 to 300.
    const float press[3] = {100, 0, 100};
    const float current[3] = {300, 0, 200};
    struct Case {
        int16_t shape;
        bool ridgeMiddle;   // the ridge passes (200, 150)
        bool nearEnd;       // the line reaches (120, 150), beyond a hip's end
        bool hipLine;       // the hip from L to (150, 150) passes (125, 125)
    } const cases[] = {
        {kGableRoof, true, true, false},
        {kHipRoof, true, false, true},
        {kShedRoof, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape);
        Clear();
        DrawDragRoofFeedback(dc_, press, current, c.shape, false);
        SavePicture(c.shape == kGableRoof ? "drag_roof_gable" : c.shape == kHipRoof ? "drag_roof_hip" : "drag_roof_shed");
        EXPECT_TRUE(InkAt(200, 100)) << "the long side L-O";
        EXPECT_TRUE(InkAt(200, 200)) << "the long side T-U";
        EXPECT_EQ(c.ridgeMiddle, InkAt(200, 150));
        EXPECT_EQ(c.nearEnd, InkAt(120, 150));
        EXPECT_EQ(c.hipLine, InkAt(125, 125));
    }
    EXPECT_TRUE(CallsOf("DrawDimensionBetweenPoints").empty());
    DrawDragRoofFeedback(dc_, press, current, kGableRoof, true);
    const std::vector<StandInCall> dimensions = CallsOf("DrawDimensionBetweenPoints");
    ASSERT_EQ(2u, dimensions.size()) << "the drag's width and depth";
    // The values are x and y of one end, then of the other: the width is measured along the
    // release's y, the depth along its x.
    EXPECT_EQ((std::vector<float>{100, 200, 300, 200}),
              std::vector<float>(dimensions[0].values, dimensions[0].values + 4));
    EXPECT_EQ((std::vector<float>{300, 100, 300, 200}),
              std::vector<float>(dimensions[1].values, dimensions[1].values + 4));
}

TEST_F(RoofToolFeedbackTest, AWallRoofSectionShowsItsOutlineAndSlopeArrow) {
    WallRoofInput in = {};
    in.start[0] = 100;
    in.start[1] = 300;
    in.end[0] = 400;
    in.end[1] = 300;
    in.cursor[0] = 250;
    in.cursor[1] = 150;
    in.height1 = 192;
    const WallRoofSection s = ComputeWallRoofSection(in);
    Clear();
    DrawWallRoofFeedback(dc_, s);
    SavePicture("wall_roof_section");
    EXPECT_TRUE(InkAt(100, 225)) << "the side from the wall out";
    EXPECT_TRUE(InkAt(250, 150)) << "the outer edge through the cursor";
    EXPECT_TRUE(InkAt(250, 225)) << "the slope line from the cursor to the wall";
    EXPECT_TRUE(InkAt(250, 300)) << "the wall-side edge";
    // This point is midway between the side at x 100 and the slope line at x 250, so ink here
    // would mean a filled section.
    EXPECT_FALSE(InkAt(175, 225)) << "nothing inside";
    ASSERT_EQ(1u, CallsOf("DrawDimensionBetweenPoints").size());
}

} // namespace
