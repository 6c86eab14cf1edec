// The line-weight and pattern pane's buttons. The menus' choices are carried out by the frame's
// command handling like the Edit menu's; the fill patterns are applied here.
#include "shell/pattern_pane.h"

#include <cstdio>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/shared_attributes.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "core/win32/popup_menus.h"
#include "io/undo_ring.h"
#include "shell/design_guards.h"
#include "shell/frame_keys.h"
#include "shell/shell_windows.h"
#include "shell/tool_button_painting.h"
#include "shell/tool_buttons.h"
#include "shell/tool_panes.h"

namespace {

const COLORREF kHoverColour = RGB(42, 196, 0);
const COLORREF kOutlineColour = RGB(16, 81, 4);
const COLORREF kFillColour = RGB(20, 100, 4);

// The hatch of patterns 3 to 8 and the brush origin that sets it in its swatch.
struct Hatch {
    int style;
    POINT origin;
};
const Hatch kHatches[] = {
    {HS_FDIAGONAL, {-1, 0}}, {HS_BDIAGONAL, {2, 0}}, {HS_DIAGCROSS, {2, 2}},
    {HS_HORIZONTAL, {0, 5}}, {HS_VERTICAL, {4, 0}}, {HS_CROSS, {4, 5}},
};
constexpr int16_t kFirstHatchPattern = 3;

struct MenuItem {
    const char* text;   // null: a separator
    UINT command;
    int16_t value;      // the shown weight or style that checks it
};
const MenuItem kWeightItems[] = {
    {"None", IDM_LINE_THICKNESS_NONE, 0},   {"Hairline", IDM_LINE_THICKNESS_HAIRLINE, -1},
    {"1 pt", IDM_LINE_THICKNESS_1PT, 1},    {"2 pt", IDM_LINE_THICKNESS_1PT + 1, 2},
    {"4 pt", IDM_LINE_THICKNESS_1PT + 2, 4}, {"6 pt", IDM_LINE_THICKNESS_1PT + 3, 6},
    {"8 pt", IDM_LINE_THICKNESS_1PT + 4, 8},
};
// The dash patterns as text: the items are pictures of the lines and are not translated.
const MenuItem kStyleItems[] = {
    {"______________", IDM_LINE_STYLE_PRESET_FIRST, 6},
    {"______ _ ______", IDM_LINE_STYLE_PRESET_FIRST + 1, 7},
    {"_____ _  _ _____", IDM_LINE_STYLE_PRESET_FIRST + 2, 8},
    {"____  ____  ____", IDM_LINE_STYLE_PRESET_FIRST + 3, 9},
    {"__  __  __  __  __", IDM_LINE_STYLE_PRESET_FIRST + 4, 10},
    {"_   _   _    _   _   _", IDM_LINE_STYLE_MORE_FIRST + 2, 13},
    {"___ _ ____ _ ___", IDM_LINE_STYLE_MORE_FIRST + 1, 14},
    {"__  _  _  ___  _  _", IDM_LINE_STYLE_MORE_FIRST, 12},
};

DesignSettings* OpenSettings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

// The pattern the pane shows: -1 without a design, 1 while the design has none set.
int16_t ShownPattern() {
    const DesignSettings* s = OpenSettings();
    if (!s) {
        return -1;
    }
    return s->PropertyTemplate.patternSame ? s->PropertyTemplate.pattern : 1;
}

void DrawSwatch(HDC dc, RECT area, int16_t pattern, COLORREF outline, COLORREF fill) {
    HPEN pen = CreatePen(PS_SOLID, 1, outline);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    const RECT back = {area.left, area.top, area.right - 5, area.bottom - 4};
    const RECT front = {area.left + 5, area.top + 4, area.right, area.bottom};
    if (pattern <= 2) {
        Rectangle(dc, back.left, back.top, back.right, back.bottom);
        HBRUSH frontBrush = pattern == 0 ? nullptr : pattern == 1 ? static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))
                                                                   : CreateSolidBrush(fill);
        SelectObject(dc, frontBrush ? static_cast<HGDIOBJ>(frontBrush) : GetStockObject(NULL_BRUSH));
        Rectangle(dc, front.left, front.top, front.right, front.bottom);
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        if (pattern == 2) {
            DeleteObject(frontBrush);
        }
    } else if (pattern - kFirstHatchPattern < (int)(sizeof kHatches / sizeof kHatches[0])) {
        const Hatch& hatch = kHatches[pattern - kFirstHatchPattern];
        HBRUSH brush = CreateHatchBrush(hatch.style, fill);
        SetBrushOrgEx(dc, hatch.origin.x, hatch.origin.y, nullptr);
        const int oldMode = SetBkMode(dc, TRANSPARENT);
        FillRect(dc, &area, brush);
        SetBkMode(dc, oldMode);
        DeleteObject(brush);
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

void RepaintButton(HWND button) {
    HDC dc = GetWindowDC(button);
    if (dc) {
        DrawPatternButton(dc, ToolButtonOf(button), button);
        ReleaseDC(button, dc);
    }
}

void HoverPatternButton(HWND button) {
    if (!g_App.appActive || !g_Windows.planViewWindow || button == g_Windows.hoveredToolButton) {
        return;
    }
    ClearToolHover();
    g_Windows.hoveredToolButton = button;
    RepaintButton(button);
}

void PaintPatternButton(HWND button) {
    RECT update;
    if (!GetUpdateRect(button, &update, FALSE)) {
        return;
    }
    PAINTSTRUCT paint;
    BeginPaint(button, &paint);
    EndPaint(button, &paint);
    RepaintButton(button);
}

bool OfferNewDesign() {
    if (g_App.currentDocument && g_Windows.planViewWindow) {
        return false;
    }
    if (ShowMessageBox(g_Windows.frameWindow,
                       GetLocalizedString("No design windows are open.  To use this option, you must either open an "
                                          "existing design, or create a new design window.  Would you like to create "
                                          "a new design window?"),
                       g_App.programCaption, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES &&
        g_Windows.frameWindow) {
        SendMessageA(g_Windows.frameWindow, WM_COMMAND, IDM_FILE_NEW, 0);
    }
    return true;
}

void AppendItems(HMENU menu, const MenuItem* items, size_t count, bool translate, bool showing, int16_t shown) {
    for (size_t i = 0; i < count; ++i) {
        const char* text = translate ? GetLocalizedString(items[i].text) : items[i].text;
        const UINT checked = showing && shown == items[i].value ? MF_CHECKED : MF_UNCHECKED;
        AppendMenuA(menu, MF_STRING | checked, items[i].command, text);
    }
}

void TrackButtonMenu(HMENU menu, HWND button) {
    RECT r;
    GetClientRect(button, &r);
    InflateRect(&r, -1, -1);
    POINT corner = {r.left, r.bottom};
    ClientToScreen(button, &corner);
    RECT exclude;
    GetWindowRect(button, &exclude);
    const int command = TrackButtonPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD,
                                             corner.x, corner.y, g_Windows.frameWindow, &exclude);
    if (command > 0 && g_Windows.frameWindow) {
        SendMessageA(g_Windows.frameWindow, WM_COMMAND, (WPARAM)command, 0);
    }
}

void ChooseFillPattern(int16_t pattern) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc->settings;
    CurrentPatternIndex = pattern;
    ApplyObjectCommandToAllFloors(doc->firstLayer, 1, kFillPatternCommand, reinterpret_cast<void*>((intptr_t)pattern));
    s->PropertyTemplate.pattern = pattern;
    s->PropertyTemplate.patternSame = 1;
    g_App.groupCount = 0;
    ApplyKindUpdateToAllFloors(doc->firstLayer, kCountSelectionUpdate, nullptr);
    if (g_App.groupCount > 0) {
        StoreUndoState("Fill Pattern");
    }
}

} // namespace

HMENU BuildLineWeightMenu() {
    const DesignSettings* s = OpenSettings();
    HMENU menu = CreatePopupMenu();
    if (!menu || !s) {
        return menu;
    }
    const bool showing = s->PropertyTemplate.lineWidthSame != 0;
    const int16_t shown = s->PropertyTemplate.lineWidth;
    AppendItems(menu, kWeightItems, sizeof kWeightItems / sizeof kWeightItems[0], true, showing, shown);
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    // The custom weight is checked only when no preset above already shows the weight.
    bool preset = false;
    for (const MenuItem& item : kWeightItems) {
        preset = preset || item.value == shown;
    }
    char custom[64];
    if (s->CustomLineWeight == -1) {
        snprintf(custom, sizeof custom, "%s", GetLocalizedString("Hairline"));
    } else {
        snprintf(custom, sizeof custom, GetLocalizedString("%ld pt"), (long)s->CustomLineWeight);
    }
    const bool customChecked = showing && !preset && shown == s->CustomLineWeight;
    AppendMenuA(menu, MF_STRING | (customChecked ? MF_CHECKED : MF_UNCHECKED), IDM_LINE_THICKNESS_CUSTOM, custom);
    AppendMenuA(menu, MF_STRING, IDM_LINE_THICKNESS, GetLocalizedString("Other..."));
    return menu;
}

HMENU BuildLineStyleMenu() {
    const DesignSettings* s = OpenSettings();
    HMENU menu = CreatePopupMenu();
    if (!menu || !s) {
        return menu;
    }
    AppendItems(menu, kStyleItems, sizeof kStyleItems / sizeof kStyleItems[0], false,
                s->PropertyTemplate.lineStyleSame != 0, s->PropertyTemplate.lineStyle);
    return menu;
}

bool DrawPatternButton(HDC dc, const ToolButton* record, HWND button) {
    if (!dc || !record || !button) {
        return false;
    }
    DrawToolButton(dc, record, button);
    const int16_t id = record->toolId;
    if (id < kFirstPatternButton || id > kLastPatternButton) {
        return false;
    }
    const int16_t pattern = (int16_t)(id - kFirstPatternButton);
    const bool pressed = pattern == ShownPattern();
    const bool hovered = button == g_Windows.hoveredToolButton && !pressed;
    const COLORREF outline = hovered ? kHoverColour : kOutlineColour;
    const COLORREF fill = hovered ? kHoverColour : kFillColour;

    RECT client;
    GetClientRect(button, &client);
    RECT area = {client.left + 3, client.top + 8, client.right - 1, client.bottom - 8};
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HPEN highlight = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    HGDIOBJ oldPen = SelectObject(dc, highlight);
    MoveToEx(dc, area.left - 1, area.bottom, nullptr);
    LineTo(dc, area.right + 1, area.bottom);
    MoveToEx(dc, area.right, area.top - 1, nullptr);
    LineTo(dc, area.right, area.bottom);
    SelectObject(dc, oldPen);
    DeleteObject(highlight);

    RECT swatch = area;
    InflateRect(&swatch, -2, -2);
    DrawSwatch(dc, swatch, pattern, outline, fill);

    if (pressed) {
        HPEN frame = CreatePen(PS_SOLID, 2, kHoverColour);
        HGDIOBJ oldFrame = SelectObject(dc, frame);
        HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, client.left + 3, client.top + 7, client.right, client.bottom - 6);
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldFrame);
        DeleteObject(frame);
    }
    return pressed;
}

void HandlePatternButtonClick(HDC dc, const ToolButton* record, HWND button, POINT) {
    if (!record || OfferNewDesign() || DesignHeldByAnotherProgram() || !OpenSettings()) {
        return;
    }
    const int16_t id = record->toolId;
    if (id == kLineWeightButton || id == kLineStyleButton) {
        HMENU menu = id == kLineWeightButton ? BuildLineWeightMenu() : BuildLineStyleMenu();
        if (menu) {
            TrackButtonMenu(menu, button);
            DestroyMenu(menu);
        }
        if (dc) {
            DrawPatternButton(dc, record, button);
        }
    } else if (id >= kFirstPatternButton && id <= kLastPatternButton) {
        ChooseFillPattern((int16_t)(id - kFirstPatternButton));
    }
    RedrawDesignViews();
    if (HWND holder = PatternPaneWindow()) {
        RedrawWindow(holder, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

LRESULT CALLBACK PatternPaneClassWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        PaintPatternButton(window);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_KEYDOWN:
        HandleKeyDown(wParam, lParam);
        return 0;
    case WM_MOUSEMOVE:
        HoverPatternButton(window);
        return 0;
    case WM_LBUTTONDOWN: {
        SetWindowPos(GetParent(window), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        const POINT click = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
        HDC dc = GetWindowDC(window);
        HandlePatternButtonClick(dc, ToolButtonOf(window), window, click);
        if (dc) {
            ReleaseDC(window, dc);
        }
        return 0;
    }
    case WM_CREATE:
        return 0;
    case WM_NCDESTROY:
        // The buttons live as long as the frame; their records and pictures go with them.
        ReleaseToolButton(window);
        return DefWindowProcA(window, message, wParam, lParam);
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
