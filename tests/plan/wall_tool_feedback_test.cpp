// The band the wall tool draws while a wall is dragged out.
#include <gtest/gtest.h>

#include "plan/wall_tool_feedback.h"
#include "plan_canvas.h"

namespace {

class WallToolFeedbackTest : public PlanCanvasTest {};

TEST_F(WallToolFeedbackTest, TheBandIsFilledGreenWithABlackRimAndItsLengthBeside) {
    DrawWallToolPreview(dc_, 100, 0, 200, 300, 0, 200, 40, 1);
    SavePicture("wall_tool_preview");
    EXPECT_EQ(RGB(142, 221, 142), Pixel(200, 200)) << "filled along the centre line";
    EXPECT_EQ(RGB(142, 221, 142), Pixel(200, 185));
    EXPECT_EQ(RGB(0, 0, 0), Pixel(200, 180)) << "its long side, 20 off the centre line";
    EXPECT_EQ(RGB(0, 0, 0), Pixel(100, 200)) << "its end";
    EXPECT_EQ(RGB(255, 255, 255), Pixel(200, 170)) << "nothing beyond it";
    const std::vector<StandInCall> dimensions = CallsOf("DrawDimensionBetweenPoints");
    ASSERT_EQ(1u, dimensions.size());
    EXPECT_EQ(100.0f, dimensions[0].values[0]);
    EXPECT_EQ(300.0f, dimensions[0].values[2]);
}

} // namespace
