// The class table: procedure, class style, window data, cursor and background of every kind of
// window in the main program.
#include "shell/window_classes.h"

#include <cstring>

#include "content/content_list.h"
#include "content/library_bar.h"
#include "content/library_entries.h"
#include "content/library_navigation.h"
#include "content/plant_bar.h"
#include "content/palette_bar_window.h"
#include "content/toolbar_window.h"
#include "core/app/app_state.h"
#include "plan/view/plan_window.h"
#include "core/app/data_folders.h"
#include "exchange/addon_list.h"
#include "shell/design_window.h"
#include "shell/drawing_utils.h"
#include "shell/elevation_angle_label.h"
#include "shell/elevation_mode.h"
#include "shell/cutaway_slider.h"
#include "shell/elevation_slider.h"
#include "shell/frame_window.h"
#include "shell/green_info_center.h"
#include "shell/plan_tabs.h"
#include "shell/render_pane_window.h"
#include "shell/sample_plans_browser.h"
#include "shell/shell_windows.h"
#include "shell/pattern_pane.h"
#include "shell/snap_pane.h"
#include "shell/status_bar.h"
#include "shell/status_strip.h"
#include "shell/tool_buttons.h"
#include "shell/tool_panes.h"
#include "shell/web_panes.h"
#include "view3d/window/render_pane.h"
#include "view3d/window/view_window.h"

namespace {

enum ClassCursor { kArrow, kSizeNS, kNamed };
enum ClassBackground { kPane, kNone, kWhite, kBlack, kButtonFace, kGray128, kGray192 };

struct ClassRow {
    const char* name;
    WNDPROC procedure;
    UINT style;
    bool windowData;
    ClassCursor cursor;
    CursorSlot namedCursor;
    ClassBackground background;
    bool icon;
};

constexpr UINT H = CS_HREDRAW, V = CS_VREDRAW, D = CS_DBLCLKS, O = CS_OWNDC, S = CS_SAVEBITS,
               B = CS_BYTEALIGNWINDOW;

// Registration order matters only for the stop at the first failure.
const ClassRow kClasses[kWindowClassCount] = {
    {"FrameClass", FrameWindowProc, H | V, false, kArrow, kCursorCount, kPane, true},
    {"DocumentClass", DesignWindowProc, H | V, true, kArrow, kCursorCount, kWhite, true},
    {"MainClass", PlanViewWindowProc, H | V | D | O | B, true, kArrow, kCursorCount, kWhite, true},
    {"ToolbarClass", ToolbarWndProc, H | V | O, true, kArrow, kCursorCount, kPane, true},
    {"SymbarClass", SymbarWndProc, H | V | O, true, kArrow, kCursorCount, kPane, true},
    {"SymEntryClass", SymEntryWndProc, D, true, kNamed, kCursorFingerDrag, kPane, true},
    {"PlantBarClass", PlantBarClassWndProc, H | V | O, true, kArrow, kCursorCount, kPane, true},
    {"PlantEntryClass", PlantEntryClassWndProc, D, true, kNamed, kCursorFingerDrag, kPane, true},
    {"MiscClass", StatusStripWindowProc, H | V | O, true, kArrow, kCursorCount, kPane, true},
    {"ToolClass", ToolWndProc, D, true, kNamed, kCursorFinger, kPane, true},
    {"ToolPaneClass", ToolPaneWndProc, D, true, kNamed, kCursorFinger, kPane, true},
    {"SnapPaneClass", SnapPaneWndProc, D, true, kNamed, kCursorFinger, kPane, true},
    {"PatternPaneClass", PatternPaneClassWndProc, 0, true, kArrow, kCursorCount, kPane, true},
    {"ToolTabClass", ToolTabWndProc, D, true, kArrow, kCursorCount, kPane, true},
    {"FCTabClass", ElevationTabsWindowProc, D, true, kArrow, kCursorCount, kPane, true},
    {"RenderClass", RenderClassWndProc, H | V | D | O | S | B, true, kArrow, kCursorCount, kNone, true},
    {"OmbrelClass", RenderPaneWindowProc, H | V | O | S | B, true, kArrow, kCursorCount, kBlack, true},
    {"StatusBarClass", StatusBarWndProc, H | V | O, true, kArrow, kCursorCount, kPane, true},
    {"OmbrelStatusBarClass", RenderStatusBarWindowProc, H | V | O, true, kArrow, kCursorCount, kPane, true},
    {"PlugInListClass", AddonPaneWndProc, H | V | O, true, kArrow, kCursorCount, kPane, true},
    {"PlugInEntryClass", AddonPaneEntryWndProc, D, true, kNamed, kCursorFinger, kPane, true},
    {"ElevationPaneClass", ElevationSliderWindowProc, H | V | O | S, true, kSizeNS, kCursorCount, kNone, true},
    {"ElevationArrowClass", ElevationArrowClassProc, H | V | D | O, true, kNamed, kCursorFinger, kPane, true},
    {"SlicePaneClass", SlicePaneWndProc, H | V | O | S, true, kSizeNS, kCursorCount, kGray128, true},
    {"SliceTrackClass", SliceTrackWndProc, H | V | O | S, true, kNamed, kCursorFinger, kGray192, true},
    {"PaletteBarClass", PaletteBarClassWndProc, H | V | O, true, kArrow, kCursorCount, kBlack, true},
    {"PaletteDividerClass", PaletteDividerClassWndProc, H | V | O, true, kArrow, kCursorCount, kPane, true},
    {"PaletteEntryClass", PaletteEntryClassWndProc, D, true, kNamed, kCursorFinger3D, kPane, true},
    {"libraryNavClass", LibraryNavWindowProc, H | V | O, true, kArrow, kCursorCount, kPane, true},
    {"ContentClass", ContentListWndProc, H | V | O, true, kNamed, kCursorFinger, kPane, true},
    {"ElevViewAngleClass", ElevViewAngleWindowProc, H | V | O, true, kArrow, kCursorCount, kButtonFace, true},
    {"WebNavClass", WebNavWndProc, H | V, false, kArrow, kCursorCount, kNone, false},
    {"WebStdClass", WebStdWndProc, H | V, false, kArrow, kCursorCount, kNone, false},
    {"GreenInfoCenterClass", GreenInfoCenterWndProc, H | V | O, false, kArrow, kCursorCount, kButtonFace, true},
    {"LaunchZKListClass", AddonLauncherListWndProc, H | V | O, true, kArrow, kCursorCount, kWhite, true},
    {"launchZKEntryClass", AddonLauncherEntryWndProc, H | V | D | O, true, kArrow, kCursorCount, kWhite, true},
    {"SamplePlansListClass", SamplePlansListWndProc, H | V | O, true, kArrow, kCursorCount, kWhite, true},
    {"SamplePlansEntryClass", SamplePlansEntryWndProc, D, true, kArrow, kCursorCount, kWhite, true},
};

HBRUSH CreateClassBrush(ClassBackground background) {
    switch (background) {
    case kPane:
        return CreateSolidBrush(g_App.paneBackgroundColour);
    case kWhite:
        return CreateSolidBrush(RGB(255, 255, 255));
    case kBlack:
        return CreateSolidBrush(RGB(0, 0, 0));
    case kButtonFace:
        return CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    case kGray128:
        return CreateSolidBrush(RGB(128, 128, 128));
    case kGray192:
        return CreateSolidBrush(RGB(192, 192, 192));
    case kNone:
        break;
    }
    return nullptr;
}

HCURSOR ClassCursorHandle(const ClassRow& row) {
    if (row.cursor == kSizeNS) {
        return LoadCursorA(nullptr, IDC_SIZENS);
    }
    if (row.cursor == kNamed && g_Windows.cursors[row.namedCursor]) {
        return g_Windows.cursors[row.namedCursor];
    }
    return LoadCursorA(nullptr, IDC_ARROW);
}

void FillDefaultFont(LOGFONTA* font, LONG height) {
    memset(font, 0, sizeof *font);
    font->lfHeight = height;
    font->lfItalic = 1;
    font->lfPitchAndFamily = 0x34;
    strcpy(font->lfFaceName, "Arial");
}

} // namespace

LRESULT CALLBACK PendingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Classes registered without a brush paint everything themselves; until they do, they show
    // the pane colour rather than whatever was on the screen.
    if (message == WM_ERASEBKGND && !GetClassLongPtrA(window, GCLP_HBRBACKGROUND)) {
        RECT client;
        GetClientRect(window, &client);
        FillWithPaneBackground(reinterpret_cast<HDC>(wParam), &client);
        return 1;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterWindowClasses(HINSTANCE instance) {
    GetHelpFilePath(g_App.helpFilePath, sizeof g_App.helpFilePath);
    FillDefaultFont(&g_App.defaultObjectFont, -16);
    FillDefaultFont(&g_App.currentTextFont, -28);

    HICON icon = LoadIconA(instance, MAKEINTRESOURCEA(1));
    for (const ClassRow& row : kClasses) {
        WNDCLASSA windowClass = {};
        windowClass.style = row.style;
        windowClass.lpfnWndProc = row.procedure;
        windowClass.cbWndExtra = row.windowData ? kWindowDataBytes : 0;
        windowClass.hInstance = instance;
        windowClass.hIcon = row.icon ? icon : nullptr;
        windowClass.hCursor = ClassCursorHandle(row);
        windowClass.hbrBackground = CreateClassBrush(row.background);
        windowClass.lpszClassName = row.name;
        if (!RegisterClassA(&windowClass)) {
            if (windowClass.hbrBackground) {
                DeleteObject(windowClass.hbrBackground);
            }
            return false;
        }
    }
    return true;
}
