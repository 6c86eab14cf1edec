// Small helpers for dialog controls that the dialogs of several modules share: the items and the
// selection of a list box, and a resource picture put on a push button.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

// The text of item `index` of list box `list` of `dialog`; empty for an index it does not hold.
std::string ListItemText(HWND dialog, int list, int index);
// The indexes of the selected items of a multiple-selection list box, in list order.
std::vector<int> SelectedListItems(HWND dialog, int list);
// How many items of a multiple-selection list box are selected (0 for none or no such list).
int SelectedListCount(HWND dialog, int list);

// Puts the bitmap resource `name` of `resources` (its 3D greys mapped to the system's) on push
// button `button`, deleting the picture the button held before. Nothing when either is missing.
void SetButtonPicture(HWND dialog, int button, HMODULE resources, const char* name);
