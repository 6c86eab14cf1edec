// The busy animation and the clearing of the 3D pane while long 3D operations run.
#pragma once
#include <windows.h>

// Records the tick the busy animation starts from.
void StartRenderTimer();

// While a long rebuild keeps the pane busy, moves its busy animation on at most every 25 ms.
void CheckRenderTimer();

// Fills the 3D view's area with black; nothing while printing.
void ClearRenderPane();

// The application-starting cursor (arrow with hourglass) while a scene operation runs; the previous
// cursor comes back on every way out.
class BusyCursor {
public:
    BusyCursor() : previous_(SetCursor(LoadCursor(nullptr, IDC_APPSTARTING))) {}
    ~BusyCursor() { SetCursor(previous_); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    HCURSOR previous_;
};
