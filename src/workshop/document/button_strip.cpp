// The design window's button strip.
#include "workshop/document/button_strip.h"

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_shell.h"
#include "core/win32/draw_utils.h"
#include "core/win32/popup_menus.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"

namespace workshop {

namespace {

// Draws the strip's four pictures and turns a click into a changed setting or a command. Painting
// reads the current settings afresh, so whoever changes them has only to invalidate the strip.
// Click finds the button through StripZoneAt, the same split that picks the help text while the
// mouse moves. It flips one setting itself and sends the others to the frame window as WM_COMMAND,
// as it does with the item chosen in the popup. The font selected on WM_CREATE is taken out again
// and deleted on WM_DESTROY.
constexpr int kStripWidth = 102;
constexpr int kFirstStripHelp = 7001;
const char kCreatedFontProp[] = "StripFont";
const char kKeptFontProp[] = "StripKeptFont";

// Set while the viewing-options popup is open: the paint shows its button pressed, then clears it.
bool g_popupOpen = false;

// LoadBitmapA makes a new GDI object at each call, so it is deleted right after drawing. A picture
// that cannot be loaded is skipped.
void DrawResourceBitmap(HDC dc, int id, int x) {
    if (HBITMAP bitmap = LoadBitmapA(g_App.resourceModule, MAKEINTRESOURCEA(id))) {
        DrawBitmap(dc, bitmap, x, 1);
        DeleteObject(bitmap);
    }
}

void PaintStrip(HWND window) {
    const DesignSettings* s = CurrentSettings();
    // Word 0 is set to 1 by the design window once it has created the strip. Leaving without
    // BeginPaint must still validate, or Windows would keep sending WM_PAINT for the same region.
    if (GetWindowLongPtrA(window, 0) != 1 || !s || !GetUpdateRect(window, nullptr, FALSE)) {
        ValidateRect(window, nullptr);
        return;
    }
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    DrawResourceBitmap(dc, s->drawFromCenter ? 802 : 801, 1);
    DrawResourceBitmap(dc, s->pointSelection ? 804 : 803, 26);
    DrawResourceBitmap(dc, s->renderStyle != 1 ? 806 : 805, 51);
    DrawResourceBitmap(dc, g_popupOpen ? 809 : 807, 76);
    g_popupOpen = false;
    EndPaint(window, &paint);
}

void AddItem(HMENU menu, int id, const char* text) {
    AppendMenuA(menu, MF_STRING, id, GetLocalizedString(text));
}

// The flag is set before the menu opens, so that the paint delivered by the menu's own message
// loop shows the button pressed. The second InvalidateRect, after the menu closes, brings the
// normal picture back.
void ShowViewingOptions(HWND window) {
    g_popupOpen = true;
    InvalidateRect(window, nullptr, FALSE);
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return;
    }
    const bool profile = ProfileEditing();
    AddItem(menu, IDM_WS_RESET_VIEW, "Reset View");
    AddItem(menu, IDM_WS_RESET_SCROLL, "Reset Scroll");
    if (!profile) {
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AddItem(menu, IDM_WS_ORTHOGRAPHIC, "Orthographic");
        AddItem(menu, IDM_WS_PERSPECTIVE, "Perspective");
    }
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AddItem(menu, IDM_WS_VIEW_TOP, "2D Top View");
    AddItem(menu, IDM_WS_VIEW_BOTTOM, "2D Bottom View");
    AddItem(menu, IDM_WS_VIEW_FRONT, "2D Front View");
    AddItem(menu, IDM_WS_VIEW_BACK, "2D Back View");
    AddItem(menu, IDM_WS_VIEW_LEFT, "2D Left View");
    AddItem(menu, IDM_WS_VIEW_RIGHT, "2D Right View");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AddItem(menu, IDM_WS_EDIT_PROFILE, "Edit 2D Profile");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AddItem(menu, IDM_WS_ROTATION_ORIGIN_VISIBLE, "Rotation Origin Visible");

    const int16_t view = GetCurrentViewId();
    CheckMenuItem(menu, IDM_WS_EDIT_PROFILE, profile ? MF_CHECKED : MF_UNCHECKED);
    for (int id = IDM_WS_VIEW_FIRST; id <= IDM_WS_VIEW_LAST; id++) {
        CheckMenuItem(menu, id, !profile && id == view ? MF_CHECKED : MF_UNCHECKED);
    }
    // While a profile is edited these two items are not in the menu; CheckMenuItem then just
    // returns -1.
    CheckMenuItem(menu, g_Camera.PerspectiveView ? IDM_WS_PERSPECTIVE : IDM_WS_ORTHOGRAPHIC, MF_CHECKED);
    CheckMenuItem(menu, IDM_WS_ROTATION_ORIGIN_VISIBLE,
                  g_Workshop.rotationOriginVisible ? MF_CHECKED : MF_UNCHECKED);

    // TPM_BOTTOMALIGN puts the menu's lower edge at this point, 2 pixels above the strip, so it
    // opens upward beside the fourth picture.
    POINT at = {74, -2};
    ClientToScreen(window, &at);
    const int chosen = TrackButtonPopupMenu(menu, TPM_BOTTOMALIGN | TPM_RETURNCMD, at.x, at.y,
                                            g_Workshop.frameWindow, nullptr);
    DestroyMenu(menu);
    InvalidateRect(window, nullptr, FALSE);
    if (chosen) {
        SendMessageA(g_Workshop.frameWindow, WM_COMMAND, chosen, 0);
    }
}

void Click(HWND window, int x) {
    DesignSettings* s = CurrentSettings();
    switch (StripZoneAt(x)) {
    case 1:
        if (s) {
            s->drawFromCenter = s->drawFromCenter ? 0 : 1;
            const RECT square = {-1, -1, 26, 26};
            InvalidateRect(window, &square, FALSE);
        }
        break;
    case 2:
        if (s) {
            SendMessageA(g_Workshop.frameWindow, WM_COMMAND,
                         s->pointSelection ? IDM_WS_OBJECT_SELECTION : IDM_WS_POINT_SELECTION, 0);
        }
        break;
    case 3:
        if (s) {
            SendMessageA(g_Workshop.frameWindow, WM_COMMAND, s->renderStyle == 1 ? IDM_WS_SHADED : IDM_WS_WIREFRAME,
                         0);
        }
        break;
    case 4:
        ShowViewingOptions(window);
        break;
    default:
        return;
    }
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
}

void SetUpOwnDC(HWND window) {
    HDC dc = GetDC(window);
    // The colours, font and mode set here outlast ReleaseDC only when the window class has a
    // device context of its own, so this setup depends on the class style.
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    HFONT font = CreateFontA(-11, 0, 0, 0, FW_DONTCARE, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 52, "Arial");
    if (font) {
        SetPropA(window, kKeptFontProp, SelectObject(dc, font));
        SetPropA(window, kCreatedFontProp, font);
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    ReleaseDC(window, dc);
}

// The kept font goes back into the device context first, because GDI does not free a font that is
// still selected. Without a created font there is nothing to undo.
void ReleaseOwnDC(HWND window) {
    HANDLE font = RemovePropA(window, kCreatedFontProp);
    HANDLE kept = RemovePropA(window, kKeptFontProp);
    if (font) {
        HDC dc = GetDC(window);
        SelectObject(dc, kept);
        ReleaseDC(window, dc);
        DeleteObject(font);
    }
}

} // namespace

// The first bound that x does not exceed wins: 26 gives 1, 27 gives 2, 102 gives 4 and 103 gives
// 0. A negative x counts as 1.
int StripZoneAt(int x) {
    return x <= 26 ? 1 : x <= 52 ? 2 : x <= 76 ? 3 : x <= kStripWidth ? 4 : 0;
}

LRESULT CALLBACK MiscClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        SetUpOwnDC(window);
        return 0;
    case WM_DESTROY:
        ReleaseOwnDC(window);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        PaintStrip(window);
        return 0;
    case WM_MOUSEMOVE:
        // The cast keeps the sign of the coordinate, so 0xFFFF is read as -1. Zone 3 asks for help
        // text 7003.
        if (const int zone = StripZoneAt(static_cast<short>(LOWORD(lParam)))) {
            ShowMenuHelp(kFirstStripHelp + zone - 1);
        }
        return 0;
    case WM_LBUTTONDOWN:
        Click(window, static_cast<short>(LOWORD(lParam)));
        return 0;
    case WM_KEYDOWN:
        HandleDesignKey(static_cast<int>(wParam));
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace workshop
