// The auto-snap options dialog ("SNAP_OPTIONS") and the placing of the on-screen ruler.
#pragma once
#include <windows.h>

struct DesignSettings;

// Procedure of the auto-snap options dialog; the dialog ends with a non-zero result after OK.
INT_PTR CALLBACK SnapOptionsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Puts the on-screen ruler in the middle of the plan view, keeping its angle and length, and
// shows it.
void CenterMezura();
