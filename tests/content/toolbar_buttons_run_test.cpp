// The tool-bar button operations with real mouse input: a press followed over the button until its
// release, the bevel it leaves, and an inverted button. The presses come from xdotool, so this file
// runs last in its program (output after the first xdotool run is lost under Wine).
#include <gtest/gtest.h>

#include <windows.h>

#include "content/toolbar_window.h"
#include "support/test_design.h"
#include "support/test_windows.h"

namespace {

constexpr int kScreenX = 300, kScreenY = 260;
const RECT kButton = {20, 20, 80, 60};
const COLORREF kLight = RGB(220, 220, 220), kGrey = RGB(100, 100, 100);

struct Press {
    bool latch;
    bool restore;
    bool tracked;
    bool result;
};
Press g_press;

LRESULT CALLBACK ButtonHostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN) {
        g_press.result = TrackButtonPress(window, &kButton, g_press.latch, g_press.restore);
        g_press.tracked = true;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class ToolbarButtonRunTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        WNDCLASSA info;
        if (!GetClassInfoA(GetModuleHandleA(nullptr), "ButtonTestHost", &info)) {
            WNDCLASSA host = {};
            host.lpfnWndProc = ButtonHostProc;
            host.hInstance = GetModuleHandleA(nullptr);
            host.hCursor = LoadCursorA(nullptr, IDC_ARROW);
            host.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
            host.lpszClassName = "ButtonTestHost";
            RegisterClassA(&host);
        }
        window_ = CreateWindowExA(WS_EX_TOPMOST, "ButtonTestHost", "buttons", WS_POPUP | WS_VISIBLE, kScreenX,
                                  kScreenY, 200, 100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, window_) << "the test window could not be made: error " << GetLastError();
        PumpMessagesUntilIdle();
    }
    void TearDown() override {
        DestroyWindow(window_);
        DesignTest::TearDown();
    }

    // Runs an xdotool script of moves in the window's client coordinates, the button pressed
    // between "down" and "up", and pumps messages until it has run.
    void Run(const char* script, bool latch, bool restore) {
        g_press = {latch, restore, false, false};
        InvalidateRect(window_, nullptr, TRUE);
        PumpMessagesUntilIdle();
        ASSERT_TRUE(RunXdotoolPumping(script));
        ASSERT_TRUE(g_press.tracked) << "the press reached the window";
    }

    COLORREF At(int x, int y) {
        HDC dc = GetDC(window_);
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(window_, dc);
        return colour;
    }
    // The bevel's top edge colour: light when raised, grey when sunken (drawn one pixel inside the
    // right and bottom edges).
    COLORREF Top() { return At(50, kButton.top); }
    COLORREF Bottom() { return At(50, kButton.bottom - 1); }

    HWND window_ = nullptr;
};

// Screen points of the script: inside the button and well outside it.
#define INSIDE "mousemove 350 300"
#define OUTSIDE "mousemove 460 340"

TEST_F(ToolbarButtonRunTest, APressFollowedOverTheButtonEndsWhereTheButtonIsReleased) {
    // Out and back before the release: the press counts and the button comes up again.
    Run(INSIDE " sleep 0.3 mousedown 1 sleep 0.3 " OUTSIDE " sleep 0.3 " INSIDE " sleep 0.3 mouseup 1", false, false);
    EXPECT_TRUE(g_press.result);
    EXPECT_EQ(kLight, Top());
    EXPECT_EQ(kGrey, Bottom());

    // A latching button stays down after a release over it.
    Run(INSIDE " sleep 0.3 mousedown 1 sleep 0.3 mouseup 1", true, false);
    EXPECT_TRUE(g_press.result);
    EXPECT_EQ(kGrey, Top());
    EXPECT_EQ(kLight, Bottom());

    // Released away from the button: no press, and the button was raised when the pointer left.
    Run(INSIDE " sleep 0.3 mousedown 1 sleep 0.3 " OUTSIDE " sleep 0.3 mouseup 1", true, false);
    EXPECT_FALSE(g_press.result);
    EXPECT_EQ(kLight, Top());

    EXPECT_FALSE(TrackButtonPress(nullptr, &kButton, false, false));
    EXPECT_FALSE(TrackButtonPress(window_, nullptr, false, false));
}

TEST_F(ToolbarButtonRunTest, InvertingAButtonTurnsEveryPixelOfItsRectangle) {
    InvalidateRect(window_, nullptr, TRUE);
    PumpMessagesUntilIdle();
    InvertButtonRect(window_, &kButton);
    EXPECT_EQ(RGB(0, 0, 0), At(kButton.left, kButton.top));
    EXPECT_EQ(RGB(0, 0, 0), At(kButton.right - 1, kButton.bottom - 1));
    EXPECT_EQ(RGB(255, 255, 255), At(kButton.right, kButton.bottom));
    InvertButtonRect(window_, &kButton);
    EXPECT_EQ(RGB(255, 255, 255), At(50, 40));
    InvertButtonRect(nullptr, &kButton);
    InvertButtonRect(window_, nullptr);
}

} // namespace
