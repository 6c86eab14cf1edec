// The 3D pane's view-angle label.
#include "shell/elevation_angle_label.h"

#include <cstring>

#include "core/app/app_state.h"
#include "core/needs/needs_elevation_view.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/win32/draw_utils.h"
#include "shell/render_pane_window.h"

namespace {

constexpr char kDegreeSign = '\xB0';
constexpr int kTextX = 2;
constexpr int kTextBaseline = 16;

HFONT g_labelFont = nullptr;

void PrepareLabelContext(HWND window) {
    if (!g_labelFont) {
        g_labelFont = CreateFontA(-16, 0, 0, 0, FW_DONTCARE, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 52, "Arial");
    }
    HDC dc = GetDC(window);
    if (g_labelFont) {
        SelectObject(dc, g_labelFont);
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    ReleaseDC(window, dc);
}

void FillFace(HWND window, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    FillRect(dc, &client, face ? face : static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    if (face) {
        DeleteObject(face);
    }
}

// The angle at (2, 16), on its baseline.
void WriteAngle(HDC dc) {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    char text[64];
    FormatElevationAngleLabel(doc->settings->ElevationView[0], text, sizeof text);
    MoveToEx(dc, kTextX, kTextBaseline, nullptr);
    if (text[0]) {
        DrawTextAtCurrentPositionOn(dc, text, false);
    }
}

} // namespace

void FormatElevationAngleLabel(float angle, char* text, size_t size) {
    char formatted[64] = "";
    // Whole degrees: 45.9 shows as 45.
    FormatAngle(static_cast<float>(static_cast<int>(angle)), formatted);
    const size_t length = strlen(formatted);
    if (length > 0) {
        formatted[length - 1] = kDegreeSign;
    }
    lstrcpynA(text, formatted, static_cast<int>(size));
}

void ClearElevViewAngleLabel() {
    HWND window = g_RenderPane.elevationAngleWindow;
    if (!window) {
        return;
    }
    HDC dc = GetDC(window);
    FillFace(window, dc);
    ReleaseDC(window, dc);
}

void DrawElevViewAngleLabel() {
    const Document* doc = g_App.currentDocument;
    HWND window = g_RenderPane.elevationAngleWindow;
    if (!doc || !doc->settings || !window) {
        return;
    }
    // The paint clears the face and writes the angle, on the screen at once.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

LRESULT CALLBACK ElevViewAngleWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: PrepareLabelContext(window); break;
    case WM_PAINT:
        if (GetUpdateRect(window, nullptr, FALSE)) {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            FillFace(window, dc);
            WriteAngle(dc);
            EndPaint(window, &paint);
            return 0;
        }
        break;
    default: break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
