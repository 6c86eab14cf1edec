// "Auto-Foundation Framing": how the foundation under the selected rooms of the current floor is
// framed (automatic update, floor and rim joists, joist spacing and angle, material), opened by
// the perimeter panel's "Slab Framing...".
#pragma once
#include <windows.h>

// Runs the dialog modally over `owner`; nothing without a design whose current floor has rooms.
// OK writes the settings to every selected room, refreshes the walls round them, and stores one
// undo step.
void RunAutoFoundationDialog(HWND owner);

// The dialog's procedure. A box the selected rooms disagree on shows neither state and, left so,
// OK keeps the bit as each room has it; with no material radio checked OK keeps each room's
// material, and an emptied angle keeps each room's angle.
INT_PTR CALLBACK AutoFoundationFramingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
