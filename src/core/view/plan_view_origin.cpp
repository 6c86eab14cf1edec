// The plan view's origin after a zoom change, and zoom-to-fit: the zoom operations that reach
// the plan window and the objects.
#include "core/view/plan_zoom.h"

#include "core/app/app_state.h"
#include "core/edits/command_walkers.h"
#include "core/geometry/extents.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/object_display.h"
#include "core/win32/draw_utils.h"

namespace {

// The screen box of the objects of the layer that show in the visible plans; the design bounds
// when there are none or they lie outside the screen range.
void FitBox(const Layer* layer, const DesignSettings* settings, float box[4]) {
    // Boxes are ordered top, left, bottom, right, with Z running vertically and X horizontally.
    // The box starts empty and grows with each object that passes the two filters.
    SetEmptyScreenBox(box);
    for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (!IsObjectInPlanMask(obj, settings->VisiblePlans)) {
            continue;
        }
        // Terrain lines count only while the Landscape plan is the one being drawn.
        if (IsTerrainKind(obj->Kind) && settings->CurrentPlanBits != 0x80) {
            continue;
        }
        AddObjectExtent(obj, 0, box, 0, 0);
    }
    if (IsEmptyScreenBox(box) || box[0] > 30000.0f || box[1] > 30000.0f || box[2] < -30000.0f || box[3] < -30000.0f) {
        box[0] = settings->BoundsMinZ;
        box[1] = settings->BoundsMinX;
        box[2] = settings->BoundsMaxZ;
        box[3] = settings->BoundsMaxX;
    }
}

} // namespace

// Scales the point by the zoom, moves it back by half the window when centring, and only then
// limits it, so centring cannot push the corner past the bounds. The scaling reads the current
// document's PlanZoom while the bounds come from settings, so both should belong to the same
// design.
void SetPlanViewOrigin(HWND window, const DesignSettings* settings, float x, float y, bool centre) {
    if (!window || !settings) {
        return;
    }
    // Logical coordinates are 32-bit: at the largest zooms the design area reaches past 16 bits.
    long ox = ScaleIntByPrintScale((long)x);
    long oy = ScaleIntByPrintScale((long)y);
    // The test sees the scaled integers, so a point such as (0.4, 0.4), truncated to zero, also
    // goes to the corner. Otherwise, 100 at zoom 2 in a client area 600 wide gives 200 - 300 =
    // -100.
    if (centre && (ox != 0 || oy != 0)) {
        RECT client = {};
        GetClientRect(window, &client);
        ox -= (client.right - client.left) / 2;
        oy -= (client.bottom - client.top) / 2;
    }
    // The bounds are scaled like the point, so the comparison is made in zoomed units. It limits
    // the window's top-left corner, not its far edges.
    long top = (long)(ScaleFloatByPrintScale(settings->BoundsMinZ) + 0.5f);
    long left = (long)(ScaleFloatByPrintScale(settings->BoundsMinX) + 0.5f);
    long bottom = (long)(ScaleFloatByPrintScale(settings->BoundsMaxZ) + 0.5f);
    long right = (long)(ScaleFloatByPrintScale(settings->BoundsMaxX) + 0.5f);
    if (ox > right) {
        ox = right;
    } else if (ox < left) {
        ox = left;
    }
    if (oy > bottom) {
        oy = bottom;
    } else if (oy < top) {
        oy = top;
    }
    HDC dc = GetDC(window);
    if (dc) {
        // The origin lasts beyond ReleaseDC only when the window has a private or class device
        // context; a common one is reset when released.
        SetWindowOrgEx(dc, ox, oy, nullptr);
        ReleaseDC(window, dc);
    }
    InvalidateRect(window, nullptr, TRUE);
    Document* document = g_App.currentDocument;
    if (document) {
        UpdatePlanScrollRanges(document->scrollBars[0], document->scrollBars[1]);
    }
}

void ApplyViewScale(const DesignSettings* settings, float x, float y, bool centre) {
    Document* document = g_App.currentDocument;
    if (!settings || !document) {
        return;
    }
    // The origin is scaled with the zoom already stored in the design, so PlanZoom must be changed
    // before this call.
    SetPlanViewOrigin(PlanViewWindow(), settings, x, y, centre);
    if (settings->PlanZoom < 0.95f || settings->PlanZoom > 1.05f) {
        ApplyObjectCommandToAllFloors(document->firstLayer, 0, kCommandRecomputeExtents, nullptr);
    }
    if (document->statusWindow) {
        InvalidateRect(document->statusWindow, nullptr, FALSE);
    }
}

void ZoomPlanToFit(HWND window) {
    Document* document = g_App.currentDocument;
    DesignSettings* settings = document ? document->settings : nullptr;
    // A missing document also gives null settings, so the first test stops before activeLayer is
    // read.
    if (!settings || !document->activeLayer || !window) {
        return;
    }
    float box[4];
    FitBox(document->activeLayer, settings, box);
    // The margin is added in zoomed screen units. It also gives a single point a box 10 units wide
    // and high, which keeps the divisions below from dividing by zero.
    box[0] -= 5.0f;
    box[1] -= 5.0f;
    box[2] += 5.0f;
    box[3] += 5.0f;
    RECT client = {};
    GetClientRect(window, &client);
    int16_t clientWidth = (int16_t)(client.right - client.left);
    int16_t clientHeight = (int16_t)(client.bottom - client.top);
    // The box was measured at the current zoom, so it is first brought back to zoom 1. A box 400
    // wide at zoom 2 is really 200, and a client width of 800 then gives zoom 4. The smaller of
    // the two zooms is taken so that both directions fit.
    float zoomX = clientWidth / UnscaleFloatByPrintScale(box[3] - box[1]);
    float zoomY = clientHeight / UnscaleFloatByPrintScale(box[2] - box[0]);
    settings->PlanZoom = zoomX < zoomY ? zoomX : zoomY;
    ClampZoomToExtent(settings);
    // Copied after the clamp so that both zooms hold the limited value.
    settings->PrintZoom = settings->PlanZoom;

    // The first box belongs to the old zoom, so its centre would be wrong now; the objects are
    // measured again before scrolling.
    FitBox(document->activeLayer, settings, box);
    float centreX = box[1] + (box[3] - box[1]) / 2.0f;
    float centreY = box[0] + (box[2] - box[0]) / 2.0f;
    ScrollPlanViewBy(document->scrollBars[0], window, 0, (int16_t)(long)centreX, clientWidth, false);
    ScrollPlanViewBy(document->scrollBars[1], window, 1, (int16_t)(long)centreY, clientHeight, false);
    RedrawDesignViews();
}
