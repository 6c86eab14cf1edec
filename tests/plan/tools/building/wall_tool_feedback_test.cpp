// The band the wall tool draws while a wall is dragged out.
#include <gtest/gtest.h>

#include "../../plan_canvas.h"
#include "core/ids/object_kinds.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/tools/building/wall_tool_feedback.h"

namespace {

// Draws tool feedback into the fixture's canvas and reads single pixels back, so colour and reach
// are checked just inside and just outside each expected edge. The length label is checked by its
// recorded call and arguments instead of its pixels. Each drawing that must show white around it
// starts from a cleared canvas.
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

TEST_F(WallToolFeedbackTest, OpeningsShowTheirSpanAcrossTheWallWindowsWider) {
    // A wall 8 display units thick along y = 100; spans from x 100 to 160.
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{0, 0, 100}, {400, 0, 100}});
    // The half thickness here is 4 rows, which is the door's reach; a window covers 8 and an open
    // gap 5.
    wall->LineWidth = 4;
    // Colour channels hold 16 bits, so 0x2020 shows as 0x20, the 32 expected inside an open gap.
    doc_.settings->BackgroundColor = {0x2020, 0x2020, 0x2020};
    struct Case {
        int16_t kind;
        int reach;  // rows above and below the centre line the span covers
        COLORREF inside;
    };
    for (const Case& c : {Case{ObjectKind::Door, 4, kToolFeedbackColour}, Case{ObjectKind::Window, 8, kToolFeedbackColour},
                          Case{kOpenGapFeedback, 5, RGB(32, 32, 32)}}) {
        // Without this the window's rows, 92 to 108, would still colour row 93, which the gap case
        // expects white.
        Clear();
        DrawOpeningFeedback(dc_, wall, 100, 100, 160, 100, c.kind);
        EXPECT_EQ(c.inside, Pixel(130, 100 - c.reach + 2)) << c.kind;
        EXPECT_EQ(RGB(255, 255, 255), Pixel(130, 100 - c.reach - 2)) << c.kind;
    }
    Clear();
    DrawOpeningFeedback(dc_, wall, 100, 100, 160, 100, ObjectKind::Door);
    SavePicture("door_span");
    int dots = 0;
    // These 56 columns leave out the span's ends; a solid line would count 56 and a missing one 0.
    for (int x = 102; x < 158; x++) {
        dots += Pixel(x, 100) == RGB(0, 0, 0) ? 1 : 0;
    }
    EXPECT_GT(dots, 10) << "a dotted line along a door's span";
    EXPECT_LT(dots, 50);
}

} // namespace
