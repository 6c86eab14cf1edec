// The Revolve, Extrude and Grid Patch dialogs: they read their values, check them, and run the
// revolution or extrusion on the selection or make the patch, keeping the values for their next use.
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

// Shared by the workshop's modal dialogs: centring at WM_INITDIALOG; OK ends the dialog with 1
// once `accept` took the values (a refused value keeps it open), Cancel ends it with 0.
void CentreOnScreen(HWND dialog);
INT_PTR AnswerOkOrCancel(HWND dialog, WPARAM wParam, bool (*accept)(HWND));

// The arrows of a spin field: SB_LINEUP adds one, SB_LINEDOWN takes one away, wrapping round
// between `least` and `most`; other scroll codes change nothing.
void StepWrappingField(HWND dialog, int controlId, WPARAM scrollCode, int least, int most);

INT_PTR CALLBACK RevolveDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ExtrudeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The counts of cells across and down and their width and height (display units); OK with all
// four above 0 makes the patch on the current layer, else it says so and stays open.
INT_PTR CALLBACK GridPatchDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Revolves the selection by `angle` (radians) about an axis `radius` display units beyond the
// selection's bounds, in the plane the drawing plane names; false without a design.
bool RevolveSelection(float angle, float radius);

// Extrudes the selection in `count` segments of `spacing` display units; false (after "Please
// re-enter the values (values must not be 0).") unless the spacing is not 0 and the count lies
// in 1..1000.
bool ExtrudeSelection(int32_t count, float spacing);

} // namespace workshop
