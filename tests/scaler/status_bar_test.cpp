// The animated status text of long scene rebuilds.
#include <gtest/gtest.h>

#include <string>

#include "scaler/scaler_state.h"
#include "scaler/status_bar.h"

using namespace scaler;

namespace {

// Checks the text of each animation frame and the timing that steps through them. Frames 0 to 8
// put the capital on that letter of the nine-letter word, and later frames run back at 16 - frame,
// so frame 15 has it on letter 1 and leads on to frame 0.
TEST(StatusBarTest, TheCapitalRunsThroughTheWordAndBack) {
    const char* const expected[kPreparingFrameCount] = {
        "Preparing Image Adjustment(s)", "pReparing Image Adjustment(s)", "prEparing Image Adjustment(s)",
        "preParing Image Adjustment(s)", "prepAring Image Adjustment(s)", "prepaRing Image Adjustment(s)",
        "preparIng Image Adjustment(s)", "prepariNg Image Adjustment(s)", "preparinG Image Adjustment(s)",
        "prepariNg Image Adjustment(s)", "preparIng Image Adjustment(s)", "prepaRing Image Adjustment(s)",
        "prepAring Image Adjustment(s)", "preParing Image Adjustment(s)", "prEparing Image Adjustment(s)",
        "pReparing Image Adjustment(s)",
    };
    for (int frame = 0; frame < kPreparingFrameCount; frame++) {
        char text[32];
        PreparingImageFrameText(frame, text);
        EXPECT_EQ(std::string(expected[frame]), text) << "frame " << frame;
    }
}

TEST(StatusBarTest, AtMostOneFrameEveryTenthOfASecondAndRoundAgainAfterTheLast) {
    ResetScalerState();
    ResetStatusAnimation();
    AnimatePreparingImageTextAt(5000);
    EXPECT_EQ(1, g_Frame.animationFrame) << "after a reset the first frame is drawn at once";
    AnimatePreparingImageTextAt(5050);
    AnimatePreparingImageTextAt(5100);
    EXPECT_EQ(1, g_Frame.animationFrame) << "100 ms or less after the last frame";
    // Measured from the last drawn frame at 5000, not from the skipped call at 5100, so 101 ms are
    // enough.
    AnimatePreparingImageTextAt(5101);
    EXPECT_EQ(2, g_Frame.animationFrame);
    DWORD now = 5101;
    // animationFrame holds the next frame to draw: 2 plus 14 steps is 16, which wraps to 0.
    for (int i = 0; i < 14; i++) {
        now += 101;
        AnimatePreparingImageTextAt(now);
    }
    EXPECT_EQ(0, g_Frame.animationFrame) << "frame 15 is followed by frame 0";
}

} // namespace
