// The plan view's back buffer, presentation buffer and feedback drawing context.
#include "plan/view/plan_drawing_context.h"

#include <cstdint>

#include "core/app/app_state.h"
#include "core/needs/needs_elevation_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/draw_utils.h"
#include "plan/selection/selection_highlights.h"
#include "plan/view/plan_view_state.h"

namespace {

bool HasDesignSettings() {
    return g_App.currentDocument && g_App.currentDocument->settings;
}

bool InElevationView() {
    return HasDesignSettings() && g_App.currentDocument->settings->ElevationViewShown;
}

// The client area of the view in its logical units, as the buffers are laid out.
RECT LogicalClientRect(HWND window, HDC windowDC) {
    RECT client = {};
    GetClientRect(window, &client);
    DPtoLP(windowDC, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

// The copy of the restored presentation buffer is dropped: the next restore is a full one.
void ForgetFeedbackBase() {
    g_PlanView.feedbackBaseKept = 0;
    ForgetShownFeedback();
}

// Deletes a kept copy of the presentation buffer and clears its fields.
void FreeKeptCopy(HDC* dc, HBITMAP* oldBitmap, uint8_t* kept) {
    if (*dc) {
        DeleteMemoryDC(*dc, *oldBitmap);
    }
    *dc = nullptr;
    *oldBitmap = nullptr;
    *kept = 0;
}

// Starts recording, in `dc`'s bounds, the area every later drawing into it covers.
void RecordDrawnArea(HDC dc) {
    SetBoundsRect(dc, nullptr, DCB_ENABLE | DCB_RESET);
}

// The area drawn into `dc` since the last call, in its logical units; false when nothing was.
bool TakeDrawnArea(HDC dc, RECT* area) {
    return (GetBoundsRect(dc, area, DCB_RESET) & DCB_SET) == DCB_SET && !IsRectEmpty(area);
}

// The kept base is that of the two buffers in use (which record what is drawn into them).
bool FeedbackBaseMatches() {
    return g_PlanView.drawnAreasRecorded && g_PlanView.feedbackBaseKept &&
           g_PlanView.feedbackBaseOf[0] == g_PlanView.presentationDC &&
           g_PlanView.feedbackBaseOf[1] == g_App.planBackBufferDC;
}

// After a full restore: the presentation buffer is copied to the kept base, in the presentation
// buffer's own logical units (the view may have scrolled since the buffers were made).
void KeepFeedbackBase(HWND view) {
    if (!g_PlanView.feedbackBaseDC) {
        HBITMAP oldBitmap = nullptr;
        g_PlanView.feedbackBaseDC = CreateViewMemoryDC(view, &oldBitmap, true);
        g_PlanView.feedbackBaseOldBitmap = oldBitmap;
        if (!g_PlanView.feedbackBaseDC) {
            return;
        }
        POINT origin = {};
        GetWindowOrgEx(g_PlanView.presentationDC, &origin);
        SetWindowOrgEx(g_PlanView.feedbackBaseDC, origin.x, origin.y, nullptr);
    }
    BlitClientArea(view, g_PlanView.feedbackBaseDC, g_PlanView.presentationDC);
    g_PlanView.feedbackBaseKept = 1;
    g_PlanView.feedbackBaseOf[0] = g_PlanView.presentationDC;
    g_PlanView.feedbackBaseOf[1] = g_App.planBackBufferDC;
}

} // namespace

void CreatePlanBackBuffer() {
    FreePlanBackBuffer();
    HWND view = PlanViewWindow();
    if (!HasDesignSettings() || !view) {
        return;
    }
    HBITMAP oldBitmap = nullptr;
    HDC dc = CreateViewMemoryDC(view, &oldBitmap, true);
    if (!dc) {
        return;
    }
    g_App.planBackBufferDC = dc;
    g_App.planBackBufferBitmap = oldBitmap;
    if (HDC windowDC = GetDC(view)) {
        RECT area = LogicalClientRect(view, windowDC);
        ReleaseDC(view, windowDC);
        FillDesignBackground(view, dc, &area);
    }
    // Whatever paints the plan into the buffer later shows in its bounds.
    RecordDrawnArea(dc);
}

void FreePlanBackBuffer() {
    if (g_App.planBackBufferDC) {
        DeleteMemoryDC(g_App.planBackBufferDC, g_App.planBackBufferBitmap);
    }
    g_App.planBackBufferDC = nullptr;
    g_App.planBackBufferBitmap = nullptr;
    ForgetFeedbackBase();
}

void CreatePresentationBuffer() {
    if (InElevationView()) {
        BeginElevationOverlay();
        return;
    }
    FreePresentationBuffer();
    if (!HasDesignSettings() || !PlanViewWindow()) {
        return;
    }
    HBITMAP oldBitmap = nullptr;
    if (HDC dc = CreateViewMemoryDC(PlanViewWindow(), &oldBitmap, true)) {
        g_PlanView.presentationDC = dc;
        g_PlanView.presentationOldBitmap = oldBitmap;
        RecordDrawnArea(dc);
        // The first restore overwrites the buffer whole: a pixel set now shows whether drawn areas
        // are recorded at all; without that every restore and every frame stays whole.
        POINT origin = {};
        GetWindowOrgEx(dc, &origin);
        SetPixelV(dc, origin.x, origin.y, RGB(0, 0, 0));
        RECT probe;
        g_PlanView.drawnAreasRecorded = TakeDrawnArea(dc, &probe) ? 1 : 0;
    }
}

void FreePresentationBuffer() {
    FreeKeptCopy(&g_PlanView.dragBaseDC, &g_PlanView.dragBaseOldBitmap, &g_PlanView.dragBaseKept);
    FreeKeptCopy(&g_PlanView.feedbackBaseDC, &g_PlanView.feedbackBaseOldBitmap, &g_PlanView.feedbackBaseKept);
    ForgetShownFeedback();
    if (g_PlanView.presentationDC) {
        DeleteMemoryDC(g_PlanView.presentationDC, g_PlanView.presentationOldBitmap);
    }
    g_PlanView.presentationDC = nullptr;
    g_PlanView.presentationOldBitmap = nullptr;
}

HDC GetPlanDC(HWND window) {
    if (!HasDesignSettings()) {
        return nullptr;
    }
    if (InElevationView()) {
        return GetElevationDC(window);
    }
    if (g_PlanView.presentationDC) {
        return g_PlanView.presentationDC;
    }
    ForgetShownFeedback();
    return window ? GetDC(window) : nullptr;
}

void ReleasePlanDC(HWND window, HDC dc) {
    if (!HasDesignSettings() || !dc) {
        return;
    }
    if (InElevationView()) {
        ReleaseElevationDC(window, dc);
        return;
    }
    if (dc != g_PlanView.presentationDC && window) {
        ReleaseDC(window, dc);
    }
}

void ForgetShownFeedback() {
    g_PlanView.windowShowsBase = 0;
}

void FlushPlanBackBuffer() {
    if (InElevationView()) {
        PresentElevationOverlay();
        return;
    }
    HWND view = PlanViewWindow();
    HDC presentation = g_PlanView.presentationDC;
    if (!presentation || !view) {
        return;
    }
    HDC windowDC = GetDC(view);
    if (!windowDC) {
        return;
    }
    // What the buffer holds beyond the kept base: the feedback drawn since the last restore.
    RECT drawn = {};
    if ((GetBoundsRect(presentation, &drawn, 0) & DCB_SET) != DCB_SET) {
        SetRectEmpty(&drawn);
    }
    const bool baseMatches = FeedbackBaseMatches();
    if (baseMatches && g_PlanView.windowShowsBase) {
        // The window differs from the buffer only where the last frame's feedback was shown and
        // where this frame's is: the buffer's logical units taken to the window's.
        RECT area;
        UnionRect(&area, &g_PlanView.shownFeedback, &drawn);
        if (!IsRectEmpty(&area)) {
            RECT target = area;
            LPtoDP(presentation, reinterpret_cast<POINT*>(&target), 2);
            DPtoLP(windowDC, reinterpret_cast<POINT*>(&target), 2);
            BitBlt(windowDC, target.left, target.top, area.right - area.left, area.bottom - area.top, presentation,
                   area.left, area.top, SRCCOPY);
        }
    } else {
        BlitClientArea(view, windowDC, presentation);
    }
    ReleaseDC(view, windowDC);
    g_PlanView.windowShowsBase = baseMatches ? 1 : 0;
    g_PlanView.shownFeedback = drawn;
}

void RestoreFeedbackBuffer() {
    g_PlanView.dragBaseKept = 0;
    if (InElevationView()) {
        RestoreElevationBackground();
        return;
    }
    HWND view = PlanViewWindow();
    if (!g_PlanView.presentationDC || !g_App.planBackBufferDC || !view) {
        return;
    }
    HDC presentation = g_PlanView.presentationDC;
    Layer* layer = g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
    const uint64_t stamp = LayerHighlightStamp(layer);
    RECT painted, drawn;
    const bool planPainted = TakeDrawnArea(g_App.planBackBufferDC, &painted);
    if (FeedbackBaseMatches() && !planPainted && stamp == g_PlanView.highlightStamp) {
        // The plan and its highlights are as they were: only what feedback drew over them since
        // the last restore goes back.
        if (TakeDrawnArea(presentation, &drawn)) {
            BitBlt(presentation, drawn.left, drawn.top, drawn.right - drawn.left, drawn.bottom - drawn.top,
                   g_PlanView.feedbackBaseDC, drawn.left, drawn.top, SRCCOPY);
            TakeDrawnArea(presentation, &drawn);
        }
        return;
    }
    BlitClientArea(view, presentation, g_App.planBackBufferDC);
    if (layer) {
        DrawLayerHighlights(layer, nullptr);
    }
    g_PlanView.highlightStamp = stamp;
    ForgetShownFeedback();
    KeepFeedbackBase(view);
    TakeDrawnArea(presentation, &drawn);
}

void ForgetDragBase() {
    g_PlanView.dragBaseKept = 0;
}

void RestoreDragBase() {
    HWND view = PlanViewWindow();
    if (g_PlanView.dragBaseKept && g_PlanView.dragBaseDC && g_PlanView.presentationDC && view &&
        !InElevationView()) {
        BlitClientArea(view, g_PlanView.presentationDC, g_PlanView.dragBaseDC);
        return;
    }
    RestoreFeedbackBuffer();
    if (InElevationView() || !g_PlanView.presentationDC || !view) {
        return;
    }
    if (!g_PlanView.dragBaseDC) {
        HBITMAP oldBitmap = nullptr;
        g_PlanView.dragBaseDC = CreateViewMemoryDC(view, &oldBitmap, true);
        g_PlanView.dragBaseOldBitmap = oldBitmap;
    }
    if (g_PlanView.dragBaseDC) {
        BlitClientArea(view, g_PlanView.dragBaseDC, g_PlanView.presentationDC);
        g_PlanView.dragBaseKept = 1;
    }
}
