// "Image Trace Properties": the picture of each drawing grid (floor, front, side), whether it
// shows, and its width and height in display units, with a preview of each picture.
#pragma once
#include <windows.h>

namespace workshop {

// Opens the dialog over the frame; true when it ended with OK. Nothing (false) without a design.
bool ShowImageTraceDialog(HWND frame);

// "Set Image..." stores the chosen path at once; OK takes the visible boxes and the six sizes and
// closes only when every size is above 0; Cancel puts the three paths back. Without the shared data
// folder (the preview's placeholder lives there) the dialog still closes with OK and Cancel.
INT_PTR CALLBACK ImageTraceDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace workshop
