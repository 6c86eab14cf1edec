// The list of an organiser dialog of named entries (the saved views, the palettes): filling it,
// reading and setting its selection by place, and moving the selected entries one place up or
// down with the arrows beside it. Entries are found by their place in the list, never by name,
// since two entries may share a name.
#pragma once
#include <windows.h>

#include <utility>
#include <vector>

// List IDC_ORGANISER_LIST of `dialog` emptied and given the names in order.
void FillOrganiserList(HWND dialog, const std::vector<const char*>& names);
// The places of the selected entries, first to last.
std::vector<int> SelectedOrganiserEntries(HWND dialog);
void SelectOrganiserEntries(HWND dialog, const std::vector<int>& places);

// The new places of the entries that move one step up (`up`) or down, for the selection flags
// of the entries in list order: each selected entry swaps with its neighbour on that side, and
// the swaps are listed in the order they are made. A selected run at the end it moves towards
// stays and is not listed. Nothing when fewer than two entries or when every one is selected.
struct OrganiserMoves {
    std::vector<std::pair<int, int>> swaps; // places swapped, in order
    std::vector<int> selectedAfter;        // the places of the moved entries afterwards
};
OrganiserMoves PlanOrganiserMoves(const std::vector<bool>& selected, bool up);

// The arrows' scroll message `code` applied to `entries` (in list order, as the list shows
// them): true when the list must be filled again and `*selectAfter` selected; false when the
// code is not an arrow, fewer than two entries are listed or every entry is selected.
template <typename Entry>
bool MoveSelectedEntries(HWND dialog, int code, std::vector<Entry*>* entries, std::vector<int>* selectAfter) {
    if (code != SB_LINEUP && code != SB_LINEDOWN) {
        return false;
    }
    std::vector<bool> selected(entries->size(), false);
    for (int place : SelectedOrganiserEntries(dialog)) {
        if (place < static_cast<int>(selected.size())) {
            selected[place] = true;
        }
    }
    size_t count = 0;
    for (bool s : selected) {
        count += s ? 1 : 0;
    }
    if (entries->size() < 2 || count == entries->size()) {
        return false;
    }
    const OrganiserMoves moves = PlanOrganiserMoves(selected, code == SB_LINEUP);
    for (const auto& swap : moves.swaps) {
        std::swap((*entries)[swap.first], (*entries)[swap.second]);
    }
    *selectAfter = moves.selectedAfter;
    return true;
}
