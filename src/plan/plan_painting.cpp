// The painting of the plan in its least form: the background and the design's objects, drawn
// layer by layer through DrawPlanObject into the back buffer and presented (PENDING.md).
#include "plan/plan_painting.h"

#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/draw_utils.h"
#include "core/layers.h"
#include "core/needs_plan_view.h"
#include "core/needs_shell.h"
#include "core/object_display.h"
#include "core/object_kinds.h"
#include "core/plan_object.h"
#include "core/stand_in_calls.h"
#include "core/view_projection.h"
#include "plan/object_colours.h"
#include "plan/plan_drawing_context.h"
#include "plan/plan_object_drawing.h"
#include "plan/plan_primitives.h"

namespace {

// Compared for equality with the current plan bits, so the value counts as the Landscape plan only
// when no other bit is set.
constexpr uint32_t kLandscapePlanBit = 0x80;

RECT ClientInLogicalUnits(HWND view, HDC dc) {
    RECT client = {};
    GetClientRect(view, &client);
    // A RECT is laid out as two points, so a count of 2 converts both corners in one call.
    DPtoLP(dc, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

} // namespace

void UpdatePlanScrollRanges(HWND horizontalBar, HWND verticalBar) {
    (void)verticalBar;
    NoteStandInCall("UpdatePlanScrollRanges", horizontalBar);
}

// Either way a null rectangle is replaced by the whole client area, converted with the context
// that will be drawn into. Nothing is painted without a view or a design with settings.
void PaintPlanBackground(const RECT* rect, int32_t flags, bool buffered) {
    HWND view = PlanViewWindow();
    Document* doc = g_App.currentDocument;
    if (!view || !doc || !doc->settings) {
        return;
    }
    // The direct path fills the background itself and must release the window context it obtained.
    if (!buffered) {
        HDC dc = GetDC(view);
        if (!dc) {
            return;
        }
        const RECT area = rect ? *rect : ClientInLogicalUnits(view, dc);
        SetStretchBltMode(dc, HALFTONE);
        FillDesignBackground(view, dc, &area);
        PaintPlanContents(dc, &area, flags);
        ReleaseDC(view, dc);
        return;
    }
    CreatePlanBackBuffer();
    CreatePresentationBuffer();
    HDC back = g_App.planBackBufferDC;
    // Without a back buffer there is nothing to draw into, so the call ends and the window keeps
    // what it shows.
    if (!back) {
        return;
    }
    const RECT area = rect ? *rect : ClientInLogicalUnits(view, back);
    SetStretchBltMode(back, HALFTONE);
    PaintPlanContents(back, &area, flags);
    RestoreFeedbackBuffer();
    FlushPlanBackBuffer();
}

void PaintPlanContents(HDC dc, const RECT* rect, int32_t flags) {
    Document* doc = g_App.currentDocument;
    if (!dc || !rect || !doc || !doc->settings) {
        return;
    }
    ViewProjection& v = g_ViewProjection;
    // The sines and cosines are stored in the shared projection before the first object is drawn,
    // so that both passes below use the current pitch and yaw.
    SetupViewRotation(v.Pitch, v.Yaw, &v.CosPitch, &v.SinPitch, &v.CosYaw, &v.SinYaw, v.Perspective != 0);
    // Outside the Landscape plan the terrain lies under everything else.
    if (!doc->viewModeFlag && doc->settings->ShowTopographyLines &&
        doc->settings->CurrentPlanBits != kLandscapePlanBit) {
        // Both passes walk the same layers with the same arguments; only this global flag tells
        // them apart. It must be cleared before the second walk, or that one would count as
        // terrain too.
        g_App.topographyPass = 1;
        DrawAllLayers(dc, doc->firstLayer, rect, flags, nullptr);
        g_App.topographyPass = 0;
    }
    DrawAllLayers(dc, doc->firstLayer, rect, flags, nullptr);
}

void DrawAllLayers(HDC dc, Layer* first, const RECT* rect, int32_t flags, const DragRecord* drag) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    DesignSettings* s = doc->settings;
    const RGB16 saved = s->ForegroundColor;
    // The inactive colour is lent to the shared settings while the other floors are drawn.
    // DrawLayer leaves it in place for their objects, and it is put back before the active layer.
    s->ForegroundColor = s->InactiveColor;
    for (Layer* layer = first; layer; layer = layer->Next) {
        // The view layer is skipped as well, so it is drawn here only if it is also the active
        // layer. The active layer comes last and therefore lies on top.
        if (layer != doc->activeLayer && layer != doc->viewLayer) {
            DrawLayer(dc, layer, rect, flags, drag);
        }
    }
    s->ForegroundColor = saved;
    DrawLayer(dc, doc->activeLayer, rect, flags, drag);
}

void DrawLayer(HDC dc, Layer* layer, const RECT* rect, int32_t flags, const DragRecord* drag) {
    Document* doc = g_App.currentDocument;
    if (!layer || !doc || !doc->settings || !layer->Visible) {
        return;
    }
    DesignSettings* s = doc->settings;
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        // Set before the visibility tests, so it also names objects that are then skipped; it is
        // cleared once the layer is done.
        g_App.objectBeingDrawn = obj;
        if (!ShouldDrawObject(obj, flags) || !IsObjectInPlanMask(obj, s->VisiblePlans)) {
            continue;
        }
        const RGB16 saved = s->ForegroundColor;
        // The topography layer takes the terrain colour whatever the object's kind. On the active
        // layer terrain kinds take it too, except in the Landscape plan, where they get their
        // category colour like other objects. Objects on other layers keep the colour the caller
        // set.
        if (layer == doc->topoLayer ||
            (layer == doc->activeLayer && IsTerrainKind(obj->Kind) && s->CurrentPlanBits != kLandscapePlanBit)) {
            s->ForegroundColor = s->TopographyLineColor;
        } else if (layer == doc->activeLayer) {
            GetObjectCategoryColor(obj, &s->ForegroundColor);
        }
        DrawPlanObject(dc, obj, rect, flags, drag);
        // Restored after each object, so that one object's colour does not carry over to the next.
        s->ForegroundColor = saved;
    }
    g_App.objectBeingDrawn = nullptr;
}
