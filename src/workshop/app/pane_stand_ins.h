// The panes of the frame whose own code is still to come (the view toolbar, tool and snap panes,
// readouts, library and palette panes, the elevation pane and the side tabs): they are created,
// placed and shown like the real ones and answer with default processing. The button strips keep
// their descriptor; the status bar shows its text.
#pragma once
#include <windows.h>

namespace workshop {

LRESULT CALLBACK PaneStandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ToolStripStandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK StatusBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Repaints the panes whose redraw a hover left pending (none while the panes stand in).
void FlushPendingRedraws();

// Frees the palette sections of the 3D view's material panes (none while they stand in).
void FreePaletteSections();

// The status bar's text: written by SetStatusText and ShowMenuHelp.
void SetStatusBarText(const char* text);
const char* StatusBarText();

} // namespace workshop
