// "Lighting Settings": three 24-hour graphs of the design's hourly brightness, shadow contrast and
// shading, painted on the dialog. A point is dragged by its red handle; the right button resets a
// graph to its default curve.
#include "plan/dialogs/lighting_graphs.h"

#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/records/document.h"
#include "core/records/sun_settings.h"
#include "io/sun_position.h"
#include "plan/dialogs/sun_position_dialog_ids.h"

namespace {

// Edits three tables of hourly values as graphs. OpenLighting copies them from the design's
// SunSettings into g_Lighting, dragging and resetting change that copy and invalidate the area
// touched, and the WM_PAINT that follows draws from it; CloseLighting writes it back on OK alone.
// The array index ties the parts together: 0 is brightness, 1 contrast and 2 shading in the
// panels, texts and tables. Heights are one pixel a unit, measured up from the panel's base.
const LightingPanel kPanels[kLightingPanelCount] = {
    {{5, 5, 540, 142}, 110},
    {{5, 145, 540, 282}, 250},
    {{5, 285, 540, 422}, 390},
};

struct PanelTexts {
    const char* title;
    const char* top;
    const char* bottom;
};
const PanelTexts kPanelTexts[kLightingPanelCount] = {
    {"Scene Brightness", "Bright", "Dark"},
    {"Shadow Contrast", "High", "Low"},
    {"Shading Intensity", "High", "Low"},
};

// Hour 0 stands at x = 46 and hour 23 at 46 + 21 * 23 = 529, inside the panels' right edge of 540.
constexpr int kHourStep = 21;
constexpr int kFirstHourX = 46;
constexpr int kGraphRange = 100;
// Hit testing compares screen pixels with this colour, so nothing else in a panel may be painted
// in exactly this red.
constexpr COLORREF kHandleColour = RGB(255, 0, 0);
// Must not be 0, which TrackPopupMenu returns when the menu is dismissed.
constexpr UINT kResetDefaults = 1;

// Spaces before the labels of hours 1 to 23, so that each label sits under its hour.
const int kTwelveHourSpaces[23] = {2, 5, 5, 6, 5, 6, 5, 5, 5, 5, 4, 1, 2, 6, 5, 5, 5, 6, 5, 6, 5, 5, 4};
const int kTwentyFourHourSpaces[23] = {5, 5, 5, 6, 5, 6, 5, 5, 6, 4, 4, 3, 4, 4, 3, 4, 4, 4, 3, 4, 4, 3, 4};

// The dialog's state while it is open; the label style lasts between openings.
struct LightingState {
    int16_t tables[kLightingPanelCount][kSunHours];
    // -1 in both means no drag; they are set and cleared together.
    int dragPanel = -1;
    int dragHour = -1;
};
LightingState g_Lighting;
bool g_TwelveHourLabels = true;

int PanelAt(POINT point) {
    for (int i = 0; i < kLightingPanelCount; i++) {
        if (PtInRect(&kPanels[i].box, point)) {
            return i;
        }
    }
    return -1;
}

int HourX(int hour) {
    return kFirstHourX + kHourStep * hour;
}

void DrawSunkenEdge(HDC dc, const RECT& r) {
    HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HPEN highlight = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    HGDIOBJ old = SelectObject(dc, shadow);
    MoveToEx(dc, r.left, r.bottom - 1, nullptr);
    LineTo(dc, r.left, r.top);
    LineTo(dc, r.right, r.top);
    SelectObject(dc, highlight);
    MoveToEx(dc, r.right - 1, r.top + 1, nullptr);
    LineTo(dc, r.right - 1, r.bottom - 1);
    LineTo(dc, r.left, r.bottom - 1);
    SelectObject(dc, old);
    DeleteObject(shadow);
    DeleteObject(highlight);
}

void DrawLabels(HDC dc, const RECT& panel, int base, const char* title, const char* topLabel,
                const char* bottomLabel, bool twelveHour) {
    HFONT font = CreateFontA(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetTextColor(dc, RGB(192, 192, 255));
    SetBkMode(dc, TRANSPARENT);

    RECT titleBox = {panel.left, panel.top, panel.right, panel.bottom - 1};
    DrawTextA(dc, title, -1, &titleBox, DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);
    char hours[160];
    FormatHourLabels(twelveHour, hours, sizeof hours);
    // The hours go out as one string, so their fit under the dotted lines rests on this font and
    // size together with the space tables.
    TextOutA(dc, 37, base + 3, hours, (int)strlen(hours));
    // The labels share the narrow column left of the axis: the top one starts near the height of
    // value 100, the bottom one ends just under the base.
    RECT topBox = {panel.left, base - 102, 35, base - 90};
    DrawTextA(dc, topLabel, -1, &topBox, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    RECT bottomBox = {panel.left, base - 50, 35, base + 5};
    DrawTextA(dc, bottomLabel, -1, &bottomBox, DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);

    SelectObject(dc, oldFont);
    DeleteObject(font);
}

void InvalidateStrip(HWND dialog, int left, int top, int right, int bottom) {
    RECT strip = {left, top, right, bottom};
    // No background erase is needed, as DrawLightingGraph fills the whole panel itself.
    InvalidateRect(dialog, &strip, FALSE);
}

// The hour's column, and for the first and last hour the wrapping curve's piece at the other end.
void InvalidateHour(HWND dialog, int panel, int hour) {
    const LightingPanel& p = kPanels[panel];
    // Wide enough for the curve's spans on both sides: for hour 5 it runs from 130 to 173, and
    // hours 4 and 6 stand at 130 and 172.
    InvalidateStrip(dialog, 25 + kHourStep * hour, p.box.top, 68 + kHourStep * hour, p.base + 2);
    // GraphWrapY depends on the values of both hour 0 and hour 23, so moving either one shifts the
    // curve's stub at the opposite edge too.
    if (hour == 0) {
        InvalidateStrip(dialog, p.box.right - 10, p.box.top, p.box.right, p.base + 2);
    } else if (hour == kSunHours - 1) {
        InvalidateStrip(dialog, 36, p.box.top, 47, p.base + 2);
    }
}

bool OnHandlePixel(HWND dialog, POINT point) {
    HDC dc = GetDC(dialog);
    COLORREF colour = GetPixel(dc, point.x, point.y);
    ReleaseDC(dialog, dc);
    return colour == kHandleColour;
}

void ResetPanel(int panel) {
    if (panel == 2) {
        SetDefaultShadingCurve(g_Lighting.tables[panel]);
    } else {
        SetDefaultDaylightCurve(g_Lighting.tables[panel]);
    }
}

// Client sizes of the template are in dialog units; the graphs are in pixels, so the check box
// and buttons are put below the last graph and the dialog made to hold them.
void LayOutBelowGraphs(HWND dialog) {
    const int top = kPanels[kLightingPanelCount - 1].box.bottom + 8;
    RECT box;
    HWND check = GetDlgItem(dialog, IDC_GSP_FOLLOW_GRAPHS);
    HWND ok = GetDlgItem(dialog, IDOK);
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    GetWindowRect(ok, &box);
    const int buttonWidth = box.right - box.left, buttonHeight = box.bottom - box.top;
    const int right = kPanels[0].box.right;
    MoveWindow(cancel, right - buttonWidth, top, buttonWidth, buttonHeight, FALSE);
    MoveWindow(ok, right - 2 * buttonWidth - 6, top, buttonWidth, buttonHeight, FALSE);
    GetWindowRect(check, &box);
    const int checkHeight = box.bottom - box.top;
    MoveWindow(check, kPanels[0].box.left, top + (buttonHeight - checkHeight) / 2, right - 2 * buttonWidth - 18,
               checkHeight, FALSE);

    RECT client = {0, 0, right + kPanels[0].box.left, top + buttonHeight + 8};
    RECT now;
    GetClientRect(dialog, &now);
    // Never narrower than the dialog already is. AdjustWindowRectEx then turns the client size
    // into a window size, since SetWindowPos counts the borders and caption.
    client.right = client.right > now.right ? client.right : now.right;
    AdjustWindowRectEx(&client, (DWORD)GetWindowLongPtrA(dialog, GWL_STYLE), FALSE,
                       (DWORD)GetWindowLongPtrA(dialog, GWL_EXSTYLE));
    SetWindowPos(dialog, nullptr, 0, 0, client.right - client.left, client.bottom - client.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void OpenLighting(HWND dialog, SunSettings* sun) {
    memcpy(g_Lighting.tables[0], sun->hourlyBrightness, sizeof g_Lighting.tables[0]);
    memcpy(g_Lighting.tables[1], sun->hourlyContrast, sizeof g_Lighting.tables[1]);
    memcpy(g_Lighting.tables[2], sun->hourlyShading, sizeof g_Lighting.tables[2]);
    g_Lighting.dragPanel = g_Lighting.dragHour = -1;
    char format[129] = "";
    // Should the locale query fail, the style of the last opening stays.
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, format, 128) > 0) {
        g_TwelveHourLabels = TwelveHourLabelsFor(format, g_TwelveHourLabels);
    }
    CheckDlgButton(dialog, IDC_GSP_FOLLOW_GRAPHS, sun->lightingFollowsGraphs ? BST_CHECKED : BST_UNCHECKED);
    LayOutBelowGraphs(dialog);
}

void PaintLighting(HWND dialog) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    for (int i = 0; i < kLightingPanelCount; i++) {
        const PanelTexts& t = kPanelTexts[i];
        DrawLightingGraph(dc, g_Lighting.tables[i], kPanels[i].box, kPanels[i].base, GetLocalizedString(t.title),
                          GetLocalizedString(t.top), GetLocalizedString(t.bottom), g_TwelveHourLabels);
    }
    EndPaint(dialog, &paint);
}

void DragTo(HWND dialog, POINT point) {
    const LightingPanel& p = kPanels[g_Lighting.dragPanel];
    // Holds the handle within the graph while the captured mouse roams: with a base of 250, y =
    // 180 gives 70, 300 gives 0 and 100 gives 100.
    int y = point.y < p.base - kGraphRange ? p.base - kGraphRange : point.y > p.base ? p.base : point.y;
    int16_t& value = g_Lighting.tables[g_Lighting.dragPanel][g_Lighting.dragHour];
    if (value != p.base - y) {
        value = (int16_t)(p.base - y);
        InvalidateHour(dialog, g_Lighting.dragPanel, g_Lighting.dragHour);
    }
}

void ShowResetMenu(HWND dialog, int panel, POINT point) {
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, kResetDefaults, GetLocalizedString("&Reset Defaults"));
    ClientToScreen(dialog, &point);
    // TPM_RETURNCMD hands the choice back here instead of sending a WM_COMMAND.
    UINT chosen = (UINT)TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, 0,
                                       dialog, nullptr);
    DestroyMenu(menu);
    if (chosen == kResetDefaults) {
        ResetPanel(panel);
        InvalidateRect(dialog, &kPanels[panel].box, FALSE);
    }
}

void CloseLighting(HWND dialog, SunSettings* sun, bool ok) {
    if (ok) {
        memcpy(sun->hourlyBrightness, g_Lighting.tables[0], sizeof g_Lighting.tables[0]);
        memcpy(sun->hourlyContrast, g_Lighting.tables[1], sizeof g_Lighting.tables[1]);
        memcpy(sun->hourlyShading, g_Lighting.tables[2], sizeof g_Lighting.tables[2]);
        sun->lightingFollowsGraphs = IsDlgButtonChecked(dialog, IDC_GSP_FOLLOW_GRAPHS) == BST_CHECKED;
        // No undo step of its own: the change is the design's all the same.
        g_App.designModified = 1;
    }
    // Enter or Esc can close the dialog in the middle of a drag, with the mouse still captured.
    if (GetCapture() == dialog) {
        ReleaseCapture();
    }
    EndDialog(dialog, ok ? IDOK : IDCANCEL);
}

} // namespace

const LightingPanel& GetLightingPanel(int panel) {
    return kPanels[panel < 0 ? 0 : panel >= kLightingPanelCount ? kLightingPanelCount - 1 : panel];
}

void FormatHourLabels(bool twelveHour, char* text, size_t size) {
    if (!text || !size) {
        return;
    }
    // snprintf returns the length it wanted, not what fitted, so `at` can pass `size`. The loop's
    // test then stops before size - at wraps round, and the text stays terminated, only cut short.
    size_t at = (size_t)snprintf(text, size, "%s", twelveHour ? "12AM" : "   0");
    const int* spaces = twelveHour ? kTwelveHourSpaces : kTwentyFourHourSpaces;
    for (int hour = 1; hour < kSunHours && at < size; hour++) {
        char label[8];
        if (!twelveHour) {
            snprintf(label, sizeof label, "%d", hour);
        } else if (hour == 12) {
            snprintf(label, sizeof label, "12PM");
        } else {
            snprintf(label, sizeof label, "%d", hour < 12 ? hour : hour - 12);
        }
        // An empty string padded to the given width yields that many spaces: in the 12-hour style
        // the text begins with 12AM, two spaces and 1. Hour h reads entry h - 1 because hour 0 was
        // written above.
        at += (size_t)snprintf(text + at, size - at, "%*s%s", spaces[hour - 1], "", label);
    }
}

bool TwelveHourLabelsFor(const char* timeFormat, bool current) {
    // The last h or H in the format decides: h:mm:ss tt gives 12-hour labels, HH:mm:ss 24-hour
    // ones. Null, or a format with neither, keeps the current style.
    for (const char* c = timeFormat; c && *c; c++) {
        if (*c == 'h') {
            current = true;
        } else if (*c == 'H') {
            current = false;
        }
    }
    return current;
}

int GraphWrapY(int base, const int16_t* table) {
    const int last = table[kSunHours - 1];
    // Halfway between the heights of hours 23 and 0, so that the curve's two stubs match across
    // midnight. With base 110, last 40 and first 60 it is 70 + (-20) / 2 = 60, between y = 70 and
    // y = 50.
    return (base - last) + (last - table[0]) / 2;
}

RECT GraphHandleBox(int base, int hour, int value) {
    const int y = base - value;
    // Three pixels each way, as right and bottom are exclusive: base 110, hour 0 and value 40 give
    // x 45 to 47 and y 69 to 71.
    return {HourX(hour) - 1, y - 1, HourX(hour) + 2, y + 2};
}

int GraphHandleAt(int base, const int16_t* table, POINT point) {
    // Handles stand 21 pixels apart and are 3 wide, so at most one can match.
    for (int hour = 0; hour < kSunHours; hour++) {
        RECT box = GraphHandleBox(base, hour, table[hour]);
        if (PtInRect(&box, point)) {
            return hour;
        }
    }
    return -1;
}

void DrawLightingGraph(HDC dc, const int16_t* table, const RECT& panel, int base, const char* title,
                       const char* topLabel, const char* bottomLabel, bool twelveHour) {
    // Later layers cover earlier ones: the ground wipes the old picture, and the handles come last
    // so that the curve doesn't paint over the red that OnHandlePixel looks for.
    HBRUSH ground = CreateSolidBrush(RGB(0, 0, 64));
    FillRect(dc, &panel, ground);
    DeleteObject(ground);
    DrawSunkenEdge(dc, panel);

    HPEN axis = CreatePen(PS_SOLID, 1, RGB(192, 192, 255));
    HGDIOBJ oldPen = SelectObject(dc, axis);
    // The base is panel.top + 105 in each entry of kPanels, so the horizontal axis runs one pixel
    // below it and a curve at 0 stays visible.
    MoveToEx(dc, 36, panel.top + 5, nullptr);
    LineTo(dc, 36, panel.top + 106);
    LineTo(dc, panel.right, panel.top + 106);
    DrawLabels(dc, panel, base, title, topLabel, bottomLabel, twelveHour);

    HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 0, 135));
    SelectObject(dc, dotted);
    SetBkMode(dc, TRANSPARENT);
    for (int hour = 0; hour < kSunHours; hour++) {
        MoveToEx(dc, HourX(hour), base, nullptr);
        LineTo(dc, HourX(hour), base - kGraphRange);
    }

    HPEN curve = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    SelectObject(dc, curve);
    MoveToEx(dc, HourX(0), base - table[0], nullptr);
    for (int hour = 1; hour < kSunHours; hour++) {
        LineTo(dc, HourX(hour), base - table[hour]);
    }
    const int wrapY = GraphWrapY(base, table);
    // The curve runs on to the right edge and comes back in at the left at the same height,
    // showing the day as a cycle.
    LineTo(dc, panel.right, wrapY);
    MoveToEx(dc, 37, wrapY, nullptr);
    LineTo(dc, HourX(0), base - table[0]);
    SelectObject(dc, oldPen);
    DeleteObject(axis);
    DeleteObject(dotted);
    DeleteObject(curve);

    HBRUSH handle = CreateSolidBrush(kHandleColour);
    for (int hour = 0; hour < kSunHours; hour++) {
        RECT box = GraphHandleBox(base, hour, table[hour]);
        FillRect(dc, &box, handle);
    }
    DeleteObject(handle);
}

INT_PTR CALLBACK SunLightingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    SunSettings* sun = g_App.currentDocument ? &g_App.currentDocument->sun : nullptr;
    if (!sun) {
        if (message == WM_INITDIALOG) {
            // Without a design there is nothing to edit, so the dialog closes as soon as it opens;
            // other messages go unhandled.
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    // The casts to short keep the sign: during a capture, a mouse above or left of the dialog
    // gives negative coordinates. Only the mouse messages use the point.
    POINT point = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    switch (message) {
    case WM_INITDIALOG:
        OpenLighting(dialog, sun);
        return TRUE;
    case WM_PAINT:
        PaintLighting(dialog);
        return TRUE;
    case WM_LBUTTONDOWN: {
        const int panel = PanelAt(point);
        if (panel >= 0 && OnHandlePixel(dialog, point)) {
            const int hour = GraphHandleAt(kPanels[panel].base, g_Lighting.tables[panel], point);
            if (hour >= 0) {
                g_Lighting.dragPanel = panel;
                g_Lighting.dragHour = hour;
                // Capture keeps the moves and the button release coming when the mouse leaves the
                // dialog.
                SetCapture(dialog);
                SetCursor(LoadCursor(nullptr, IDC_SIZENS));
            }
        }
        return TRUE;
    }
    case WM_MOUSEMOVE:
        if (g_Lighting.dragPanel >= 0) {
            DragTo(dialog, point);
            SetCursor(LoadCursor(nullptr, IDC_SIZENS));
        } else if (OnHandlePixel(dialog, point)) {
            SetCursor(LoadCursor(nullptr, IDC_SIZENS));
        }
        return TRUE;
    case WM_LBUTTONUP:
        if (g_Lighting.dragPanel >= 0) {
            // DragTo has already stored the value, so the release only ends the drag.
            g_Lighting.dragPanel = g_Lighting.dragHour = -1;
            ReleaseCapture();
        }
        return TRUE;
    case WM_RBUTTONDOWN: {
        const int panel = PanelAt(point);
        if (panel >= 0) {
            ShowResetMenu(dialog, panel, point);
        }
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            CloseLighting(dialog, sun, LOWORD(wParam) == IDOK);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
