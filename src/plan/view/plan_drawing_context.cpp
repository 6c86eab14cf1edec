// The plan view's back buffer, presentation buffer and feedback drawing context.
#include "plan/view/plan_drawing_context.h"

#include <cstdint>
#include <vector>

#include "core/app/app_state.h"
#include "core/needs/needs_elevation_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/draw_utils.h"
#include "plan/selection/selection_highlights.h"
#include "plan/view/feedback_areas.h"
#include "plan/view/plan_view_state.h"

namespace {

// The pixels of the presentation buffer and of the kept base, when both are 32-bit pictures.
ViewPixels g_presentationPixels = {};
ViewPixels g_basePixels = {};
// Since the last restore: the area drawn into the presentation buffer up to the last frame shown
// (logical units), and the parts of it in which the buffer differs from the kept base, which the
// next restore copies back.
RECT g_frameArea = {};
std::vector<RECT> g_frameAreas;
// The parts of the window that show the last frame's feedback rather than the kept base.
std::vector<RECT> g_shownAreas;
// More areas than this are copied to the window as the rectangle around them.
constexpr size_t kMostAreasShown = 16;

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

// Nothing drawn since the last restore.
void ForgetFrameAreas() {
    SetRectEmpty(&g_frameArea);
    g_frameAreas.clear();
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
        // A picture of the presentation buffer's kind, so that the two can be compared.
        g_PlanView.feedbackBaseDC = g_presentationPixels.bits ? CreateViewPixelDC(view, &oldBitmap, &g_basePixels)
                                                              : CreateViewMemoryDC(view, &oldBitmap, true);
        g_PlanView.feedbackBaseOldBitmap = oldBitmap;
        if (!g_PlanView.feedbackBaseDC) {
            return;
        }
        POINT origin = {};
        GetWindowOrgEx(g_PlanView.presentationDC, &origin);
        SetWindowOrgEx(g_PlanView.feedbackBaseDC, origin.x, origin.y, nullptr);
        g_basePixels.origin = origin;
    }
    BlitClientArea(view, g_PlanView.feedbackBaseDC, g_PlanView.presentationDC);
    g_PlanView.feedbackBaseKept = 1;
    g_PlanView.feedbackBaseOf[0] = g_PlanView.presentationDC;
    g_PlanView.feedbackBaseOf[1] = g_App.planBackBufferDC;
}

// Copies `area` (the presentation buffer's logical units) from the presentation buffer to the
// window, taken to the window's logical units.
void ShowArea(HDC windowDC, HDC presentation, const RECT& area) {
    if (IsRectEmpty(&area)) {
        return;
    }
    RECT target = area;
    LPtoDP(presentation, reinterpret_cast<POINT*>(&target), 2);
    DPtoLP(windowDC, reinterpret_cast<POINT*>(&target), 2);
    BitBlt(windowDC, target.left, target.top, area.right - area.left, area.bottom - area.top, presentation, area.left,
           area.top, SRCCOPY);
}

void CopyFromBase(HDC presentation, const RECT& area) {
    BitBlt(presentation, area.left, area.top, area.right - area.left, area.bottom - area.top, g_PlanView.feedbackBaseDC,
           area.left, area.top, SRCCOPY);
}

// The presentation buffer made the kept base again where feedback drew over it since the last
// restore: the parts the last frame shown found, and whatever was drawn after it.
void RestoreFrameAreas(HDC presentation) {
    for (const RECT& area : g_frameAreas) {
        CopyFromBase(presentation, area);
    }
    RECT drawn;
    if (TakeDrawnArea(presentation, &drawn)) {
        CopyFromBase(presentation, drawn);
        TakeDrawnArea(presentation, &drawn);
    }
    ForgetFrameAreas();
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
    HDC dc = CreateViewPixelDC(PlanViewWindow(), &oldBitmap, &g_presentationPixels);
    if (!dc) {
        dc = CreateViewMemoryDC(PlanViewWindow(), &oldBitmap, true);
    }
    if (dc) {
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
    g_presentationPixels = ViewPixels{};
    g_basePixels = ViewPixels{};
    ForgetFrameAreas();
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
    // What the buffer holds beyond the kept base: the feedback drawn since the last restore, and
    // of that the parts that differ from the base.
    const bool baseMatches = FeedbackBaseMatches();
    RECT drawn;
    if (TakeDrawnArea(presentation, &drawn)) {
        UnionRect(&g_frameArea, &g_frameArea, &drawn);
        if (baseMatches && g_presentationPixels.bits) {
            // The pixels are read as the drawing left them.
            GdiFlush();
            FindDifferingAreas(g_presentationPixels, g_basePixels, g_frameArea, &g_frameAreas);
        } else {
            g_frameAreas.assign(1, g_frameArea);
        }
    }
    if (baseMatches && g_PlanView.windowShowsBase) {
        // The window differs from the buffer only where the last frame's feedback was shown and
        // where this frame's is. Each copy to the window costs much more than its pixels: many
        // small areas (a selection spread over the plan) go as the one rectangle around them.
        if (g_shownAreas.size() + g_frameAreas.size() <= kMostAreasShown) {
            for (const std::vector<RECT>* areas : {&g_shownAreas, &g_frameAreas}) {
                for (const RECT& area : *areas) {
                    ShowArea(windowDC, presentation, area);
                }
            }
        } else {
            RECT around = {};
            for (const std::vector<RECT>* areas : {&g_shownAreas, &g_frameAreas}) {
                for (const RECT& area : *areas) {
                    UnionRect(&around, &around, &area);
                }
            }
            ShowArea(windowDC, presentation, around);
        }
    } else {
        BlitClientArea(view, windowDC, presentation);
    }
    ReleaseDC(view, windowDC);
    g_PlanView.windowShowsBase = baseMatches ? 1 : 0;
    g_shownAreas = g_frameAreas;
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
        // The plan and its highlights are as they were: only what feedback drew over them goes.
        RestoreFrameAreas(presentation);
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
    ForgetFrameAreas();
}

void ForgetDragBase() {
    g_PlanView.dragBaseKept = 0;
}

void RestoreDragBase() {
    HWND view = PlanViewWindow();
    if (g_PlanView.dragBaseKept && g_PlanView.dragBaseDC && g_PlanView.presentationDC && view &&
        !InElevationView()) {
        if (FeedbackBaseMatches()) {
            // The drag's copy was taken from a restored buffer, which is the kept base: only what
            // the frames drew over it goes.
            RestoreFrameAreas(g_PlanView.presentationDC);
        } else {
            BlitClientArea(view, g_PlanView.presentationDC, g_PlanView.dragBaseDC);
        }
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
