// "Auto-Foundation Framing": how the foundation under the selected wall perimeters of the current
// floor is framed (automatic update, floor and rim joists, joist spacing and angle, material), opened by
// the perimeter panel's "Slab Framing...".
#pragma once
#include <windows.h>

// Runs the dialog modally over `owner`; nothing without a design whose current floor has rooms.
// OK writes the settings to every selected perimeter, refreshes the walls round them, and stores
// one undo step.
void RunAutoFoundationDialog(HWND owner);

// The dialog's procedure. A box the selected perimeters disagree on shows neither state and, left
// so, OK keeps the bit as each perimeter has it; with no material radio checked OK keeps each
// one's material, and an emptied angle keeps each one's angle.
INT_PTR CALLBACK AutoFoundationFramingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
