// The Undo Preferences dialog (Edit > Undo Preferences...): how many undo steps every design
// keeps, and whether undo, and with it crash recovery, is active at all.
#pragma once
#include <windows.h>

// Runs the dialog over the frame; 1 after OK, 0 after Cancel. Works with or without a design. OK
// takes a number of levels from 1 to 50 (anything else is refused with a message and the dialog
// stays), asks before it clears the histories for a new number or turns undo off, and then gives
// every open design a new ring holding its present state.
INT_PTR ShowUndoPreferences();

INT_PTR CALLBACK UndoPreferencesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
