// "Custom Options": how the tools and the views behave (tools back to the Pointer after each use,
// starting in the wire frame, point handles, the multigon's sides, curve smoothness and quality,
// selection sensitivity) and the eight colours of the views.
#pragma once
#include <windows.h>

namespace workshop {

struct DesignSettings;

// A colour swatch's click changes its colour at once (the views follow); OK takes the rest; Cancel
// puts the colours back as they were. The "Use Object Color in WireFrame Mode" box shows only
// while Shift is held as the dialog opens.
INT_PTR CALLBACK CustomOptionsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The eight colours "Reset To Default" gives.
void ResetViewColours(DesignSettings* s);

} // namespace workshop
