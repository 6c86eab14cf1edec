// The design window's strip of four buttons left of its horizontal scroll bar ("MiscClass"): draw
// from the centre, point selection, wire frame or shaded, and the viewing-options popup. The strip
// keeps no state: it paints the current design's settings and sends commands to the frame.
#pragma once
#include <windows.h>

namespace workshop {

LRESULT CALLBACK MiscClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The button under client x: 1 draw from centre (up to 26), 2 point selection (27..52), 3 wire
// frame or shaded (53..76), 4 viewing options (77..102); 0 right of the strip.
int StripZoneAt(int x);

} // namespace workshop
