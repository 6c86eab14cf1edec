// The frame window procedure: creation of every child, layout on resize, command and key
// routing, the mouse wheel, closing and destruction.
#include "shell/frame_window.h"

#include <commctrl.h>
#include <ole2.h>

#include <initializer_list>

#include "content/colour_ramp_window.h"
#include "content/library_panes.h"
#include "content/search_progress.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_table.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "exchange/addon_list.h"
#include "mouse3d/mouse3d_driver.h"
#include "plan/view/plan_window.h"
#include "shell/address_commands.h"
#include "shell/command_router.h"
#include "shell/cursor_set.h"
#include "shell/drawing_utils.h"
#include "shell/elevation_mode.h"
#include "shell/frame_keys.h"
#include "shell/frame_painting.h"
#include "shell/green_info_center.h"
#include "shell/help_centres.h"
#include "shell/inter_program_messages.h"
#include "shell/menu_state.h"
#include "shell/pane_layout.h"
#include "shell/plan_tabs.h"
#include "shell/render_pane_window.h"
#include "shell/render_worker.h"
#include "shell/shell_windows.h"
#include "shell/single_instance.h"
#include "shell/status_bar.h"
#include "shell/tool_buttons.h"
#include "shell/tool_panes.h"
#include "shell/training_center.h"
#include "shell/view_operations.h"
#include "shell/web_panes.h"
#include "view3d/window/navigation_3d.h"
#include "view3d/window/render_bridge.h"

namespace {

constexpr int kFromRight = -99999;   // x of the panes placed from the client's right edge
// Positions count from 0, so this is the sixth menu of the bar. The MDI client adds the list of
// open design windows to it.
constexpr int kWindowMenuPosition = 5;
constexpr int kPlantGrowthPaneKind = 16;
constexpr int kSmallButtonPaneKind = 30;

// Tool windows of the first creation step, in order.
const ToolWindowRow kMainRows[] = {
    {1, 200, 3, 0, 23, 132, 43, 2, true},
    {10, 7000, 4, 182, 23, 176, 43, 99, false},
    {11, 7050, 10, 182, 23, 440, 43, 100, true},
    {12, 7100, 12, 182, 23, 528, 43, 101, false},
    {13, 7200, 7, 182, 23, 308, 43, 102, false},
    {14, 7300, 5, 182, 23, 220, 43, 103, false},
    {15, 7400, 6, 182, 23, 264, 43, 104, false},
    {16, 7500, 11, 182, 23, 484, 43, 105, false},
    {17, 7600, 5, 182, 23, 220, 43, 106, false},
    {18, 7700, 8, 182, 23, 288, 43, 107, false},
    {19, 7800, 11, 5, 81, 902, 66, 156, false},
    {4, 500, 9, 10000, 44, 23, 208, 109, false},
    {51, 8050, 5, 10000, 0, 125, 475, 302, true},
    {7, 900, 11, 484, 23, 297, 43, 112, false},
    {30, 3300, 1, 0, 125, 21, 32, 5, false},
};

// Stands apart from the other rows because it is created later, directly after the plant bar. It
// starts hidden at 1 by 1.
const ToolWindowRow kPlantButtonRow = {46, 7940, 1, 0, 0, 1, 1, 154, false};

// The right-hand panes and the flyouts (the flyout under pane kind 13's button 7207 is made
// elsewhere and only placed when it exists).
const ToolWindowRow kLaterRows[] = {
    {52, 8200, 5, kFromRight, 23, 220, 43, 159, true},
    {53, 8210, 4, kFromRight, 23, 176, 43, 160, false},
    {55, 8230, 3, 226, 23, 132, 43, 161, false},
    {90, 8240, 4, 0, 23, 176, 43, 162, false},
    {56, 0, 9, 0, 66, 396, 43, 172, false},
    {57, 0, 8, 0, 66, 352, 43, 173, false},
    {59, 0, 2, 0, 66, 88, 43, 175, false},
    {60, 0, 2, 0, 66, 88, 43, 176, false},
    {61, 0, 2, 0, 66, 88, 43, 177, false},
    {62, 0, 2, 0, 66, 88, 43, 178, false},
    {63, 0, 5, 0, 66, 220, 43, 179, false},
    {64, 0, 4, 0, 66, 176, 43, 180, false},
    {65, 0, 4, 0, 66, 176, 43, 181, false},
    {66, 0, 2, 0, 66, 88, 43, 182, false},
    {68, 0, 2, 0, 66, 88, 43, 184, false},
    {69, 0, 6, 0, 66, 264, 43, 185, false},
    {70, 0, 2, 0, 66, 88, 43, 186, false},
    {71, 0, 2, 0, 66, 88, 43, 187, false},
    {72, 0, 2, 0, 66, 88, 43, 188, false},
    {73, 0, 2, 0, 66, 88, 43, 189, false},
    {74, 0, 2, 0, 66, 88, 43, 190, false},
    {75, 0, 2, 0, 66, 88, 43, 191, false},
    {76, 0, 2, 0, 66, 88, 43, 192, false},
    {77, 0, 3, 0, 66, 132, 43, 193, false},
    {78, 0, 2, 0, 66, 88, 43, 194, false},
    {79, 0, 6, 0, 66, 264, 43, 195, false},
    {80, 0, 2, 0, 66, 88, 43, 196, false},
    {81, 0, 7, 0, 66, 308, 43, 197, false},
    {82, 0, 12, 0, 66, 528, 43, 198, false},
    {83, 0, 10, 0, 66, 440, 43, 199, false},
    {84, 0, 6, 0, 66, 264, 43, 200, false},
};

const ToolWindowRow kFramingRow = {91, 8300, 3, 182, 23, 132, 43, 250, false};

// Each flyout starts under the button it belongs to: its kind, the pane and the tool of that button.
struct FlyoutAnchor {
    // The two kinds are indexes into g_Windows.toolWindows, and toolId names a button inside the
    // second. {56, 1, 200} puts flyout 56 at button 200 of pane 1.
    int16_t flyoutKind;
    int16_t paneKind;
    int16_t toolId;
};
const FlyoutAnchor kFlyoutAnchors[] = {
    {56, 1, 200},   {57, 1, 206},   {59, 11, 7050}, {60, 11, 7059}, {61, 11, 7062}, {62, 11, 7063},
    {63, 12, 7100}, {64, 12, 7105}, {65, 12, 7113}, {66, 13, 7200}, {67, 13, 7207}, {68, 13, 7208},
    {69, 14, 7300}, {70, 14, 7307}, {71, 15, 7401}, {72, 15, 7405}, {73, 17, 7600}, {74, 17, 7607},
    {75, 17, 7603}, {76, 17, 7604}, {77, 16, 7511}, {78, 16, 7505}, {79, 90, 8242}, {80, 11, 7054},
    {81, 12, 7116}, {82, 12, 7123}, {83, 12, 7135}, {84, 16, 7508},
};

// Every row, for FrameToolWindowRows.
ToolWindowRow g_allRows[sizeof kMainRows / sizeof kMainRows[0] + 1 + sizeof kLaterRows / sizeof kLaterRows[0] + 1];

// The web panes: title, child id, slot.
struct WebPaneRow {
    const char* title;
    int childId;
    // Index into g_Windows.webPanes. The table has no row for slot 3, so the creation loop leaves
    // that slot as it is.
    int slot;
    // A position of 10000 puts a pane far outside the client area.
    int x, y;
};
const WebPaneRow kWebPanes[] = {
    {"Support", 200, 0, 100, 100},
    {"Shop", 201, 1, 10000, 10000},
    {"Plot", 202, 2, 10000, 10000},
    {"Contractors", 204, 4, 10000, 10000},
};

// CreateWindowExA takes a child window's id through its menu parameter. The id is widened through
// INT_PTR first, so the cast to a pointer fits on 64-bit builds.
HMENU ChildId(int id) {
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
}

// Adds WS_CHILD itself, but not WS_VISIBLE: a child stays hidden unless the caller passes that
// style or shows it later.
HWND CreateChild(const char* className, const char* title, DWORD style, DWORD exStyle, int x, int y, int width,
                 int height, HWND parent, int id) {
    return CreateWindowExA(exStyle, className, title, WS_CHILD | style, x, y, width, height, parent, ChildId(id),
                           g_App.programInstance, nullptr);
}

// Makes one tool window from its table row and files it under its pane kind. When creation fails
// the slot is left alone, which is why later code tests a handle before using it.
void CreateToolWindowRow(const ToolWindowRow& row, HWND frame, const RECT& client) {
    ToolPaneDescriptor descriptor = {row.paneKind, row.baseId, row.buttonCount, nullptr};
    // For a client 1920 wide and 5 buttons, x is 1920 - 220 + 75 = 1775. This is only a starting
    // place: LayoutFrameOnSize moves panes 52 and 53 to their lasting distance from the right
    // edge.
    int x = row.x == kFromRight ? client.right - row.buttonCount * 44 + 75 : row.x;
    HWND window = CreateToolWindow(&descriptor, x, row.y, row.width, row.height, row.childId, frame);
    if (!window) {
        return;
    }
    g_Windows.toolWindows[row.paneKind] = window;
    if (row.shown) {
        // SW_SHOWNA shows the window without activating it, so creating the panes does not move
        // the focus about.
        ShowWindow(window, SW_SHOWNA);
    }
}

void CreateToolTipOnFrame(HWND frame, const RECT& client) {
    if (!g_Windows.toolTipWindow) {
        return;
    }
    TOOLINFOA tip = {};
    tip.cbSize = sizeof tip;
    // With TTF_SUBCLASS the tooltip window watches the frame's mouse messages by itself, so the
    // frame procedure need not relay them.
    tip.uFlags = TTF_SUBCLASS;
    tip.hwnd = frame;
    tip.uId = 1;
    // A square of 17 by 17 client pixels near the top left corner, not a whole child window, so
    // the tip belongs to the frame and this rectangle.
    tip.rect = {client.left + 2, client.top + 6, client.left + 19, client.top + 23};
    tip.hinst = g_App.programInstance;
    tip.lpszText = const_cast<char*>(GetLocalizedString("Tips && Tricks (Click to view tips for any selected tool)"));
    SendMessageA(g_Windows.toolTipWindow, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tip));
}

// Runs inside WM_CREATE and builds the children in dependency order: the tooltip window before the
// tip added to it, the tool panes before the flyouts anchored to them, and the content pane before
// its own children. Handles go into g_Windows at once, where layout and painting look them up. A
// child that cannot be made leaves a null handle and the rest continues.
void CreateFrameChildren(HWND frame) {
    // Balanced by OleUninitialize in ReleaseFrameResources.
    OleInitialize(nullptr);
    // Must be set before the content pane is created below, whose height is this count times 17: 8
    // rows give 136 pixels.
    g_App.contentPaneRows = 8;
    // A negative height asks for characters 11 units high, without the internal leading that a
    // positive height would include.
    g_Windows.captionFont = CreateFontA(-11, 0, 0, 0, FW_DONTCARE, 0, 0, 0, ANSI_CHARSET, 0, 0, DEFAULT_QUALITY, 52, "Arial");
    RegisterInterProgramMessages();
    SetPropA(frame, kInstallationProperty,
             reinterpret_cast<HANDLE>(static_cast<uintptr_t>(g_App.installationNumber)));

    if (HDC frameDC = GetDC(frame)) {
        g_Windows.feedbackTextDC = CreateCompatibleDC(frameDC);
        // The bitmap is made from the frame's context and not from the new memory context, which
        // starts with a monochrome bitmap and would give another monochrome one.
        g_Windows.feedbackTextBitmap = CreateCompatibleBitmap(frameDC, kFeedbackTextSize, kFeedbackTextSize);
        if (g_Windows.feedbackTextDC && g_Windows.feedbackTextBitmap) {
            SelectObject(g_Windows.feedbackTextDC, g_Windows.feedbackTextBitmap);
        }
        ReleaseDC(frame, frameDC);
    }

    RECT client;
    GetClientRect(frame, &client);
    const int scrollBarWidth = FrameScrollBarWidth();

    CLIENTCREATESTRUCT mdi = {};
    mdi.hWindowMenu = g_Windows.mainMenu ? GetSubMenu(g_Windows.mainMenu, kWindowMenuPosition) : nullptr;
    // The MDI client numbers design windows upwards from this id, so the range above it must stay
    // clear of the frame's own command ids.
    mdi.idFirstChild = kFirstDesignWindowId;
    g_Windows.mdiClientWindow = CreateWindowExA(0, "MDICLIENT", nullptr,
                                            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER, 0,
                                            0, 0, 0, frame, ChildId(kMdiClientId), g_App.programInstance, &mdi);
    if (g_Windows.mdiClientWindow) {
        // The background brush belongs to the window class, so it is changed through a window of
        // that class once one exists.
        SetClassLongPtrA(g_Windows.mdiClientWindow, GCLP_HBRBACKGROUND,
                         reinterpret_cast<LONG_PTR>(CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW))));
    }

    g_Windows.toolTipWindow = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, frame, nullptr,
                                          g_App.programInstance, nullptr);
    if (g_Windows.toolTipWindow) {
        // Keeps the control's settings as they are right after creation. The width is -1 when no
        // maximum is set.
        g_App.toolTipMaxWidth = static_cast<int32_t>(SendMessageA(g_Windows.toolTipWindow, TTM_GETMAXTIPWIDTH, 0, 0));
        g_App.toolTipAutoPopDelay =
            static_cast<int32_t>(SendMessageA(g_Windows.toolTipWindow, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0));
        g_App.toolTipReshowDelay =
            static_cast<int32_t>(SendMessageA(g_Windows.toolTipWindow, TTM_GETDELAYTIME, TTDT_RESHOW, 0));
    }

    g_Windows.catalogToolbarWindow = CreateChild("ToolbarClass", "", WS_VISIBLE, 0, -1, -1, 1, 1, frame, kCatalogToolbarId);
    if (g_Windows.catalogToolbarWindow) {
        // Moves the toolbar to the top of the stacking order without changing its place or size,
        // or activating it.
        SetWindowPos(g_Windows.catalogToolbarWindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }

    for (const ToolWindowRow& row : kMainRows) {
        CreateToolWindowRow(row, frame, client);
    }
    g_App.lastSelectPaneId = kRotateTool;
    // These are second names for windows already in the table, not windows of their own. They must
    // be set after the rows are created and cleared together with the table.
    g_Windows.taskBarWindow = g_Windows.toolWindows[51];
    g_Windows.smallButtonWindow = g_Windows.toolWindows[kSmallButtonPaneKind];

    // The pane's own painting (its tool band, tab and black fills) must leave its bars and view whole.
    g_Windows.pane3DWindow = CreateChild("OmbrelClass", "", WS_CLIPCHILDREN, 0, client.left, client.top,
                                         client.right - client.left, client.bottom - client.top, frame, kPane3DId);

    // The dialogs come from the separate resource module when one is loaded, otherwise from the
    // program itself.
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
    g_Windows.searchProgressDialog = CreateDialogParamA(resources, "SEARCH_PROGRESS", frame, SearchProgressDlgProc, 0);
    g_Windows.colorRampDialog = CreateDialogParamA(resources, "COLORRAMP_DLG", frame, ColorRampDlgProc, 0);

    // Starts one pixel left of the client area and is two pixels wider, so the left and right
    // edges of the bar fall outside it.
    g_Windows.statusBarWindow = CreateChild("StatusBarClass", "", WS_VISIBLE, 0, -1, client.bottom - 15,
                                        client.right - client.left + 2, 15, frame, kStatusBarId);

    // The strip clips the current-plan tab that lies over it, so its repaints leave that tab whole.
    g_Windows.planTabWindow = CreateChild("ToolTabClass", "", WS_CLIPSIBLINGS, 0, 0, 0, 1, 1, frame, kPlanTabsId);
    if (g_Windows.planTabWindow) {
        // The strip and the marker share one window class; the number at offset 0 tells them
        // apart, 1 for the strip and 2 for the marker. The elevation tabs follow the same scheme.
        SetWindowLongPtrA(g_Windows.planTabWindow, 0, 1);
        MoveWindow(g_Windows.planTabWindow, client.left, client.top, g_App.planTabCount * kPlanTabWidth, 18, TRUE);
        ShowWindow(g_Windows.planTabWindow, SW_SHOWNA);
    }
    // The current-plan tab clips the panes over it: the 3D pane covers it in the 3D view.
    g_Windows.planTabMarkerWindow = CreateChild("ToolTabClass", "", WS_VISIBLE | WS_CLIPSIBLINGS, 0,
                                            client.left + g_App.currentPlan * kPlanTabWidth + 23, client.top + 2, 65,
                                            21, frame, kPlanTabMarkerId);
    if (g_Windows.planTabMarkerWindow) {
        SetWindowLongPtrA(g_Windows.planTabMarkerWindow, 0, 2);
    }

    g_Windows.elevationPaneWindow = CreateChild("ElevationPaneClass", "", 0, 0, 0, 0, 1, 1, frame, kElevationPaneId);
    if (g_Windows.elevationPaneWindow) {
        ShowWindow(g_Windows.elevationPaneWindow, SW_SHOWNA);
    }

    g_Windows.plantBarWindow = CreateChild("PlantBarClass", "", WS_BORDER | WS_HSCROLL, WS_EX_CLIENTEDGE, 0, 0, 1, 1,
                                       frame, kPlantBarId);
    CreateToolWindowRow(kPlantButtonRow, frame, client);
    // Can only be read after the row above has created the window.
    g_Windows.plantBarButtonWindow = g_Windows.toolWindows[kPlantButtonPaneKind];

    g_Windows.contentPaneWindow = CreateChild("ContentClass", "", 0, 0, client.right - scrollBarWidth - 115,
                                          client.top + 68, 114, g_App.contentPaneRows * 17, frame, kContentPaneId);

    g_Windows.elevationTabWindow = CreateChild("FCTabClass", "", WS_CLIPSIBLINGS, 0, client.left, client.top,
                                           kElevationTabCount * kElevationTabPitch + 1, kElevationTabHeight, frame,
                                           kElevationTabsId);
    if (g_Windows.elevationTabWindow) {
        SetWindowLongPtrA(g_Windows.elevationTabWindow, 0, 1);
    }
    int elevationTab = g_App.elevationDirection < kElevationTabCount ? g_App.elevationDirection : 0;
    g_Windows.elevationTabMarkerWindow =
        CreateChild("FCTabClass", "", WS_CLIPSIBLINGS, 0, client.left + elevationTab * kElevationTabPitch + 1, client.top,
                    kElevationTabWidth, kElevationTabHeight, frame, kElevationTabMarkerId);
    if (g_Windows.elevationTabMarkerWindow) {
        SetWindowLongPtrA(g_Windows.elevationTabMarkerWindow, 0, 2);
    }

    for (const ToolWindowRow& row : kLaterRows) {
        CreateToolWindowRow(row, frame, client);
    }
    // Must follow the loop over kLaterRows, because the flyouts and pane 90, which one of them
    // hangs from, are created there.
    for (const FlyoutAnchor& anchor : kFlyoutAnchors) {
        AnchorToolFlyout(g_Windows.toolWindows[anchor.paneKind], anchor.toolId, g_Windows.toolWindows[anchor.flyoutKind], frame);
    }

    if (g_Windows.mdiClientWindow) {
        for (const WebPaneRow& row : kWebPanes) {
            HWND pane = CreateChild("WebNavClass", row.title, WS_BORDER, 0, row.x, row.y, 1000, 800, frame, row.childId);
            // Stored even when creation failed, so the slot then holds null and DestroyWebPanes
            // passes over it.
            g_Windows.webPanes[row.slot] = pane;
            if (pane) {
                ShowWebPaneHome(pane);
            }
        }
    }

    if (g_Windows.contentPaneWindow) {
        // The library bar and the navigation window are children of the content pane, not of the
        // frame, so they move, hide and end with it.
        g_Windows.libraryBarWindow = CreateChild("SymbarClass", "", WS_BORDER | WS_VSCROLL, 0, 0, 0, 1, 1,
                                             g_Windows.contentPaneWindow, kLibraryBarId);
        g_Windows.libraryNavWindow = CreateChild("libraryNavClass", "library navigation", 0, WS_EX_TOOLWINDOW,
                                             client.right - scrollBarWidth - 94, client.top + 40, scrollBarWidth + 91,
                                             25, g_Windows.contentPaneWindow, kLibraryNavId);
        ShowContentList(g_Windows.contentPaneWindow, true);
    }

    CreateToolWindowRow(kFramingRow, frame, client);

    // Starts far to the right, out of sight, until LayoutFrameOnSize gives it its column at the
    // right edge.
    g_Windows.addonListWindow = CreateChild("PlugInListClass", "", WS_BORDER | WS_VSCROLL, WS_EX_CLIENTEDGE, 10000, 5, 5,
                                        5, frame, kAddonListId);

    CreateToolTipOnFrame(frame, client);
}

// Places the children anew from the current client rectangle on each WM_SIZE. The sequence
// matters: floating panels and tabs first, then the panes, then the plant bar measured against the
// MDI client, and last the library and add-on lists, whose content is laid out again for the new
// size.
void LayoutFrameOnSize(HWND frame) {
    RECT client;
    GetClientRect(frame, &client);
    const int scrollBarWidth = FrameScrollBarWidth();
    const int border = 2 * GetSystemMetrics(SM_CXBORDER) + 1;
    // The saved hover rectangle describes the old layout, so it is dropped before anything moves.
    ClearToolHover();

    if (g_Windows.catalogToolbarWindow) {
        SetWindowPos(g_Windows.catalogToolbarWindow, nullptr, 0, 0, 1, 1, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (int kind : {52, 53}) {
        HWND pane = g_Windows.toolWindows[kind];
        auto* descriptor = pane ? reinterpret_cast<ToolPaneDescriptor*>(GetWindowLongPtrA(pane, 0)) : nullptr;
        if (descriptor) {
            // Keeps the pane's right end 10 pixels from the client edge, taking 44 pixels a
            // button: 5 buttons in a client 1920 wide give x = 1920 - 220 - 10 = 1690.
            SetWindowPos(pane, nullptr, client.right - descriptor->buttonCount * 44 - 10, 23, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (g_Windows.contentPaneWindow) {
        PositionFloatingPanel(1);
        if (!g_Windows.pane3DWindow || !IsWindowVisible(g_Windows.pane3DWindow)) {
            PositionFloatingPanel(1);
        } else if (g_App.currentDocument) {
            // A design may have no settings yet; it is then treated like one without the elevation
            // view.
            bool elevation = g_App.currentDocument->settings && g_App.currentDocument->settings->ElevationViewShown;
            PositionFloatingPanel(elevation ? 3 : 2);
        }
        HideLibraryPanelChildren(g_Windows.contentPaneWindow, OpenContentRow());
        CollapseContentList();
    }
    LayoutRenderPane(g_Windows.pane3DWindow, 1);
    if (g_Windows.planTabWindow) {
        MoveWindow(g_Windows.planTabWindow, client.left, client.top, g_App.planTabCount * kPlanTabWidth + 1, 23, TRUE);
    }
    if (g_Windows.elevationTabWindow) {
        MoveWindow(g_Windows.elevationTabWindow, client.left, client.top, kElevationTabCount * kElevationTabPitch + 1,
                   kElevationTabHeight, TRUE);
    }
    if (g_Windows.elevationTabMarkerWindow) {
        // A direction outside the tabs, negative or too large, marks the first tab instead of
        // placing the marker beside the strip.
        const int tab = g_App.elevationDirection >= 0 && g_App.elevationDirection < kElevationTabCount
                            ? g_App.elevationDirection
                            : 0;
        // HWND_TOP keeps the marker above the strip it overlaps; the strip clips its siblings and
        // so does not paint over it.
        SetWindowPos(g_Windows.elevationTabMarkerWindow, HWND_TOP, client.left + tab * kElevationTabPitch + 1,
                     client.top, kElevationTabWidth, kElevationTabHeight, SWP_NOACTIVATE);
    }
    if (g_Windows.addonListWindow) {
        int width = scrollBarWidth + border + 94;
        // The width is rounded down to an even number before the extra pixel is taken off. With a
        // scroll bar of 18 and a border of 3 the width is 115 and x is client.right - 114 - 1. The
        // height leaves 58 pixels free above the list and 20 below.
        MoveWindow(g_Windows.addonListWindow, client.right - (width / 2) * 2 - 1, client.top + 58, width,
                   client.bottom - client.top - 78, TRUE);
    }
    for (int kind : {kSnapPaneKind, kPlantButtonPaneKind}) {
        if (g_Windows.toolWindows[kind]) {
            ShowWindow(g_Windows.toolWindows[kind], SW_HIDE);
        }
    }
    // Comes before the plant bar is placed, because the bar takes its width from the MDI client as
    // it stands after this layout.
    LayoutFramePanes(frame);
    if (g_Windows.plantBarWindow && g_Windows.mdiClientWindow) {
        RECT mdi;
        // The rectangle is in screen coordinates, but only its width is used, so it needs no
        // conversion.
        GetWindowRect(g_Windows.mdiClientWindow, &mdi);
        // The bar is 72 high and starts 87 above the task bar, which leaves 15 pixels between the
        // two.
        MoveWindow(g_Windows.plantBarWindow, client.left + 30, client.bottom - g_App.taskBarHeight - 87,
                   mdi.right - mdi.left + 2, 72, TRUE);
        UpdateWindow(g_Windows.plantBarWindow);
    }
    if (g_Windows.smallButtonWindow) {
        MoveWindow(g_Windows.smallButtonWindow, 0, client.bottom - 144, 21, 32, TRUE);
    }
    // The old positions are reset before the entries are listed again below.
    ResetLibraryListPositions();
    static const int kListedCategories[] = {
        IDM_LIBRARY_CUSTOM_COLOURS, IDM_LIBRARY_MATERIALS,   IDM_LIBRARY_OBJECTS,       IDM_LIBRARY_TEMPLATES,
        IDM_LIBRARY_PLANTS,         IDM_LIBRARY_TRIM_TEXTURES, IDM_LIBRARY_COLOUR_RAMP, IDM_LIBRARY_USER_MATERIALS,
        IDM_LIBRARY_SYMBOLS,        IDM_LIBRARY_ACCESSORIES, IDM_LIBRARY_PAINTS,
    };
    // At most one category matches the current one, so the lists are filled once at most. The list
    // state then picks which kind of entry to fill; other states and categories without a place in
    // the table are left as they are.
    for (int category : kListedCategories) {
        if (g_App.libraryCategory != category || !g_Windows.libraryBarWindow) {
            continue;
        }
        switch (LibraryListState()) {
        case 3: PopulateObjectEntries(); break;
        case 6: PopulateTemplateEntries(); break;
        case 9: PopulateMaterialEntries(); break;
        case 12: PopulateSymbolEntries(); break;
        case 16: PopulateAccessoryEntries(); break;
        case 17: ListPaintCategory(); break;
        default: break;
        }
    }
    if (g_Windows.addonListWindow) {
        RebuildAddonPane(g_Windows.addonListWindow);
    }
    ShowLibraryBrowser();
    g_App.view3DFrameStale = 1;
}

} // namespace

// Zooms around the cursor in three stages: scroll by the cursor's position, change the zoom within
// its limits, then rescale the stored offsets and redraw. The point comes in screen coordinates.
// Without a design, its settings or a plan view nothing happens.
void ZoomPlanViewByWheel(int delta, POINT screenPoint) {
    Document* doc = g_App.currentDocument;
    HWND plan = g_Windows.planViewWindow;
    if (!doc || !doc->settings || !plan) {
        return;
    }
    DesignSettings* settings = doc->settings;
    // One notch of 120 is a step of 10, that is 0.10 of zoom.
    const int step = (int)(delta / 12.0);
    // The view scrolls by the cursor's logical position and the cursor goes to the view's centre.
    POINT point = screenPoint;
    ScreenToClient(plan, &point);
    if (HDC dc = GetDC(plan)) {
        DPtoLP(dc, &point, 1);
        ReleaseDC(plan, dc);
    }
    ScrollPlanViewBy(doc->scrollBars[0], plan, 0, (int16_t)point.x, 0, false);
    ScrollPlanViewBy(doc->scrollBars[1], plan, 1, (int16_t)point.y, 0, false);
    RECT client;
    GetClientRect(plan, &client);
    // A client rectangle starts at (0, 0), so half its right and bottom edges is the centre.
    POINT centre = {client.right / 2, client.bottom / 2};
    ClientToScreen(plan, &centre);
    // With the cursor in the centre, the next notch starts from the middle of the view.
    SetCursorPos(centre.x, centre.y);
    // The offsets are kept at the zoom: taken out of the old one, put back at the new one.
    const float scrollX = UnscaleFloatByPrintScale((float)g_App.planScrollX);
    const float scrollY = UnscaleFloatByPrintScale((float)g_App.planScrollY);
    const float offset = UnscaleFloatByPrintScale(g_App.viewOffset);
    // At zoom 1.00 one notch forward gives 1.10 and one back 0.90. The limits below are applied
    // before the zoom is stored, so an out-of-range value does not reach the settings.
    float zoom = settings->PlanZoom + step / 100.0f;
    if (zoom < GetMinimumZoom()) {
        zoom = GetMinimumZoom();
    }
    if (zoom > GetMaximumZoom()) {
        zoom = GetMaximumZoom();
    }
    // Stays raised while zoom, offsets, scroll ranges and redraw are brought into step, and is
    // lowered only after the redraw.
    g_App.wheelZooming = 1;
    settings->PlanZoom = settings->PrintZoom = zoom;
    // An offset of 300 at zoom 1.5 is 200 without the zoom, and at 1.6 it becomes 320. That keeps
    // the same part of the plan in view.
    g_App.planScrollX = (int32_t)(scrollX * zoom);
    g_App.planScrollY = (int32_t)(scrollY * zoom);
    g_App.viewOffset = offset * zoom;
    ResetViewOffset();
    // The ranges are updated for the pair, so both bars must exist.
    if (doc->scrollBars[0] && doc->scrollBars[1]) {
        UpdatePlanScrollRanges(doc->scrollBars[0], doc->scrollBars[1]);
    }
    RedrawDesignViews();
    g_App.wheelZooming = 0;
}

namespace {

// Expects screen coordinates, which GetWindowRect returns and WM_MOUSEWHEEL carries. A missing or
// hidden window takes nothing, so the wheel passes on to the next candidate.
bool WindowTakesPoint(HWND window, POINT point) {
    if (!window || !IsWindowVisible(window)) {
        return false;
    }
    RECT r;
    GetWindowRect(window, &r);
    return PtInRect(&r, point) != 0;
}

// Sends the wheel to the window under the pointer, whichever one has the focus. The candidates are
// tried in a fixed order and the first that holds the point wins, so panes lying over the plan
// must be asked before the plan itself. During a render, or with a floating pane open, the wheel
// is ignored.
void HandleFrameWheel(WPARAM wParam, LPARAM lParam) {
    Document* doc = g_App.currentDocument;
    if (!g_Windows.planViewWindow || !doc || !doc->settings || g_App.renderRunning || AnyFloatingPaneVisible()) {
        return;
    }
    // Read as a signed value: positive when the wheel turns away from the user, negative towards
    // them.
    int delta = static_cast<short>(HIWORD(wParam));
    POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    // A list moves by one line for each message, however large the delta is; the plan zoom is what
    // uses its size.
    WPARAM vertical = delta > 0 ? SB_LINEUP : SB_LINEDOWN;
    WPARAM horizontal = delta > 0 ? SB_LINELEFT : SB_LINERIGHT;
    if (WindowTakesPoint(g_Windows.paletteBarWindow, point)) {
        SendMessageA(g_Windows.paletteBarWindow, WM_VSCROLL, vertical, 0);
    } else if (WindowTakesPoint(g_Windows.plantBarWindow, point)) {
        // The plant bar scrolls sideways, so turning the wheel up moves it left.
        SendMessageA(g_Windows.plantBarWindow, WM_HSCROLL, horizontal, 0);
    } else if (WindowTakesPoint(g_Windows.libraryBarWindow, point)) {
        SendMessageA(g_Windows.libraryBarWindow, WM_VSCROLL, vertical, 0);
    } else if (WindowTakesPoint(g_Windows.addonListWindow, point)) {
        SendMessageA(g_Windows.addonListWindow, WM_VSCROLL, vertical, 0);
    } else if (WindowTakesPoint(g_Windows.tipsWindow, point)) {
        // The tips window swallows the wheel.
    } else if (WindowTakesPoint(g_Windows.view3DWindow, point)) {
        Handle3DMouseWheel(static_cast<int16_t>(delta));
    } else {
        g_App.view3DFrameStale = 1;
        if (WindowTakesPoint(g_Windows.planViewWindow, point)) {
            ZoomPlanViewByWheel(delta, point);
        }
    }
}

// Asks every design window to close; true when none is left.
bool CloseEveryDesignWindow(HWND frame) {
    // The render worker is stopped before the designs are asked to close.
    StopRenderWorker();
    DestroyGreenInfoCenter();
    DestroyInfoCenter();
    ClearToolHover();
    // Sent and not posted, so the closing is finished when the next line looks for remaining
    // windows. FrameWindowProc lets this command through even while a render runs.
    SendMessageA(frame, WM_COMMAND, IDM_CLOSE_ALL_DESIGNS, 0);
    // A child left under the MDI client means a design did not close, and the caller then keeps
    // the program open. Without an MDI client there is nothing to refuse.
    return !g_Windows.mdiClientWindow || !GetWindow(g_Windows.mdiClientWindow, GW_CHILD);
}

void DestroyWebPanes() {
    // The loop takes the slots by reference, so clearing the handle clears the table entry and a
    // second call finds nothing to destroy.
    for (HWND& pane : g_Windows.webPanes) {
        if (pane) {
            DestroyWindow(pane);
            pane = nullptr;
        }
    }
}

// Forgets the frame's windows once they are gone.
void ForgetFrameWindows() {
    g_Windows.frameWindow = nullptr;
    g_Windows.mdiClientWindow = nullptr;
    g_Windows.catalogToolbarWindow = nullptr;
    g_Windows.libraryBarWindow = nullptr;
    g_Windows.statusBarWindow = nullptr;
    g_Windows.pane3DWindow = nullptr;
    g_Windows.view3DWindow = nullptr;
    g_Windows.planViewWindow = nullptr;
    g_Windows.toolTipWindow = nullptr;
    for (HWND& window : g_Windows.toolWindows) {
        window = nullptr;
    }
    g_Windows.taskBarWindow = nullptr;
    g_Windows.smallButtonWindow = nullptr;
    g_Windows.searchProgressDialog = nullptr;
    g_Windows.colorRampDialog = nullptr;
    g_Windows.planTabWindow = g_Windows.planTabMarkerWindow = nullptr;
    g_Windows.elevationTabWindow = g_Windows.elevationTabMarkerWindow = nullptr;
    g_Windows.elevationPaneWindow = nullptr;
    g_Windows.plantBarWindow = g_Windows.plantBarButtonWindow = nullptr;
    g_Windows.contentPaneWindow = nullptr;
    g_Windows.libraryNavWindow = nullptr;
    g_Windows.addonListWindow = nullptr;
    g_Windows.currentToolButton = nullptr;
    g_Windows.currentSnapButton = nullptr;
}

// Runs on WM_DESTROY, while the frame handle is still valid for its menu and its property. Handles
// are cleared once released, so later tests see them as gone.
void ReleaseFrameResources(HWND frame) {
    DestroyCursorSet();
    OleUninitialize();
    if (g_App.mouse3DDevice) {
        SiClose(g_App.mouse3DDevice);
        g_App.mouse3DDevice = nullptr;
    }
    if (HMENU menu = GetMenu(frame)) {
        // The menu is detached first, because Windows destroys a menu still attached to a window
        // together with that window, and it would then be destroyed twice.
        SetMenu(frame, nullptr);
        DestroyMenu(menu);
    }
    g_Windows.mainMenu = nullptr;
    if (g_Windows.feedbackTextDC) {
        // The context goes before its bitmap, since a bitmap should not be deleted while it is
        // selected into a context.
        DeleteDC(g_Windows.feedbackTextDC);
        g_Windows.feedbackTextDC = nullptr;
    }
    if (g_Windows.feedbackTextBitmap) {
        DeleteObject(g_Windows.feedbackTextBitmap);
        g_Windows.feedbackTextBitmap = nullptr;
    }
    if (g_Windows.captionFont) {
        DeleteObject(g_Windows.captionFont);
        g_Windows.captionFont = nullptr;
    }
    // A window's properties have to be removed before the window is gone.
    RemovePropA(frame, kInstallationProperty);
}

// Checks commands that carry an address, then offers the command to the program's own handler, and
// leaves the rest to MDI.
LRESULT HandleFrameCommandMessage(HWND frame, WPARAM wParam, LPARAM lParam) {
    WORD id = LOWORD(wParam);
    // A command whose lParam is an address is taken only from this program's own sends.
    if (CommandCarriesAddress(id) && !IsAddressCommandFromProgram(id, lParam)) {
        return 0;
    }
    if (HandleFrameCommand(frame, wParam, lParam)) {
        return 0;
    }
    // Commands for the window list, numbered from kFirstDesignWindowId, are handled by
    // DefFrameProcA, which activates the chosen design window.
    return DefFrameProcA(frame, g_Windows.mdiClientWindow, WM_COMMAND, wParam, lParam);
}

} // namespace

// Joins the four tables in creation order into one shared array and returns it, so the caller must
// not free it. Each call writes the same rows again. An x of kFromRight is handed out unresolved,
// and `count` may be null.
const ToolWindowRow* FrameToolWindowRows(int* count) {
    int n = 0;
    for (const ToolWindowRow& row : kMainRows) {
        g_allRows[n++] = row;
    }
    g_allRows[n++] = kPlantButtonRow;
    for (const ToolWindowRow& row : kLaterRows) {
        g_allRows[n++] = row;
    }
    g_allRows[n++] = kFramingRow;
    if (count) {
        *count = n;
    }
    return g_allRows;
}

int FrameScrollBarWidth() {
    int width = GetSystemMetrics(SM_CXVSCROLL);
    // One pixel more than the system's scroll bar: 17 gives 18. When the system reports none, 15
    // stands in and the result is 16.
    return (width < 1 ? 15 : width) + 1;
}

// The frame is not visible yet, and WM_CREATE has run before this returns, so its children already
// exist by then. The size given is the one it takes when restored from maximised. WS_CLIPCHILDREN
// keeps the background painting off the children.
HWND CreateFrameWindow(HMENU menu) {
    return CreateWindowExA(0, "FrameClass", g_App.programCaption,
                           WS_OVERLAPPEDWINDOW | WS_MAXIMIZE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 1, 1,
                           g_App.screenWidth - 2, g_App.screenHeight - 72, nullptr, menu, g_App.programInstance,
                           nullptr);
}

LRESULT CALLBACK FrameWindowProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    // While a render runs, only its own two messages and the two closing commands get through.
    // Others go to the default procedure, which does nothing with them, so no command can change
    // the design under the renderer.
    if (message == WM_COMMAND && g_App.renderRunning) {
        WORD id = LOWORD(wParam);
        if (id != IDM_RENDER_FINISHED && id != IDM_RENDER_PROGRESS && id != IDM_CLOSE_ALL_DESIGNS && id != SC_CLOSE) {
            return DefWindowProcA(frame, message, wParam, lParam);
        }
    }
    LRESULT result = 0;
    // Ids from 0xC000 up are those RegisterWindowMessage hands out at run time, so they cannot be
    // case labels in the switch below.
    if (message >= 0xC000 && HandleInterProgramMessage(frame, message, wParam, lParam, &result)) {
        return result;
    }
    switch (message) {
    case WM_CREATE:
        // Stored before the children are made, because CreateWindowExA has not yet returned the
        // handle and code called during creation may look it up here.
        g_Windows.frameWindow = frame;
        CreateFrameChildren(frame);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        ReleaseFrameResources(frame);
        return 0;
    case WM_NCDESTROY:
        ForgetFrameWindows();
        break;
    case WM_SIZE:
        LayoutFrameOnSize(frame);
        // The message does not go on to DefFrameProcA, which would stretch the MDI client over the
        // whole client area and undo the layout.
        return 0;
    case WM_PAINT:
        PaintFrame(frame);
        return 0;
    case WM_CLOSE:
        // Returning 0 here keeps the frame open. Otherwise the web panes go first and the default
        // processing then destroys the frame.
        if (!CloseEveryDesignWindow(frame)) {
            return 0;
        }
        DestroyWebPanes();
        break;
    // A session end, also one that only closes applications, asks to save every design first.
    case WM_QUERYENDSESSION:
        if (!CloseEveryDesignWindow(frame)) {
            // An answer of 0 refuses the end of the session; the default processing agrees to it.
            return 0;
        }
        break;
    case WM_ERASEBKGND:
        // Claims the background is erased, since WM_PAINT covers it in full colour bands; erasing
        // first would make it flicker.
        return 1;
    case WM_ACTIVATEAPP:
        // Done when the program gains the foreground as well as when it loses it.
        EraseCrosshairGuides();
        if (wParam) {
            g_App.appActive = 1;
            g_App.statusLineHeld = 0;
        } else {
            g_App.appActive = 0;
            ClearToolHover();
        }
        break;
    case WM_NCMOUSEMOVE:
        // The pointer has moved on to the caption, menu bar or border, where the frame gets no
        // WM_MOUSEMOVE to end a highlight.
        ClearToolHover();
        break;
    case WM_MOUSEMOVE:
        if (HandleFrameMouseMove(frame, lParam)) {
            return 0;
        }
        break;
    case WM_LBUTTONDOWN:
        if (HandleFrameButtonDown(frame, lParam)) {
            return 0;
        }
        break;
    case WM_KEYDOWN:
        HandleKeyDown(wParam, lParam);
        break;
    case WM_KEYUP:
        HandleKeyUp(wParam, lParam);
        break;
    case WM_COMMAND:
        return HandleFrameCommandMessage(frame, wParam, lParam);
    case WM_COPYDATA:
        // The data belongs to the sender and is valid only until this returns, so it has to be
        // read or copied within the call.
        return ReceiveForwardedFile(frame, reinterpret_cast<const COPYDATASTRUCT*>(lParam)) ? TRUE : FALSE;
    case WM_INITMENU:
        ClearToolHover();
        // The item states are brought up to date before the menu opens.
        UpdateMainMenuState();
        break;
    case WM_MENUSELECT: {
        UINT flags = HIWORD(wParam);
        // For a submenu the low word is a position and not a command id, so it has no help text.
        // When a menu closes, the flags arrive as 0xFFFF, which sets both bits and therefore also
        // gives -1.
        bool plainItem = !(flags & MF_POPUP) && !(flags & MF_SYSMENU);
        ShowMenuHelp(plainItem && !g_App.statusLineHeld ? static_cast<int>(LOWORD(wParam)) : -1);
        break;
    }
    case WM_MOUSEWHEEL:
        HandleFrameWheel(wParam, lParam);
        return 0;
    default:
        break;
    }
    // An MDI frame needs DefFrameProcA in place of DefWindowProcA, so that menu, focus and
    // keyboard messages reach the design windows. Cases that break out of the switch end here too.
    return DefFrameProcA(frame, g_Windows.mdiClientWindow, message, wParam, lParam);
}
