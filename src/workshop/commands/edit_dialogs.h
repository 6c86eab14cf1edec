// The dialogs of the Edit menu's Duplicate Properties, Rotate and Curve Tension commands: each
// reads its values and hands the work to the commands that act on the selection.
#pragma once
#include <windows.h>

namespace workshop {

// The copies' offsets (the vertical one shown upwards) and repetitions; OK stores them and sends
// Duplicate to the frame.
INT_PTR CALLBACK DuplicatePropertiesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// An angle in degrees or radians; OK turns the selection about the centre of its box, one undo
// step "Rotate".
INT_PTR CALLBACK RotateDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The curve tension (1..50, the arrows wrapping round); OK keeps a value in range and sends Smooth
// to the frame, Straighten sends Unsmooth.
INT_PTR CALLBACK CurveTensionDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Whether anything is selected; when not, says so ("Nothing is selected...") for the dialogs that
// need a selection.
bool RequireSelection(HWND owner);

} // namespace workshop
