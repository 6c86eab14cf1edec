// Help centres in their least form. The web panes show nothing: no page is fetched, so the frame
// never waits on a network or asks the user about one.
#include "shell/help_centres.h"

#include "building/room_roofs.h"
#include "core/app_state.h"
#include "core/document.h"
#include "core/layers.h"
#include "io/undo_ring.h"
#include "plan/quick_room_walls.h"
#include "shell/pane_layout.h"
#include "shell/plan_tabs.h"
#include "shell/shell_windows.h"

void NavigateBrowser(HWND, const char*, int) {}

void CloseTipsWindow() {}

void DestroyInfoCenter() {}

INT_PTR CALLBACK QuickStartWelcomeDlgProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

void EnterQuickStartMode() {}

// Leaving the quick-start screen is what ends a design's quick-start state.
void LeaveQuickStartMode(int initialise) {
    if (g_App.currentDocument) {
        g_App.currentDocument->viewModeFlag = 0;
        // A new plan is built from the room blocks laid out on the quick-start screen: walls,
        // rooms named after the blocks, and roofs over every wall perimeter.
        if (initialise) {
            DetectRooms();
            for (Layer* floor = g_App.currentDocument->firstLayer; floor; floor = floor->Next) {
                BuildFloorRoomRoofs(floor, true);
            }
        }
        // The tool area the quick-start screen held shows the current plan's tools again.
        ShowPlanToolPane(true);
        // The design as the user starts to work on it is the first undo state.
        if (initialise) {
            ResetUndoRing();
        }
        // The plan takes back the room the quick-start screen held.
        if (HWND frame = g_Windows.frameWindow) {
            LayoutFramePanes(frame);
            RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
    }
}

void UpdateGreenTips(const PlanObject*) {}

int FindGreenTipForObject(const PlanObject*) {
    return -1;
}

void RunTutorialCommand(int) {}

INT_PTR ShowTipsDialog() {
    return 0;
}

bool ShowSamplePlans() {
    return false;
}

InfoCenterEntry* ReadInfoCenterEntries(const char*) {
    return nullptr;
}

void FreeInfoCenterRecord(InfoCenterRecord* record) {
    delete record;
}

INT_PTR CALLBACK InfoCenterDlgProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

INT_PTR CALLBACK PictureDialogProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG || message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) {
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
}
