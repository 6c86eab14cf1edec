// The true-north dialog. The angle is edited in a copy and stored into the design only on OK, so
// Cancel leaves true north as it was however far the scroll bar moved.
#include "shell/true_north.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "shell/shell_windows.h"

namespace {

constexpr float kMaxAngle = 360.0f;

// The angle being edited while the dialog is open.
float g_editedAngle = 0.0f;

DesignSettings* CurrentSettings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

float Clamped(float angle) {
    return angle < 0.0f ? 0.0f : (angle > kMaxAngle ? kMaxAngle : angle);
}

// The point at `radius` from the centre in the compass direction `degrees` (0 right, 90 up).
POINT CompassPoint(double degrees, float radius) {
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(static_cast<float>(degrees * kRadiansPerDegree), radius, &dx, &dy);
    return {static_cast<LONG>(std::lround(kCompassCentre.x + dx)), static_cast<LONG>(std::lround(kCompassCentre.y + dy))};
}

void DrawLetter(HDC dc, const char* letter, double degrees, float radius) {
    const char* text = GetLocalizedString(letter);
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, static_cast<int>(strlen(text)), &size);
    const POINT at = CompassPoint(degrees, radius);
    TextOutA(dc, at.x - size.cx / 2, at.y - size.cy / 2, text, static_cast<int>(strlen(text)));
}

void DrawNeedle(HDC dc, double tipDegrees, double a) {
    POINT points[3] = {CompassPoint(-a, 5.0f), CompassPoint(180.0 - a, 5.0f), CompassPoint(tipDegrees - a, 109.0f)};
    Polygon(dc, points, 3);
}

void ShowAngleText(HWND dialog) {
    char angle[64] = "";
    FormatAngle(g_editedAngle, angle);
    const size_t length = strlen(angle);
    if (length > 0) {
        angle[length - 1] = '\xB0';
    }
    char text[128];
    snprintf(text, sizeof text, GetLocalizedString("North Angle: %s"), angle);
    SetDlgItemTextA(dialog, kTrueNorthTextId, text);
}

void PaintDialog(HWND dialog) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, kCompassAreaWidth, kCompassAreaHeight);
    if (memory && bitmap) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        DrawCompass(memory, g_editedAngle);
        BitBlt(dc, 0, 0, kCompassAreaWidth, kCompassAreaHeight, memory, 0, 0, SRCCOPY);
        SelectObject(memory, previous);
    }
    if (bitmap) {
        DeleteObject(bitmap);
    }
    if (memory) {
        DeleteDC(memory);
    }
    ShowAngleText(dialog);
    EndPaint(dialog, &paint);
}

// After a change: the scroll bar and the text follow, and the compass is drawn again at once.
void ShowChangedAngle(HWND dialog) {
    SetScrollPos(GetDlgItem(dialog, kTrueNorthScrollBarId), SB_CTL, static_cast<int>(g_editedAngle), TRUE);
    ShowAngleText(dialog);
    const RECT area = {0, 0, kCompassAreaWidth, kCompassAreaHeight};
    InvalidateRect(dialog, &area, FALSE);
    UpdateWindow(dialog);
}

} // namespace

float ScrolledNorthAngle(float angle, int code, int thumbPosition) {
    switch (code) {
    case SB_LINELEFT: return Clamped(angle - 1.0f);
    case SB_LINERIGHT: return Clamped(angle + 1.0f);
    case SB_PAGELEFT: return Clamped(angle - 5.0f);
    case SB_PAGERIGHT: return Clamped(angle + 5.0f);
    case SB_THUMBTRACK: return Clamped(static_cast<float>(thumbPosition));
    default: return angle;
    }
}

void DrawCompass(HDC dc, float angle) {
    const RECT area = {0, 0, kCompassAreaWidth, kCompassAreaHeight};
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));

    HPEN whitePen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HBRUSH whiteBrush = CreateSolidBrush(RGB(255, 255, 255));
    HGDIOBJ oldPen = SelectObject(dc, whitePen);
    HGDIOBJ oldBrush = SelectObject(dc, whiteBrush);
    Ellipse(dc, 28, 25, 253, 250);

    HPEN blackPen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HFONT font = CreateFontA(-21, 0, 0, 0, FW_DONTCARE, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 52, "Arial");
    SelectObject(dc, blackPen);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    const double a = angle;
    DrawLetter(dc, "N", 90.0 - a, 126.0f);
    DrawLetter(dc, "S", 270.0 - a, 127.0f);
    DrawLetter(dc, "E", -a, 127.0f);
    DrawLetter(dc, "W", 180.0 - a, 127.0f);
    SetBkMode(dc, OPAQUE);

    // The ticks stay where they are: it is the letters and needles that turn.
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const POINT inner = CompassPoint(degrees, 110.0f);
        const POINT outer = CompassPoint(degrees, 116.0f);
        MoveToEx(dc, inner.x, inner.y, nullptr);
        LineTo(dc, outer.x, outer.y);
    }

    HPEN redPen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HBRUSH redBrush = CreateSolidBrush(RGB(255, 0, 0));
    SelectObject(dc, redPen);
    SelectObject(dc, redBrush);
    DrawNeedle(dc, 90.0, a);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    DrawNeedle(dc, 270.0, a);

    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldFont);
    for (HGDIOBJ object : {static_cast<HGDIOBJ>(whitePen), static_cast<HGDIOBJ>(whiteBrush),
                           static_cast<HGDIOBJ>(blackPen), static_cast<HGDIOBJ>(font), static_cast<HGDIOBJ>(redPen),
                           static_cast<HGDIOBJ>(redBrush)}) {
        if (object) {
            DeleteObject(object);
        }
    }
}

INT_PTR CALLBACK TrueNorthDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DesignSettings* settings = CurrentSettings();
    if (!dialog || !settings) {
        return 0;
    }
    switch (message) {
    case WM_INITDIALOG: {
        g_editedAngle = settings->NorthAngle;
        HWND bar = GetDlgItem(dialog, kTrueNorthScrollBarId);
        SetScrollRange(bar, SB_CTL, 0, static_cast<int>(kMaxAngle), FALSE);
        SetScrollPos(bar, SB_CTL, static_cast<int>(g_editedAngle), TRUE);
        SetWindowTextA(dialog, GetLocalizedString("True North Angle"));
        ShowAngleText(dialog);
        return 1;
    }
    case WM_HSCROLL: {
        if (reinterpret_cast<HWND>(lParam) != GetDlgItem(dialog, kTrueNorthScrollBarId)) {
            return 0;
        }
        const float next = ScrolledNorthAngle(g_editedAngle, LOWORD(wParam), HIWORD(wParam));
        if (next != g_editedAngle) {
            g_editedAngle = next;
            ShowChangedAngle(dialog);
        }
        return 1;
    }
    case WM_MOUSEWHEEL: {
        RECT window;
        GetWindowRect(dialog, &window);
        const POINT cursor = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (!PtInRect(&window, cursor)) {
            return 0;
        }
        const float next = Clamped(g_editedAngle + static_cast<short>(HIWORD(wParam)) / 120);
        if (next != g_editedAngle) {
            g_editedAngle = next;
            ShowChangedAngle(dialog);
        }
        return 1;
    }
    case WM_PAINT:
        PaintDialog(dialog);
        return 1;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            settings->NorthAngle = g_editedAngle;
            EndDialog(dialog, IDOK);
            return 1;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return 1;
        }
        return 0;
    default:
        return 0;
    }
}

INT_PTR RunTrueNorthDialog(HWND owner) {
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
    const INT_PTR result =
        DialogBoxParamA(resources, MAKEINTRESOURCEA(kTrueNorthDialogId), owner, TrueNorthDlgProc, 0);
    return result == IDOK ? IDOK : 0;
}
