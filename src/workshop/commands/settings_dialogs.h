// The dialogs of the Options menu that edit the design's settings and the program's own options:
// the grid spacing, the zoom, the scroll step, the undo preferences, the selection's and the
// working elevation and the rotation origin's height. Each procedure takes its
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

// The working elevation for new shapes (shown and typed in display units); a value a hundred
// units or more from the floor is ignored.
INT_PTR CALLBACK WorkingElevationDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The selection's elevation (metric lengths in the slider's step unit); OK keeps the typed value
// for TypedElevation, which the command then applies to the selection.
INT_PTR CALLBACK SetElevationDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
float TypedElevation();

// The height of the 3D view's rotation origin above the floor.
INT_PTR CALLBACK RotationElevationDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The light's brightness (a bar from 1 to 100) and its direction; OK sets the light's two angles
// by the direction and its brightness from the bar.
INT_PTR CALLBACK LightingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The zoom a typed percentage gives: value / 100 kept within 0.05 .. 10.
float ZoomFromPercent(float percent);

// The undo levels a typed count gives: within 1..50 (a count of 0 or less would leave the ring no
// slot to write).
int UndoLevelsFromCount(long count);

} // namespace workshop
