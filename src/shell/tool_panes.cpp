// Tool panes and their buttons, tips and flyouts.
#include "shell/tool_panes.h"

#include <commctrl.h>

#include <initializer_list>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "plan/view/plan_drawing_context.h"
#include "shell/shell_windows.h"
#include "shell/tool_button_painting.h"
#include "shell/tool_buttons.h"
#include "shell/tool_catalogue.h"
#include "view3d/window/render_pane.h"

namespace {

// Fills tool panes with button windows and runs the tips and flyouts that belong to them.
// CreateToolPane takes size, class and places from the pane's kind and the tool ids from the
// catalogue, then hangs a ToolButton record on the button window; the later functions find the
// tool through that record. Holding a button leads from OpenToolFlyoutForButton to ShowToolFlyout,
// which notes the open flyout in g_Windows.openFlyout, and HideToolFlyout clears it. The records
// own memory and bitmaps, so they are released as their windows are destroyed.
struct ButtonGeometry {
    const char* className;
    int width, height;
    int firstX, firstY;
    int stepX, stepY;            // advance to the next button
    bool rows;                   // next button on the next row (x back to the first x)
};

// Equals the height of the standard 43-pixel button, so the flyout starts at that button's lower
// edge.
constexpr int kFlyoutDrop = 43;  // a flyout opens this far below its button's top

// The kinds CreateToolPane will fill. Kind 58 is refused although it lies among the flyout kinds.
bool KindHasButtons(int kind) {
    if (kind < 1 || kind > 93) {
        return false;
    }
    if (kind == 2 || kind == 8 || kind == 9 || (kind >= 20 && kind <= 29) || (kind >= 42 && kind <= 44) ||
        kind == 48 || kind == 58 || (kind >= 85 && kind <= 89)) {
        return false;
    }
    return true;
}

// Kinds without a case of their own get the last line: a row of 44 by 43 buttons.
ButtonGeometry GeometryOfKind(int kind) {
    if (kind == 18) {
        return {"ToolPaneClass", 36, 43, 0, 0, 36, 0, false};
    }
    if (kind == kQuickStartPaneKind) {
        return {"ToolPaneClass", 82, 66, 0, 0, 82, 0, false};
    }
    if (kind == kFloorButtonPaneKind) {
        // The 23-pixel buttons advance by 22, so neighbours overlap by one pixel row.
        return {"ToolPaneClass", 21, 23, 0, 0, 0, 22, true};
    }
    if (kind == 46) {
        return {"ToolPaneClass", 17, 23, 0, 2, 0, 22, true};
    }
    if (kind == kSideTabPaneKind) {
        return {"ToolPaneClass", 125, 95, 0, 0, 125, 0, false};
    }
    if (kind >= kFirstFlyoutKind && kind <= kLastFlyoutKind) {
        // Flyout buttons start 2 pixels in: slots 0, 1 and 2 stand at x = 2, 46 and 90.
        return {"ToolPaneClass", 44, 43, 2, 0, 44, 0, false};
    }
    if (kind == kSnapPaneKind) {
        return {"SnapPaneClass", 21, 23, 0, 2, 0, 22, true};
    }
    if (kind == kPatternPaneKind) {
        return {"PatternPaneClass", 27, 43, 0, 0, 27, 0, false};
    }
    return {"ToolPaneClass", 44, 43, 0, 0, 44, 0, false};
}

// The caller owns the bitmap and must delete it, since it is loaded without LR_SHARED. Null when
// there is no resource module, the id is not positive or the load fails.
HBITMAP LoadToolBitmap(int16_t toolId) {
    if (!g_App.resourceModule || toolId <= 0) {
        return nullptr;
    }
    return static_cast<HBITMAP>(LoadImageA(g_App.resourceModule, MAKEINTRESOURCEA(toolId), IMAGE_BITMAP, 0, 0, 0));
}

// The tooltip window identifies a registration by pane and button handle together, so adding,
// querying, changing and removing must all start from this same pair. TTF_SUBCLASS lets the
// tooltip window follow the button's mouse messages itself.
TOOLINFOA ToolInfo(HWND pane, HWND button) {
    TOOLINFOA info = {};
    info.cbSize = sizeof info;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = pane;
    info.uId = reinterpret_cast<UINT_PTR>(button);
    return info;
}

POINT OriginInFrame(HWND window, HWND frame) {
    POINT origin = {0, 0};
    MapWindowPoints(window, frame, &origin, 1);
    return origin;
}

bool ElevationViewShown() {
    const Document* doc = g_App.currentDocument;
    return doc && doc->settings && doc->settings->ElevationViewShown;
}

} // namespace

// The record pointer sits at offset 0 of the window's extra bytes, so the pane's window class must
// reserve room for a pointer there.
ToolPaneDescriptor* ToolPaneOf(HWND pane) {
    return pane ? reinterpret_cast<ToolPaneDescriptor*>(GetWindowLongPtrA(pane, 0)) : nullptr;
}

ToolButton* ToolButtonOf(HWND button) {
    return button ? reinterpret_cast<ToolButton*>(GetWindowLongPtrA(button, 0)) : nullptr;
}

// The window data is zeroed after the record is freed, so a later ToolButtonOf gives null instead
// of a dead pointer and a second call frees nothing.
void ReleaseToolButton(HWND button) {
    if (ToolButton* record = ToolButtonOf(button)) {
        if (record->bitmap) {
            DeleteObject(record->bitmap);
        }
        FreeRecord(record);
        SetWindowLongPtrA(button, 0, 0);
    }
    // Runs even for a button without a record, since these handles are set independently of it.
    for (HWND* kept : {&g_Windows.currentToolButton, &g_Windows.currentSnapButton, &g_Windows.hoveredToolButton}) {
        if (*kept == button) {
            *kept = nullptr;
        }
    }
}

int16_t PaneKindOfButton(HWND button) {
    const ToolPaneDescriptor* pane = button ? ToolPaneOf(GetParent(button)) : nullptr;
    return pane ? pane->paneKind : 0;
}

// Reads the descriptor but does not attach it to the pane; ToolPaneOf and PaneKindOfButton depend
// on it being in the window data.
void CreateToolPane(HWND pane, HINSTANCE instance, ToolPaneDescriptor* descriptor) {
    if (!pane || !instance || !descriptor || !KindHasButtons(descriptor->paneKind)) {
        return;
    }
    ButtonGeometry geometry = GeometryOfKind(descriptor->paneKind);
    int x = geometry.firstX, y = geometry.firstY;
    for (int slot = 0; slot < descriptor->buttonCount; ++slot) {
        // Child ids run four apart while tool ids outside the catalogue run one apart: with base
        // id 100, slot 2 has child id 108 and tool id 102.
        int childId = descriptor->baseId + 4 * slot;
        HWND button = CreateWindowExA(0, geometry.className, "", WS_CHILD | WS_VISIBLE, x, y, geometry.width,
                                      geometry.height, pane, reinterpret_cast<HMENU>(static_cast<INT_PTR>(childId)),
                                      instance, nullptr);
        // The position does not advance, so the next button takes the failed one's place, still
        // with its own slot's tool.
        if (!button) {
            continue;
        }
        if (slot == 0 && descriptor->paneKind == kSelectPaneKind) {
            g_Windows.currentToolButton = button;
            g_App.currentToolId = kSelectObjectsTool;
        }
        if (slot == 0 && descriptor->paneKind == kSnapPaneKind) {
            g_Windows.currentSnapButton = button;
            g_App.snapMode = kFirstSnapToolId;
        }
        int16_t toolId = GetPaneToolId(descriptor->paneKind, slot, descriptor->baseId);
        // A snap button's record holds its snap mode in the tool id; a pattern button's its
        // button id (900 to 910).
        bool toolButton = geometry.className[0] == 'T' || descriptor->paneKind == kSnapPaneKind ||
                          descriptor->paneKind == kPatternPaneKind;
        // Without a record the window data stays null, and the functions that ask ToolButtonOf
        // then treat the window as having no tool.
        if (auto* record = toolButton ? AllocRecordOf<ToolButton>("ToolButton") : nullptr) {
            record->toolId = toolId;
            record->bitmap = LoadToolBitmap(toolId);
            SetWindowLongPtrA(button, 0, reinterpret_cast<LONG_PTR>(record));
        }
        if (geometry.rows) {
            x = geometry.firstX;
            y += geometry.stepY;
        } else {
            x += geometry.stepX;
        }
        AddToolTip(pane, button, toolId);
    }
}

void AddToolTip(HWND pane, HWND button, int16_t toolId) {
    const char* tip = ToolTipText(toolId);
    if (!pane || !button || !g_Windows.toolTipWindow || !tip) {
        return;
    }
    TOOLINFOA info = ToolInfo(pane, button);
    info.lpszText = const_cast<char*>(GetLocalizedString(tip));
    SendMessageA(g_Windows.toolTipWindow, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
    if (toolId >= kFirstQuickStartTool && toolId <= kLastQuickStartTool) {
        // The width belongs to the whole tooltip window, not to this button: once set, longer tips
        // of other buttons wrap at 250 pixels too.
        SendMessageA(g_Windows.toolTipWindow, TTM_SETMAXTIPWIDTH, 0, 250);
    }
}

void UpdateToolTip(HWND pane, HWND button, int16_t toolId) {
    if (!pane || !button || !g_Windows.toolTipWindow) {
        return;
    }
    TOOLINFOA info = ToolInfo(pane, button);
    // The query writes into `info`, which is why the branches below build it afresh before sending
    // it again.
    bool registered = SendMessageA(g_Windows.toolTipWindow, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&info)) != 0;
    const char* tip = ToolTipText(toolId);
    if (!registered) {
        AddToolTip(pane, button, toolId);
    } else if (!tip) {
        info = ToolInfo(pane, button);
        SendMessageA(g_Windows.toolTipWindow, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
    } else {
        info = ToolInfo(pane, button);
        info.lpszText = const_cast<char*>(GetLocalizedString(tip));
        SendMessageA(g_Windows.toolTipWindow, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&info));
    }
}

// Replaces the record's contents and the tip. It neither repaints the button nor changes the
// current tool.
void SetButtonTool(HWND button, int16_t toolId) {
    ToolButton* record = ToolButtonOf(button);
    if (!record) {
        return;
    }
    if (record->bitmap) {
        DeleteObject(record->bitmap);
    }
    record->bitmap = LoadToolBitmap(toolId);
    record->toolId = toolId;
    UpdateToolTip(GetParent(button), button, toolId);
}

void OpenToolFlyoutForButton(HWND button) {
    const ToolButton* record = ToolButtonOf(button);
    if (!g_App.currentDocument || !record) {
        return;
    }
    int16_t paneKind = PaneKindOfButton(button);
    // Buttons inside a flyout stop here, except those of pane kind 67, which go on to the lookup.
    if (IsFlyoutKind(paneKind) && paneKind != 67) {
        return;
    }
    int16_t flyoutKind = FlyoutKindForTool(record->toolId, ElevationViewShown());
    if (flyoutKind == 0) {
        HideToolFlyout();
        return;
    }
    ShowToolFlyout(g_Windows.toolWindows[flyoutKind], button);
}

// Places the flyout twice: first straight below the button, then, once its width is measured,
// shifted left by whatever passes the frame's right edge.
ToolPaneDescriptor* ShowToolFlyout(HWND flyout, HWND button) {
    ToolPaneDescriptor* record = ToolPaneOf(flyout);
    if (!flyout || !record || !button || !g_Windows.frameWindow) {
        return nullptr;
    }
    // The same flyout is not hidden first; opening it again just moves it.
    if (g_Windows.openFlyout && g_Windows.openFlyout != flyout) {
        HideToolFlyout();
    }
    POINT origin = OriginInFrame(button, g_Windows.frameWindow);
    SetWindowPos(flyout, nullptr, origin.x, origin.y + kFlyoutDrop, 0, 0,
                 SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOZORDER);
    RECT frameClient, flyoutRect;
    GetClientRect(g_Windows.frameWindow, &frameClient);
    GetWindowRect(flyout, &flyoutRect);
    int right = origin.x + (flyoutRect.right - flyoutRect.left);
    // With a client width of 1000, a button at x = 900 and a flyout 178 wide, `right` is 1078 and
    // the excess 78, so the flyout opens at 822.
    int excess = right > frameClient.right ? right - frameClient.right : 0;
    SetWindowPos(flyout, HWND_TOP, origin.x - excess, origin.y + kFlyoutDrop, 0, 0, SWP_NOACTIVATE | SWP_NOSIZE);
    // Shown without activation, then painted at once rather than when the message queue runs dry.
    ShowWindow(flyout, SW_SHOWNA);
    UpdateWindow(flyout);
    g_Windows.openFlyout = flyout;
    record->anchorButton = button;
    return record;
}

void HideToolFlyout() {
    if (!g_Windows.openFlyout) {
        return;
    }
    ShowWindow(g_Windows.openFlyout, SW_HIDE);
    // Hiding comes first, because it marks the uncovered plan for repainting. The null rectangle
    // then cancels pending painting for the whole plan window, not just the part under the flyout.
    if (g_Windows.planViewWindow) {
        // The plan under the flyout comes back from its back buffer instead of a full repaint.
        ValidateRect(g_Windows.planViewWindow, nullptr);
        FlushPlanBackBuffer();
    }
    g_Windows.openFlyout = nullptr;
}

// Places the flyout without showing it, and without the shift at the right edge that
// ShowToolFlyout makes.
void AnchorToolFlyout(HWND pane, int16_t toolId, HWND flyout, HWND frame) {
    if (!pane || !flyout || !frame) {
        return;
    }
    for (HWND button = GetWindow(pane, GW_CHILD); button; button = GetWindow(button, GW_HWNDNEXT)) {
        const ToolButton* record = ToolButtonOf(button);
        if (record && record->toolId == toolId) {
            POINT origin = OriginInFrame(button, frame);
            SetWindowPos(flyout, nullptr, origin.x, origin.y + kFlyoutDrop, 0, 0,
                         SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOZORDER);
            return;
        }
    }
}

bool ButtonHasFlyout(HWND button) {
    const ToolButton* record = ToolButtonOf(button);
    if (!record || IsFlyoutKind(PaneKindOfButton(button))) {
        return false;
    }
    // Asks as if the elevation view were off, so the answer does not change with the view.
    return FlyoutKindForTool(record->toolId, false) != 0;
}

void LeaveToolButtons() {
    // The high bit of GetKeyState is set while the key is down.
    if (g_App.currentToolId == kFindAppliedTool && (GetKeyState(VK_SHIFT) & 0x8000)) {
        ClearRenderPane();
    }
    ClearToolHover();
}

LRESULT CALLBACK ToolWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        // Reports the background as erased, so Windows does not fill it before the buttons paint.
        return 1;
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        LeaveToolButtons();
        return 0;
    case WM_CLOSE:
        // Closing just hides the window; its buttons and records stay for the next showing.
        ShowWindow(window, SW_HIDE);
        return 0;
    case WM_PAINT:
        if (const ToolPaneDescriptor* record = ToolPaneOf(window)) {
            if (record->paneKind == kSideTabPaneKind || IsFlyoutKind(record->paneKind)) {
                PAINTSTRUCT paint;
                HDC dc = BeginPaint(window, &paint);
                PaintToolPaneFrame(window, dc, record);
                EndPaint(window, &paint);
                return 0;
            }
        }
        break;
    case WM_NCDESTROY:
        if (window == g_Windows.openFlyout) {
            g_Windows.openFlyout = nullptr;
        }
        // By WM_NCDESTROY the child windows are already gone, so no button of this pane can still
        // ask for the record. The message goes on to DefWindowProc for Windows' own cleanup.
        FreeRecord(ToolPaneOf(window));
        SetWindowLongPtrA(window, 0, 0);
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
