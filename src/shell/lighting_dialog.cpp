// "3D Lighting": the sun (on or off, its direction and height with a picture of each, its
// brightness and shadow quality) and the ambient light (brightness, intensity, and whether the
// background follows it). The dialog works on a copy that OK writes into the design.
#include <windows.h>

#include <cmath>
#include <cstdio>

#include "core/app/app_state.h"
#include "core/settings/design_settings.h"
#include "exchange/animation_paths.h"
#include "shell/dialog_pattern.h"
#include "shell/settings_dialog_ids.h"
#include "shell/settings_dialogs.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

constexpr RECT kDirectionPicture = kSunDirectionPicturePlace;
constexpr RECT kAnglePicture = kSunAnglePicturePlace;
// The icons drawn in them, from the program's resources.
constexpr int kSunIcon = 55;
constexpr int kCompassIcon = 60;
constexpr int kHouseIcon = 555;

LightingValues g_working = {};

struct BarRange {
    int control;
    int low, high;
};
constexpr BarRange kBars[] = {
    {IDC_SUN_DIRECTION, 0, 360}, {IDC_SUN_ANGLE, 5, 90},           {IDC_SUN_BRIGHTNESS, 0, 100},
    {IDC_SHADOW_QUALITY, 1, 6},  {IDC_AMBIENT_BRIGHTNESS, 1, 100}, {IDC_AMBIENT_INTENSITY, 1, 100},
};

int ClampBar(long position, int low, int high) {
    return static_cast<int>(position < low ? low : position > high ? high : position);
}

void SetBar(HWND dialog, int control, int position) {
    for (const BarRange& bar : kBars) {
        if (bar.control == control) {
            HWND scroll = GetDlgItem(dialog, control);
            SetScrollRange(scroll, SB_CTL, bar.low, bar.high, FALSE);
            SetScrollPos(scroll, SB_CTL, ClampBar(position, bar.low, bar.high), TRUE);
        }
    }
}

void SetReadout(HWND dialog, int control, long value) {
    char text[16];
    snprintf(text, sizeof text, "%ld", value);
    SetDlgItemTextA(dialog, control, text);
}

// A shadow quality of -1 is "Optimal Quality": the bar and its labels are greyed.
void ShowShadowQuality(HWND dialog) {
    const bool optimal = g_working.shadowQuality < 0;
    CheckDlgButton(dialog, IDC_SHADOW_OPTIMAL, optimal ? BST_CHECKED : BST_UNCHECKED);
    EnableWindow(GetDlgItem(dialog, IDC_SHADOW_QUALITY), !optimal);
    for (int i = 0; i < 4; ++i) {
        EnableWindow(GetDlgItem(dialog, IDC_SHADOW_LABEL_FIRST + i), !optimal);
    }
    if (!optimal) {
        SetBar(dialog, IDC_SHADOW_QUALITY, g_working.shadowQuality);
    }
    if (optimal) {
        SetDlgItemTextA(dialog, IDC_SHADOW_QUALITY_VALUE, "");
    } else {
        SetReadout(dialog, IDC_SHADOW_QUALITY_VALUE, g_working.shadowQuality);
    }
}

void ShowWorkingValues(HWND dialog) {
    CheckDlgButton(dialog, IDC_SUNLIGHT_ON, g_working.sunOn ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_ADJUST_BACKGROUND, g_working.adjustBackground ? BST_CHECKED : BST_UNCHECKED);
    SetBar(dialog, IDC_SUN_DIRECTION, static_cast<int>(std::lround(g_working.direction)));
    SetBar(dialog, IDC_SUN_ANGLE, static_cast<int>(std::lround(g_working.angle)));
    SetBar(dialog, IDC_SUN_BRIGHTNESS, 100 - g_working.brightness);
    SetBar(dialog, IDC_AMBIENT_BRIGHTNESS, AmbientBrightnessPosition(g_working.ambientBrightness));
    SetBar(dialog, IDC_AMBIENT_INTENSITY, AmbientIntensityPosition(g_working.ambientIntensity));
    SetReadout(dialog, IDC_SUN_DIRECTION_VALUE, std::lround(g_working.direction));
    SetReadout(dialog, IDC_SUN_ANGLE_VALUE, std::lround(g_working.angle));
    SetReadout(dialog, IDC_SUN_BRIGHTNESS_VALUE, g_working.brightness);
    ShowShadowQuality(dialog);
}

// The position the scroll message asks for: one step for the arrows and the page areas, the
// thumb where it is dragged; -1 for the other codes.
long RequestedPosition(HWND scroll, WPARAM wParam) {
    const long now = GetScrollPos(scroll, SB_CTL);
    switch (LOWORD(wParam)) {
    case SB_LINEUP:
    case SB_PAGEUP:
        return now - 1;
    case SB_LINEDOWN:
    case SB_PAGEDOWN:
        return now + 1;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        return HIWORD(wParam);
    default:
        return -1;
    }
}

void OnScroll(HWND dialog, WPARAM wParam, HWND scroll) {
    const int control = GetDlgCtrlID(scroll);
    const long wanted = RequestedPosition(scroll, wParam);
    if (wanted < 0) {
        return;
    }
    SetBar(dialog, control, static_cast<int>(wanted));
    // The bar keeps to its range: what it took is the value.
    const int position = GetScrollPos(scroll, SB_CTL);
    switch (control) {
    case IDC_SUN_DIRECTION:
        g_working.direction = static_cast<float>(position);
        SetReadout(dialog, IDC_SUN_DIRECTION_VALUE, position);
        InvalidateRect(GetDlgItem(dialog, IDC_SUN_DIRECTION_PICTURE), nullptr, FALSE);
        break;
    case IDC_SUN_ANGLE:
        g_working.angle = static_cast<float>(position);
        SetReadout(dialog, IDC_SUN_ANGLE_VALUE, position);
        InvalidateRect(GetDlgItem(dialog, IDC_SUN_ANGLE_PICTURE), nullptr, FALSE);
        break;
    case IDC_SUN_BRIGHTNESS:
        g_working.brightness = static_cast<int16_t>(100 - position);
        SetReadout(dialog, IDC_SUN_BRIGHTNESS_VALUE, g_working.brightness);
        break;
    case IDC_SHADOW_QUALITY:
        g_working.shadowQuality = static_cast<int16_t>(position);
        SetReadout(dialog, IDC_SHADOW_QUALITY_VALUE, position);
        break;
    case IDC_AMBIENT_BRIGHTNESS:
        g_working.ambientBrightness = AmbientBrightnessFromPosition(position);
        break;
    case IDC_AMBIENT_INTENSITY:
        g_working.ambientIntensity = AmbientIntensityFromPosition(position);
        break;
    default:
        break;
    }
}

POINT PointAt(double x, double y, double radius, double degrees) {
    const double a = degrees * kPi / 180.0;
    return {static_cast<LONG>(std::lround(x + radius * std::cos(a))),
            static_cast<LONG>(std::lround(y - radius * std::sin(a)))};
}

// The icon of the program's resources at (x, y), or `fallback` drawn there when it is missing.
template <typename Fallback> void DrawPictureIcon(HDC dc, int id, int x, int y, Fallback fallback) {
    HICON icon = LoadIconA(g_App.resourceModule ? g_App.resourceModule : g_App.programInstance, MAKEINTRESOURCEA(id));
    if (icon) {
        DrawIconEx(dc, x, y, icon, 32, 32, 0, nullptr, DI_NORMAL);
    } else {
        fallback();
    }
}

// The sun at `radius` from (x, y) in the direction `degrees` (counter-clockwise from the right,
// y growing downward), and a yellow ray from it to `tipRadius`, ending in an arrow head.
void DrawSunRay(HDC dc, double x, double y, double radius, double tipRadius, double degrees) {
    const POINT sun = PointAt(x, y, radius, degrees);
    const POINT tip = PointAt(x, y, tipRadius, degrees);
    const COLORREF yellow = RGB(255, 255, 0);
    HPEN pen = CreatePen(PS_SOLID, 1, yellow);
    HBRUSH brush = CreateSolidBrush(yellow);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    // The sun first: the ray leaves from it and stays whole over its picture's own rays.
    DrawPictureIcon(dc, kSunIcon, sun.x - 16, sun.y - 16, [&] {
        // Without the picture of the sun, a disc in its colour.
        HPEN rim = CreatePen(PS_SOLID, 1, RGB(192, 128, 0));
        SelectObject(dc, rim);
        Ellipse(dc, sun.x - 7, sun.y - 7, sun.x + 8, sun.y + 8);
        SelectObject(dc, pen);
        DeleteObject(rim);
    });
    MoveToEx(dc, sun.x, sun.y, nullptr);
    LineTo(dc, tip.x, tip.y);
    const POINT head[3] = {tip, PointAt(tip.x, tip.y, 6, degrees + 45), PointAt(tip.x, tip.y, 6, degrees - 45)};
    Polygon(dc, head, 3);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

void DrawDirectionPicture(HDC dc, int w, int h, double direction) {
    const double cx = w / 2.0, cy = h / 2.0;
    DrawPictureIcon(dc, kCompassIcon, 46, 41, [&] {
        // A compass: a ring with north marked.
        HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
        HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
        HGDIOBJ oldPen = SelectObject(dc, pen);
        Ellipse(dc, 46, 41, 46 + 32, 41 + 32);
        MoveToEx(dc, 62, 45, nullptr);
        LineTo(dc, 62, 70);
        MoveToEx(dc, 50, 57, nullptr);
        LineTo(dc, 75, 57);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        TextOutA(dc, 58, 26, "N", 1);
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        DeleteObject(pen);
    });
    // 0 degrees (north) at the top, 90 at the right.
    DrawSunRay(dc, cx, cy, 50, 30, 450.0 - direction);
}

void DrawAnglePicture(HDC dc, int, int, double angle) {
    DrawPictureIcon(dc, kHouseIcon, 11, 77, [&] {
        // A house on the ground line.
        HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
        HGDIOBJ oldPen = SelectObject(dc, pen);
        HGDIOBJ oldBrush = SelectObject(dc, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
        const POINT house[5] = {{13, 109}, {13, 94}, {27, 82}, {41, 94}, {41, 109}};
        Polygon(dc, house, 5);
        MoveToEx(dc, 2, 109, nullptr);
        LineTo(dc, 115, 109);
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        DeleteObject(pen);
    });
    DrawSunRay(dc, 20, 99, 75, 50, angle);
}

void PlacePicture(HWND dialog, int control, const RECT& r) {
    MoveWindow(GetDlgItem(dialog, control), r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
}

void OnCommand(HWND dialog, WORD id, DesignSettings* s) {
    switch (id) {
    case IDC_SUNLIGHT_ON:
        g_working.sunOn = IsDlgButtonChecked(dialog, IDC_SUNLIGHT_ON) == BST_CHECKED ? 1 : 0;
        break;
    case IDC_ADJUST_BACKGROUND:
        g_working.adjustBackground = IsDlgButtonChecked(dialog, IDC_ADJUST_BACKGROUND) == BST_CHECKED ? 1 : 0;
        break;
    case IDC_SHADOW_OPTIMAL: {
        // Leaving "Optimal Quality" starts the bar again from its lowest quality.
        const bool optimal = IsDlgButtonChecked(dialog, IDC_SHADOW_OPTIMAL) == BST_CHECKED;
        g_working.shadowQuality = static_cast<int16_t>(optimal ? -1 : 1);
        ShowShadowQuality(dialog);
        break;
    }
    case IDOK:
        StoreLightingValues(s, g_working);
        // The selected keys of the selected animation paths take the sun as it now is.
        ApplyCameraToPathPoints(kCameraSunlight);
        EndDialog(dialog, 1);
        break;
    case IDCANCEL:
        EndDialog(dialog, 0);
        break;
    default:
        break;
    }
}

} // namespace

// Each picture is drawn off screen and copied in whole, so that it does not flicker while the
// thumb is dragged.
void DrawSunPicture(const DRAWITEMSTRUCT* item, bool directionPicture, double direction, double angle) {
    const int w = item->rcItem.right - item->rcItem.left;
    const int h = item->rcItem.bottom - item->rcItem.top;
    HDC memory = CreateCompatibleDC(item->hDC);
    HBITMAP bitmap = CreateCompatibleBitmap(item->hDC, w, h);
    HGDIOBJ old = SelectObject(memory, bitmap);
    RECT all = {0, 0, w, h};
    FillRect(memory, &all, GetSysColorBrush(COLOR_BTNFACE));
    if (directionPicture) {
        DrawDirectionPicture(memory, w, h, direction);
    } else {
        DrawAnglePicture(memory, w, h, angle);
    }
    BitBlt(item->hDC, item->rcItem.left, item->rcItem.top, w, h, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

int AmbientBrightnessPosition(float brightness) {
    return ClampBar(std::lround((brightness - 0.5) / 2.0 * 100.0), 1, 100);
}

float AmbientBrightnessFromPosition(int position) {
    return static_cast<float>(position / 100.0 * 2.0 + 0.5);
}

int AmbientIntensityPosition(float intensity) {
    return ClampBar(std::lround((65535.0 - intensity) / 65535.0 * 100.0), 1, 100);
}

float AmbientIntensityFromPosition(int position) {
    return static_cast<float>(65535.0 - position / 100.0 * 65535.0);
}

LightingValues ReadLightingValues(const DesignSettings* s) {
    LightingValues v = {};
    v.sunOn = s->SunlightOn;
    v.direction = s->SunAzimuth;
    v.angle = s->SunAltitude;
    v.brightness = s->LightIntensity;
    v.shadowQuality = s->SunOption;
    v.ambientBrightness = s->AmbientLight;
    v.ambientIntensity = s->ViewDistance;
    v.adjustBackground = s->AutoAdjustLight;
    return v;
}

void StoreLightingValues(DesignSettings* s, const LightingValues& v) {
    s->SunlightOn = v.sunOn;
    s->SunAzimuth = v.direction;
    s->SunAltitude = v.angle;
    s->LightIntensity = v.brightness;
    s->SunOption = v.shadowQuality;
    s->AmbientLight = v.ambientBrightness;
    s->ViewDistance = v.ambientIntensity;
    s->AutoAdjustLight = v.adjustBackground;
}

INT_PTR CALLBACK LightingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DesignSettings* s = CurrentDesignSettings();
    if (!s) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        OpenSettingsDialog(dialog);
        g_working = ReadLightingValues(s);
        PlacePicture(dialog, IDC_SUN_DIRECTION_PICTURE, kDirectionPicture);
        PlacePicture(dialog, IDC_SUN_ANGLE_PICTURE, kAnglePicture);
        ShowWorkingValues(dialog);
        return TRUE;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (lParam) {
            OnScroll(dialog, wParam, reinterpret_cast<HWND>(lParam));
            return TRUE;
        }
        return FALSE;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item->CtlID == IDC_SUN_DIRECTION_PICTURE || item->CtlID == IDC_SUN_ANGLE_PICTURE) {
            DrawSunPicture(item, item->CtlID == IDC_SUN_DIRECTION_PICTURE, g_working.direction, g_working.angle);
            return TRUE;
        }
        return FALSE;
    }
    case WM_COMMAND:
        OnCommand(dialog, LOWORD(wParam), s);
        return TRUE;
    default:
        return FALSE;
    }
}

int ShowLightingDialog(DesignSettings* settings) {
    return settings && RunFrameDialog(MAKEINTRESOURCEA(IDD_LIGHTING), LightingDlgProc) ? 1 : 0;
}
