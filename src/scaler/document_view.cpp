// Centring, scrolling and repainting the document's view window.
#include "scaler/document_view.h"

#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "core/win32/draw_utils.h"
#include "scaler/document.h"
#include "scaler/floors.h"
#include "scaler/scaler_state.h"

namespace scaler {

namespace {

// x + 0.5 truncated toward zero.
long Whole(float value) {
    // For example 2.5 gives 3, while -2.7 becomes -2.2 and then -2, because the cast drops the
    // fraction toward zero.
    return (long)(value + 0.5f);
}

// Borrows the view's device context just to read its logical origin. The origin stays (0, 0) when
// no context can be had.
POINT ViewOrigin(HWND view) {
    POINT origin = {0, 0};
    HDC dc = GetDC(view);
    if (dc) {
        GetWindowOrgEx(dc, &origin);
        ReleaseDC(view, dc);
    }
    return origin;
}

// The origin outlives ReleaseDC because MainClass is registered with CS_OWNDC: each GetDC on the
// view returns the same context with its settings kept. Without that style the next paint or
// ViewOrigin call would find (0, 0) again.
void SetViewOrigin(HWND view, long x, long y) {
    HDC dc = GetDC(view);
    if (dc) {
        GdiSetWindowOrg(dc, (int)x, (int)y);
        ReleaseDC(view, dc);
    }
}

// One bar: range 0..range at the position the origin gives, or 0..100 at 50 when there is
// nothing to scroll.
void SetBar(HWND bar, long range, long origin, float lowEdge) {
    // Position 0 stands for an origin at twice the scaled low edge. With a scaled low edge of
    // -150, an origin of -100 gives -100 + 300 = 200.
    float position = range != 0 ? (float)origin - 2.0f * ScaleFloatByPrintScale(lowEdge) : 0.0f;
    if (range < 1) {
        range = 100;
        position = 50.0f;
    }
    SetScrollRange(bar, SB_CTL, 0, (int)range, FALSE);
    SetScrollPos(bar, SB_CTL, (int)Whole(position), TRUE);
}

} // namespace

void UpdateViewScrollBars(HWND horizontalBar, HWND verticalBar) {
    const DesignSettings* settings = CurrentSettings();
    HWND view = g_View.view;
    if (!horizontalBar || !verticalBar || !g_View.document || !settings || !view) {
        return;
    }
    POINT origin = ViewOrigin(view);
    long ox = origin.x;
    long oy = origin.y;
    RECT screen = {};
    GetWindowRect(view, &screen);
    const long w = screen.right - screen.left - 2;
    const long h = screen.bottom - screen.top - 2;
    // Both dimensions are twice the scaled extent. Scaled edges of -300 and 300 make 1200, and
    // with w at 800 that leaves a range of 400 to scroll.
    const int16_t planWidth = (int16_t)(2 * (Whole(ScaleFloatByPrintScale(settings->BoundsMaxX)) -
                                             Whole(ScaleFloatByPrintScale(settings->BoundsMinX))));
    const int16_t planHeight = (int16_t)(2 * (Whole(ScaleFloatByPrintScale(settings->BoundsMaxZ)) -
                                              Whole(ScaleFloatByPrintScale(settings->BoundsMinZ))));
    long rangeX = planWidth - w;
    long rangeY = planHeight - h;
    // A range of 0 makes SetBar show its idle state, the thumb in the middle of 0..100.
    if (rangeX < 0) {
        rangeX = 0;
    }
    if (rangeY < 0) {
        rangeY = 0;
    }
    // The window's own rectangle in the view's logical coordinates.
    RECT logical = screen;
    // A RECT is laid out as two POINTs, so each corner converts in place. DPtoLP then applies the
    // view's window origin to both.
    ScreenToClient(view, (POINT*)&logical.left);
    ScreenToClient(view, (POINT*)&logical.right);
    if (HDC dc = GetDC(view)) {
        DPtoLP(dc, (POINT*)&logical, 2);
        ReleaseDC(view, dc);
    }
    // An axis is recentred only when the plan ends before the window's logical right edge and is
    // also narrower than the window. A logical width of 804 then gives an origin of -402, which
    // puts logical 0 in the middle.
    if (planWidth < logical.right && planWidth - (logical.right - logical.left - 2) < 0) {
        ox = (logical.left - logical.right) / 2;
    }
    if (planHeight < logical.bottom && planHeight - (logical.bottom - logical.top - 2) < 0) {
        oy = (logical.top - logical.bottom) / 2;
    }
    // The bars are set from the same origin that is written to the view afterwards, so thumb and
    // contents agree even when an axis was just recentred.
    SetBar(horizontalBar, rangeX, ox, settings->BoundsMinX);
    SetBar(verticalBar, rangeY, oy, settings->BoundsMinZ);
    SetViewOrigin(view, ox, oy);
}

BOOL InvalidateDocumentView() {
    if (!g_View.view) {
        return 0;
    }
    g_View.needsRedraw = 1;
    return InvalidateRect(g_View.view, nullptr, FALSE);
}

void NoOpRefreshHook() {
}

void CenterViewOrigin() {
    const DesignSettings* settings = CurrentSettings();
    HWND view = g_View.view;
    if (!view || !settings) {
        return;
    }
    RECT client = {};
    GetClientRect(view, &client);
    const float left = settings->BoundsMinX;
    const float top = settings->BoundsMinZ;
    // With extents of -500 to 500 and a client 800 wide this gives -500 + (1000 - 800) / 2 = -400,
    // so logical 0 lands at pixel 400. GetClientRect starts at 0, which makes client.right the
    // width.
    const float x = left + ((settings->BoundsMaxX - left) - (float)client.right) / 2.0f;
    const float y = top + ((settings->BoundsMaxZ - top) - (float)client.bottom) / 2.0f;
    SetViewOrigin(view, (long)x, (long)y);
}

void ResetDocumentView() {
    Document* document = g_View.document;
    DesignSettings* settings = CurrentSettings();
    HWND view = g_View.view;
    if (!document || !view || !settings) {
        return;
    }
    settings->PlanOriginX = settings->BoundsMaxX;
    settings->PlanOriginZ = settings->BoundsMinZ;
    g_View.panX = 0.0f;
    g_View.panY = 0.0f;
    ResetCameraHeight();
    CenterViewOrigin();
    // The pan is read back from the window rather than computed again, so it equals the truncated
    // origin the view really has. This must follow CenterViewOrigin.
    const POINT origin = ViewOrigin(view);
    g_View.panX = (float)origin.x;
    g_View.panY = (float)origin.y;
    UpdateViewScrollBars(document->horizontalScrollBar, document->verticalScrollBar);
    InvalidateRect(view, nullptr, TRUE);
}

void ResetCameraHeight() {
    Document* document = g_View.document;
    DesignSettings* settings = CurrentSettings();
    if (!document || !g_View.view || !document->currentFloor || !settings) {
        return;
    }
    g_View.depthPan = 0.0f;
    settings->PlanOriginOffset = 0.0f;
    // On the second of the new floors this is 96, the height of the one floor before it.
    settings->WorkingElevation = GetLayerBaseElevation(document->currentFloor);
}

void ScrollViewBy(HWND bar, HWND view, uint8_t vertical, int16_t delta, uint8_t update) {
    if (!bar || !view || delta == 0) {
        return;
    }
    int low = 0;
    int high = 0;
    GetScrollRange(bar, SB_CTL, &low, &high);
    const int current = GetScrollPos(bar, SB_CTL);
    // The target is held within the bar's range, and what follows uses the distance really moved.
    // At position 90 of 0..100 a delta of 50 moves by 10.
    int position = current + delta;
    if (position < low) {
        position = low;
    }
    if (position > high) {
        position = high;
    }
    HDC dc = GetDC(view);
    if (dc) {
        ReleaseDC(view, dc);
        const int moved = position - current;
        if (vertical) {
            // The contents move against the bar: a thumb going down shifts the picture up.
            // SW_INVALIDATE marks the uncovered strip for repainting.
            ScrollWindowEx(view, 0, -moved, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE);
            g_View.panY += (float)moved;
        } else {
            ScrollWindowEx(view, -moved, 0, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE);
            g_View.panX += (float)moved;
        }
    }
    SetScrollPos(bar, SB_CTL, position, TRUE);
    if (update) {
        UpdateWindow(view);
    }
}

} // namespace scaler
