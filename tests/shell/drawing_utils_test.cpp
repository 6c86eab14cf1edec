// Drawing helpers on a memory bitmap used as the print target.
#include <gtest/gtest.h>

#include <windows.h>

#include "core/app/app_state.h"
#include "shell/drawing_utils.h"

namespace {

// Runs the drawing helpers against a white 200 by 200 memory bitmap and judges them by counting
// the pixels that are no longer white. DrawArcByAngles takes no DC, so SetUp hands it the bitmap's
// DC through g_App.printDC with printMode set, and TearDown must reset both globals before the DC
// is gone. The text helper gets the same DC as an argument. The plain TEST cases need no print
// target and make their own DC or menu.
class PrintTargetTest : public testing::Test {
protected:
    void SetUp() override {
        dc_ = CreateCompatibleDC(nullptr);
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = 200;
        info.bmiHeader.biHeight = -200;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
        RECT all = {0, 0, 200, 200};
        // A new DIB section starts out black, so without this fill Ink would count the whole page.
        FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        g_App.printMode = 1;
        g_App.printDC = dc_;
    }
    void TearDown() override {
        g_App.printMode = 0;
        g_App.printDC = nullptr;
        // GDI does not delete a bitmap that is still selected into a DC, so the old one goes back
        // first.
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    // Counts dark pixels in a rectangle.
    int Ink(int left, int top, int right, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                // Any shade but pure white counts. Right and bottom are exclusive: Ink(0, 0, 99,
                // 200) reads columns 0 to 98.
                if (GetPixel(dc_, x, y) != RGB(255, 255, 255)) {
                    ++count;
                }
            }
        }
        return count;
    }
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

TEST_F(PrintTargetTest, ArcRunsClockwiseFromTheTop) {
    RECT square = {0, 0, 200, 200};
    DrawArcByAngles(&square, 0, 90);   // top to the right side
    EXPECT_GT(Ink(100, 0, 200, 100), 50);
    // Column 99 and, in the next check, row 100 are left out, which gives the arc's ends a pixel
    // of slack at the centre lines.
    EXPECT_EQ(Ink(0, 0, 99, 200), 0);
    EXPECT_EQ(Ink(100, 101, 200, 200), 0);
}

TEST_F(PrintTargetTest, NegativeSweepRunsCounterClockwise) {
    RECT square = {0, 0, 200, 200};
    DrawArcByAngles(&square, 0, -90);  // top to the left side
    EXPECT_GT(Ink(0, 0, 100, 100), 50);
    EXPECT_EQ(Ink(101, 0, 200, 200), 0);
}

TEST_F(PrintTargetTest, WholeTurnDrawsNothing) {
    RECT square = {0, 0, 200, 200};
    DrawArcByAngles(&square, 30, 360);
    EXPECT_EQ(Ink(0, 0, 200, 200), 0);
}

TEST_F(PrintTargetTest, ArcWithoutPrintContextIsSkipped) {
    // printMode stays 1, so the null DC alone must stop the drawing; Ink still reads through dc_.
    g_App.printDC = nullptr;
    RECT square = {0, 0, 200, 200};
    DrawArcByAngles(&square, 0, 90);
    EXPECT_EQ(Ink(0, 0, 200, 200), 0);
}

TEST_F(PrintTargetTest, ConsecutiveTextsContinueOneLine) {
    MoveToEx(dc_, 10, 50, nullptr);
    DrawTextAtCurrentPositionDC(dc_, "Wall");
    POINT afterFirst;
    GetCurrentPositionEx(dc_, &afterFirst);
    DrawTextAtCurrentPositionDC(dc_, "Tool");
    POINT afterSecond;
    GetCurrentPositionEx(dc_, &afterSecond);
    SIZE first, second;
    GetTextExtentPoint32A(dc_, "Wall", 4, &first);
    GetTextExtentPoint32A(dc_, "Tool", 4, &second);
    EXPECT_EQ(afterFirst.x, 10 + first.cx);
    EXPECT_EQ(afterSecond.x, 10 + first.cx + second.cx);
    EXPECT_EQ(afterSecond.y, 50);
    // Rows 30 to 54 lie on both sides of the text position's y of 50.
    EXPECT_GT(Ink(10, 30, 10 + first.cx + second.cx, 55), 0);
}

TEST(DrawingUtilsTest, MeasuresAndRectangles) {
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(MeasureTextWidthPlus2(dc, ""), 2);
    // A null DC measures as width 0, which leaves just the added 2.
    EXPECT_EQ(MeasureTextWidthPlus2(nullptr, "x"), 2);
    SIZE size;
    GetTextExtentPoint32A(dc, "Room", 4, &size);
    EXPECT_EQ(MeasureTextWidthPlus2(dc, "Room"), size.cx + 2);
    TextMetricsRecord metrics = {};
    GetTextMetricsInto(dc, &metrics);
    EXPECT_GT(metrics.ascent, 0);
    DeleteDC(dc);

    RECT flat = {0, 0, 5, 0};
    RECT empty = {7, 7, 7, 7};
    // A rectangle 5 wide and 0 high is not zero-size; both sides have to be 0.
    EXPECT_FALSE(IsZeroSizeRect(&flat));
    EXPECT_TRUE(IsZeroSizeRect(&empty));
    EXPECT_TRUE(IsZeroSizeRect(nullptr));
}

TEST(DrawingUtilsTest, MenuCheckFollowsTheFlag) {
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, 5044, "Grid Visible");
    SetMenuCheck(menu, 5044, true);
    EXPECT_TRUE(GetMenuState(menu, 5044, MF_BYCOMMAND) & MF_CHECKED);
    SetMenuCheck(menu, 5044, false);
    EXPECT_FALSE(GetMenuState(menu, 5044, MF_BYCOMMAND) & MF_CHECKED);
    // A null menu only has to be tolerated; there is no state to check.
    SetMenuCheck(nullptr, 5044, true);
    DestroyMenu(menu);
}

} // namespace
