// "Material Info" (MATERIALINFO): the description, tile size and black transparency of a custom
// material, kept in its information file (.QTI).
#pragma once
#include <windows.h>

namespace workshop {

struct LibraryEntryItem;

constexpr int kMaterialInfoPathSize = 512;

// The information file the dialog edits; the caller sets it before opening the dialog.
char* MaterialInfoPath();
// Whether OK wrote the file since the flag was last taken; taking it clears it.
bool TakeMaterialInfoSaved();

// Runs the dialog modally: 1 after OK, 0 after Cancel; 0 without a dialog when either argument is
// missing.
int ShowMaterialInfoDialog(HWND owner, const LibraryEntryItem* entry);
INT_PTR CALLBACK MaterialInfoProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace workshop
