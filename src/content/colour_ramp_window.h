// The colour ramp's slider window (COLORRAMP_DLG) under the library navigation pane, shown while
// the colour row lists the colour ramp: its 25 positions, A to Y, choose the hue of the swatches.
#pragma once
#include <windows.h>

// The dialog procedure of the window the frame creates hidden.
INT_PTR CALLBACK ColorRampDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Places the window under the navigation pane at the pane's width and 30 pixels high, lays out its
// slider and hue strip, sets the slider to the design's ramp position and shows it on top.
void PlaceColourRampWindow();
