// Plan zoom: scaling by PlanZoom, zoom limits, the view origin and zoom-to-fit.
#include "core/plan_zoom.h"

#include <cmath>

#include "core/app_state.h"
#include "core/command_walkers.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/draw_utils.h"
#include "core/extents.h"
#include "core/layers.h"
#include "core/needs_plan_view.h"
#include "core/needs_shell.h"
#include "core/object_display.h"
#include "core/object_kinds.h"
#include "core/plan_object.h"

namespace {

// Screen coordinates are 16-bit: the design bounds may span at most this many screen units.
constexpr float kMaxScreenSpan = 32000.0f;

// Null without a current design or while it has no settings; the scaling functions then hand
// values back unchanged.
const DesignSettings* CurrentSettings() {
    const Document* document = g_App.currentDocument;
    return document ? document->settings : nullptr;
}

// The zoom to scale by, or 0 when nothing is to be scaled.
float CurrentZoom() {
    const DesignSettings* settings = CurrentSettings();
    // Zoom 1 is reported as 0 too, so callers skip the arithmetic and its rounding. A stored zoom
    // of 0 also counts as no scaling, which keeps the unscale functions from dividing by zero.
    if (!settings || settings->PlanZoom == 1.0f) {
        return 0.0f;
    }
    return settings->PlanZoom;
}

// The larger side of the design bounds. Inverted bounds can make it negative, so callers test it
// before dividing by it.
float BoundsSpan(const DesignSettings* settings) {
    float width = settings->BoundsMaxX - settings->BoundsMinX;
    float height = settings->BoundsMaxZ - settings->BoundsMinZ;
    return width > height ? width : height;
}

// Keeps the low 16 bits, so a value out of range wraps instead of stopping at the limit: 40000
// becomes -25536.
int16_t Cut16(long value) {
    return (int16_t)value;
}

// The screen box of the objects of the layer that show in the visible plans; the design bounds
// when there are none or they lie outside the screen range.
void FitBox(const Layer* layer, const DesignSettings* settings, float box[4]) {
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
    // The box runs top, left, bottom, right. It is given up only when it lies wholly beyond 30000
    // on one side; one that merely reaches across that line is kept.
    if (IsEmptyScreenBox(box) || box[0] > 30000.0f || box[1] > 30000.0f || box[2] < -30000.0f || box[3] < -30000.0f) {
        box[0] = settings->BoundsMinZ;
        box[1] = settings->BoundsMinX;
        box[2] = settings->BoundsMaxZ;
        box[3] = settings->BoundsMaxX;
    }
}

} // namespace

float ScaleFloatByPrintScale(float value) {
    float zoom = CurrentZoom();
    return zoom != 0.0f ? value * zoom : value;
}

float UnscaleFloatByPrintScale(float value) {
    float zoom = CurrentZoom();
    return zoom != 0.0f ? value / zoom : value;
}

// Adds a half and truncates: 3 at zoom 1.5 is 4.5, which gives 5. Because of the rounding,
// UnscaleIntByPrintScale does not always restore the input: at zoom 0.5, 3 becomes 2 and 2 comes
// back as 4.
long ScaleIntByPrintScale(long value) {
    float zoom = CurrentZoom();
    return zoom != 0.0f ? (long)((float)value * zoom + 0.5f) : value;
}

long UnscaleIntByPrintScale(long value) {
    float zoom = CurrentZoom();
    return zoom != 0.0f ? (long)((float)value / zoom + 0.5f) : value;
}

void ScaleRectByPrintScale(float* box) {
    if (!box) {
        return;
    }
    for (int i = 0; i < 4; i++) {
        box[i] = ScaleFloatByPrintScale(box[i]);
    }
}

void ScaleIntRectByPrintScale(RECT* rect) {
    if (!rect) {
        return;
    }
    // Each edge is cut to 16 bits even when no scaling applies, so the edges must fit that range
    // after scaling.
    rect->left = Cut16(ScaleIntByPrintScale(rect->left));
    rect->top = Cut16(ScaleIntByPrintScale(rect->top));
    rect->right = Cut16(ScaleIntByPrintScale(rect->right));
    rect->bottom = Cut16(ScaleIntByPrintScale(rect->bottom));
}

bool ClampZoomToExtent(DesignSettings* settings) {
    if (!settings) {
        return false;
    }
    float span = BoundsSpan(settings);
    // Empty or inverted bounds set no limit (the division would give infinity).
    if (!(span > 0.0f)) {
        return false;
    }
    // The limit is a whole number: a span of 9000 gives 3.55, floored to 3, so a zoom of 3.4 is
    // lowered to 3. GetMaximumZoom uses the same formula, and the two must stay in step.
    float limit = std::floor(kMaxScreenSpan / span);
    if (settings->PlanZoom > limit) {
        settings->PlanZoom = limit;
        return true;
    }
    return false;
}

float GetMaximumZoom() {
    const DesignSettings* settings = CurrentSettings();
    if (!settings) {
        return 3.0f;
    }
    float span = BoundsSpan(settings);
    // Bounds without a positive span fall back to 3, the same value as without a design.
    if (!(span > 0.0f)) {
        return 3.0f;
    }
    return std::floor(kMaxScreenSpan / span);
}

float GetMinimumZoom() {
    const DesignSettings* settings = CurrentSettings();
    if (!settings) {
        return 0.01f;
    }
    float width = settings->LotWidth;
    float depth = settings->LotDepth;
    // Unit 2 is converted as metres, at 39.37 inches each and 12 inches to the foot, because the
    // table is in feet. A side of 100 becomes about 328 feet and picks 0.05.
    if (settings->LotSizeUnit == 2) {
        width = width * 39.37f / 12.0f;
        depth = depth * 39.37f / 12.0f;
    }
    // Larger lots may be zoomed out further; lots up to 100 feet keep 0.045.
    static const struct {
        float limitFeet;
        float zoom;
    } kLotZooms[] = {{2000, 0.01f}, {1500, 0.01f}, {1000, 0.015f}, {500, 0.025f}, {450, 0.035f},
                     {400, 0.04f},  {350, 0.045f}, {300, 0.05f},   {200, 0.055f}, {100, 0.06f}};
    // The first match wins, so the rules must stay sorted from the largest limit down. One side
    // over the limit is enough, and the test is strict: a lot of exactly 500 feet falls through to
    // the 450 rule and gets 0.035.
    for (const auto& rule : kLotZooms) {
        if (width > rule.limitFeet || depth > rule.limitFeet) {
            return rule.zoom;
        }
    }
    return 0.045f;
}

// The bounds come from `settings` but the scaling uses the current design's zoom, so `settings`
// should be those of the current design.
void SetPlanViewOrigin(HWND window, const DesignSettings* settings, float x, float y, bool centre) {
    if (!window || !settings) {
        return;
    }
    long ox = Cut16(ScaleIntByPrintScale((long)x));
    long oy = Cut16(ScaleIntByPrintScale((long)y));
    // A point that scales to 0, 0 stays the origin and is not centred. Otherwise half the client
    // area is taken off: 1000 in a view 800 wide gives an origin of 600.
    if (centre && (ox != 0 || oy != 0)) {
        RECT client = {};
        GetClientRect(window, &client);
        ox -= (client.right - client.left) / 2;
        oy -= (client.bottom - client.top) / 2;
    }
    long top = Cut16((long)(ScaleFloatByPrintScale(settings->BoundsMinZ) + 0.5f));
    long left = Cut16((long)(ScaleFloatByPrintScale(settings->BoundsMinX) + 0.5f));
    long bottom = Cut16((long)(ScaleFloatByPrintScale(settings->BoundsMaxZ) + 0.5f));
    long right = Cut16((long)(ScaleFloatByPrintScale(settings->BoundsMaxX) + 0.5f));
    // Clamping follows centring, since the subtraction can push the origin past the left or top
    // bound. The origin itself may reach the right or bottom bound, whatever the view's size.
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
        GdiSetWindowOrg(dc, ox, oy);
        ReleaseDC(window, dc);
    }
    InvalidateRect(window, nullptr, TRUE);
    Document* document = g_App.currentDocument;
    if (document) {
        UpdatePlanScrollRanges(document->scrollBars[0], document->scrollBars[1]);
    }
}

// The new PlanZoom must be stored before this call, because both the origin and the extents are
// worked out from it.
void ApplyViewScale(const DesignSettings* settings, float x, float y, bool centre) {
    Document* document = g_App.currentDocument;
    if (!settings || !document) {
        return;
    }
    SetPlanViewOrigin(PlanViewWindow(), settings, x, y, centre);
    // Within 5 percent of zoom 1 the recompute over all floors is skipped.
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
    if (!settings || !document->activeLayer || !window) {
        return;
    }
    float box[4];
    FitBox(document->activeLayer, settings, box);
    // The margin also keeps both sides above zero for the divisions below, even when the box is a
    // single point.
    box[0] -= 5.0f;
    box[1] -= 5.0f;
    box[2] += 5.0f;
    box[3] += 5.0f;
    RECT client = {};
    GetClientRect(window, &client);
    int16_t clientWidth = (int16_t)(client.right - client.left);
    int16_t clientHeight = (int16_t)(client.bottom - client.top);
    // The box was measured at the old zoom, so it is unscaled before PlanZoom changes. At zoom 2 a
    // box 400 wide is 200 display units, and a client width of 800 then asks for zoom 4.
    float zoomX = clientWidth / UnscaleFloatByPrintScale(box[3] - box[1]);
    float zoomY = clientHeight / UnscaleFloatByPrintScale(box[2] - box[0]);
    // The smaller ratio lets both directions fit. Only the upper limit is applied afterwards;
    // GetMinimumZoom is not consulted.
    settings->PlanZoom = zoomX < zoomY ? zoomX : zoomY;
    ClampZoomToExtent(settings);
    settings->PrintZoom = settings->PlanZoom;

    // The first box belongs to the old zoom and has the margin added, so the centre is taken from
    // a fresh one.
    FitBox(document->activeLayer, settings, box);
    float centreX = box[1] + (box[3] - box[1]) / 2.0f;
    float centreY = box[0] + (box[2] - box[0]) / 2.0f;
    // Both bars scroll without redrawing, so the view is painted once, at the end.
    ScrollPlanViewBy(document->scrollBars[0], window, 0, (int16_t)(long)centreX, clientWidth, false);
    ScrollPlanViewBy(document->scrollBars[1], window, 1, (int16_t)(long)centreY, clientHeight, false);
    RedrawDesignViews();
}
