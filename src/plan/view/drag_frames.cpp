// The frames of a dragged selection.
#include "plan/view/drag_frames.h"

#include "core/app/app_state.h"
#include "core/edits/point_drag_transforms.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "plan/drawing/object_polygons.h"
#include "plan/view/gdi_scopes.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_painting.h"
#include "plan/view/plan_view_state.h"

namespace {

// The last frame drawn in XOR, which the next one erases first.
struct XorFrame {
    bool shown;
    int32_t flags;
    DragRecord drag;
    bool withDrag;
    bool withReshape;
    WallReshapeFrame reshape;
};

// The moving part of an XOR frame: the reshaped wall's body, or else the selection.
void DrawXorFrameBody(HDC dc, Layer* first, int32_t flags, const DragRecord* drag, const WallReshapeFrame* reshape) {
    if (!reshape) {
        DrawSelectionXorPass(dc, first, flags, drag);
    } else if (reshape->placed) {
        RasterModeScope rop(dc, R2_NOTXORPEN);
        DrawWallReshapeFeedback(dc, reshape->wall, reshape->first, reshape->second, reshape->ends);
    }
}
XorFrame g_LastFrame = {};

} // namespace

void BeginDragFrames() {
    g_LastFrame = XorFrame{};
    // The press may still change the selection: the first frame keeps the plan as it is then.
    ForgetDragBase();
    if (g_PlanView.xorDragFeedback) {
        // The frames draw over what the view shows: the painted plan with its highlights.
        RestoreFeedbackBuffer();
    }
}

void DrawSelectionXorPass(HDC dc, Layer* first, int32_t flags, const DragRecord* drag) {
    if (!dc) {
        return;
    }
    RasterModeScope rop(dc, R2_NOTXORPEN);
    DrawAllLayers(dc, first, nullptr, flags, drag);
}

void DrawDragFrame(int32_t flags, const DragRecord* drag, DragFrameOverlay overlay, const WallReshapeFrame* reshape) {
    Document* doc = g_App.currentDocument;
    HWND view = PlanViewWindow();
    if (!doc || !view) {
        return;
    }
    if (!g_PlanView.xorDragFeedback) {
        RestoreDragBase();
        if (HDC dc = GetPlanDC(view)) {
            DrawAllLayers(dc, doc->firstLayer, nullptr, flags, drag);
            if (reshape && reshape->placed) {
                DrawWallReshapeFeedback(dc, reshape->wall, reshape->first, reshape->second, reshape->ends);
            }
            if (overlay) {
                overlay(dc, drag);
            }
            ReleasePlanDC(view, dc);
        }
        FlushPlanBackBuffer();
        return;
    }
    HDC dc = GetPlanDC(view);
    if (!dc) {
        return;
    }
    if (g_LastFrame.shown) {
        DrawXorFrameBody(dc, doc->firstLayer, g_LastFrame.flags, g_LastFrame.withDrag ? &g_LastFrame.drag : nullptr,
                         g_LastFrame.withReshape ? &g_LastFrame.reshape : nullptr);
    }
    DrawXorFrameBody(dc, doc->firstLayer, flags, drag, reshape);
    g_LastFrame.shown = true;
    g_LastFrame.withReshape = reshape != nullptr;
    g_LastFrame.reshape = reshape ? *reshape : WallReshapeFrame{};
    g_LastFrame.flags = flags;
    g_LastFrame.withDrag = drag != nullptr;
    g_LastFrame.drag = drag ? *drag : DragRecord{};
    ReleasePlanDC(view, dc);
    FlushPlanBackBuffer();
}
