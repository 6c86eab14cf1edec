// The apply-mode button and its menu. The mode itself is a program-wide setting kept in the
// preferences; Tappel placement starts off in every run and is the flag the library column's
// navigation bar shows too.
#include "workshop/paint/apply_mode_menu.h"

#include <windowsx.h>

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/draw_utils.h"
#include "core/win32/popup_menus.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/library/library_panel.h"

namespace workshop {

namespace {

// Shows the current apply mode on a small button and offers the modes in a menu below it. One
// table supplies the button's label, the menu's text and the command id for each mode. The menu
// does not change the mode or the Tappel flag itself: it sends the chosen id to the frame window
// and reads both values afresh whenever it opens. The window procedure raises the pressed flag
// before the menu opens and lowers it once the menu has closed, repainting both times.
struct ModeText {
    int16_t mode;
    const char* label;
    const char* menuText;
};

// The rows appear in the menu in this order, and the first value is compared with the stored mode
// as well as sent as the command.
constexpr ModeText kModes[] = {
    {IDM_WS_APPLY_SINGLE, "Apply Single", "Apply To Single Plane"},
    {IDM_WS_APPLY_SEGMENT, "Apply Segment", "Apply Wrap Segment (Wrap Single Segment)"},
    {IDM_WS_APPLY_WRAP, "Apply Wrap", "Apply Wrap (Wrap All Segments)"},
    {IDM_WS_APPLY_GROUPED, "Apply Grouped", "Apply To Entire Group"},
    {IDM_WS_APPLY_MATCHING, "Apply Matching", "Apply Matching (Replaces All Material With Another)"},
};

// Set only while the menu is open, so the button looks pressed under it.
bool g_ButtonPressed = false;

} // namespace

const char* ApplyModeLabel(int16_t mode) {
    for (const ModeText& m : kModes) {
        if (m.mode == mode) {
            return m.label;
        }
    }
    return nullptr;
}

bool TappelPlacementOn() {
    return g_Library.tappelPlacement;
}

void ToggleTappelPlacement() {
    // Changes the flag only; nothing is repainted here.
    g_Library.tappelPlacement = !g_Library.tappelPlacement;
}

void DrawApplyModeButton(HDC dc) {
    const char* name = g_ButtonPressed ? "APPLYMODE_POPUP_DOWN" : "APPLYMODE_POPUP";
    HMODULE module = g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
    // Loaded without LR_SHARED, so every paint gets its own bitmap and must delete it.
    HBITMAP picture = static_cast<HBITMAP>(LoadImageA(module, name, IMAGE_BITMAP, 0, 0, LR_VGACOLOR));
    if (!picture) {
        return;
    }
    DrawBitmap(dc, picture, 1, 1);
    DeleteObject(picture);
    const char* label = ApplyModeLabel(g_Workshop.materialApplyMode);
    // A stored value that is not in the table leaves the picture without text.
    if (!label) {
        return;
    }
    const char* text = GetLocalizedString(label);
    // The text moves down one pixel with the pressed picture. Its font and colour are those
    // selected in WM_CREATE.
    TextOutA(dc, 6, g_ButtonPressed ? 2 : 1, text, static_cast<int>(strlen(text)));
}

void ShowApplyModeMenu(HWND anchor) {
    HWND frame = g_Workshop.frameWindow;
    if (!anchor || !frame) {
        return;
    }
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return;
    }
    for (const ModeText& m : kModes) {
        const UINT check = m.mode == g_Workshop.materialApplyMode ? MF_CHECKED : MF_UNCHECKED;
        AppendMenuA(menu, MF_STRING | check, static_cast<UINT_PTR>(m.mode), GetLocalizedString(m.menuText));
    }
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING | (TappelPlacementOn() ? MF_CHECKED : MF_UNCHECKED), IDM_WS_LIBRARY_DISPLAY,
                GetLocalizedString("Tappel Placement"));
    RECT client;
    GetClientRect(anchor, &client);
    // The menu is placed in screen coordinates, so the button's lower left corner is converted
    // first.
    POINT at = {client.left, client.bottom};
    ClientToScreen(anchor, &at);
    const int chosen =
        TrackButtonPopupMenu(menu, TPM_LEFTALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD, at.x, at.y, frame, nullptr);
    DestroyMenu(menu);
    // With TPM_RETURNCMD the call yields the chosen id, or 0 when the menu was dismissed.
    // SendMessageA returns only after the frame has handled the command, so the repaint that
    // follows the menu comes after it.
    if (chosen) {
        SendMessageA(frame, WM_COMMAND, static_cast<WPARAM>(chosen), 0);
    }
}

LRESULT CALLBACK ApplyModeClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        // The class keeps its own device context, so the label's font is chosen once.
        HDC dc = GetDC(window);
        HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
        // Kept in the window's extra bytes until WM_DESTROY, so the class must be registered with
        // room for a pointer there.
        SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(font));
        SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        ReleaseDC(window, dc);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        DrawApplyModeButton(dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_LBUTTONDOWN:
        // The limit itself still counts: x = 110 opens the menu, 111 does not.
        if (GET_X_LPARAM(lParam) <= kApplyModeButtonWidth) {
            g_ButtonPressed = true;
            InvalidateRect(window, nullptr, TRUE);
            // InvalidateRect only marks the window; this paints the pressed face at once, before
            // the menu takes over until it closes.
            UpdateWindow(window);
            ShowApplyModeMenu(window);
            g_ButtonPressed = false;
            InvalidateRect(window, nullptr, TRUE);
        }
        return 0;
    case WM_DESTROY:
        // The slot is 0 if no font was created, and it is emptied before the font is deleted so
        // that no stale handle stays behind.
        if (HFONT font = reinterpret_cast<HFONT>(GetWindowLongPtrA(window, 0))) {
            SetWindowLongPtrA(window, 0, 0);
            DeleteObject(font);
        }
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace workshop
