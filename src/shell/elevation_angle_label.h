// The view-angle label of the 3D pane: in elevation mode it shows which way the elevation looks,
// in whole degrees.
#pragma once
#include <windows.h>

LRESULT CALLBACK ElevViewAngleWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Fills the label with the button-face colour.
void ClearElevViewAngleLabel();
// DrawElevViewAngleLabel: core/needs/needs_shell.h.

// The label's text for an angle: its whole degrees in the design's angle format, the format's
// last character (its angle sign) replaced by the degree sign.
void FormatElevationAngleLabel(float angle, char* text, size_t size);
