// Tool windows and their buttons, in the least form the frame needs.
#include "shell/tool_panes.h"

#include "core/app_state.h"
#include "core/memory.h"
#include "shell/shell_windows.h"

namespace {

struct ButtonGeometry {
    const char* className;
    int width, height;
    int firstX, firstY;
    int stepX, stepY;            // advance to the next button
    bool rows;                   // next button on the next row (x back to the first x)
};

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

ButtonGeometry GeometryOfKind(int kind) {
    if (kind == 18) {
        return {"ToolPaneClass", 36, 43, 0, 0, 36, 0, false};
    }
    if (kind == 19) {
        return {"ToolPaneClass", 82, 66, 0, 0, 82, 0, false};
    }
    if (kind == 30) {
        return {"ToolPaneClass", 21, 23, 0, 0, 0, 22, true};
    }
    if (kind == 46) {
        return {"ToolPaneClass", 17, 23, 0, 2, 0, 22, true};
    }
    if (kind == 51) {
        return {"ToolPaneClass", 125, 95, 0, 0, 125, 0, false};
    }
    if (kind >= 56 && kind <= 84) {
        return {"ToolPaneClass", 44, 43, 2, 0, 44, 0, false};
    }
    if (kind == 4) {
        return {"SnapPaneClass", 21, 23, 0, 2, 0, 22, true};
    }
    if (kind == 7) {
        return {"PatternPaneClass", 27, 43, 0, 0, 27, 0, false};
    }
    return {"ToolPaneClass", 44, 43, 0, 0, 44, 0, false};
}

void PaintToolButton(HWND button) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(button, &paint);
    RECT r;
    GetClientRect(button, &r);
    bool current = button == g_Windows.currentToolButton;
    HBRUSH face = CreateSolidBrush(current ? g_App.toolSelectionColor : g_App.themeColor1);
    if (face) {
        FillRect(dc, &r, face);
        DeleteObject(face);
    }
    DrawEdge(dc, &r, current ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    auto* record = reinterpret_cast<ToolButton*>(GetWindowLongPtrA(button, 0));
    if (record && record->bitmap) {
        HDC memory = CreateCompatibleDC(dc);
        if (memory) {
            BITMAP info;
            GetObjectA(record->bitmap, sizeof info, &info);
            HGDIOBJ old = SelectObject(memory, record->bitmap);
            BitBlt(dc, (r.right - info.bmWidth) / 2, (r.bottom - info.bmHeight) / 2, info.bmWidth, info.bmHeight,
                   memory, 0, 0, SRCCOPY);
            SelectObject(memory, old);
            DeleteDC(memory);
        }
    }
    EndPaint(button, &paint);
}

} // namespace

void CreateToolPane(HWND pane, HINSTANCE instance, ToolPaneDescriptor* descriptor) {
    if (!pane || !instance || !descriptor || !KindHasButtons(descriptor->paneKind)) {
        return;
    }
    ButtonGeometry geometry = GeometryOfKind(descriptor->paneKind);
    int x = geometry.firstX, y = geometry.firstY;
    for (int slot = 0; slot < descriptor->buttonCount; ++slot) {
        int childId = descriptor->baseId + 4 * slot;
        HWND button = CreateWindowExA(0, geometry.className, "", WS_CHILD | WS_VISIBLE, x, y, geometry.width,
                                      geometry.height, pane, reinterpret_cast<HMENU>(static_cast<INT_PTR>(childId)),
                                      instance, nullptr);
        if (!button) {
            continue;
        }
        if (slot == 0 && descriptor->paneKind == 1) {
            g_Windows.currentToolButton = button;
            g_App.currentToolId = 200;
        }
        if (slot == 0 && descriptor->paneKind == 4) {
            g_Windows.currentSnapButton = button;
            g_App.snapMode = 500;
        }
        // Only the tool buttons keep a record here; the snap and pattern buttons keep their own.
        bool toolButton = geometry.className[0] == 'T';
        if (auto* record = toolButton ? AllocRecordOf<ToolButton>("ToolButton") : nullptr) {
            record->toolId = static_cast<int16_t>(descriptor->baseId ? descriptor->baseId + slot : 0);
            record->bitmap = static_cast<HBITMAP>(
                LoadImageA(g_App.resourceModule, MAKEINTRESOURCEA(record->toolId), IMAGE_BITMAP, 0, 0, 0));
            SetWindowLongPtrA(button, 0, reinterpret_cast<LONG_PTR>(record));
        }
        if (geometry.rows) {
            x = geometry.firstX;
            y += geometry.stepY;
        } else {
            x += geometry.stepX;
        }
    }
}

void ClearToolHover() {
    g_Windows.hoveredToolButton = nullptr;
}

void SwitchToolCategory(uint16_t, uint16_t next) {
    g_App.toolCategory = next;
}

LRESULT CALLBACK ToolWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY) {
        FreeRecord(reinterpret_cast<void*>(GetWindowLongPtrA(window, 0)));
        SetWindowLongPtrA(window, 0, 0);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK ToolPaneWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        PaintToolButton(window);
        return 0;
    case WM_NCDESTROY: {
        auto* record = reinterpret_cast<ToolButton*>(GetWindowLongPtrA(window, 0));
        if (record) {
            if (record->bitmap) {
                DeleteObject(record->bitmap);
            }
            FreeRecord(record);
            SetWindowLongPtrA(window, 0, 0);
        }
        if (window == g_Windows.currentToolButton) {
            g_Windows.currentToolButton = nullptr;
        }
        if (window == g_Windows.currentSnapButton) {
            g_Windows.currentSnapButton = nullptr;
        }
        break;
    }
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void DrawSunkenEdge(HDC dc, const RECT* rect) {
    if (dc && rect) {
        RECT edge = *rect;
        DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
    }
}
