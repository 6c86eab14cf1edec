// The true-north angle dialog.
#pragma once
#include <windows.h>

// Procedure of the true-north dialog; the dialog returns IDOK after OK and 0 after Cancel.
INT_PTR CALLBACK TrueNorthDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
