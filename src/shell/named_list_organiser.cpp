// The organiser dialogs' list: filling, selection by place and the moves of the arrows.
#include "shell/named_list_organiser.h"

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/message_box.h"
#include "shell/settings_dialog_ids.h"
#include "shell/shell_windows.h"

// Fills, reads and selects list box items by position, and turns selection flags into swaps of
// neighbours. Planning a move touches no window: the caller reads the selection, applies the swaps
// to its own entries and refills the list, which drops the selection, so the places planned here
// are then selected again.
void InformFromFrame(const char* text) {
    ShowMessageBox(g_Windows.frameWindow, GetLocalizedString(text), g_App.messageCaption,
                   MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

void FillOrganiserList(HWND dialog, const std::vector<const char*>& names) {
    HWND list = GetDlgItem(dialog, IDC_ORGANISER_LIST);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (size_t i = 0; i < names.size(); ++i) {
        SendMessageA(list, LB_INSERTSTRING, i, reinterpret_cast<LPARAM>(names[i]));
    }
}

std::vector<int> SelectedOrganiserEntries(HWND dialog) {
    HWND list = GetDlgItem(dialog, IDC_ORGANISER_LIST);
    const LRESULT count = SendMessageA(list, LB_GETSELCOUNT, 0, 0);
    // A failed count is LB_ERR, which is negative, and gives an empty result just as a count of 0
    // does.
    std::vector<int> places(count > 0 ? count : 0);
    if (!places.empty()) {
        const LRESULT got = SendMessageA(list, LB_GETSELITEMS, places.size(), reinterpret_cast<LPARAM>(places.data()));
        places.resize(got > 0 ? got : 0);
    }
    return places;
}

void SelectOrganiserEntries(HWND dialog, const std::vector<int>& places) {
    HWND list = GetDlgItem(dialog, IDC_ORGANISER_LIST);
    for (int place : places) {
        SendMessageA(list, LB_SETSEL, TRUE, place);
    }
    RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_INVALIDATE);
}

OrganiserMoves PlanOrganiserMoves(const std::vector<bool>& selected, bool up) {
    OrganiserMoves moves;
    const int n = static_cast<int>(selected.size());
    // Visited from the end the entries move towards, so that a selected block moves as one.
    const int step = up ? 1 : -1;
    int place = up ? 0 : n - 1;
    // The run that already touches that end cannot move.
    while (place >= 0 && place < n && selected[place]) {
        place += step;
    }
    // With places 1 and 2 of A B C D selected and moving up, the swaps are (1,0) and (2,1), giving
    // B C A D with 0 and 1 selected. Place 2 can move because the first swap has already brought A
    // to place 1.
    for (; place >= 0 && place < n; place += step) {
        if (selected[place]) {
            moves.swaps.emplace_back(place, place - step);
            moves.selectedAfter.push_back(place - step);
        }
    }
    return moves;
}
