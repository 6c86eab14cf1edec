// Tool pane hosts, their buttons and the plan-state report.
#include "scaler/tool_panes.h"

#include "core/base/memory.h"
#include "scaler/document_view.h"
#include "scaler/scaler_command_ids.h"
#include "scaler/scaler_state.h"
#include "scaler/selection.h"
#include "scaler/window_services.h"

namespace scaler {

namespace {

struct PaneLayout {
    const char* buttonClass;
    int width;
    int height;
    int startX;
    bool column;      // a column steps down by the height less one, a row right by 33
};

constexpr int kRowStep = 33;

bool LayoutOfKind(int16_t kind, PaneLayout* layout) {
    switch (kind) {
    case 1:
    case 30:
        *layout = {"ToolPaneClass", 21, 23, 0, true};
        return true;
    case 15:
    case 18:
    case 33:
        *layout = {"ToolPaneClass", 34, 27, 1, false};
        return true;
    case 19:
        *layout = {"ToolPaneClass", 34, 27, 7, false};
        return true;
    case 5:
        *layout = {"ReadoutPaneClass", 483, 23, 1, false};
        return true;
    default:
        return false;
    }
}

const PaneRecord* PaneOf(HWND host) {
    return host ? reinterpret_cast<const PaneRecord*>(GetWindowLongPtrA(host, 0)) : nullptr;
}

void RaiseHost(HWND button) {
    SetWindowPos(GetParent(button), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The corner line of the kind-19 pane: down the right edge, then along the bottom.
void DrawPaneCornerLine(HDC dc, const RECT* rect) {
    HGDIOBJ previous = SelectObject(dc, GetStockObject(BLACK_PEN));
    MoveToEx(dc, rect->right, rect->top - 1, nullptr);
    LineTo(dc, rect->right, rect->bottom);
    LineTo(dc, rect->left - 2, rect->bottom);
    SelectObject(dc, previous);
}

void PaintPaneHost(HWND window, const PaneRecord* record) {
    RECT rect = {};
    GetClientRect(window, &rect);
    InflateRect(&rect, -1, -1);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    switch (record->kind) {
    case 1:
    case 30:
        DrawPaneBottomSeparator(dc, &rect);
        break;
    case 15:
    case 18:
    case 33:
        DrawPaneRightSeparator(dc, &rect);
        break;
    case 19:
        DrawPaneCornerLine(dc, &rect);
        break;
    default:
        break;
    }
    EndPaint(window, &paint);
}

} // namespace

HWND CreateToolWindow(const PaneRecord* record, int x, int y, int width, int height, int childId, HWND parent) {
    if (!record) {
        return nullptr;
    }
    auto* copy = AllocRecordOf<PaneRecord>("PaneRecord");
    if (!copy) {
        return nullptr;
    }
    *copy = *record;
    HWND host = CreateWindowExA(0, "ToolClass", "", WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, x, y, width,
                                height, parent, (HMENU)(INT_PTR)childId, g_Run.instance, nullptr);
    if (!host) {
        FreeRecord(copy);
        return nullptr;
    }
    SetWindowLongPtrA(host, 0, (LONG_PTR)copy);
    LayoutToolPanes(host, g_Run.instance, copy);
    SetWindowPos(host, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return host;
}

void LayoutToolPanes(HWND host, HINSTANCE instance, const PaneRecord* record) {
    PaneLayout layout;
    if (!host || !instance || !record || !LayoutOfKind(record->kind, &layout)) {
        return;
    }
    int x = layout.startX;
    int y = 0;
    for (int i = 0; i < record->count; i++) {
        const int id = record->firstId + i;
        HWND button = CreateWindowExA(0, layout.buttonClass, "", WS_CHILD | WS_VISIBLE, x, y, layout.width,
                                      layout.height, host, (HMENU)(INT_PTR)id, instance, nullptr);
        if (!button) {
            continue;
        }
        if (record->kind == 1 && i == 0) {
            g_Frame.currentToolButton = button;
            g_Frame.currentTool = kSelectionTool;
        }
        HBITMAP bitmap = (HBITMAP)LoadImageA(instance, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS);
        if (bitmap) {
            auto* buttonRecord = AllocRecordOf<ToolButtonRecord>("ToolButtonRecord");
            if (buttonRecord) {
                buttonRecord->id = (int16_t)id;
                buttonRecord->bitmap = bitmap;
                SetWindowLongPtrA(button, 0, (LONG_PTR)buttonRecord);
            } else {
                DeleteObject(bitmap);
            }
        }
        if (layout.column) {
            y += layout.height - 1;
        } else {
            x += kRowStep;
        }
    }
}

LRESULT CALLBACK ToolWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        ShowWindow(window, SW_HIDE);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        FreeRecord(reinterpret_cast<void*>(GetWindowLongPtrA(window, 0)));
        SetWindowLongPtrA(window, 0, 0);
        return 0;
    case WM_SIZE:
        return 0;
    case WM_PAINT: {
        const PaneRecord* record = PaneOf(window);
        if (!record) {
            break;
        }
        if (GetUpdateRect(window, nullptr, FALSE)) {
            PaintPaneHost(window, record);
        }
        return 0;
    }
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        FlushPendingRedraws();
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK ToolPaneWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        RaiseHost(window);
        return 0;
    case WM_LBUTTONDBLCLK: {
        const PaneRecord* record = PaneOf(GetParent(window));
        if (record && record->kind >= 10 && record->kind <= 18) {
            RaiseHost(window);
        }
        return 0;
    }
    case WM_MOUSEMOVE:
        if (g_Frame.appActive && g_View.view && g_Frame.hotButton != window) {
            FlushPendingRedraws();
            g_Frame.hotButton = window;
            g_Frame.pendingRedrawWindow = window;
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
        return 0;
    case WM_PAINT:
        PaintNothing(window);
        return 0;
    case WM_KEYDOWN:
        NoOpWindowHook(wParam, lParam);
        return 0;
    case WM_DESTROY: {
        PostQuitMessage(0);
        auto* record = reinterpret_cast<ToolButtonRecord*>(GetWindowLongPtrA(window, 0));
        if (record) {
            DeleteObject(record->bitmap);
            FreeRecord(record);
            SetWindowLongPtrA(window, 0, 0);
        }
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void ReissuePlanCommand() {
    if (!g_View.document || !CurrentSettings()) {
        return;
    }
    SendMessageA(g_Frame.frame, WM_COMMAND, IDM_SCALER_PLAN_STATE_FIRST + g_Frame.planState, 0);
    InvalidateDocumentView();
}

} // namespace scaler
