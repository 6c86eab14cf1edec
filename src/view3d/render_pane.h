// The busy animation and the clearing of the 3D pane while long 3D operations run.
#pragma once
#include <windows.h>

// Records the tick the busy animation starts from.
void StartRenderTimer();

// While a long rebuild keeps the pane busy, moves its busy animation on at most every 25 ms.
void CheckRenderTimer();

// Fills the 3D pane's status bar with black; nothing while printing or without the bar.
void ClearRenderPane();

// Fills the 3D pane's status bar, less its top row, with a colour (the colour sampler's); nothing
// without the bar.
void FillRenderStatusBar(COLORREF colour);
// The progress of the reflection pass of a final-quality render: its own line with animated dots
// in the status bar (the frame's render progress hands over to it while the pass runs).
void ReflectionPassFilter();

// The application-starting cursor (arrow with hourglass) while a scene operation runs; the previous
// cursor comes back on every way out. Scopes nest (a floor's rebuild runs each object's): only the
// outermost one changes the cursor, as setting it is a round trip to the window system.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    HCURSOR previous_;
};
