// The geometry of the side bar at the frame's right edge: seven stacked page headers (the one-button
// strips 12000..12006) with the selected page's body between those above and those below it, and
// the windows that share the body (the property pane, the library list, the palette bar and the
// apply-mode controls).
#pragma once
#include <windows.h>

namespace workshop {

// How many headers stand above the body of page 0..6, and the bottom margin the others take.
int HeadersAbove(int page);
int BodyBottomMargin(int page);

// The body rectangle of the selected page in the frame's client coordinates (empty without frame).
RECT PaneBodyRect();

// Places the seven headers for the selected page (nothing when one is missing) and redraws them.
void LayoutPropertyPanes();

// Places the windows that share the body, each only when it exists.
void LayoutWorkshopLibraryPanel();

// Moves a pane to the body and raises it.
void PlacePaneBody(HWND pane);

} // namespace workshop
