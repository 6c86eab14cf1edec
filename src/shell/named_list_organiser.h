// The list of an organiser dialog of named entries (the saved views, the palettes): filling it,
// reading and setting its selection by place, and moving the selected entries one place up or
// down with the arrows beside it. Entries are found by their place in the list, never by name,
// since two entries may share a name.
#pragma once
#include <windows.h>

#include <utility>
#include <vector>

#include "shell/dialog_pattern.h"
#include "shell/settings_dialog_ids.h"

// Links the entries of a design's list (the views, the palettes) in the order given, through
// their links `prev` and `next`; returns the new head (null for none).
template <typename Entry>
Entry* RelinkEntries(const std::vector<Entry*>& entries, Entry* Entry::*prev, Entry* Entry::*next) {
    Entry* previous = nullptr;
    for (Entry* e : entries) {
        e->*prev = previous;
        e->*next = nullptr;
        if (previous) {
            previous->*next = e;
        }
        previous = e;
    }
    return entries.empty() ? nullptr : entries.front();
}

// The information box of the organisers and their name dialogs: owned by the frame, in the
// user's language.
void InformFromFrame(const char* text);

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

// The procedure of a dialog that names one entry (a view, a palette, a palette section) in
// IDC_NAME_FIELD: it opens on `shown`, all of it selected, at most `limit` characters long. OK
// with an empty name does nothing; otherwise `accept` gets the name and says whether the dialog
// ends with 1 (false keeps it open, after the caller has said why). Cancel ends it with 0.
template <typename Accept>
INT_PTR NameDialogProc(HWND dialog, UINT message, WPARAM wParam, const char* shown, int limit, Accept accept) {
    switch (message) {
    case WM_INITDIALOG:
        OpenSettingsDialog(dialog);
        SendDlgItemMessageA(dialog, IDC_NAME_FIELD, EM_LIMITTEXT, limit, 0);
        SetDlgItemTextA(dialog, IDC_NAME_FIELD, shown);
        FocusField(dialog, IDC_NAME_FIELD);
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            std::vector<char> name(limit + 1, '\0');
            GetDlgItemTextA(dialog, IDC_NAME_FIELD, name.data(), limit + 1);
            if (name[0] && accept(name.data())) {
                EndDialog(dialog, 1);
            }
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

// The procedure of an organiser over a design's list of `Entry`: `list` is that list's head,
// `prev`/`next` its links and `name` an entry's name; `rename` and `remove` act on the selected
// places (the list is filled again after them). Close (or Cancel) ends it with 1.
template <typename Entry, typename Rename, typename Remove>
INT_PTR OrganiserDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, Entry** list,
                         Entry* Entry::*prev, Entry* Entry::*next, const char* (*name)(const Entry*), Rename rename,
                         Remove remove) {
    auto inOrder = [&] {
        std::vector<Entry*> entries;
        for (Entry* e = *list; e; e = e->*next) {
            entries.push_back(e);
        }
        return entries;
    };
    auto fill = [&] {
        std::vector<const char*> names;
        for (Entry* e : inOrder()) {
            names.push_back(name(e));
        }
        FillOrganiserList(dialog, names);
    };
    switch (message) {
    case WM_INITDIALOG:
        OpenSettingsDialog(dialog);
        fill();
        return TRUE;
    case WM_VSCROLL:
        if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == IDC_ORGANISER_ARROWS) {
            std::vector<Entry*> entries = inOrder();
            std::vector<int> moved;
            if (MoveSelectedEntries(dialog, LOWORD(wParam), &entries, &moved)) {
                *list = RelinkEntries(entries, prev, next);
                fill();
                SelectOrganiserEntries(dialog, moved);
            }
            return TRUE;
        }
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_ORGANISER_RENAME:
        case IDC_ORGANISER_DELETE: {
            const std::vector<Entry*> entries = inOrder();
            std::vector<Entry*> selected;
            for (int place : SelectedOrganiserEntries(dialog)) {
                if (place < static_cast<int>(entries.size())) {
                    selected.push_back(entries[place]);
                }
            }
            if (LOWORD(wParam) == IDC_ORGANISER_RENAME) {
                // Only one entry at a time is renamed.
                if (selected.size() == 1) {
                    rename(dialog, selected[0]);
                    fill();
                }
            } else if (remove(dialog, selected, entries.size())) {
                fill();
            }
            return TRUE;
        }
        case IDOK:
        case IDCANCEL:
            EndDialog(dialog, 1);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}
