// The auto-snap options dialog ("SNAP_OPTIONS").
#pragma once
#include <windows.h>

struct DesignSettings;

// Procedure of the auto-snap options dialog; the dialog ends with a non-zero result after OK.
INT_PTR CALLBACK SnapOptionsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
