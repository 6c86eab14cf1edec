// The frame's layout commands. The frame has no splitters: each layout is a fixed arrangement of
// the plan's MDI client, the 3D pane, the elevation view, the bars and the task bar, which these
// commands switch between and then lay out again.
#include "shell/view_layout_commands.h"

#include <cstdio>
#include <cstring>

#include "content/library_panes.h"
#include "content/palette_bar.h"
#include "content/plant_bar.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/records/palettes.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "core/win32/message_box.h"
#include "exchange/paper_models.h"
#include "shell/elevation_mode.h"
#include "shell/frame_painting.h"
#include "shell/pane_layout.h"
#include "shell/plan_tabs.h"
#include "shell/preferences.h"
#include "shell/render_pane_window.h"
#include "shell/shell_windows.h"
#include "shell/side_panes.h"
#include "shell/view3d_window_commands.h"
#include "view3d/window/elevation_windows.h"
#include "view3d/window/render_bridge.h"
#include "view3d/window/scene_views.h"

namespace {

// Switches the frame between its arrangements, shows or hides its bars, and fills the library bar
// for a chosen category. HandleLayoutCommand tries the 3D window commands first, then the table of
// library categories, then its own ids and id ranges. The helpers keep what is shown as flags in
// g_App, change those before calling the layout functions, and move or show the windows
// afterwards. None of this requires an open design at the entry; helpers that use the settings
// test for them.
constexpr int kShownTaskBarHeight = 95;
// A task bar that is switched off keeps a height of 1 and is still shown as a window.
// ToggleTaskBar therefore ends with the same ShowWindow call in both modes.
constexpr int kHiddenTaskBarHeight = 1;
constexpr int kFirstTaskBarPane = 8050;
constexpr int kFloorPlan = 1;
constexpr int kAccessoryButtonOffset = 15;   // buttons from the Floor pane's first (7050) to 7065

DesignSettings* CurrentSettings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

bool Visible(HWND window) {
    return window && IsWindowVisible(window);
}

// Changes the stacking order alone: position, size and the active window stay as they are.
void MoveToTop(HWND window) {
    if (window) {
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void ShowElevationViewLayout() {
    DesignSettings* s = CurrentSettings();
    if (!s) {
        return;
    }
    // The split flag, the paper model and the palette bar are cleared away before the elevation
    // mode is entered. The palette bar is laid out again afterwards if the user has it switched
    // on, so that it finds its place in the new arrangement.
    g_App.splitLayout = 0;
    if (s->FoldariMode) {
        HideFoldariModel();
    }
    if (g_Windows.paletteBarWindow) {
        ShowWindow(g_Windows.paletteBarWindow, SW_HIDE);
    }
    EnterElevationMode();
    if (g_App.paletteBarShown) {
        LayoutPaletteBar(1);
    }
}

void ToggleTaskBar(HWND frame) {
    // The flag is flipped first, because both the saved preference and the height depend on it.
    // The height must be set before LayoutFramePanes, or the panes would be arranged around the
    // old bar.
    g_App.miniTaskBar = g_App.miniTaskBar ? 0 : 1;
    WriteMiniTaskBarSetting();
    g_App.taskBarHeight = static_cast<int16_t>(g_App.miniTaskBar ? kHiddenTaskBarHeight : kShownTaskBarHeight);
    if (g_Windows.taskBarWindow) {
        ShowWindow(g_Windows.taskBarWindow, SW_HIDE);
    }
    LayoutFramePanes(frame);
    if (g_App.plantBarShown) {
        LayoutPlantBar(1);
    }
    HWND pane = g_Windows.pane3DWindow;
    LayoutRenderPane(pane, 1);
    MoveToTop(pane);
    // The floating panel is placed by view: 1 for the plan alone, 2 for the 3D view, 3 for the
    // elevation view. With the palette bar shown, LayoutPaletteBar is called in place of that.
    if (Visible(pane)) {
        if (g_App.paletteBarShown) {
            LayoutPaletteBar(1);
        } else {
            const DesignSettings* s = CurrentSettings();
            PositionFloatingPanel(s && s->ElevationViewShown ? 3 : 2);
        }
    } else {
        PositionFloatingPanel(1);
    }
    CollapseContentList();
    if (pane) {
        UpdateWindow(pane);
    }
    if (g_Windows.taskBarWindow) {
        ShowWindow(g_Windows.taskBarWindow, SW_SHOWNA);
    }
    RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// The 3D view shows best with many colours; the warning is given once per run.
void WarnAboutFewColours() {
    static bool warned = false;
    HWND plan = g_Windows.planViewWindow;
    // The flag is set only when the message really appears. With enough colours the depth is
    // checked again on the next call, so a later change of the display settings is noticed.
    if (warned || !plan) {
        return;
    }
    HDC dc = GetDC(plan);
    // The colour depth is bits per pixel times planes: 8 x 1 gives 8 and warns, 16 x 1 gives 16
    // and does not. If no device context can be had, 32 is assumed and nothing is said.
    const int bits = dc ? GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES) : 32;
    if (dc) {
        ReleaseDC(plan, dc);
    }
    if (bits <= 8) {
        warned = true;
        ShowMessageBox(nullptr,
                       GetLocalizedString("The Quarn Ombrel appears best when using 65000 or more colors.  For optimal "
                                          "performance, change your Display settings to use 16-bit color resolution "
                                          "(65000 colors)."),
                       g_App.messageCaption, MB_TASKMODAL | MB_ICONINFORMATION);
    }
}

void ToggleFloating3DPane(HWND frame) {
    HWND pane = g_Windows.pane3DWindow;
    const bool topView = GetViewDirectionCommand() == IDM_TOP_VIEW;
    if (Visible(pane)) {
        ShowWindow(pane, SW_HIDE);
        // In the side views the palette bar is hidden together with the pane; in the top view it
        // is left alone.
        if (!topView && g_Windows.paletteBarWindow) {
            ShowWindow(g_Windows.paletteBarWindow, SW_HIDE);
        }
    } else {
        WarnAboutFewColours();
        // In the top view the pane is opened through the Walk Through command, which also sets the
        // navigation mode and draws a frame. In the other views the pane is merely shown, and the
        // navigation mode stays as it was.
        if (topView) {
            SendMessageA(frame, WM_COMMAND, IDM_3D_WALK_THROUGH, 0);
        } else if (pane) {
            ShowWindow(pane, SW_SHOWNA);
            PositionFloatingPanel(2);
        }
    }
    if (g_Windows.catalogToolbarWindow) {
        RedrawWindow(g_Windows.catalogToolbarWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
}

void ArrangeDesignWindows(WORD id) {
    HWND client = g_Windows.mdiClientWindow;
    if (!client) {
        return;
    }
    switch (id) {
    case IDM_CASCADE_WINDOWS: SendMessageA(client, WM_MDICASCADE, 0, 0); break;
    case IDM_TILE_WINDOWS_HORIZONTALLY: SendMessageA(client, WM_MDITILE, MDITILE_HORIZONTAL, 0); break;
    case IDM_ARRANGE_ICONS: SendMessageA(client, WM_MDIICONARRANGE, 0, 0); break;
    // Vertical tiling is the default case, so the caller has to limit the ids to the window
    // arranging block.
    default: SendMessageA(client, WM_MDITILE, MDITILE_VERTICAL, 0); break;
    }
}

// The library categories: the list the library bar shows and the lister that fills it.
struct LibraryCategory {
    WORD id;
    // The number handed to SetLibraryBarMode. LibraryListState is compared with the same numbering
    // in DeleteCustomMaterial, where 9 is the user materials row below.
    int16_t listState;
    bool chooseCategory;     // also becomes the library category
    // Takes no arguments, so the list mode and the category have to be set before it is called.
    void (*fill)();
};

// The first row with a matching id is used. Several ids may share a mode and a lister, as the two
// materials rows do with mode 2.
const LibraryCategory kLibraryCategories[] = {
    {IDM_LIBRARY_CUSTOM_COLOURS, 1, false, PopulateIdRangeEntries},
    {IDM_LIBRARY_MATERIALS, 2, false, PopulateIdRangeEntries},
    {IDM_LIBRARY_MATERIALS_2, 2, false, PopulateIdRangeEntries},
    {IDM_LIBRARY_OBJECTS, 3, false, PopulateObjectEntries},
    {IDM_LIBRARY_PLANTS, 4, false, PopulateIdRangeEntries},
    {IDM_LIBRARY_COLOUR_RAMP, 8, false, PopulateIdRangeEntries},
    {IDM_LIBRARY_USER_MATERIALS, 9, false, PopulateMaterialEntries},
    {IDM_LIBRARY_SYMBOLS, 12, false, PopulateSymbolEntries},
    {IDM_LIBRARY_ACCESSORIES, 16, false, PopulateAccessoryEntries},
    {IDM_LIBRARY_PAINT_CATEGORY, 17, false, ListPaintCategory},
    {IDM_LIBRARY_PAINTS, 17, false, ListPaintCategory},
    {IDM_LIBRARY_TEMPLATES, 6, true, PopulateTemplateEntries},
    {IDM_LIBRARY_CUSTOM_PLANTS, 10, true, PopulatePlantTextureEntries},
    {IDM_LIBRARY_TRIMS, 15, true, PopulateTrimEntries},
    {IDM_LIBRARY_LIGHTING_EFFECTS, 28, true, FillMaterialLibraryPane},
};

void ShowLibraryCategory(const LibraryCategory& category) {
    NoOpHook(1);
    SetLibraryBarMode(category.listState);
    // Rows without this mark leave libraryCategory at the value of the last marked category.
    if (category.chooseCategory) {
        g_App.libraryCategory = static_cast<int16_t>(category.id);
    }
    if (category.id == IDM_LIBRARY_TEMPLATES) {
        g_App.toolCategory = 3;
        ShowLibraryBrowser();
    }
    // Without a library bar the mode and category are still recorded, but no list is filled.
    if (HWND bar = g_Windows.libraryBarWindow) {
        category.fill();
        RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}

void SaveTemplate(HWND frame) {
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    // After a successful save the templates category is opened, which refills the list so that the
    // new template can appear in it. If nothing was saved, the list stays and the previous cursor
    // returns.
    if (SaveSelectionAsTemplate()) {
        SendMessageA(frame, WM_COMMAND, IDM_LIBRARY_TEMPLATES, 0);
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    } else {
        SetCursor(previous);
    }
}

void PressAccessoryTool() {
    // The button is found by position and not by id: from the pane's first child, fifteen steps to
    // the next sibling lead from 7050 to 7065. This holds only while the pane's buttons keep their
    // order. If the pane has fewer children, the walk ends at null and nothing is pressed.
    HWND pane = g_Windows.toolWindows[PlanToolPaneKind(kFloorPlan)];
    HWND button = pane ? GetWindow(pane, GW_CHILD) : nullptr;
    for (int i = 0; i < kAccessoryButtonOffset && button; i++) {
        button = GetWindow(button, GW_HWNDNEXT);
    }
    if (button) {
        // Posted, so the button handles the press after the current command has finished. The
        // point (1, 1) lies just inside its corner.
        PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    }
}

// Replaces the extension of `path` (from its last dot) by `extension`; false when it has none.
bool WithExtension(const char* path, const char* extension, char* out, size_t size) {
    const char* dot = strrchr(path, '.');
    const char* slash = strrchr(path, '\\');
    // A dot before the last backslash belongs to a folder name. "C:\my.lib\oak" is refused, while
    // "C:\lib\oak.qti" with ".QPV" becomes "C:\lib\oak.QPV".
    if (!dot || (slash && dot < slash)) {
        return false;
    }
    const int n = snprintf(out, size, "%.*s%s", static_cast<int>(dot - path), path, extension);
    // snprintf returns the length the full text needs, so a result that was cut short has n equal
    // to or above `size` and is reported as false.
    return n > 0 && static_cast<size_t>(n) < size;
}

void DeleteCustomMaterial() {
    // Deleting is possible only while the bar lists the user materials, mode 9. In another mode
    // the selected entry would be something else, and its file would be deleted.
    if (!g_App.currentDocument || !g_Windows.libraryBarWindow || !g_App.programFolder || LibraryListState() != 9) {
        return;
    }
    const char* question = "Deleting a custom material cannot be undone.  Are you sure you want to permanently "
                           "delete the selected custom material?";
    if (ShowMessageBox(nullptr, GetLocalizedString(question), g_App.messageCaption,
                       MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES) {
        return;
    }
    // A relative entry path is resolved against the program folder from here on. The current
    // directory belongs to the whole process, so other relative paths are affected too.
    SetCurrentDirectoryA(g_App.programFolder);
    char material[MAX_PATH], preview[MAX_PATH];
    if (GetSelectedLibraryEntryPath(material, sizeof material)) {
        if (!DeleteFileA(material)) {
            ShowMessageBox(nullptr,
                           GetLocalizedString("An error was detected while attempting to delete the custom material "
                                              "QTI file."),
                           GetLocalizedString("Error Deleting QTI File"), MB_OK | MB_TASKMODAL);
        }
        // The preview is attempted even if the material file could not be deleted. When the path
        // has no extension to replace, the condition stops there, with no deletion and no message.
        if (WithExtension(material, ".QPV", preview, sizeof preview) && !DeleteFileA(preview)) {
            ShowMessageBox(nullptr,
                           GetLocalizedString("An error was detected while attempting to delete the custom material "
                                              "QPV file."),
                           GetLocalizedString("Error Deleting QPV File"), MB_OK | MB_TASKMODAL);
        }
    }
    // The list is read again whatever happened above, so that it shows the files that are really
    // left.
    PopulateMaterialEntries();
    RedrawWindow(g_Windows.libraryBarWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

} // namespace

// The return value says whether the id was handled here, and `result` holds the answer the frame
// should give for it. HandleViewCommand goes on to the design's commands only when this returns
// false.
bool HandleLayoutCommand(HWND frame, WORD id, bool* result) {
    *result = true;
    if (HandleView3DWindowCommand(frame, id)) {
        return true;
    }
    for (const LibraryCategory& category : kLibraryCategories) {
        if (category.id == id) {
            ShowLibraryCategory(category);
            return true;
        }
    }
    switch (id) {
    case IDM_WINDOW_ELEVATION_VIEW:
        ShowElevationViewLayout();
        return true;
    case IDM_3D_PALETTE_VISIBLE:
        if (g_Windows.view3DWindow && g_Windows.pane3DWindow && g_Windows.paletteBarWindow) {
            // The flag flips only when all three windows exist, so it cannot drift from what is on
            // screen. LayoutPaletteBar gets the new value and thus serves for showing and hiding
            // alike.
            g_App.paletteBarShown = g_App.paletteBarShown ? 0 : 1;
            LayoutPaletteBar(g_App.paletteBarShown);
        }
        return true;
    case IDM_DESIGN_SHOW_PLANT_BAR:
        if (g_Windows.plantBarWindow) {
            g_App.plantBarShown = g_App.plantBarShown ? 0 : 1;
            LayoutPlantBar(g_App.plantBarShown);
        }
        return true;
    case IDM_WINDOW_HIDE_TASK_BAR:
        ToggleTaskBar(frame);
        return true;
    case IDM_WINDOW_AUTO_DISPLAY_TOOL_OPTIONS:
        g_App.manualUpdate = g_App.manualUpdate ? 0 : 1;
        WriteManualUpdateSetting();
        return true;
    case IDM_TOGGLE_FLOATING_3D_PANE:
        ToggleFloating3DPane(frame);
        return true;
    case IDM_SAVE_TEMPLATE_TO_LIBRARY:
        SaveTemplate(frame);
        return true;
    case IDM_EDIT_PALETTE:
        NoOpPaletteHook(0);
        return true;
    case IDM_PRESS_ACCESSORY_TOOL:
        PressAccessoryTool();
        return true;
    case IDM_DELETE_CUSTOM_MATERIAL:
        DeleteCustomMaterial();
        return true;
    default:
        break;
    }
    if (id >= IDM_WINDOW_TASK_BAR_DESIGN && id <= IDM_WINDOW_TASK_BAR_PANE_6) {
        // The pane number follows the position in the menu block: the first id gives 8050, the
        // third 8052. The ids must stay in the order of the panes.
        ShowSidePane(static_cast<int16_t>(kFirstTaskBarPane + (id - IDM_WINDOW_TASK_BAR_DESIGN)));
        return true;
    }
    // These are the commands for which the answer is false although they are handled;
    // HandleViewCommand passes that answer on unchanged.
    if (id >= IDM_CASCADE_WINDOWS && id <= IDM_TILE_WINDOWS_VERTICALLY) {
        ArrangeDesignWindows(id);
        *result = false;
        return true;
    }
    return false;
}
