// The colour dialogs: the program's theme colours and the open design's screen colours, both
// applied as they are picked and put back by Cancel; the swatches they and other panels paint;
// and the hook that places a colour chooser beside the pane that opened it.
#include <windows.h>

#include <initializer_list>

#include "core/app/app_state.h"
#include "core/base/colour_conversions.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/settings/design_settings.h"
#include "core/win32/common_choosers.h"
#include "shell/dialog_pattern.h"
#include "shell/preferences.h"
#include "shell/screen_colours.h"
#include "shell/settings_dialog_ids.h"
#include "shell/settings_dialogs.h"
#include "shell/shell_windows.h"
#include "shell/tool_catalogue.h"

namespace {

constexpr int kSwatchInset = 3;
constexpr uint16_t kLightestChannel = 0xF0F0;
constexpr COLORREF kDefaultThemeStart = RGB(242, 242, 242);
constexpr COLORREF kDefaultThemeEnd = RGB(150, 150, 150);
constexpr COLORREF kDefaultToolSelection = RGB(255, 192, 0);

// The theme colours as the dialog opened: start, end, tool selection and light colour.
COLORREF g_themeBefore[4] = {};

// The design's colour of each Screen Colors swatch, in swatch order.
RGB16* ScreenColourField(DesignSettings* s, int n) {
    if (n < 9) {
        return &s->PlanColors[n];
    }
    RGB16* const kOthers[] = {&s->PerimeterColor,      &s->InactiveColor, &s->BackgroundColor,
                              &s->TopographyLineColor, &s->ForegroundColor, &s->WireBackgroundColor,
                              &s->FramingColor,        &s->GridColor,       &s->MinorGridColor};
    return n - 9 < static_cast<int>(sizeof kOthers / sizeof kOthers[0]) ? kOthers[n - 9] : nullptr;
}

// The screen colours as the dialog opened.
RGB16 g_screenBefore[IDC_SCREEN_COLOUR_COUNT] = {};

void PaintSwatch(HWND dialog, int control, COLORREF colour, int inset) {
    PaintIntoControl(dialog, control, [&](HDC dc, RECT r) {
        FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        if (HBRUSH brush = CreateSolidBrush(colour)) {
            HGDIOBJ old = SelectObject(dc, brush);
            InflateRect(&r, -inset, -inset);
            FillRect(dc, &r, brush);
            InflateRect(&r, 1, 1);
            FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            SelectObject(dc, old);
            DeleteObject(brush);
        }
    });
}

void RepaintDialog(HWND dialog) {
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// The frame and its panes in the theme's colours.
void RepaintFrame() {
    const UINT flags = RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW |
                       RDW_ERASENOW | RDW_FRAME;
    for (HWND window : {g_Windows.frameWindow, g_Windows.mdiClientWindow, g_Windows.planViewWindow,
                        g_Windows.view3DWindow, g_Windows.toolWindows[kPatternPaneKind]}) {
        if (window) {
            RedrawWindow(window, nullptr, nullptr, flags);
        }
    }
}

void SetThemeColours(COLORREF start, COLORREF end, COLORREF tool) {
    g_App.themeColor1 = start;
    g_App.themeColor2 = end;
    g_App.toolSelectionColor = tool;
}

bool OnThemeCommand(HWND dialog, int id) {
    COLORREF* picked = id == IDC_THEME_START ? &g_App.themeColor1
                       : id == IDC_THEME_END ? &g_App.themeColor2
                       : id == IDC_THEME_TOOL ? &g_App.toolSelectionColor
                                              : nullptr;
    if (picked) {
        if (ChooseColourFullOpen(dialog, picked)) {
            RepaintDialog(dialog);
        }
        return true;
    }
    switch (id) {
    case IDC_THEME_RESTORE:
        SetThemeColours(kDefaultThemeStart, kDefaultThemeEnd, kDefaultToolSelection);
        RepaintDialog(dialog);
        return true;
    case IDC_THEME_PREVIEW:
        g_App.themeLightColour = ThemeLightColour(g_App.themeColor1);
        RepaintFrame();
        return true;
    case IDOK:
        g_App.themeLightColour = ThemeLightColour(g_App.themeColor1);
        WriteThemeColorSettings();
        EndDialog(dialog, 1);
        return true;
    case IDCANCEL:
        SetThemeColours(g_themeBefore[0], g_themeBefore[1], g_themeBefore[2]);
        g_App.themeLightColour = g_themeBefore[3];
        // A preview may have shown other colours.
        RepaintFrame();
        EndDialog(dialog, 0);
        return true;
    default:
        return false;
    }
}

void PickScreenColour(HWND dialog, DesignSettings* s, int n) {
    if (!ChooseDesignColour(dialog, ScreenColourField(s, n))) {
        return;
    }
    RedrawDesignViews();
    if (HWND pane = g_Windows.toolWindows[kPatternPaneKind]) {
        RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    RepaintDialog(dialog);
}

bool OnScreenColourCommand(HWND dialog, DesignSettings* s, int id, int code) {
    const int n = id >= IDC_SCREEN_LABEL_FIRST ? id - IDC_SCREEN_LABEL_FIRST : id - IDC_SCREEN_SWATCH_FIRST;
    const bool swatchOrLabel = (id >= IDC_SCREEN_SWATCH_FIRST && id < IDC_SCREEN_SWATCH_FIRST + IDC_SCREEN_COLOUR_COUNT) ||
                               (id >= IDC_SCREEN_LABEL_FIRST && id < IDC_SCREEN_LABEL_FIRST + IDC_SCREEN_COLOUR_COUNT);
    if (swatchOrLabel) {
        if (code == STN_CLICKED) {
            PickScreenColour(dialog, s, n);
        }
        return true;
    }
    switch (id) {
    case IDC_SCREEN_RESET:
        if (g_Windows.frameWindow) {
            SendMessageA(g_Windows.frameWindow, WM_COMMAND, IDM_RESTORE_SCREEN_COLOURS, 0);
        }
        RepaintDialog(dialog);
        return true;
    case IDOK:
        EndDialog(dialog, 1);
        return true;
    case IDCANCEL:
        for (int i = 0; i < IDC_SCREEN_COLOUR_COUNT; ++i) {
            *ScreenColourField(s, i) = g_screenBefore[i];
        }
        // "Reset Colors" wrote its colours to the preferences already.
        WriteScreenColorSettings();
        RedrawDesignViews();
        EndDialog(dialog, 0);
        return true;
    default:
        return false;
    }
}

} // namespace

COLORREF ThemeLightColour(COLORREF start) {
    const RGB16 rgb = Rgb16FromBytes(GetRValue(start), GetGValue(start), GetBValue(start));
    HSV16 hsv;
    RgbToHsv(&rgb, &hsv);
    hsv.value = static_cast<uint16_t>(hsv.value + (65535.0f - hsv.value) / 2.0f + 0.5f);
    hsv.saturation = static_cast<uint16_t>(hsv.saturation / 2.0f + 0.5f);
    RGB16 light;
    HsvToRgb(&hsv, &light);
    if (light.Red > kLightestChannel && light.Green > kLightestChannel && light.Blue > kLightestChannel) {
        light.Red = light.Green = light.Blue = kLightestChannel;
    }
    return RGB(light.Red / 257, light.Green / 257, light.Blue / 257);
}

void DrawColorSwatch(HWND dialog, int control, const RGB16* colour, int inset) {
    if (colour) {
        // The low byte of a channel stored as v x 257 is v.
        PaintSwatch(dialog, control, RGB(colour->Red & 0xFF, colour->Green & 0xFF, colour->Blue & 0xFF), inset);
    }
}

void DrawColorRefSwatch(HWND dialog, int control, COLORREF colour, int inset) {
    PaintSwatch(dialog, control, colour, inset);
}

POINT ColourChooserPlace(POINT anchor, SIZE chooser, const RECT& workArea) {
    POINT place = {anchor.x - chooser.cx, anchor.y};
    if (place.y + chooser.cy > workArea.bottom) {
        place.y -= place.y + chooser.cy - workArea.bottom;
    }
    return place;
}

UINT_PTR CALLBACK PlaceColorDialogHook(HWND chooser, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG || !g_Windows.frameWindow || !g_Windows.mdiClientWindow) {
        return 0;
    }
    RECT r, workArea;
    GetWindowRect(chooser, &r);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
    const POINT place = ColourChooserPlace(g_App.colourDialogAnchor, {r.right - r.left, r.bottom - r.top}, workArea);
    SetWindowPos(chooser, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
    return 1;
}

INT_PTR CALLBACK ThemeColorDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (!CurrentDesignSettings()) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        OpenSettingsDialog(dialog);
        g_themeBefore[0] = g_App.themeColor1;
        g_themeBefore[1] = g_App.themeColor2;
        g_themeBefore[2] = g_App.toolSelectionColor;
        g_themeBefore[3] = g_App.themeLightColour;
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(dialog, &paint);
        EndPaint(dialog, &paint);
        DrawColorRefSwatch(dialog, IDC_THEME_START, g_App.themeColor1, kSwatchInset);
        DrawColorRefSwatch(dialog, IDC_THEME_END, g_App.themeColor2, kSwatchInset);
        DrawColorRefSwatch(dialog, IDC_THEME_TOOL, g_App.toolSelectionColor, kSwatchInset);
        return TRUE;
    }
    case WM_COMMAND:
        return OnThemeCommand(dialog, LOWORD(wParam)) ? TRUE : FALSE;
    default:
        break;
    }
    return FALSE;
}

int ShowThemeColorDialog(DesignSettings* settings) {
    return settings && RunFrameDialog("SCREEN_THEMES", ThemeColorDlgProc) ? 1 : 0;
}

INT_PTR CALLBACK ScreenColorsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    DesignSettings* s = CurrentDesignSettings();
    if (!s) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        OpenSettingsDialog(dialog);
        for (int i = 0; i < IDC_SCREEN_COLOUR_COUNT; ++i) {
            g_screenBefore[i] = *ScreenColourField(s, i);
        }
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(dialog, &paint);
        EndPaint(dialog, &paint);
        for (int i = 0; i < IDC_SCREEN_COLOUR_COUNT; ++i) {
            DrawColorSwatch(dialog, IDC_SCREEN_SWATCH_FIRST + i, ScreenColourField(s, i), kSwatchInset);
        }
        return TRUE;
    }
    case WM_COMMAND:
        return OnScreenColourCommand(dialog, s, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    default:
        break;
    }
    return FALSE;
}

int ShowScreenColorsDialog(DesignSettings* settings) {
    return settings && RunFrameDialog("SCREEN_COLORS", ScreenColorsDlgProc) ? 1 : 0;
}
