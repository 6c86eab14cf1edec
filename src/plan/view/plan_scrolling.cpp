// The plan view's redraw, scrolling, panning and scrolling past its edge during a drag.
#include "plan/view/plan_scrolling.h"

#include "core/app/app_state.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_painting.h"

namespace {

constexpr int16_t kAutoScrollStep = 5;
constexpr int16_t kAutoScrollStepWithoutSettings = 50;
// Each reading of the pan drag waits this long, so the loop does not spin the processor.
constexpr DWORD kPanReadingWait = 5;

DWORD g_dragTimeLimit = 0;

// The bar's position moved by `amount` and held to its range; `old` gets the position before.
int ClampedPosition(HWND bar, int amount, int* old) {
    *old = GetScrollPos(bar, SB_CTL);
    int least = 0, most = 0;
    GetScrollRange(bar, SB_CTL, &least, &most);
    // The wanted position is clamped, so callers must move by the difference from `old`, not by
    // `amount`. With a range of 0 to 1000 and the bar at 990, an amount of 50 gives 1000 and the
    // plan moves by 10.
    const int wanted = *old + amount;
    return wanted < least ? least : wanted > most ? most : wanted;
}

// Moves the view's window origin, and with it the plan, by the distance scrolled.
void MoveViewOrigin(HWND view, int16_t vertical, int moved) {
    if (vertical) {
        g_App.planScrollY += moved;
    } else {
        g_App.planScrollX += moved;
    }
    HDC dc = GetDC(view);
    if (!dc) {
        return;
    }
    POINT origin = {};
    GetWindowOrgEx(dc, &origin);
    // Raising the origin shifts the plan left or up. At one unit per pixel, an origin going from
    // 100 to 110 puts logical x 150 at device 40 instead of 50.
    SetWindowOrgEx(dc, origin.x + (vertical ? 0 : moved), origin.y + (vertical ? moved : 0), nullptr);
    ReleaseDC(view, dc);
}

} // namespace

void RedrawDesignViews() {
    const Document* doc = g_App.currentDocument;
    // The 3D window shows the paper model while that mode is on, and so follows every edit.
    if (View3DWindow() && doc && doc->settings && doc->settings->FoldariMode) {
        InvalidateRect(View3DWindow(), nullptr, FALSE);
    }
    if (PlanViewWindow()) {
        InvalidateRect(PlanViewWindow(), nullptr, FALSE);
        // UpdateWindow has the plan painted before this returns, while the 3D window waits for its
        // own paint message.
        UpdateWindow(PlanViewWindow());
    }
}

// Nothing is blitted here: the origin moves and the whole view has to be painted again. A caller
// passing false for `redraw` must see to that itself. The unnamed parameter is ignored.
void ScrollPlanViewBy(HWND scrollBar, HWND planView, int16_t vertical, int16_t amount, int16_t, bool redraw) {
    if (!scrollBar || !planView || amount == 0) {
        return;
    }
    int old;
    const int position = ClampedPosition(scrollBar, amount, &old);
    MoveViewOrigin(planView, vertical, position - old);
    SetScrollPos(scrollBar, SB_CTL, position, TRUE);
    g_App.view3DFrameStale = 1;
    if (redraw) {
        RedrawDesignViews();
    }
}

void ScrollPlanViewAndRepaint(HWND scrollBar, HWND view, int16_t vertical, int16_t amount, bool repaint) {
    if (!scrollBar || !view || amount == 0) {
        return;
    }
    int old;
    const int position = ClampedPosition(scrollBar, amount, &old);
    const int moved = position - old;
    // Pixels travel against the scroll: 10 units to the right move the picture 10 pixels left, and
    // SW_INVALIDATE marks the strip uncovered at the right edge for painting.
    ScrollWindowEx(view, vertical ? 0 : -moved, vertical ? -moved : 0, nullptr, nullptr, nullptr, nullptr,
                   SW_INVALIDATE);
    ForgetShownFeedback();
    // Origin and bar are brought up to date before the early returns below, so a later paint finds
    // the plan where the blit put it.
    MoveViewOrigin(view, vertical, moved);
    SetScrollPos(scrollBar, SB_CTL, position, TRUE);
    if (!repaint) {
        return;
    }
    Document* doc = g_App.currentDocument;
    if (!doc) {
        UpdateWindow(view);
        return;
    }
    CreatePlanBackBuffer();
    if (HDC back = g_App.planBackBufferDC) {
        RECT client = {};
        GetClientRect(view, &client);
        // The client rectangle is in pixels, but the painter draws in the back buffer's logical
        // units, so both corners are converted.
        DPtoLP(back, reinterpret_cast<POINT*>(&client), 2);
        // The plan is painted first because the feedback buffer is restored from it; only then is
        // the result presented.
        PaintPlanContents(back, &client, kDrawEveryObject);
        RestoreFeedbackBuffer();
        FlushPlanBackBuffer();
    }
}

void RunPanDrag(HWND view) {
    Document* doc = g_App.currentDocument;
    HWND frame = FrameWindow();
    if (!view || !doc || !frame || !doc->scrollBars[0] || !doc->scrollBars[1]) {
        return;
    }
    POINT last = {};
    // The cursor is read against the frame because scrolling moves the view's own origin, which
    // would shift the next reading.
    GetCursorPlanPoint(frame, &last);
    const DWORD started = GetTickCount();
    while (GetMouseButtonState()) {
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // is 32 milliseconds.
        if (g_dragTimeLimit && GetTickCount() - started > g_dragTimeLimit) {
            break;
        }
        POINT now = last;
        GetCursorPlanPoint(frame, &now);
        if (now.x != last.x) {
            // The sign makes the plan follow the hand: a cursor going from 100 to 110 gives -10,
            // which shifts the plan 10 to the right.
            ScrollPlanViewAndRepaint(doc->scrollBars[0], view, 0, (int16_t)(last.x - now.x), true);
        }
        if (now.y != last.y) {
            ScrollPlanViewAndRepaint(doc->scrollBars[1], view, 1, (int16_t)(last.y - now.y), true);
        }
        // Movement beyond the bar's limit is dropped, not saved up, so the plan follows at once
        // when the mouse turns back.
        last = now;
        Sleep(kPanReadingWait);
    }
}

bool AutoScrollPlanView(HWND view, int32_t x, int32_t y) {
    Document* doc = g_App.currentDocument;
    if (g_App.currentToolId == kViewpointTool || !view || !doc) {
        return false;
    }
    // The bars come from the design the view itself holds, the step from the current design's
    // settings.
    const Document* own = reinterpret_cast<const Document*>(GetWindowLongPtrA(view, 0));
    if (!own || !own->scrollBars[0] || !own->scrollBars[1]) {
        return false;
    }
    HDC dc = GetDC(view);
    if (!dc) {
        return false;
    }
    const int16_t step = doc->settings ? kAutoScrollStep : kAutoScrollStepWithoutSettings;
    POINT point = {x, y};
    LPtoDP(dc, &point, 1);
    ReleaseDC(view, dc);
    RECT client = {};
    GetClientRect(view, &client);
    // PtInRect leaves out the right and bottom edges, matching the >= tests below: in a client
    // area 800 wide, x 799 is inside and 800 scrolls.
    if (PtInRect(&client, point)) {
        return false;
    }
    bool scrolled = false;
    if (point.x >= client.right || point.x < client.left) {
        ScrollPlanViewBy(own->scrollBars[0], view, 0, point.x >= client.right ? step : -step, 0, true);
        scrolled = true;
    }
    if (point.y >= client.bottom || point.y < client.top) {
        ScrollPlanViewBy(own->scrollBars[1], view, 1, point.y >= client.bottom ? step : -step, 0, true);
        scrolled = true;
    }
    if (scrolled) {
        InvalidateRect(view, nullptr, FALSE);
        UpdateWindow(view);
    }
    return scrolled;
}

void SetPlanDragTimeLimit(DWORD milliseconds) {
    g_dragTimeLimit = milliseconds;
}

DWORD PlanDragTimeLimit() {
    return g_dragTimeLimit;
}
