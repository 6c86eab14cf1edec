// The selection and snapping option dialogs: which kinds Select All and the marquee take
// ("SELECT_OPTIONS") and the auto-snap options ("SNAP_OPTIONS").
#pragma once
#include <windows.h>

struct DesignSettings;

// Runs the selection filter dialog on the design's settings, placed at the anchor rectangle of
// AppState (selectionFilterAnchor, screen coordinates) that the caller fills; non-zero after OK.
int ShowSelectionFilterDialog(DesignSettings* settings);

// Procedure of the auto-snap options dialog; the dialog ends with a non-zero result after OK.
INT_PTR CALLBACK SnapOptionsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Puts the on-screen ruler in the middle of the plan view, keeping its angle and length, and
// shows it.
void CenterMezura();
