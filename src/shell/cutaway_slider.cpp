// The cut-away slider's pane and thumb windows. The pane shows the scale, and in orange the part
// of it that is cut away (from the thumb down); a left press moves the thumb there and drags it,
// the right button offers "Remove Cut-Away", keys go to the frame.
#include "shell/cutaway_slider.h"

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "shell/elevation_slider.h"
#include "shell/frame_keys.h"
#include "view3d/window/cutaway.h"

namespace {

// Draws the cut-away slider and passes its mouse and key messages on to the cut-away and frame
// code. The pane's WM_CREATE makes the thumb as a child window and records both handles in
// g_Cutaway, where PaintPane finds the thumb again to start the orange bar at its middle.
// CutawayState in the current design's settings places the new thumb and decides whether a bar is
// drawn. SliceTrackClass has to be registered before the pane is created, or the thumb cannot be
// made.
constexpr int kThumbId = 1;
constexpr COLORREF kCutBar = RGB(220, 128, 0);
// The cut bar's columns from the pane's right edge and its end above the pane's bottom.
constexpr int kBarLeft = 17;
constexpr int kBarRight = 14;
constexpr int kBarBottom = 16;

// Looked up afresh on each call, so the slider follows whichever design is current. Null when no
// design is open or it has no settings.
const DesignSettings* SliderSettings() {
    const Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

void CreateThumb(HWND pane) {
    RECT client;
    GetClientRect(pane, &client);
    const DesignSettings* s = SliderSettings();
    int centre = kCutawayDragMargin;
    if (s) {
        // A zero range would divide by zero below, so it counts as 1.
        const float range = g_Cutaway.range == 0.0f ? 1.0f : g_Cutaway.range;
        // Client y grows downwards while the cut-away value grows upwards. In a pane 400 high with
        // range 200, a state of 50 gives 400 - 100 = 300.
        centre = client.bottom - static_cast<int>(s->CutawayState * (client.bottom / range) + 0.5f);
    }
    HWND thumb = CreateWindowExA(0, "SliceTrackClass", "", WS_CHILD | WS_VISIBLE, client.left,
                                 centre - kCutawayThumbHeight / 2, kCutawayThumbWidth, kCutawayThumbHeight, pane,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kThumbId)), g_App.programInstance,
                                 nullptr);
    // Stored before the null test, so after a failed creation PaintPane sees a null thumb and not
    // an old handle.
    g_Cutaway.pane = pane;
    g_Cutaway.thumb = thumb;
    if (!thumb) {
        return;
    }
    SetSliderTip(thumb, nullptr, GetLocalizedString("3D Cut-Away Slider"), true);
    SetWindowPos(thumb, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ShowWindow(thumb, SW_SHOWNA);
}

void Line(HDC dc, int x1, int y1, int x2, int y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

void PaintPane(HWND pane) {
    // Leaving without BeginPaint means the pane must be validated by hand, or Windows would keep
    // sending WM_PAINT.
    if (!SliderSettings() || !GetUpdateRect(pane, nullptr, FALSE)) {
        ValidateRect(pane, nullptr);
        return;
    }
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(pane, &paint);
    RECT client;
    GetClientRect(pane, &client);
    PaintSliderScale(dc, client.bottom);
    if (SliderSettings()->CutawayState > 0) {
        RECT thumb = {0, client.bottom, 0, client.bottom};
        if (g_Cutaway.thumb) {
            GetWindowRect(g_Cutaway.thumb, &thumb);
            MapWindowPoints(nullptr, pane, reinterpret_cast<POINT*>(&thumb), 2);
        }
        // The bar starts at the thumb's middle: a thumb from 100 to 120 starts it at 110. It is 17
        // - 14 = 3 pixels wide.
        const RECT bar = {client.right - kBarLeft, (thumb.top + thumb.bottom) / 2, client.right - kBarRight,
                          client.bottom - kBarBottom};
        if (HBRUSH brush = CreateSolidBrush(kCutBar)) {
            FillRect(dc, &bar, brush);
            DeleteObject(brush);
        }
    }
    // The stock pen needs no deletion, but the old pen has to go back before EndPaint.
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    if (g_App.splitLayout) {
        Line(dc, 0, 0, 0, client.bottom);
    }
    Line(dc, client.right - 1, 0, client.right - 1, client.bottom);
    Line(dc, 0, 0, client.right, 0);
    SelectObject(dc, oldPen);
    EndPaint(pane, &paint);
}

void PaintThumb(HWND thumb) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(thumb, &paint);
    RECT client;
    GetClientRect(thumb, &client);
    FillSliderGradient(dc, client.bottom);
    DrawSliderPicture(dc, g_App.splitLayout ? "14060.PNG" : "14061.PNG", 0, 0, 0, 0);
    EndPaint(thumb, &paint);
}

} // namespace

LRESULT CALLBACK SlicePaneWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: CreateThumb(window); return 0;
    case WM_DESTROY:
        // A pane destroyed after a newer one has registered itself must not clear the newer pane's
        // handles.
        if (g_Cutaway.pane == window) {
            g_Cutaway.pane = g_Cutaway.thumb = nullptr;
        }
        return 0;
    case WM_PAINT: PaintPane(window); return 0;
    // Claims the background as erased, so it is not wiped before each paint, which would flicker.
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN: JumpCutawayThumb(window); return 0;
    case WM_RBUTTONDOWN: ShowCutawayMenu(window); return 0;
    case WM_KEYDOWN: HandleKeyDown(wParam, lParam); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK SliceTrackWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return 0;
    case WM_PAINT: PaintThumb(window); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN: DragCutawayThumb(); return 0;
    case WM_RBUTTONDOWN: ShowCutawayMenu(window); return 0;
    case WM_KEYDOWN: HandleKeyDown(wParam, lParam); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}
