// What the library's drags and Tappel placements share of the mouse: the window a release or a
// click lands on, the program's cursors, and the polling of a Tappel placement, which takes the
// clicks from the queue itself while the views keep repainting.
#include <windows.h>

#include "content/library_placement.h"
#include "core/needs/needs_shell.h"

namespace {

void LetPaintsThrough() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) {
        DispatchMessageA(&msg);
    }
}

// A close of the frame waiting in the queue: its close button, Alt+F4, WM_CLOSE or a quit. It is
// left there for the frame once the placement has ended.
bool TappelCloseRequested() {
    MSG msg;
    if (PeekMessageA(&msg, nullptr, WM_CLOSE, WM_CLOSE, PM_NOREMOVE) ||
        PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) {
        return true;
    }
    if (PeekMessageA(&msg, nullptr, WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, PM_NOREMOVE) && msg.wParam == HTCLOSE) {
        return true;
    }
    return PeekMessageA(&msg, nullptr, WM_SYSKEYDOWN, WM_SYSKEYDOWN, PM_NOREMOVE) && msg.wParam == VK_F4;
}

}  // namespace

HWND WindowUnderCursor() {
    POINT cursor;
    GetCursorPos(&cursor);
    return WindowFromPoint(cursor);
}

void SetCursorIfLoaded(HCURSOR cursor) {
    if (cursor) {
        SetCursor(cursor);
    }
}

void StartTappelMarker(HWND entry) {
    SetCapture(entry);
    ShowDragMarker(kTappelMarkerPen);
    while (GetMouseButtonState()) {
        MoveDragMarker(kTappelMarkerPen);
        LetPaintsThrough();
    }
}

bool NextTappelClick(MSG* msg, const std::function<void()>& whileWaiting) {
    while (!TappelCloseRequested()) {
        if (PeekMouseClick(msg)) {
            return true;
        }
        MoveDragMarker(kTappelMarkerPen);
        if (whileWaiting) {
            whileWaiting();
        }
        LetPaintsThrough();
        Sleep(1);
    }
    return false;
}
