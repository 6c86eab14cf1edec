// Small window services the scaler's windows share: pending highlight redraws, the closing of
// document windows, pane separators and the inert procedures of the status strip and readout.
#pragma once
#include <windows.h>

namespace scaler {

// Performs a pending highlight redraw: a window redrawn whole, or a rectangle of one grown by a
// pixel on each side; each is cleared first.
void FlushPendingRedraws();

// Where many of the scaler's windows pass their key presses; it does nothing.
void NoOpWindowHook(WPARAM wParam, LPARAM lParam);

// Enumeration callback over the MDI client's children: skips owned windows; otherwise maximises
// the window, asks it with WM_QUERYENDSESSION and destroys it through the MDI client when it
// agrees. Always 1.
BOOL CALLBACK AskChildWindowToClose(HWND window, LPARAM lParam);

// Begins and ends painting when the window has something to update: a window that shows nothing
// of its own.
void PaintNothing(HWND window);

// Two-tone separator lines along the bottom or the right edge of a pane's rectangle.
void DrawPaneBottomSeparator(HDC dc, const RECT* rect);
void DrawPaneRightSeparator(HDC dc, const RECT* rect);

// The status strip of a document window and the readout pane: nothing here reads or draws them.
LRESULT CALLBACK StatusStripWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ReadoutPaneWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace scaler
