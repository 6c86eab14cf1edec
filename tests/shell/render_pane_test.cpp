// The 3D pane in the running program: its tool bars, view, slider and status bar for each view
// state, the cut-away tab's clicks and pictures, and what a paint shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/ids/tool_ids.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "design_run_test.h"
#include "shell/render_pane_window.h"
#include "shell/shell_windows.h"
#include "support/test_windows.h"
#include "tool_test_support.h"
#include "view3d/frame/frame_state.h"
#include "view3d/window/render_pane.h"

namespace {

// Position and size in pixels plus visibility. Equality covers all five fields, so a window in the
// right place but hidden does not match an expected box that is shown.
struct Box {
    int x, y, width, height;
    bool shown;
};

bool operator==(const Box& a, const Box& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.shown == b.shown;
}

// GoogleTest prints a failed comparison through this operator; it stands in the namespace of Box
// so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.x << ", " << b.y << ") " << b.width << " x " << b.height << (b.shown ? " shown" : " hidden");
}

// A child's place in the pane's client coordinates.
Box BoxOf(HWND window) {
    // GetWindowRect gives screen coordinates. A RECT has the layout of two POINTs, so mapping two
    // points from the screen (nullptr) to the parent converts both corners at once.
    RECT r;
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top, IsWindowVisible(window) != 0};
}

class RenderPaneTest : public DesignRunTest {
protected:
    // The 3D view is opened by its menu command and the queue emptied before the pane is examined.
    // The settings pointer is kept for the whole test, so it holds only while the same document
    // stays current.
    void SetUp() override {
        DesignRunTest::SetUp();
        LeaveQuickStart();
        Command(IDM_WINDOW_3D_VIEW);
        PumpMessagesUntilIdle();
        pane_ = g_Windows.pane3DWindow;
        ASSERT_NE(nullptr, pane_);
        ASSERT_TRUE(IsWindowVisible(pane_));
        settings_ = g_App.currentDocument->settings;
    }

    void TearDown() override {
        // The layout inputs are reset before the pane is laid out again, so the shared pane is
        // left in the plain 3D rendering arrangement. settings_ is still null when an assertion
        // ended SetUp early, and then there is nothing to lay out.
        g_App.splitLayout = 0;
        g_App.renderMode = 5558;
        g_RenderPane.splitViewToolBand = 1;
        g_Frame.printCapture = 0;
        if (settings_) {
            settings_->ElevationViewShown = 0;
            settings_->FoldariMode = 0;
            LayoutRenderPane(pane_, 0);
        }
        DesignRunTest::TearDown();
    }

    // Tests write the layout inputs straight into global state and then call this to make them
    // take effect. client_ is read last, after pending messages have been handled.
    void Relayout() {
        LayoutRenderPane(pane_, 0);
        PumpMessagesUntilIdle();
        GetClientRect(pane_, &client_);
    }

    // Coordinates are in the pane's client area. The messages go straight to the pane, so neither
    // the real cursor nor a child window lying over the point plays a part.
    void Click(int x, int y) {
        SendMessageA(pane_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageA(pane_, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        PumpMessagesUntilIdle();
    }

    // Reads what the window shows now, so the caller has to force a repaint first. GetPixel
    // returns CLR_INVALID for a point outside the clipping region.
    COLORREF PanePixel(int x, int y) const {
        HDC dc = GetDC(pane_);
        const COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(pane_, dc);
        return c;
    }

    HWND pane_ = nullptr;
    DesignSettings* settings_ = nullptr;
    RECT client_ = {};
};

TEST_F(RenderPaneTest, LaysOutItsBarsViewSliderAndStatusBarForEachState) {
    const RenderPaneState& p = g_RenderPane;
    Relayout();
    const int w = client_.right, h = client_.bottom;
    // The right bar starts at w - 186 and the final button ends at 452 + 44 = 496. At a width of
    // 700 the bar would start at 514, so the two do not overlap.
    ASSERT_GT(w, 700);
    HWND view = g_Windows.view3DWindow;
    HWND status = g_Windows.renderStatusBarWindow;
    ASSERT_NE(nullptr, status);
    ASSERT_EQ(status, RenderStatusBar());

    struct State {
        const char* name;
        int16_t renderMode;
        uint8_t split, band, elevation, paperModel;
        Box navigation, style, photoStyle, finalButton, rightBar, paperBar, view, status;
        int sliceX, sliceY;
    };
    // For a bar expected to be hidden only the shown flag is checked, so the zeros are
    // placeholders and not a required position.
    const Box off = {0, 0, 0, 0, false};
    // The boxes are written in terms of w and h so that they fit whatever client size the pane
    // has. In the first state the view starts at 43 and is h - 47 high, so it ends at h - 4, where
    // the status bar begins. In split view the bars move to the bottom, at h - 47, and the view
    // ends one pixel above them. The elevation view's height is rounded down to an even number: h
    // = 601 gives (599 / 2) * 2 = 598.
    const State states[] = {
        {"3D rendering", 5558, 0, 1, 0, 0, {0, 0, 220, 43, true}, {270, 0, 132, 43, true}, off,
         {452, 0, 44, 43, true}, {w - 186, 0, 176, 43, true}, off, {30, 43, w - 30, h - 47, true},
         {30, h - 4, w - 30, 4, true}, 0, 74},
        {"photo rendering", 5559, 0, 1, 0, 0, {0, 0, 220, 43, true}, off, {270, 0, 132, 43, true}, off,
         {w - 186, 0, 176, 43, true}, off, {30, 43, w - 30, h - 47, true}, {30, h - 4, w - 30, 4, true}, 0, 74},
        {"split view", 5558, 1, 1, 0, 0, {30, h - 47, 220, 43, true}, {300, h - 47, 132, 43, true}, off, off, off,
         off, {30, 0, w - 30, h - 48, true}, {30, h - 4, w - 30, 4, true}, 0, 31},
        {"split view, no band", 5558, 1, 0, 0, 0, off, off, off, off, off, off, {30, 0, w - 30, h - 4, true},
         {30, h - 4, w - 30, 4, true}, 0, 31},
        {"paper model", 5558, 0, 1, 0, 1, off, off, off, off, {w - 186, 0, 176, 43, true}, {0, 0, 132, 43, true},
         {0, 43, w, h - 45, true}, {0, h - 4, w, 4, true}, 10000, 10000},
        {"elevation", 5558, 0, 1, 1, 0, off, {230, 0, 132, 43, true}, off, off, off, off,
         {0, 0, w, ((h - 2) / 2) * 2, true}, {30, h - 4, w - 30, 4, true}, 0, 31},
    };
    for (const State& st : states) {
        SCOPED_TRACE(st.name);
        // Each state sets all five inputs, so nothing carries over from the one before and the
        // rows can be reordered.
        g_App.renderMode = st.renderMode;
        g_App.splitLayout = st.split;
        g_RenderPane.splitViewToolBand = st.band;
        settings_->ElevationViewShown = st.elevation;
        settings_->FoldariMode = st.paperModel;
        Relayout();
        const struct {
            HWND window;
            Box expected;
        } checks[] = {{p.navigationBar, st.navigation}, {p.styleBar, st.style},       {p.photoStyleBar, st.photoStyle},
                      {p.finalButton, st.finalButton},  {p.rightBar, st.rightBar},    {p.paperModelBar, st.paperBar},
                      {view, st.view},                  {status, st.status}};
        for (const auto& c : checks) {
            ASSERT_NE(nullptr, c.window);
            const Box actual = BoxOf(c.window);
            if (c.expected.shown) {
                // The pointer difference is the index into checks, which tells which window
                // failed: 0 is the navigation bar, 7 the status bar.
                EXPECT_EQ(c.expected, actual) << "window " << (&c - checks);
            } else {
                EXPECT_FALSE(actual.shown) << "window " << (&c - checks);
            }
        }
        // Only the position of the slice pane is compared. In the paper model state it is expected
        // at 10000, 10000, far outside the client area.
        const Box slice = BoxOf(p.slicePane);
        EXPECT_EQ(st.sliceX, slice.x);
        EXPECT_EQ(st.sliceY, slice.y);
        EXPECT_EQ(st.elevation != 0, IsWindowVisible(p.elevationAngleWindow) != 0);
    }
    // Each bar holds its buttons, 44 pixels apart.
    int buttons = 0;
    for (HWND b = GetWindow(p.navigationBar, GW_CHILD); b; b = GetWindow(b, GW_HWNDNEXT)) {
        ++buttons;
    }
    // Five buttons at 44 pixels each make up the navigation bar's width of 220.
    EXPECT_EQ(5, buttons);
    EXPECT_EQ(p.navigationBar, g_Windows.toolWindows[3]);
    EXPECT_EQ(p.rightBar, g_Windows.toolWindows[54]);
}

// A rendering-style command puts the final-render button of the rendering mode back in its place
// without laying the pane out again; in split view both stay hidden.
TEST_F(RenderPaneTest, StyleCommandsShowTheFinalButtonOfTheRenderingMode) {
    const RenderPaneState& p = g_RenderPane;
    Relayout();
    struct Case {
        const char* name;
        WORD command;
        int16_t renderMode;
        uint8_t split;
        HWND shown, hidden;
    };
    const Case cases[] = {
        {"colour wire frame, photo mode", IDM_3D_3D_RENDERING_COLOR_WIREFRAME, 5559, 0, p.photoFinalButton,
         p.finalButton},
        {"textured, 3D mode", IDM_3D_3D_RENDERING_TEXTURED, 5558, 0, p.finalButton, p.photoFinalButton},
        {"textured, split view", IDM_3D_3D_RENDERING_TEXTURED, 5558, 1, nullptr, p.finalButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both buttons out of place, the rendering mode changed without a layout.
        for (HWND button : {p.finalButton, p.photoFinalButton}) {
            // SWP_NOSIZE makes the zero sizes count for nothing, and SWP_SHOWWINDOW shows both
            // buttons. The command thus has to move one back and hide the other; doing nothing
            // would fail.
            SetWindowPos(button, nullptr, 600, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        }
        g_App.renderMode = c.renderMode;
        g_App.splitLayout = c.split;
        Command(c.command);
        PumpMessagesUntilIdle();
        // Null in split view, where neither button is expected and only the hidden checks apply.
        if (c.shown) {
            EXPECT_EQ((Box{452, 0, 44, 43, true}), BoxOf(c.shown));
        }
        EXPECT_FALSE(BoxOf(c.hidden).shown);
        EXPECT_FALSE(BoxOf(p.photoFinalButton).shown && BoxOf(p.finalButton).shown);
    }
}

TEST_F(RenderPaneTest, TheCutawayTabStepsTheModeAndRemovesTheCut) {
    struct Case {
        int16_t mode;
        bool split;
        int y;                   // in the upper strip (forward) or the lower one (back)
        int16_t expected;
    } cases[] = {
        {0, false, 45, 1}, {4, false, 50, 0}, {0, false, 70, 4}, {3, false, 66, 2},
        {2, true, 3, 3},   {1, true, 27, 0},  {2, false, 58, 2},   // between the strips: nothing
    };
    // The mode runs from 0 to 4 and wraps both ways: the upper strip takes 4 to 0, the lower one 0
    // to 4. In split view there is no band above the tab, so the strips lie 43 pixels higher, and
    // y 3 there matches y 46 otherwise.
    for (const Case& c : cases) {
        g_App.splitLayout = c.split;
        Relayout();
        settings_->CutawayMode = c.mode;
        // Any value but 0 would serve: a click that changes the mode has to clear it, while a
        // click between the strips has to leave the 120 alone.
        settings_->CutawayState = 120;
        Click(10, c.y);
        EXPECT_EQ(c.expected, settings_->CutawayMode) << c.mode << " at " << c.y;
        EXPECT_EQ(c.expected == c.mode ? 120 : 0, settings_->CutawayState) << c.mode << " at " << c.y;
    }
    // Right of the strips nothing changes either.
    g_App.splitLayout = 0;
    Relayout();
    settings_->CutawayMode = 1;
    // The first case steps the mode at this same height with x 10, so only the horizontal position
    // makes the difference here.
    Click(29, 45);
    EXPECT_EQ(1, settings_->CutawayMode);
}

TEST_F(RenderPaneTest, PaintsTheBandAndTheTabPictureOfTheMode) {
    Relayout();
    const int w = client_.right;
    // Each mode's picture differs from the others and from the bare tab.
    std::vector<std::vector<COLORREF>> tabs;
    for (int16_t mode = 0; mode < 5; ++mode) {
        settings_->CutawayMode = mode;
        // RDW_UPDATENOW paints before the call returns, so the pixels read next belong to the mode
        // just set.
        RedrawWindow(pane_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        std::vector<COLORREF> tab;
        int dark = 0;
        // The tab is 30 pixels wide and 31 high, from y 43 to 73, which makes 930 pixels for each
        // mode.
        for (int y = 43; y < 74; ++y) {
            for (int x = 0; x < 30; ++x) {
                const COLORREF c = PanePixel(x, y);
                tab.push_back(c);
                dark += GetRValue(c) < 100 && GetGValue(c) < 100;
            }
        }
        EXPECT_GT(dark, 40) << "mode " << mode;     // the arrows and the block's outline
        // Comparing with every earlier picture covers each pair of modes once.
        for (const auto& other : tabs) {
            EXPECT_NE(other, tab) << "mode " << mode;
        }
        tabs.push_back(tab);
        if (mode == 2) {
            RedrawWindow(pane_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            PumpMessagesUntilIdle();
            SaveScreenshot(pane_, "render_pane");
        }
    }
    // The tool band runs from the first theme colour at the top to the second at the bottom.
    const COLORREF top = PanePixel(w / 2 + 40, 0), bottom = PanePixel(w / 2 + 40, 42);
    EXPECT_NEAR(GetRValue(g_App.themeColor1), GetRValue(top), 6);
    EXPECT_NEAR(GetRValue(g_App.themeColor2), GetRValue(bottom), 6);

    // The pane's own repaint leaves its tool bars on screen: the navigation bar's pictures differ
    // from the band around them.
    RedrawWindow(pane_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    int drawn = 0;
    for (int y = 2; y < 41; y += 2) {
        // The band is a gradient, so each row is compared with a band pixel of the same height.
        // The steps of 2 give 20 rows of 109 points, 2180 in all, of which more than 100 have to
        // stand out.
        const COLORREF band = PanePixel(w / 2 + 40, y);
        for (int x = 2; x < 220; x += 2) {
            drawn += std::abs(GetRValue(PanePixel(x, y)) - GetRValue(band)) > 30;
        }
    }
    EXPECT_GT(drawn, 100);

    // A frame captured for printing or a picture shows nothing of the pane's dressing.
    g_Frame.printCapture = 1;
    RedrawWindow(pane_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // One point of the tool band and one of the cut-away tab: both have to be black during a
    // capture.
    EXPECT_EQ(RGB(0, 0, 0), PanePixel(w / 2 + 40, 0));
    EXPECT_EQ(RGB(0, 0, 0), PanePixel(15, 45));
    g_Frame.printCapture = 0;
}

TEST_F(RenderPaneTest, ClosingHidesThePaneAndTakesTheSelectToolBack) {
    g_App.currentToolId = kWalkThroughTool;
    SendMessageA(pane_, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(pane_));
    // Closing only hides the window. The handle has to stay valid, as TearDown lays out the same
    // pane again.
    EXPECT_TRUE(IsWindow(pane_));
    EXPECT_EQ(200, g_App.currentToolId);
}

} // namespace
