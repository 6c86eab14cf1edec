// The plan view window in a real window on the display: painting the design, the crosshair guide
// lines, scrolling, scrolling past the edge, panning with the middle button, and the Select tool.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "../plan_canvas.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_shell.h"
#include "core/needs/stand_in_calls.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "outline_fixture.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_scrolling.h"
#include "plan/view/plan_view_state.h"
#include "plan/view/plan_window.h"
#include "shell/shell_windows.h"
#include "shell/tool_panes.h"
#include "support/test_windows.h"

namespace {

// The host is a borderless popup and the view fills it from (0, 0), so client pixel (x, y) of the
// view lies at screen (100 + x, 100 + y). Tests that place the real cursor rely on that sum.
constexpr int kViewWidth = 480;
constexpr int kViewHeight = 360;
constexpr int kScreenX = 100;
constexpr int kScreenY = 100;
// Has to match the bytes given to g_App.crossHairColour in SetUp; captured pixels are compared
// with it exactly.
const COLORREF kGuideColour = RGB(222, 227, 241);

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

// A window class stays registered for the whole process while SetUp runs once per test, so the
// static flag lets only the first call register.
void RegisterClasses() {
    static bool registered = false;
    if (registered) {
        return;
    }
    RegisterPlanViewClass();
    WNDCLASSA host = {};
    host.lpfnWndProc = HostProc;
    host.hInstance = GetModuleHandleA(nullptr);
    host.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    host.lpszClassName = "PlanTestHost";
    RegisterClassA(&host);
    registered = true;
}

// A top-level window holding a plan view of the test design, its two hidden scroll bars, at a
// known place on the screen.
class PlanWindowTest : public OutlineTest {
protected:
    void SetUp() override {
        OutlineTest::SetUp();
        RegisterClasses();
        // Topmost keeps ordinary windows from covering the view, whose pixels are read back from
        // the window itself.
        host_ = CreateWindowExA(WS_EX_TOPMOST, "PlanTestHost", "Plan", WS_POPUP | WS_VISIBLE, kScreenX, kScreenY,
                                kViewWidth, kViewHeight, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, host_);
        view_ = CreateWindowExA(0, "MainClass", "", WS_CHILD | WS_VISIBLE, 0, 0, kViewWidth, kViewHeight, host_,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, view_);
        // Bar 0 is horizontal and bar 1 vertical. Starting at 500 in a range of 0 to 1000 leaves
        // 500 units of travel either way before a scroll is cut short.
        for (int i = 0; i < 2; ++i) {
            doc_.scrollBars[i] = CreateWindowExA(0, "scrollbar", "", WS_CHILD | (i ? SBS_VERT : SBS_HORZ), 0, 0, 10,
                                                 10, host_, nullptr, GetModuleHandleA(nullptr), nullptr);
            SetScrollRange(doc_.scrollBars[i], SB_CTL, 0, 1000, FALSE);
            SetScrollPos(doc_.scrollBars[i], SB_CTL, 500, FALSE);
        }
        // The view finds its Document through the pointer at index 0 of its window data. It is set
        // before messages are pumped, so the first paint already has the test's design.
        SetWindowLongPtrA(view_, 0, reinterpret_cast<LONG_PTR>(&doc_));
        g_Windows.planViewWindow = view_;
        g_Windows.frameWindow = host_;
        g_App.crossHairColour = Rgb16FromBytes(222, 227, 241);
        // Forgets any crosshair point an earlier test left in this global state.
        g_PlanView.crosshairPoint[0] = g_PlanView.crosshairPoint[1] = g_PlanView.crosshairPoint[2] = kNoCrosshairPoint;
        SetPlanDragTimeLimit(5000);
        // The first and third coordinates are the plan's axes. Unscrolled at zoom 1 this is a
        // horizontal line in pixel row 300 from x = 40 up to but not including 440, which gives
        // the 400 black pixels the tests count.
        Outline(ObjectKind::Polyline, false, {{40, 0, 300}, {440, 0, 300}})->PlanBits = 2;  // the Floor plan
        RedrawDesignViews();
        PumpMessagesUntilIdle();
    }

    void TearDown() override {
        SetPlanDragTimeLimit(0);
        // The view owns a Document allocated by its design window; the test's is its own.
        SetWindowLongPtrA(view_, 0, 0);
        // Destroying the host destroys the view and both scroll bars with it, as they are its
        // children.
        DestroyWindow(host_);
        PumpMessagesUntilIdle(10, 500);
        // The shared buffers go only after the windows are destroyed and their messages pumped, so
        // no late paint of this view can need them.
        FreePresentationBuffer();
        FreePlanBackBuffer();
        g_PlanView.crosshairPoint[0] = g_PlanView.crosshairPoint[1] = g_PlanView.crosshairPoint[2] = kNoCrosshairPoint;
        OutlineTest::TearDown();
    }

    // What the view shows, client pixel by client pixel, as RGB.
    std::vector<COLORREF> Capture() const {
        // GDI may batch drawing calls; flushing puts everything drawn so far on the window before
        // it is copied.
        GdiFlush();
        HDC windowDC = GetDC(view_);
        HDC memory = CreateCompatibleDC(windowDC);
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = kViewWidth;
        // A negative height makes the bitmap top-down, so row 0 is the top of the view and a
        // pixel's index is simply y * width + x.
        info.bmiHeader.biHeight = -kViewHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ previous = SelectObject(memory, bitmap);
        // The view's own context carries the scroll in its origin: its client starts there.
        POINT origin = {0, 0};
        // After a scroll of 500 to the right, device point (0, 0) is logical (500, 0). Copying
        // from a fixed (0, 0) would then miss the visible area.
        DPtoLP(windowDC, &origin, 1);
        BitBlt(memory, 0, 0, kViewWidth, kViewHeight, windowDC, origin.x, origin.y, SRCCOPY);
        // The copy into the bitmap can be batched too, and the loop below reads its memory
        // directly.
        GdiFlush();
        std::vector<COLORREF> pixels(kViewWidth * kViewHeight);
        const uint32_t* p = static_cast<const uint32_t*>(bits);
        for (size_t i = 0; i < pixels.size(); ++i) {
            // A 32-bit DIB pixel holds red in bits 16 to 23 and blue in the lowest byte, the
            // reverse of COLORREF. 0x00DEE3F1 becomes RGB(222, 227, 241), and the unused top byte
            // is dropped so that comparisons are exact.
            pixels[i] = RGB((p[i] >> 16) & 0xFF, (p[i] >> 8) & 0xFF, p[i] & 0xFF);
        }
        // A bitmap cannot be deleted properly while selected into a context, so the old one goes
        // back first.
        SelectObject(memory, previous);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(view_, windowDC);
        return pixels;
    }

    // No bounds check: x must be 0 to 479 and y 0 to 359.
    static COLORREF At(const std::vector<COLORREF>& pixels, int x, int y) { return pixels[y * kViewWidth + x]; }

    static int CountInRow(const std::vector<COLORREF>& pixels, int y, COLORREF colour) {
        int count = 0;
        for (int x = 0; x < kViewWidth; ++x) {
            count += At(pixels, x, y) == colour ? 1 : 0;
        }
        return count;
    }

    static int CountInColumn(const std::vector<COLORREF>& pixels, int x, COLORREF colour) {
        int count = 0;
        for (int y = 0; y < kViewHeight; ++y) {
            count += At(pixels, x, y) == colour ? 1 : 0;
        }
        return count;
    }

    // The pointer goes where the message says, as with a move of the real mouse.
    void MoveMouse(int x, int y) {
        POINT screen = {x, y};
        ClientToScreen(view_, &screen);
        // The cursor is moved before the message is sent, so code that asks for the real position
        // agrees with lParam. SendMessageA returns once the move is handled, so a capture can
        // follow without pumping.
        SetCursorPos(screen.x, screen.y);
        SendMessageA(view_, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    }

    HWND host_ = nullptr;
    HWND view_ = nullptr;
};

TEST_F(PlanWindowTest, ThePaintShowsTheDesignsObjects) {
    HDC dc = GetDC(view_);
    // Draws straight on the window, covering pixels 5 to 7 each way. Finding (6, 6) black below
    // shows that Capture reads the real window content.
    PatBlt(dc, 5, 5, 3, 3, BLACKNESS);
    ReleaseDC(view_, dc);
    const auto pixels = Capture();
    EXPECT_EQ(RGB(0, 0, 0), At(pixels, 6, 6));
    EXPECT_EQ(RGB(0, 0, 0), At(pixels, 240, 300));
    EXPECT_EQ(400, CountInRow(pixels, 300, RGB(0, 0, 0)));
    EXPECT_EQ(RGB(255, 255, 255), At(pixels, 240, 100));
}

TEST_F(PlanWindowTest, GuideLinesFollowTheMouseAndAlonePairIsLeftAfterFocusLossAndPaint) {
    doc_.settings->CrossHairsVisible = 1;
    // The reference image, taken before any guide is drawn; later captures must equal it in every
    // pixel.
    const auto clean = Capture();
    MoveMouse(200, 150);
    auto shown = Capture();
    EXPECT_EQ(RGB(0, 0, 0), At(shown, 200, 150));        // the sight at the point
    EXPECT_EQ(kGuideColour, At(shown, 10, 150));         // the guide across the view
    EXPECT_EQ(kGuideColour, At(shown, 200, 10));
    EXPECT_EQ(RGB(255, 255, 255), At(shown, 175, 150));  // the gap around the sight
    EXPECT_EQ(RGB(255, 255, 255), At(shown, 10, 140));
    MoveMouse(300, 200);
    shown = Capture();
    EXPECT_EQ(RGB(255, 255, 255), At(shown, 10, 150));   // the old pair went with the move
    EXPECT_EQ(kGuideColour, At(shown, 10, 200));
    EraseCrosshairGuides();
    EXPECT_EQ(clean, Capture());

    // Drawn twice at one point (NOT-XOR) the window is as it was.
    HDC dc = GetDC(view_);
    // NOT-XOR with the same pen twice restores any pixel. Over white a single pass leaves exactly
    // the pen colour, which is why guides on blank plan can be compared with kGuideColour.
    const int previous = SetROP2(dc, R2_NOTXORPEN);
    DrawWindowGuideLines(100, 0, 100);
    DrawWindowGuideLines(100, 0, 100);
    SetROP2(dc, previous);
    ReleaseDC(view_, dc);
    EXPECT_EQ(clean, Capture());

    // Focus lost, then a paint: exactly one pair, at the cursor.
    SetCursorPos(kScreenX + 250, kScreenY + 120);
    // Handles the mouse move that placing the cursor may have queued, so it cannot arrive between
    // the steps below.
    PumpMessagesUntilIdle();
    MoveMouse(250, 120);
    SendMessageA(view_, WM_KILLFOCUS, 0, 0);
    InvalidateRect(view_, nullptr, FALSE);
    // UpdateWindow sends the paint at once instead of leaving it in the queue, so the capture sees
    // its result.
    UpdateWindow(view_);
    shown = Capture();
    // Row 5 is far from the cursor's row 120, so only a vertical guide crosses it, in one pixel. A
    // leftover pair at another x would make the count 2; column 5 checks the horizontal guide the
    // same way.
    EXPECT_EQ(1, CountInRow(shown, 5, kGuideColour));
    EXPECT_EQ(1, CountInColumn(shown, 5, kGuideColour));
    EXPECT_EQ(kGuideColour, At(shown, 250, 5));
    EXPECT_EQ(kGuideColour, At(shown, 5, 120));
}

TEST_F(PlanWindowTest, WithTheCrosshairOptionOnOnlyTheGuideLinesFollowTheMouse) {
    // The hover feedback remembers each point it handled; with the guide lines on it never runs.
    g_App.currentToolId = 7700;
    // Sets a marker value, so that a changed point proves the hover feedback ran.
    g_PlanView.lastFeedbackPoint[0] = g_PlanView.lastFeedbackPoint[1] = kNoFeedbackPoint;
    MoveMouse(200, 150);
    const int32_t first[2] = {g_PlanView.lastFeedbackPoint[0], g_PlanView.lastFeedbackPoint[1]};
    // The control case: with the option still off, the same kind of move does reach the feedback.
    // Without this the equalities below could hold for the wrong reason.
    EXPECT_NE(kNoFeedbackPoint, first[0]);
    doc_.settings->CrossHairsVisible = 1;
    // Ten pixels further on, so that feedback, if it ran, would store a different point.
    MoveMouse(210, 150);
    EXPECT_EQ(first[0], g_PlanView.lastFeedbackPoint[0]);
    EXPECT_EQ(first[1], g_PlanView.lastFeedbackPoint[1]);
    EraseCrosshairGuides();
}

TEST_F(PlanWindowTest, AtAnyZoomTheGuideLinesCrossAtTheCursor) {
    // The cursor's plan point is the window point unzoomed once: (400, 300) at zoom 0.5.
    doc_.settings->CrossHairsVisible = 1;
    doc_.settings->PlanZoom = 0.5f;
    MoveMouse(200, 150);
    const auto shown = Capture();
    EXPECT_EQ(RGB(0, 0, 0), At(shown, 200, 150));
    EXPECT_EQ(kGuideColour, At(shown, 10, 150));
    // 200 / 0.5 = 400 and 150 / 0.5 = 300; dividing by the zoom twice would give 800 and 600.
    // Index 2 is checked because the plan's second axis is the third coordinate.
    EXPECT_FLOAT_EQ(400.0f, g_PlanView.crosshairPoint[0]);
    EXPECT_FLOAT_EQ(300.0f, g_PlanView.crosshairPoint[2]);
    EraseCrosshairGuides();
}

TEST_F(PlanWindowTest, ScrollingMovesByTheDistanceTheBarAllows) {
    HWND bar = doc_.scrollBars[0];
    const struct {
        int16_t amount;
        int position;
        int moved;
    } kCases[] = {{0, 500, 0}, {120, 620, 120}, {-700, 0, -620}, {2000, 1000, 1000}};
    int scrolled = 0;
    for (const auto& c : kCases) {
        // Cleared for each case, so the check below sees only what this scroll did: a nonzero
        // amount marks the 3D frame stale, a zero amount does not.
        g_App.view3DFrameStale = 0;
        ScrollPlanViewBy(bar, view_, 0, c.amount, 0, false);
        scrolled += c.moved;
        EXPECT_EQ(c.position, GetScrollPos(bar, SB_CTL)) << c.amount;
        EXPECT_EQ(scrolled, g_App.planScrollX) << c.amount;
        EXPECT_EQ(c.amount != 0, g_App.view3DFrameStale != 0) << c.amount;
        HDC dc = GetDC(view_);
        POINT origin;
        // The window origin of the view's context must equal the running total of real movement, 0
        // + 120 - 620 + 1000 = 500 at the end, not the total requested.
        GetWindowOrgEx(dc, &origin);
        ReleaseDC(view_, dc);
        EXPECT_EQ(scrolled, origin.x) << c.amount;
    }
    // The plan moves with the origin: the line now lies 500 further left, out of sight.
    RedrawDesignViews();
    EXPECT_EQ(0, CountInRow(Capture(), 300, RGB(0, 0, 0)));
}

TEST_F(PlanWindowTest, APointPastTheEdgeScrollsFiveUnitsOnEachAxisItLeaves) {
    const struct {
        int x, y;
        int16_t tool;
        bool scrolls;
        int dx, dy;
    } kCases[] = {
        {100, 100, 200, false, 0, 0},
        {kViewWidth + 20, 100, 200, true, 5, 0},
        {-3, 100, 200, true, -5, 0},
        {kViewWidth + 1, kViewHeight + 1, 200, true, 5, 5},  // a corner scrolls both ways
        {-1, -1, 200, true, -5, -5},
        {kViewWidth + 20, 100, 205, false, 0, 0},            // never with the Viewpoint tool
    };
    for (const auto& c : kCases) {
        // The bars keep moving from case to case, so each case is measured against its own
        // starting positions.
        const int x0 = GetScrollPos(doc_.scrollBars[0], SB_CTL);
        const int y0 = GetScrollPos(doc_.scrollBars[1], SB_CTL);
        g_App.currentToolId = c.tool;
        HDC dc = GetDC(view_);
        POINT logical = {c.x, c.y};
        // AutoScrollPlanView is given logical coordinates, and earlier cases have shifted the
        // origin. After the first 5-unit scroll, client x = -3 is logical 2, yet it still lies
        // past the left edge.
        DPtoLP(dc, &logical, 1);
        ReleaseDC(view_, dc);
        EXPECT_EQ(c.scrolls, AutoScrollPlanView(view_, logical.x, logical.y)) << c.x << ", " << c.y;
        EXPECT_EQ(c.dx, GetScrollPos(doc_.scrollBars[0], SB_CTL) - x0) << c.x << ", " << c.y;
        EXPECT_EQ(c.dy, GetScrollPos(doc_.scrollBars[1], SB_CTL) - y0) << c.x << ", " << c.y;
    }
}

TEST_F(PlanWindowTest, AMiddleButtonDragPansTheView) {
    // xdotool works in screen coordinates, so the drag starts at (300, 250), which is client point
    // (200, 150).
    const int startX = kScreenX + 200, startY = kScreenY + 150;
    char script[256];
    snprintf(script, sizeof script,
             "mousemove %d %d sleep 0.3 mousedown 2 sleep 0.3 mousemove %d %d sleep 0.3 mousemove %d %d sleep 0.3 "
             "mouseup 2",
             startX, startY, startX + 20, startY + 10, startX + 40, startY + 30);
    // The pan runs inside the message the press sends.
    ASSERT_TRUE(RunXdotoolPumping(script));
    PumpMessagesUntilIdle();
    // The drag ends 40 right and 30 down of its start, and the bars move the opposite way: 500 -
    // 40 = 460 and 500 - 30 = 470.
    EXPECT_EQ(460, GetScrollPos(doc_.scrollBars[0], SB_CTL));
    EXPECT_EQ(470, GetScrollPos(doc_.scrollBars[1], SB_CTL));
    EXPECT_EQ(-40, g_App.planScrollX);
    EXPECT_EQ(-30, g_App.planScrollY);
    // The line follows the hand: 30 lower and 40 further right.
    const auto pixels = Capture();
    // The line now covers x = 80 to 479 in row 330. It ends exactly at the view's right edge, so
    // all 400 pixels still show.
    EXPECT_EQ(400, CountInRow(pixels, 330, RGB(0, 0, 0)));
    EXPECT_EQ(RGB(255, 255, 255), At(pixels, 79, 330));
    EXPECT_EQ(RGB(0, 0, 0), At(pixels, 80, 330));
    EXPECT_EQ(0, g_PlanView.mouseCaptured);
}

TEST_F(PlanWindowTest, APaintOfAnotherViewLeavesTheCurrentOneAsItWas) {
    // The globals now name another document and window, while view_ still holds doc_ in its window
    // data. Painting view_ must leave these globals and the projection angles with the values set
    // here.
    Document other = {};
    g_App.currentDocument = &other;
    g_Windows.planViewWindow = host_;
    const ViewProjection saved = g_ViewProjection;
    g_ViewProjection.Pitch = 30.0f;
    g_ViewProjection.Yaw = 45.0f;
    InvalidateRect(view_, nullptr, FALSE);
    UpdateWindow(view_);
    EXPECT_EQ(&other, g_App.currentDocument);
    EXPECT_EQ(host_, g_Windows.planViewWindow);
    EXPECT_EQ(30.0f, g_ViewProjection.Pitch);
    EXPECT_EQ(45.0f, g_ViewProjection.Yaw);
    g_ViewProjection = saved;
    // Restored before `other` goes out of scope, as the global would otherwise point to a dead
    // local; TearDown also expects the fixture's own state.
    g_App.currentDocument = &doc_;
    g_Windows.planViewWindow = view_;
}

// Global because a window procedure is a plain function with no access to the test object. The
// test clears it before the part it measures.
std::vector<WPARAM> g_frameCommands;

LRESULT CALLBACK RecordingFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        g_frameCommands.push_back(wParam);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(PlanWindowTest, ThePanesAreResetWhenTheLastDesignWindowCloses) {
    WNDCLASSA frameClass = {};
    frameClass.lpfnWndProc = RecordingFrameProc;
    frameClass.hInstance = GetModuleHandleA(nullptr);
    frameClass.lpszClassName = "PlanTestFrame";
    RegisterClassA(&frameClass);
    WNDCLASSA designClass = {};
    designClass.lpfnWndProc = HostProc;
    designClass.hInstance = GetModuleHandleA(nullptr);
    designClass.lpszClassName = "DocumentClass";
    RegisterClassA(&designClass);
    HWND frame = CreateWindowExA(0, "PlanTestFrame", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    HWND client = CreateWindowExA(0, "PlanTestHost", "", WS_CHILD, 0, 0, 100, 100, frame, nullptr, nullptr, nullptr);
    HWND designs[2];
    for (HWND& design : designs) {
        // Each view has siblings, as the design window's scroll bars are.
        design = CreateWindowExA(0, "DocumentClass", "", WS_CHILD, 0, 0, 50, 50, client, nullptr, nullptr, nullptr);
        HWND view = CreateWindowExA(0, "MainClass", "", WS_CHILD, 0, 0, 40, 40, design, nullptr, nullptr, nullptr);
        CreateWindowExA(0, "scrollbar", "", WS_CHILD | SBS_HORZ, 0, 40, 40, 10, design, nullptr, nullptr, nullptr);
        // Each of these views gets an allocated Document of its own, since a view owns its
        // document; the fixture's doc_ must not be handed over here.
        SetWindowLongPtrA(view, 0, reinterpret_cast<LONG_PTR>(AllocRecordOf<Document>("Document")));
    }
    // Commands sent to the frame now arrive at RecordingFrameProc instead of the fixture's host.
    g_Windows.frameWindow = frame;
    g_frameCommands.clear();
    // One design window is still open, so no command may be sent yet.
    DestroyWindow(designs[0]);
    EXPECT_TRUE(g_frameCommands.empty());
    DestroyWindow(designs[1]);
    // Exactly one command is expected. ASSERT stops the test here if there is none, before element
    // 0 is read.
    ASSERT_EQ(1u, g_frameCommands.size());
    EXPECT_EQ(5472u, g_frameCommands[0]);
    DestroyWindow(frame);
    // Points the globals back at the fixture's windows and document, because the frame and views
    // used here are gone.
    g_Windows.frameWindow = host_;
    g_Windows.planViewWindow = view_;
    g_App.currentDocument = &doc_;
}

// A tool pane of three buttons (tools 200 to 202) and another tool's button.
class SelectToolTest : public PlanWindowTest {
protected:
    void SetUp() override {
        PlanWindowTest::SetUp();
        pane_ = CreateWindowExA(0, "PlanTestHost", "", WS_CHILD, 0, 0, 10, 10, host_, nullptr, nullptr, nullptr);
        g_Windows.toolWindows[1] = pane_;
        // Creation order matters: buttons_[0] is the button of tool 200, which the test expects to
        // become current after a revert.
        for (int16_t tool : {200, 201, 202}) {
            buttons_.push_back(Button(pane_, tool));
        }
        // Sits outside the pane and has tool id 0, so it cannot be mistaken for one of the pane's
        // buttons.
        other_ = Button(host_, 0);
    }
    void TearDown() override {
        // The records are reachable only through the button windows, so they are freed before the
        // base TearDown destroys those windows with the host.
        for (HWND button : buttons_) {
            FreeRecord(reinterpret_cast<void*>(GetWindowLongPtrA(button, 0)));
        }
        FreeRecord(reinterpret_cast<void*>(GetWindowLongPtrA(other_, 0)));
        PlanWindowTest::TearDown();
    }
    HWND Button(HWND parent, int16_t tool) {
        WNDCLASSA button = {};
        // Succeeds once the class exists, so only the first button of the process registers it.
        if (!GetClassInfoA(GetModuleHandleA(nullptr), "PlanTestButton", &button)) {
            button.lpfnWndProc = HostProc;
            // Reserves room for one pointer per window; without it the SetWindowLongPtrA call at
            // index 0 below would fail.
            button.cbWndExtra = sizeof(void*);
            button.hInstance = GetModuleHandleA(nullptr);
            button.lpszClassName = "PlanTestButton";
            RegisterClassA(&button);
        }
        HWND window = CreateWindowExA(0, "PlanTestButton", "", WS_CHILD, 0, 0, 10, 10, parent, nullptr, nullptr, nullptr);
        // The test owns this record and frees it in TearDown; HostProc does nothing with it.
        auto* record = AllocRecordOf<ToolButton>("ToolButton");
        record->toolId = tool;
        SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(record));
        return window;
    }
    HWND pane_ = nullptr;
    HWND other_ = nullptr;
    std::vector<HWND> buttons_;
};

TEST_F(SelectToolTest, ToolsThatDoNotKeepThemselvesGiveWayToTheSelectTool) {
    const struct {
        int16_t tool;
        int force;
        bool reverts;
    } kCases[] = {
        {7300, 0, true},   // the gable roof tool is used once
        {7307, 0, false},  // the freehand roof tools stay
        {202, 0, false},
        {202, 1, true},    // unless forced
        {7600, 0, true},
        {7607, 0, false},
        {8200, 0, false},
    };
    for (const auto& c : kCases) {
        // Every case starts from the same button and tip mode, so a revert in one case cannot
        // affect the next.
        g_Windows.currentToolButton = other_;
        g_App.currentToolId = c.tool;
        g_App.greenTipMode = 1;
        RevertToSelectTool(c.force);
        // A revert changes three things together: the tool becomes 200, its pane button becomes
        // current and the tip mode drops to 0. Otherwise all three keep their values; tool 202
        // shows both outcomes, depending on force.
        EXPECT_EQ(c.reverts ? 200 : c.tool, g_App.currentToolId) << c.tool;
        EXPECT_EQ(c.reverts ? buttons_[0] : other_, g_Windows.currentToolButton) << c.tool;
        EXPECT_EQ(c.reverts ? 0 : 1, g_App.greenTipMode) << c.tool;
    }
    // Without a current tool button nothing happens, forced or not.
    g_Windows.currentToolButton = nullptr;
    g_App.currentToolId = 7300;
    // Tool 7300 reverted even unforced in the table above, so here only the null button can be
    // what holds it back.
    RevertToSelectTool(1);
    EXPECT_EQ(7300, g_App.currentToolId);
}

} // namespace
