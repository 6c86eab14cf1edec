// The window procedure of the plan view (class MainClass) and the return to the Select tool after
// a tool's use. The procedure only decodes its messages: the plan's own work (painting, guide
// lines, panning, the mouse) is in plan/view/plan_window.cpp; what touches the frame's panes, keys,
// menus and tool buttons is here.
#include <initializer_list>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_table.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "exchange/addon_guards.h"
#include "plan/snapping/auto_snap.h"
#include "plan/tools/building/room_block_tool.h"
#include "plan/view/plan_hover.h"
#include "plan/view/plan_press.h"
#include "plan/view/plan_view_state.h"
#include "plan/view/plan_window.h"
#include "plan/view/trace_image.h"
#include "shell/frame_keys.h"
#include "shell/help_centres.h"
#include "shell/shell_windows.h"
#include "shell/status_bar.h"
#include "shell/tool_buttons.h"
#include "shell/tool_panes.h"
#include "shell/view_operations.h"

namespace {

constexpr int kPaneLayoutResetCommand = IDM_PLAN_VIEW_LAYOUT;
// An edit control sends this after its text changed: the in-place text of a text object grows.
constexpr WORD kEditUpdateNotification = 1024;

// The tools that stay current after they were used: the select family, the dimension and text
// tools, the tools that place items again and again, and the roof, deck and shape tools.
bool KeepsItselfAfterUse(int16_t tool) {
    return ToolInSet(tool, kRepeatingSet);
}

// The Select tool's button, found by its tool id among the Select pane's buttons (their order
// follows the pane's layout, not the tool).
HWND FindSelectToolButton() {
    HWND pane = g_Windows.toolWindows[kSelectPaneKind];
    for (HWND button = pane ? GetWindow(pane, GW_CHILD) : nullptr; button; button = GetWindow(button, GW_HWNDNEXT)) {
        const ToolButton* record = ToolButtonOf(button);
        if (record && record->toolId == kSelectObjectsTool) {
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

// The view goes: when it is the last design window's, the quick-start screen ends and the frame's
// panes are laid out afresh, without the content pane. The view always has sibling windows (its
// scroll bars and status strip), so the last view is the one whose design window is the last in
// the frame.
void EndPlanView(HWND view) {
    const auto* doc = reinterpret_cast<const Document*>(GetWindowLongPtrA(view, 0));
    if (g_Windows.planViewWindow && IsLastDesignWindow(view)) {
        if (doc && doc->viewModeFlag) {
            LeaveQuickStartMode(0);
        }
        if (g_Windows.frameWindow) {
            SendMessageA(g_Windows.frameWindow, WM_COMMAND, kPaneLayoutResetCommand, 0);
        }
        if (g_Windows.contentPaneWindow) {
            ShowWindow(g_Windows.contentPaneWindow, SW_HIDE);
        }
        if (g_Windows.frameWindow) {
            RedrawWindow(g_Windows.frameWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
    }
    ReleasePlanViewDesign(view);
}

// A mouse move over the view ends the hover of a tool button and the menu help, except on the
// quick-start screen, which tracks the mouse itself.
void TrackMouseOverView(HWND view, LPARAM lParam) {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->viewModeFlag) {
        ClearToolHover();
        if (g_App.currentMenuHelpId != -1) {
            ShowMenuHelp(-1);
        }
    }
    TrackPlanMouse(view, lParam);
}

// A button press in the view: a right press and most double clicks act with the Select tool; on
// the quick-start screen the room blocks take the press; a press that closed a pane, or one while
// another program holds the design, does nothing else.
void PressPlanView(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_RBUTTONDOWN) {
        RevertToSelectTool(1);
        g_XAlignActive = 0;
        g_YAlignActive = 0;
    }
    if ((message == WM_RBUTTONDOWN || message == WM_LBUTTONDBLCLK) && g_App.currentToolId != kRotateTool) {
        RevertToSelectTool(1);
    }
    const Document* doc = g_App.currentDocument;
    if (doc && doc->viewModeFlag && g_App.currentToolId != kSelectObjectsTool) {
        RoomBlockPress(window, lParam);
        return;
    }
    EraseCrosshairGuides();
    if (g_PlanView.ignoreNextPlanPress) {
        g_PlanView.ignoreNextPlanPress = 0;
        return;
    }
    if (g_App.updaterRunning) {
        ConfirmCloseUpdater();
        return;
    }
    if (AddonHoldsDesign() || g_App.workshopOpen) {
        ConfirmCloseOpenAddon();
        return;
    }
    g_PlanView.lastPressKeys = LOWORD(wParam);
    if (HDC dc = GetDC(window)) {
        HandlePlanMouseDown(dc, window, message, lParam);
        ReleaseDC(window, dc);
    }
    SetFocus(window);
}

} // namespace

void RevertToSelectTool(int force) {
    HWND previousButton = g_Windows.currentToolButton;
    const int16_t previousTool = g_App.currentToolId;
    if (!previousButton || (!force && KeepsItselfAfterUse(previousTool))) {
        return;
    }
    if (!g_Windows.toolWindows[kSelectPaneKind]) {
        return;
    }
    if (HWND select = FindSelectToolButton()) {
        g_Windows.currentToolButton = select;
        g_App.currentToolId = kSelectObjectsTool;
        for (HWND button : {previousButton, select}) {
            InvalidateRect(button, nullptr, TRUE);
            UpdateWindow(button);
        }
        SetArrowClassCursor(g_Windows.view3DWindow);
        SetArrowClassCursor(g_Windows.planViewWindow);
    }
    g_App.greenTipMode = 0;
    UpdateGreenTips(nullptr);
    if (previousTool == kResizeSegmentTool) {
        RedrawDesignViews();
    }
}

LRESULT CALLBACK PlanViewWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        PreparePlanViewContext(window);
        return 0;
    case WM_DESTROY:
        EndPlanView(window);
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
        TrackMouseOverView(window, lParam);
        return 0;
    case WM_MOUSELEAVE:
        EndPlanHover(window);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
        PressPlanView(window, message, wParam, lParam);
        return 0;
    case WM_MBUTTONDOWN:
        PanWithMiddleButton();
        break;
    case kTraceImageQuestionMessage:
        AskMissingTraceImage();
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
