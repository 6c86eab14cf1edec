// The 3D pane's status bar and its activity indicator: frame pacing, the sweeps' turning points,
// the waves from the centre, and the click that steps the style.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include "core/app/app_state.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/render_pane.h"

namespace {

constexpr int kBarWidth = 400;
constexpr int kBarHeight = 5;    // the top row is left alone by the indicator

DWORD g_now = 0;
int g_heldPolls = 0;             // polls for which the scripted button stays down

DWORD ScriptedTicks() {
    return g_now;
}

// Each poll of the buttons lets 30 ms pass, so every held poll draws one frame.
bool ScriptedButtons() {
    g_now += 30;
    return g_heldPolls-- > 0;
}

class ActivityIndicatorTest : public testing::Test {
protected:
    void SetUp() override {
        WNDCLASSA wc = {};
        wc.style = CS_OWNDC;
        wc.lpfnWndProc = RenderStatusBarWindowProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "OmbrelStatusBarClass";
        RegisterClassA(&wc);
        parent_ = CreateWindowExA(0, "STATIC", "pane", WS_POPUP | WS_VISIBLE, 0, 0, kBarWidth + 20, 40, nullptr,
                                  nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, parent_);
        bar_ = CreateWindowExA(0, "OmbrelStatusBarClass", "", WS_CHILD | WS_VISIBLE, 0, 20, kBarWidth, kBarHeight,
                               parent_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(12)), nullptr, nullptr);
        ASSERT_NE(nullptr, bar_);
        ASSERT_EQ(bar_, RenderStatusBar());
        saved_ = g_Scene;
        g_now = 1000;
        g_heldPolls = 0;
        const IndicatorInput input = {ScriptedButtons, ScriptedTicks, 2000};
        SetIndicatorInput(&input);
    }

    void TearDown() override {
        SetIndicatorInput(nullptr);
        DestroyWindow(bar_);
        DestroyWindow(parent_);
        EXPECT_EQ(nullptr, RenderStatusBar());
        g_Scene = saved_;
        g_App.animationExportRunning = 0;
    }

    COLORREF Pixel(int x, int y = 2) const {
        HDC dc = GetDC(bar_);
        const COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(bar_, dc);
        return c;
    }

    void FillWhite() const {
        HDC dc = GetDC(bar_);
        RECT r = {0, 0, kBarWidth, kBarHeight};
        FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        ReleaseDC(bar_, dc);
    }

    // Starts the style and runs `frames` frames as long work would, each one 30 ms after the last.
    void Run(int style, int frames) {
        g_Scene.indicatorStyle = style;
        StartRenderTimer();
        g_Scene.renderPaneBusy = 1;
        for (int i = 0; i < frames; ++i) {
            g_now += 30;
            CheckRenderTimer();
        }
        g_Scene.renderPaneBusy = 0;
    }

    HWND parent_ = nullptr, bar_ = nullptr;
    SceneState saved_;
};

const COLORREF kOrange = RGB(255, 128, 0);
const COLORREF kBlack = RGB(0, 0, 0);

TEST_F(ActivityIndicatorTest, DrawsOnlyWhileWorkRunsAndAtItsOwnPace) {
    g_Scene.indicatorStyle = 0;
    StartRenderTimer();
    EXPECT_EQ(kBlack, Pixel(5));     // the start clears the bar
    FillWhite();
    g_now += 100;
    CheckRenderTimer();              // no long work running: nothing drawn
    EXPECT_EQ(RGB(255, 255, 255), Pixel(5));
    EXPECT_EQ(0, g_Scene.indicatorPosition);

    g_Scene.renderPaneBusy = 1;
    CheckRenderTimer();
    EXPECT_EQ(10, g_Scene.indicatorPosition);
    EXPECT_EQ(kOrange, Pixel(5));
    EXPECT_EQ(RGB(255, 255, 255), Pixel(0, 0));   // the top row is not the indicator's
    g_now += 25;                     // not more than 25 ms later: no second frame
    CheckRenderTimer();
    EXPECT_EQ(10, g_Scene.indicatorPosition);
    g_now += 1;
    CheckRenderTimer();
    EXPECT_EQ(20, g_Scene.indicatorPosition);

    // Style 3 runs at 15 ms a frame.
    g_Scene.indicatorStyle = 3;
    const int before = g_Scene.indicatorPosition;
    g_now += 16;
    CheckRenderTimer();
    EXPECT_NE(before, g_Scene.indicatorPosition);
    g_Scene.renderPaneBusy = 0;
}

TEST_F(ActivityIndicatorTest, SweepsTurnAtTheEndsOrOnceTheTrailHasLeftTheBar) {
    struct Case {
        int style;
        int highest, lowest;
    } cases[] = {{0, kBarWidth + 10, -10}, {1, kBarWidth + 210, -210}};
    for (const Case& c : cases) {
        g_Scene.indicatorStyle = c.style;
        StartRenderTimer();
        g_Scene.renderPaneBusy = 1;
        int highest = 0, lowest = 0;
        for (int i = 0; i < 300; ++i) {
            g_now += 30;
            CheckRenderTimer();
            highest = std::max(highest, g_Scene.indicatorPosition);
            lowest = std::min(lowest, g_Scene.indicatorPosition);
        }
        g_Scene.renderPaneBusy = 0;
        EXPECT_EQ(c.highest, highest) << "style " << c.style;
        EXPECT_EQ(c.lowest, lowest) << "style " << c.style;
    }
}

TEST_F(ActivityIndicatorTest, TheTrailFadesBehindTheHeadAndItsTailIsWiped) {
    Run(0, 25);                      // forward, head at 250
    ASSERT_EQ(250, g_Scene.indicatorPosition);
    ASSERT_EQ(1, g_Scene.indicatorForward);
    EXPECT_EQ(kOrange, Pixel(245));
    EXPECT_EQ(kBlack, Pixel(255));   // ahead of the head
    // Band 10 of 20 is half way from orange to black.
    EXPECT_EQ(RGB(127, 64, 0), Pixel(145));
    EXPECT_EQ(kBlack, Pixel(45));    // beyond the 200-pixel trail
    // Going back the trail lies to the right of the head.
    Run(0, 55);                      // 41 frames up to the turn at the right end, then back
    ASSERT_EQ(0, g_Scene.indicatorForward);
    const int head = g_Scene.indicatorPosition;
    ASSERT_EQ(270, head);
    EXPECT_EQ(kOrange, Pixel(head + 5));
    EXPECT_EQ(RGB(127, 64, 0), Pixel(head + 105));
}

TEST_F(ActivityIndicatorTest, WavesStartAtTheCentreOfABlackBarAndRunToBothEnds) {
    const int half = kBarWidth / 2;
    for (int style : {2, 3}) {
        FillWhite();
        Run(style, 1);
        EXPECT_EQ(half, g_Scene.indicatorPosition) << style;
        EXPECT_EQ(1, g_Scene.indicatorFlash) << style;
        for (int x : {5, half, kBarWidth - 5}) {
            EXPECT_EQ(kBlack, Pixel(x)) << style << " at " << x;
        }
    }
    Run(2, 6);                       // restart, then five steps: the head at half + 50
    ASSERT_EQ(half + 50, g_Scene.indicatorPosition);
    EXPECT_EQ(kOrange, Pixel(half + 45));
    EXPECT_EQ(kOrange, Pixel(kBarWidth - half - 46));   // the mirrored front
    EXPECT_EQ(kBlack, Pixel(half + 55));

    // Style 3 starts with its colours swapped: black at the head, turning orange behind it.
    Run(3, 6);
    EXPECT_EQ(kBlack, Pixel(half + 45));
    EXPECT_GT(GetRValue(Pixel(half + 2)), 30);
}

TEST_F(ActivityIndicatorTest, AClickStepsTheStyleAndRunsItWhileTheButtonIsHeld) {
    struct Case {
        int before, after;
    } cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    for (const Case& c : cases) {
        g_Scene.indicatorStyle = c.before;
        g_heldPolls = 5;
        SendMessageA(bar_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 2));
        EXPECT_EQ(c.after, g_Scene.indicatorStyle);
        EXPECT_EQ(0, g_Scene.renderPaneBusy);
        // Released: the indicator is back at its start on a black bar.
        EXPECT_EQ(c.after >= 2 ? 10000 : 0, g_Scene.indicatorPosition);
        EXPECT_EQ(kBlack, Pixel(kBarWidth / 2));
    }

    // While long work drives the indicator a click changes nothing.
    g_Scene.indicatorStyle = 1;
    g_Scene.renderPaneBusy = 1;
    g_heldPolls = 5;
    SendMessageA(bar_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 2));
    EXPECT_EQ(1, g_Scene.indicatorStyle);
    EXPECT_EQ(5, g_heldPolls);
    g_Scene.renderPaneBusy = 0;
}

TEST_F(ActivityIndicatorTest, AnExportedAnimationKeepsTheBarToItself) {
    FillWhite();
    g_App.animationExportRunning = 1;
    ClearRenderPane();
    Run(0, 3);
    EXPECT_EQ(RGB(255, 255, 255), Pixel(5));
    g_App.animationExportRunning = 0;
    ClearRenderPane();
    EXPECT_EQ(kBlack, Pixel(5));
    FillRenderStatusBar(RGB(10, 200, 30));
    EXPECT_EQ(RGB(10, 200, 30), Pixel(5));
    EXPECT_EQ(kBlack, Pixel(5, 0));
}

} // namespace
