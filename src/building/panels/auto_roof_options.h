// "Automatic Roof Options": the pitch, soffit depth, roof switches and rafters of the selected
// perimeters of the current floor, opened by the perimeter panel's "Options...".
#pragma once
#include <windows.h>

#include <cstdint>

// Which pitch field the user types in (kept for the life of the process): the ratio or the angle
// radio's id.
extern int32_t g_AutoRoofPitchEntry;

// Runs the dialog modally over `owner`; nothing, answering 0, without a design whose current floor
// has rooms. 1 after OK, 0 after Cancel.
INT_PTR RunAutoRoofOptionsDialog(HWND owner);

// The dialog's procedure. A value the selected perimeters disagree on shows blank (fields),
// undecided (boxes) or with neither material checked; left so, OK keeps each perimeter's own.
// OK writes the rest to every selected perimeter, rebuilds the roofs that generate their panels,
// refreshes the others in 3D and stores one undo step.
INT_PTR CALLBACK AutoRoofOptionsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
