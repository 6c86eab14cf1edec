// Where a dialog stands and where its typing starts: shared by the dialogs of every module.
#pragma once
#include <windows.h>

// Moves the dialog to the middle of the screen without resizing or activating it.
void CentreOnScreen(HWND dialog);
// Gives the field the focus and selects all its text.
void FocusField(HWND dialog, int item);
