// The plan view window: paint hand-off, mouse routing, crosshair guide lines, middle-button panning,
// the return to the Select tool and the end of the view.
#include "plan/plan_window.h"

#include <initializer_list>

#include "building/pending_plan_drawers.h"
#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/memory.h"
#include "core/needs_selection.h"
#include "core/view_projection.h"
#include "io/clipboard.h"
#include "plan/pending_drawers.h"
#include "plan/plan_painting.h"
#include "plan/plan_primitives.h"
#include "plan/plan_scrolling.h"
#include "plan/plan_view_state.h"
#include "shell/frame_keys.h"
#include "shell/help_centres.h"
#include "shell/status_bar.h"
#include "shell/tool_buttons.h"
#include "shell/tool_panes.h"
#include "shell/view_operations.h"

PlanViewState g_PlanView = {
    {kNoCrosshairPoint, kNoCrosshairPoint, kNoCrosshairPoint}, {kNoFeedbackPoint, kNoFeedbackPoint}, 0, 0, 0, 0,
    nullptr, nullptr};

namespace {

constexpr int16_t kSelectTool = 200;
constexpr int16_t kResizeSegmentTool = 201;
constexpr int16_t kPanTool = 204;
constexpr int kPaneLayoutResetCommand = 5472;
constexpr int kSelectPaneKind = 1;
// An edit control sends this after its text changed: the in-place text of a text object grows.
constexpr WORD kEditUpdateNotification = 1024;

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
    static const struct {
        int16_t first, last;
    } kRanges[] = {{209, 211}, {213, 213}, {220, 220}, {7000, 7004}, {7050, 7054}, {7059, 7064}, {7102, 7102},
                   {7104, 7104}, {7108, 7109}, {7111, 7111}, {7116, 7119}, {7121, 7122}, {7124, 7124},
                   {7128, 7129}, {7132, 7132}, {7134, 7134}, {7136, 7138}, {7141, 7143}, {7145, 7145},
                   {7202, 7202}, {7211, 7213}, {7215, 7215}, {7300, 7303}, {7305, 7306}, {7309, 7310},
                   {7400, 7406}, {7500, 7505}, {7507, 7509}, {7516, 7516}, {7600, 7608}, {7700, 7704},
                   {7706, 7707}, {8241, 8241}, {8300, 8302}};
    for (const auto& range : kRanges) {
        if (tool >= range.first && tool <= range.last) {
            return true;
        }
    }
    return false;
}

// The tools that stay current after they were used: the select family, the dimension and text
// tools, the tools that place items again and again, and the roof, deck and shape tools.
bool KeepsItselfAfterUse(int16_t tool) {
    static const struct {
        int16_t first, last;
    } kRanges[] = {{200, 203}, {205, 205}, {209, 213}, {401, 402}, {406, 408}, {410, 410}, {7050, 7053},
                   {7055, 7058}, {7065, 7065}, {7067, 7068}, {7100, 7115}, {7120, 7120}, {7123, 7123},
                   {7125, 7127}, {7130, 7131}, {7133, 7133}, {7135, 7135}, {7139, 7141}, {7144, 7144},
                   {7146, 7148}, {7200, 7201}, {7203, 7207}, {7212, 7212}, {7214, 7214}, {7307, 7308},
                   {7310, 7310}, {7400, 7403}, {7407, 7407}, {7505, 7506}, {7511, 7511}, {7513, 7513},
                   {7607, 7608}, {7700, 7707}, {7900, 7901}, {7910, 7912}, {8200, 8200}, {8241, 8241}};
    for (const auto& range : kRanges) {
        if (tool >= range.first && tool <= range.last) {
            return true;
        }
    }
    return false;
}

// Draws the guide lines through `point` in NOT-XOR on the view's own context, which toggles them.
void ToggleGuideLines(HWND view, const float* point) {
    HDC dc = GetDC(view);
    if (!dc) {
        return;
    }
    const int previous = SetROP2(dc, R2_NOTXORPEN);
    DrawWindowGuideLines(point[0], point[1], point[2]);
    SetROP2(dc, previous);
    ReleaseDC(view, dc);
}

// Snaps a logical point of the view for the guide lines and draws them there.
void DrawGuideLinesAt(HWND view, POINT logical, uint8_t drawingTool) {
    float point[3] = {kNoCrosshairPoint, kNoCrosshairPoint, kNoCrosshairPoint};
    g_PlanView.snapForFeedback = 1;
    SnapCursorToPlan(logical.x, logical.y, &point[0], &point[1], &point[2], drawingTool, nullptr, 1);
    g_PlanView.snapForFeedback = 0;
    ToggleGuideLines(view, point);
    for (int i = 0; i < 3; ++i) {
        g_PlanView.crosshairPoint[i] = point[i];
    }
}

HWND FindSelectToolButton() {
    HWND pane = g_App.toolWindows[kSelectPaneKind];
    for (HWND button = pane ? GetWindow(pane, GW_CHILD) : nullptr; button; button = GetWindow(button, GW_HWNDNEXT)) {
        const ToolButton* record = ToolButtonOf(button);
        if (record && record->toolId == kSelectTool) {
            return button;
        }
    }
    return nullptr;
}

void SetArrowClassCursor(HWND window) {
    if (window) {
        SetClassLongPtrA(window, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursorA(nullptr, IDC_ARROW)));
    }
}

// True when no design window but the view's own is left in the frame.
bool IsLastDesignWindow(HWND view) {
    HWND own = GetParent(view);
    HWND client = own ? GetParent(own) : nullptr;
    for (HWND child = client ? GetWindow(client, GW_CHILD) : nullptr; child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[32] = "";
        GetClassNameA(child, name, sizeof name);
        if (child != own && lstrcmpiA(name, "DocumentClass") == 0) {
            return false;
        }
    }
    return true;
}

} // namespace

void EraseCrosshairGuides() {
    HWND view = g_App.planViewWindow;
    if (!ShowsCrosshairs() || !HasCrosshairPoint()) {
        return;
    }
    if (view) {
        ToggleGuideLines(view, g_PlanView.crosshairPoint);
    }
    for (float& value : g_PlanView.crosshairPoint) {
        value = kNoCrosshairPoint;
    }
}

void DrawCrosshairGuides() {
    HWND view = g_App.planViewWindow;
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
        ToggleGuideLines(view, g_PlanView.crosshairPoint);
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
    HWND previousView = g_App.planViewWindow;
    Document* previousDesign = g_App.currentDocument;
    const bool wasCurrent = previousView == view;
    g_App.planViewWindow = view;
    // A view that is not the current one is painted as the plain plan seen from above, whatever
    // the current view looks at.
    const ViewProjection savedView = g_ViewProjection;
    if (!wasCurrent) {
        g_ViewProjection.Pitch = 90.0f;
        g_ViewProjection.Yaw = 0.0f;
        g_ViewProjection.Perspective = 0;
    }
    g_App.currentDocument = reinterpret_cast<Document*>(GetWindowLongPtrA(view, 0));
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
    g_App.planViewWindow = previousView;
    g_App.currentDocument = previousDesign;
    DrawCrosshairGuides();
}

void TrackPlanMouse(HWND view, LPARAM lParam) {
    Document* doc = g_App.currentDocument;
    if (doc && doc->viewModeFlag) {
        RoomBlockHover(view, lParam);
        return;
    }
    ClearToolHover();
    if (g_App.currentMenuHelpId != -1) {
        ShowMenuHelp(-1);
    }
    if (!doc || !doc->settings || view != g_App.planViewWindow) {
        return;
    }
    if (doc->settings->CrossHairsVisible) {
        // With the guide lines on, no other feedback follows the mouse.
        MoveCrosshairGuides(view, lParam);
        return;
    }
    DrawPlanHoverFeedback(view, lParam);
}

void PanWithMiddleButton() {
    HWND pan = g_App.planViewWindow;
    if (!pan) {
        return;
    }
    SetCapture(pan);
    HCURSOR hand = g_App.cursors[kCursorHandCursor];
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

void DestroyPlanView(HWND view) {
    auto* doc = reinterpret_cast<Document*>(GetWindowLongPtrA(view, 0));
    // The view always has sibling windows (its scroll bars and status strip), so the last view is
    // the one whose design window is the last in the frame.
    if (g_App.planViewWindow && IsLastDesignWindow(view)) {
        if (doc && doc->viewModeFlag) {
            LeaveQuickStartMode(0);
        }
        if (g_App.frameWindow) {
            SendMessageA(g_App.frameWindow, WM_COMMAND, kPaneLayoutResetCommand, 0);
        }
        if (g_App.contentPaneWindow) {
            ShowWindow(g_App.contentPaneWindow, SW_HIDE);
        }
        if (g_App.frameWindow) {
            RedrawWindow(g_App.frameWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
    }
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
    if (g_App.planViewWindow == view) {
        g_App.planViewWindow = nullptr;
    }
}

void RevertToSelectTool(int force) {
    HWND previousButton = g_App.currentToolButton;
    const int16_t previousTool = g_App.currentToolId;
    if (!previousButton || (!force && KeepsItselfAfterUse(previousTool))) {
        return;
    }
    if (!g_App.toolWindows[kSelectPaneKind]) {
        return;
    }
    if (HWND select = FindSelectToolButton()) {
        g_App.currentToolButton = select;
        g_App.currentToolId = kSelectTool;
        for (HWND button : {previousButton, select}) {
            InvalidateRect(button, nullptr, TRUE);
            UpdateWindow(button);
        }
        SetArrowClassCursor(g_App.view3DWindow);
        SetArrowClassCursor(g_App.planViewWindow);
    }
    g_App.greenTipMode = 0;
    UpdateGreenTips(nullptr);
    if (previousTool == kResizeSegmentTool) {
        RedrawDesignViews();
    }
}

void BuildObjectContextMenu(const SelectedSegmentRecord*, POINT, int) {}

LRESULT CALLBACK PlanViewWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        if (HDC dc = GetDC(window)) {
            // The view's context is its own for its whole life: these stay in force.
            SelectObject(dc, GetStockObject(NULL_BRUSH));
            SetBkMode(dc, TRANSPARENT);
            ReleaseDC(window, dc);
        }
        return 0;
    case WM_DESTROY:
        DestroyPlanView(window);
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_CANCELMODE:
        EraseCrosshairGuides();
        break;
    case WM_PAINT:
        PaintPlanView(window);
        return 0;
    case WM_KEYDOWN:
        HandleKeyDown(wParam, lParam);
        break;
    case WM_COMMAND:
        if (HIWORD(wParam) == kEditUpdateNotification && lParam) {
            if (PlanObject* text = FindEditTextObject(reinterpret_cast<HWND>(lParam), 0)) {
                FitEditTextBox(text);
                return 0;
            }
        }
        break;
    case WM_MOUSEMOVE:
        TrackPlanMouse(window, lParam);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
        if (HDC dc = GetDC(window)) {
            HandlePlanMouseDown(dc, window, message, lParam);
            ReleaseDC(window, dc);
        }
        return 0;
    case WM_MBUTTONDOWN:
        PanWithMiddleButton();
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
