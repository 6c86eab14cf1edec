// The Training Center: a modeless window ("INFO_CENTER") that teaches the tools and walks through
// the tutorials. A tree on the left lists the entries of the "Tools" or the "Tutorials" tab by
// category; the web pane on the right shows the selected entry's "Design It" page (installed with
// the program) or its "Do It" page; "Other Tasks" under the tree opens the entry's help topic,
// its tutorial design, or its "Do It" page in the user's browser.
#pragma once
#include <windows.h>

#include <cstdint>

#include "shell/training_center_ids.h"

// One entry of "Tutorials\Tutorials.ini", section "INFOCENTER"; the entries form a doubly linked
// list in the file's order.
struct InfoCenterEntry {
    InfoCenterEntry* previous;
    int16_t type;               // 0 a "Tools" entry, 1 a "Tutorials" entry
    int32_t helpId;             // help context; a tool entry's tool id
    char category[256];         // the tree's parent item
    char label[256];
    char howToUrl[512];         // the "Do It" page; empty: none
    char folder[260];           // under the program folder's Tutorials folder
    char pageFile[260];         // the "Design It" page in that folder
    char designFile[260];       // the tutorial design in that folder
    InfoCenterEntry* next;
};

// What the window keeps in its DWLP_USER slot.
struct InfoCenterState {
    int16_t tab;                // 0 Tools, 1 Tutorials
    int16_t page;               // 0 "Design It", 1 "Do It"
    HWND webPane;
    InfoCenterEntry* entries;
};

constexpr int16_t kToolsTab = 0, kTutorialsTab = 1;
constexpr int16_t kDesignItPage = 0, kDoItPage = 1;

// The controls of the template, and the web pane the window adds.
constexpr int kInfoCenterTree = IDC_INFO_CENTER_TREE, kInfoCenterHelpIcon = IDC_INFO_CENTER_HELP_ICON,
              kInfoCenterHelpLink = IDC_INFO_CENTER_HELP_LINK, kInfoCenterDesignIcon = IDC_INFO_CENTER_DESIGN_ICON,
              kInfoCenterDesignLink = IDC_INFO_CENTER_DESIGN_LINK, kInfoCenterWebPane = 100;

// Reads the entries of an INI file; null when it has none. An entry that cannot be allocated is
// skipped.
InfoCenterEntry* ReadInfoCenterEntries(const char* iniPath);
void FreeInfoCenterEntries(InfoCenterEntry* first);
// Frees a state with its entries.
void FreeInfoCenterState(InfoCenterState* state);

INT_PTR CALLBACK InfoCenterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Frees the entries, the web pane and the state and destroys the window; the frame calls it when
// it closes.
void DestroyInfoCenter();

// The entry the tree's selected item carries; null for a category or no selection.
InfoCenterEntry* SelectedInfoCenterEntry(HWND dialog);
// A "Do It" address as the pane and the browser take it: a web address or a full path as it is, a
// path relative to the program folder joined to it.
void InfoCenterAddress(const char* howToUrl, char* address, size_t size);
