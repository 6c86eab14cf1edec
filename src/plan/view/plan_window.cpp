// The plan view window's own work: painting, the mouse, crosshair guide lines, middle-button
// panning and the end of the view's design. The window procedure is the shell's
// (shell/plan_view_window.cpp).
#include "plan/view/plan_window.h"

#include "core/app/app_state.h"
#include "core/app/current_design_scope.h"
#include "core/base/memory.h"
#include "core/ids/cursor_ids.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_table.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "io/clipboard.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/tools/building/room_block_tool.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_hover.h"
#include "plan/view/plan_painting.h"
#include "plan/view/plan_scrolling.h"
#include "plan/view/plan_view_state.h"

PlanViewState g_PlanView = {
    {kNoCrosshairPoint, kNoCrosshairPoint, kNoCrosshairPoint}, {kNoFeedbackPoint, kNoFeedbackPoint}, 0, 0, 0, 0,
    nullptr, nullptr};

namespace {

bool ShowsCrosshairs() {
    const Document* doc = g_App.currentDocument;
    return doc && doc->settings && doc->settings->CrossHairsVisible;
}

bool HasCrosshairPoint() {
    for (float value : g_PlanView.crosshairPoint) {
        if (value > kNoCrosshairPoint) {
            return true;
        }
    }
    return false;
}

// The tools whose crosshair snaps as a drawing tool would: the drawing and dimension tools, walls,
// doors and windows, stairs, roofs, decks, shapes, site and framing tools.
bool IsDrawingTool(int16_t tool) {
    return ToolInSet(tool, kDrawingSet);
}

// Snaps a logical point of the view for the guide lines and draws them there.
void DrawGuideLinesAt(HWND view, POINT logical, uint8_t drawingTool) {
    float point[3] = {kNoCrosshairPoint, kNoCrosshairPoint, kNoCrosshairPoint};
    g_PlanView.snapForFeedback = 1;
    SnapCursorToPlan(logical.x, logical.y, &point[0], &point[1], &point[2], drawingTool, nullptr, 1);
    g_PlanView.snapForFeedback = 0;
    ToggleWindowGuideLines(view, point);
    for (int i = 0; i < 3; ++i) {
        g_PlanView.crosshairPoint[i] = point[i];
    }
}

} // namespace

// Draws the guide lines through `point` in NOT-XOR on the view's own context, which toggles them.
void ToggleWindowGuideLines(HWND view, const float* point) {
    HDC dc = GetDC(view);
    if (!dc) {
        return;
    }
    const int previous = SetROP2(dc, R2_NOTXORPEN);
    ForgetShownFeedback();
    DrawWindowGuideLines(point[0], point[1], point[2]);
    SetROP2(dc, previous);
    ReleaseDC(view, dc);
}

void EraseCrosshairGuides() {
    HWND view = PlanViewWindow();
    if (!ShowsCrosshairs() || !HasCrosshairPoint()) {
        return;
    }
    if (view) {
        ToggleWindowGuideLines(view, g_PlanView.crosshairPoint);
    }
    for (float& value : g_PlanView.crosshairPoint) {
        value = kNoCrosshairPoint;
    }
}

void DrawCrosshairGuides() {
    HWND view = PlanViewWindow();
    POINT cursor;
    if (!view || !ShowsCrosshairs() || !GetCursorPos(&cursor) || WindowFromPoint(cursor) != view) {
        return;
    }
    ScreenToClient(view, &cursor);
    if (HDC dc = GetDC(view)) {
        DPtoLP(dc, &cursor, 1);
        ReleaseDC(view, dc);
    }
    DrawGuideLinesAt(view, cursor, 0);
}

void MoveCrosshairGuides(HWND view, LPARAM lParam) {
    if (HasCrosshairPoint()) {
        ToggleWindowGuideLines(view, g_PlanView.crosshairPoint);
    }
    POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    if (HDC dc = GetDC(view)) {
        DPtoLP(dc, &point, 1);
        ReleaseDC(view, dc);
    }
    DrawGuideLinesAt(view, point, IsDrawingTool(g_App.currentToolId) ? 1 : 0);
}

void PaintPlanView(HWND view) {
    EraseCrosshairGuides();
    {
        const bool wasCurrent = PlanViewWindow() == view;
        CurrentDesignScope design(reinterpret_cast<Document*>(GetWindowLongPtrA(view, 0)), view);
        // A view that is not the current one is painted as the plain plan seen from above, whatever
        // the current view looks at.
        const ViewProjection savedView = g_ViewProjection;
        if (!wasCurrent) {
            g_ViewProjection.Pitch = 90.0f;
            g_ViewProjection.Yaw = 0.0f;
            g_ViewProjection.Perspective = 0;
        }
        SetupViewRotation(g_ViewProjection.Pitch, g_ViewProjection.Yaw, &g_ViewProjection.CosPitch,
                          &g_ViewProjection.SinPitch, &g_ViewProjection.CosYaw, &g_ViewProjection.SinYaw,
                          g_ViewProjection.Perspective != 0);
        if (GetUpdateRect(view, nullptr, FALSE)) {
            PAINTSTRUCT paint;
            BeginPaint(view, &paint);
            if (g_App.currentDocument) {
                EraseWallTemporaryDimensions();
                PaintPlanBackground(&paint.rcPaint, kDrawEveryObject, wasCurrent);
            }
            EndPaint(view, &paint);
        }
        if (!wasCurrent) {
            g_ViewProjection = savedView;
        }
    }
    DrawCrosshairGuides();
}

void TrackPlanMouse(HWND view, LPARAM lParam) {
    Document* doc = g_App.currentDocument;
    if (doc && doc->viewModeFlag) {
        RoomBlockHover(view, lParam);
        return;
    }
    if (!doc || !doc->settings || view != PlanViewWindow()) {
        return;
    }
    if (doc->settings->CrossHairsVisible) {
        // With the guide lines on, no other feedback follows the mouse.
        MoveCrosshairGuides(view, lParam);
        return;
    }
    // A move handled after the pointer has gone on (it waited behind a long release) is history.
    // The system promises no leave for a window the pointer is not over, so marks drawn for it
    // would stay: the hover ends here instead.
    POINT pointer;
    GetCursorPos(&pointer);
    if (WindowFromPoint(pointer) != view) {
        EndPlanHover(view);
        return;
    }
    // The hover marks stay only while the pointer is over the view: the system tells when it
    // leaves (once per request, so every move asks again).
    TRACKMOUSEEVENT leave = {sizeof leave, TME_LEAVE, view, 0};
    TrackMouseEvent(&leave);
    DrawPlanHoverFeedback(view, lParam);
}

void PanWithMiddleButton() {
    HWND pan = PlanViewWindow();
    if (!pan) {
        return;
    }
    SetCapture(pan);
    HCURSOR hand = ProgramCursor(kCursorHandCursor);
    HCURSOR previousCursor = SetCursor(hand ? hand : LoadCursorA(nullptr, IDC_SIZEALL));
    const int16_t previousTool = g_App.currentToolId;
    g_App.currentToolId = kPanTool;
    g_PlanView.mouseCaptured = 1;
    RunPanDrag(pan);
    g_PlanView.mouseCaptured = 0;
    SetCursor(previousCursor);
    g_App.currentToolId = previousTool;
    ReleaseCapture();
    RedrawDesignViews();
}

void PreparePlanViewContext(HWND view) {
    if (HDC dc = GetDC(view)) {
        // The view's context is its own for its whole life: these stay in force.
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        SetBkMode(dc, TRANSPARENT);
        ReleaseDC(view, dc);
    }
}

void ReleasePlanViewDesign(HWND view) {
    auto* doc = reinterpret_cast<Document*>(GetWindowLongPtrA(view, 0));
    SetWindowLongPtrA(view, 0, 0);
    ForgetClipboardSourceDesign(doc);
    // The design's content went with its close; what is left is the window's own record.
    if (doc) {
        FreeRecord(doc->path);
        FreeRecord(doc);
    }
    if (g_App.currentDocument == doc) {
        g_App.currentDocument = nullptr;
    }
    if (PlanViewWindow() == view) {
        SetPlanViewWindow(nullptr);
    }
}

