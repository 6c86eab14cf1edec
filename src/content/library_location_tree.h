// A tree of a library's catalog folders, two levels deep, from which the dialogs that add an item
// to a library pick its folder. Each item holds its own copy of its folder path (relative to the
// library's folder) as its item data, until ClearTreeView frees it.
#pragma once
#include <windows.h>

#include <cstdint>

constexpr int kLibraryLocationSize = 512;

// The folder last confirmed as a library location; the tree preselects the item that holds
// exactly this path (letter case counts).
char* CurrentLibraryLocation();

// Fills `tree` with the catalog of `category`: the top level in catalog order, each with its
// sub-folders. The list of a level ends at its first entry without a name or without a folder.
// An id without a catalog leaves the tree empty.
void FillLibraryLocationTree(HWND tree, int16_t category);
// Removes every item of a filled tree and frees the paths they hold.
void ClearTreeView(HWND tree);

// The path of the selected item when it may be chosen (it has no children); null otherwise.
const char* ChosenLibraryLocation(HWND tree);
