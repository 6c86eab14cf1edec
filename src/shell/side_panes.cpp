// The floor popup, the side panes and the tool categories.
#include "shell/side_panes.h"

#include "content/library_panes.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_panels.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/win32/popup_menus.h"
#include "shell/pane_layout.h"
#include "shell/shell_windows.h"
#include "shell/tool_catalogue.h"

namespace {

// The floor commands of the popup's items 1 to 5 (work on the first, second or third floor, view
// all floors, view the working floor only).
constexpr WORD kFirstFloorCommand = IDM_DESIGN_WORK_ON_FLOOR_FIRST_FLOOR;
constexpr UINT kFirstFloorItem = 1;
constexpr UINT kSecondFloorItem = 2;
constexpr UINT kThirdFloorItem = 3;
constexpr UINT kViewAllFloorsItem = 4;
constexpr UINT kWorkingFloorOnlyItem = 5;
constexpr WORD kPlanLayoutCommand = IDM_PLAN_VIEW_LAYOUT;
constexpr int kFirstWebPaneId = 8051;

bool FloorFlag(const char* name, bool visibleFlag, bool whenMissing) {
    const Layer* floor = FindLayerByName(name);
    if (!floor) {
        return whenMissing;
    }
    return (visibleFlag ? floor->Visible : floor->Active) != 0;
}

} // namespace

void ShowFloorPopup(HWND owner) {
    Document* doc = g_App.currentDocument;
    if (!owner || !doc || !doc->settings) {
        return;
    }
    const char* const names[3] = {kFirstFloorName, kSecondFloorName, kThirdFloorName};
    const bool visible[3] = {FloorFlag(names[0], true, true), FloorFlag(names[1], true, false),
                             FloorFlag(names[2], true, false)};
    int working = 1;
    for (int floor = 1; floor <= 3; ++floor) {
        if (FloorFlag(names[floor - 1], false, false)) {
            working = floor;
        }
    }
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return;
    }
    AppendMenuA(menu, MF_STRING, kFirstFloorItem, GetLocalizedString("Work on First Floor\tCtrl+1"));
    AppendMenuA(menu, MF_STRING, kSecondFloorItem, GetLocalizedString("Work on Second Floor\tCtrl+2"));
    AppendMenuA(menu, MF_STRING, kThirdFloorItem, GetLocalizedString("Work on Third Floor\tCtrl+3"));
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, kViewAllFloorsItem, GetLocalizedString("View All Floors"));
    AppendMenuA(menu, MF_STRING, kWorkingFloorOnlyItem, GetLocalizedString("View Working Floor Only"));
    CheckMenuItem(menu, kFirstFloorItem + static_cast<UINT>(working) - 1, MF_BYCOMMAND | MF_CHECKED);
    bool onlyWorking = true;
    for (int floor = 1; floor <= 3; ++floor) {
        if (visible[floor - 1] != (floor == working)) {
            onlyWorking = false;
        }
    }
    if (visible[0] && visible[1] && visible[2]) {
        CheckMenuItem(menu, kViewAllFloorsItem, MF_BYCOMMAND | MF_CHECKED);
    } else if (onlyWorking) {
        CheckMenuItem(menu, kWorkingFloorOnlyItem, MF_BYCOMMAND | MF_CHECKED);
    }
    POINT corner = {1, 0};
    ClientToScreen(owner, &corner);
    int choice = TrackButtonPopupMenu(menu, TPM_RETURNCMD | TPM_BOTTOMALIGN, corner.x, corner.y, owner, nullptr);
    DestroyMenu(menu);
    if (choice <= 0) {
        g_App.popupDismissed = 1;
    } else if (choice <= static_cast<int>(kWorkingFloorOnlyItem) && g_Windows.frameWindow) {
        SendMessageA(g_Windows.frameWindow, WM_COMMAND, kFirstFloorCommand + choice - kFirstFloorItem, 0);
    }
}

LRESULT ShowSidePane(int16_t id) {
    if (id == g_App.currentSidePane) {
        return 0;
    }
    HWND shown = nullptr;
    if (id == kLibraryTabTool) {
        ShowContentList(g_Windows.contentPaneWindow, true);
        g_App.currentSidePane = id;
    } else {
        ShowContentList(g_Windows.contentPaneWindow, false);
        g_App.pane3DFlag = 0;
        if (g_Windows.pane3DWindow) {
            ShowWindow(g_Windows.pane3DWindow, SW_HIDE);
        }
        LayoutFramePanes(g_Windows.frameWindow);
        int slot = id - kFirstWebPaneId;
        if (slot >= 0 && slot < kWebPaneSlots && g_Windows.webPanes[slot]) {
            shown = g_Windows.webPanes[slot];
            SetWindowPos(shown, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            ShowWindow(shown, SW_SHOWNA);
            g_App.currentSidePane = id;
        }
    }
    if (g_Windows.taskBarWindow) {
        RedrawWindow(g_Windows.taskBarWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    if (g_Windows.shownWebPane && g_Windows.shownWebPane != shown) {
        ShowWindow(g_Windows.shownWebPane, SW_HIDE);
    }
    g_Windows.shownWebPane = shown;
    if (id == kLibraryTabTool) {
        return g_Windows.frameWindow ? SendMessageA(g_Windows.frameWindow, WM_COMMAND, kPlanLayoutCommand, 0) : 0;
    }
    return reinterpret_cast<LRESULT>(shown);
}

int ContentRowOfToolCategory(uint16_t category) {
    static const int kRows[9] = {1, 0, 2, 3, 7, 4, 6, 5, 8};
    return category < 9 ? kRows[category] : 0;
}

void SwitchToolCategory(uint16_t, uint16_t next) {
    const Document* doc = g_App.currentDocument;
    if (next >= 9 || !g_Windows.frameWindow || !doc || !doc->settings) {
        return;
    }
    int row = ContentRowOfToolCategory(next);
    if (row == 0) {
        return;
    }
    if (next == 0) {
        g_App.libraryCategory = 0;
        SetLibraryBarMode(0);
    }
    if (row == OpenContentRow()) {
        LayoutLibraryPanel(g_Windows.contentPaneWindow, row);
    } else {
        SelectContentRow(g_Windows.contentPaneWindow, row);
    }
    if (next == 0) {
        UpdatePropertyPanel(1);
    }
}
