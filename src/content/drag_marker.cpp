// The drag marker of library drags: drawn with a NOT-XOR pen on the frame's whole window, so that
// drawing it again at the same place erases it and no view has to repaint under it.
#include <windows.h>

#include "content/library_drag_state.h"
#include "content/library_placement.h"
#include "core/app/app_state.h"
#include "core/needs/needs_shell.h"

LibraryDragState g_LibraryDrag = {0, 0, 0, {}, -1, -1};

namespace {

constexpr int kHalfSide = 22;
constexpr int kCrossArm = 10;

}  // namespace

void DrawDragMarker(HDC dc, const RECT& rect, COLORREF pen) {
    if (!dc) {
        return;
    }
    HPEN dotted = CreatePen(PS_DOT, 0, pen);
    if (!dotted) {
        return;
    }
    const int previousMode = SetROP2(dc, R2_NOTXORPEN);
    HGDIOBJ previousPen = SelectObject(dc, dotted);
    // The rectangle is kept with its corners swapped (left right of right): the outline runs as
    // the corners say.
    MoveToEx(dc, rect.left, rect.top, nullptr);
    LineTo(dc, rect.right - 1, rect.top);
    LineTo(dc, rect.right - 1, rect.bottom - 1);
    LineTo(dc, rect.left, rect.bottom - 1);
    LineTo(dc, rect.left, rect.top);
    const int cx = (rect.left + rect.right) / 2, cy = (rect.top + rect.bottom) / 2;
    MoveToEx(dc, cx - kCrossArm, cy, nullptr);
    LineTo(dc, cx + kCrossArm, cy);
    MoveToEx(dc, cx, cy - kCrossArm, nullptr);
    LineTo(dc, cx, cy + kCrossArm);
    SelectObject(dc, previousPen);
    SetROP2(dc, previousMode);
    DeleteObject(dotted);
}

RECT DragMarkerRectAt(POINT screen) {
    POINT at = screen;
    if (HWND frame = FrameWindow()) {
        ScreenToClient(frame, &at);
    }
    // Client coordinates of the frame become coordinates of its whole window, which its window
    // DC draws in.
    at.x += GetSystemMetrics(SM_CXFRAME);
    at.y += GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYMENU);
    return {at.x + kHalfSide, at.y + kHalfSide, at.x - kHalfSide, at.y - kHalfSide};
}

namespace {

void DrawOnFrame(const RECT& rect, COLORREF pen) {
    HWND frame = FrameWindow();
    HDC dc = frame ? GetWindowDC(frame) : nullptr;
    if (dc) {
        DrawDragMarker(dc, rect, pen);
        ReleaseDC(frame, dc);
    }
}

}  // namespace

void ShowDragMarker(COLORREF pen) {
    POINT cursor;
    GetCursorPos(&cursor);
    g_LibraryDrag.markerRect = DragMarkerRectAt(cursor);
    g_LibraryDrag.markerShown = 1;
    DrawOnFrame(g_LibraryDrag.markerRect, pen);
}

void MoveDragMarker(COLORREF pen) {
    POINT cursor;
    GetCursorPos(&cursor);
    const RECT next = DragMarkerRectAt(cursor);
    if (EqualRect(&next, &g_LibraryDrag.markerRect)) {
        return;
    }
    DrawOnFrame(g_LibraryDrag.markerRect, pen);
    g_LibraryDrag.markerRect = next;
    DrawOnFrame(next, pen);
}

void EraseDragMarker(COLORREF pen) {
    if (g_LibraryDrag.markerShown) {
        DrawOnFrame(g_LibraryDrag.markerRect, pen);
    }
    g_LibraryDrag.markerShown = 0;
}
