// The panes of the frame whose own code is still to come (the library and palette panes): they are
// created, placed and shown like the real ones and answer with default processing; the status bar
// shows its text.
#pragma once
#include <windows.h>

namespace workshop {

LRESULT CALLBACK PaneStandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK StatusBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Frees the palette sections of the 3D view's material panes (none while they stand in).
void FreePaletteSections();

// The status bar's text: written by SetStatusText and ShowMenuHelp.
void SetStatusBarText(const char* text);
const char* StatusBarText();
// Gives the status bar its default help line back, unless it shows it already.
void ShowDefaultStatusHelp();

} // namespace workshop
