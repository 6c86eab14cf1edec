// The Setup Options dialog: what the estimate leaves out, roofing squares and the lengths boards
// are bought in.
#pragma once
#include <windows.h>

// Runs the dialog; its Cancel button reads "Exit" while the options are asked at start-up. True
// when the user took the options with OK.
bool RunSetupOptionsDialog(HWND owner);

INT_PTR CALLBACK SetupOptionsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
