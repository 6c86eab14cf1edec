// The dialogs of the Edit menu's Duplicate Properties, Rotate, Skew, Curve Tension and Object
// Translucency commands: each reads its values and hands the work to the commands that act on the
// selection.
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

// The copies' offsets (the vertical one shown upwards) and repetitions; OK stores them and sends
// Duplicate to the frame.
INT_PTR CALLBACK DuplicatePropertiesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// An angle in degrees or radians; OK turns the selection about the centre of its box, one undo
// step "Rotate".
INT_PTR CALLBACK RotateDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// A horizontal and a vertical shear (lengths, kept for the next use); OK with either not 0 shears
// the selection in the drawing plane, one undo step "Skew"; both 0 close without a change.
INT_PTR CALLBACK SkewDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The skew tool's double click: the Skew dialog over `owner` once something is selected (else
// "Nothing is selected..."); returns the dialog's answer, 0 without a design.
int RunSkewDialog(HWND owner);

// Shears the selection: the bottom left corner of its box moves by `horizontal` and `vertical`
// display units in the drawing plane, the centre of the box staying. False when both are 0 or
// nothing is selected.
bool SkewSelection(float horizontal, float vertical);

// The opacity (0..255) as a track bar; OK writes it to every selected shape and the members of
// selected groups. A non-zero lParam places it at the mouse instead of the screen's centre.
INT_PTR CALLBACK TranslucencyDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The opacity the selection has in common: a lone selected shape's (a group's first member's),
// else 255.
int16_t SelectionOpacity();

// The curve tension (1..50, the arrows wrapping round); OK keeps a value in range and sends Smooth
// to the frame, Straighten sends Unsmooth.
INT_PTR CALLBACK CurveTensionDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Whether anything is selected; when not, says so ("Nothing is selected...") for the dialogs that
// need a selection.
bool RequireSelection(HWND owner);

} // namespace workshop
