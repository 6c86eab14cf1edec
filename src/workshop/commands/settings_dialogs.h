// The dialogs of the Options menu that edit the design's settings and the program's own options:
// the grid spacing, the zoom, the scroll step and the undo preferences. Each procedure takes its
// values on OK and keeps the dialog open with a message while a value is refused.
#pragma once
#include <windows.h>

namespace workshop {

struct DesignSettings;

// Grid sizes, gridline and snap spacings, the three nudge distances and the grid switches; OK
// stores them, rebuilds the workspace box, puts the grids at its edges and sends the grid-done
// command to the frame.
INT_PTR CALLBACK GridSpacingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The message a grid size gets refused with, or null when the three sizes (display units) are
// within the range of the design's units; a size below 1 display unit is refused without a
// message (`silent` set).
const char* GridSizeRefusal(const DesignSettings* settings, const float sizes[3], bool* silent);

// The zoom as a percentage; OK keeps it within 5 % .. 1000 %.
INT_PTR CALLBACK SetZoomDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The scroll-bar step in pixels, its arrows wrapping round between 1 and 500.
INT_PTR CALLBACK ScrollStepDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Undo on or off and its levels (1..50); OK empties the ring and starts it again.
INT_PTR CALLBACK UndoPreferencesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The zoom a typed percentage gives: value / 100 kept within 0.05 .. 10.
float ZoomFromPercent(float percent);

// The undo levels a typed count gives: within 1..50 (a count of 0 or less would leave the ring no
// slot to write).
int UndoLevelsFromCount(long count);

} // namespace workshop
