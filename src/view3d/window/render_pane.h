// The 3D pane's status bar and its activity indicator.
#pragma once
#include <windows.h>

#include <cstdint>

// Long 3D work shows that it runs with the activity indicator of the 3D pane's status bar:
// StartRenderTimer, set g_Scene.renderPaneBusy, ClearRenderPane; CheckRenderTimer as often as
// convenient during the work (it keeps its own frame rate); at the end ClearRenderPane and clear
// the flag. All on the user-interface thread; no timer message is involved.

// Where the indicator reads the clock and the mouse buttons; tests install scripted readings.
struct IndicatorInput {
    bool (*buttonsDown)();       // any of the left, right or middle buttons is down
    DWORD (*ticks)();
    DWORD timeoutMs;             // 0: a click on the bar runs the indicator until release
};
// Installs readings; null puts the devices back.
void SetIndicatorInput(const IndicatorInput* input);

// The status bar of the 3D pane (class OmbrelStatusBarClass); null while it does not exist.
HWND RenderStatusBar();
LRESULT CALLBACK RenderStatusBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Records the tick the indicator starts from, resets it and clears its colour swap.
void StartRenderTimer();

// While g_Scene.renderPaneBusy is set: draws the next frame of the indicator when more than 25 ms
// (style 3: 15 ms) have passed since the last one; nothing otherwise or for another style.
void CheckRenderTimer();

// One step of the indicator in its style (g_Scene.indicatorStyle); nothing while an animation is
// exported or without the bar.
void DrawActivityIndicatorFrame();

// Clears the bar and sends the indicator's head back to its start: the left end, moving right, for
// the sweeps; beyond the bar for the waves, so their first frame restarts at the centre. Nothing
// without the bar, while an animation is exported or while the reflection pass runs.
void ResetActivityIndicator();

// Fills the 3D pane's status bar with black (light grey when no brush can be made); nothing
// without the bar, while an animation is exported or while the reflection pass runs.
void ClearRenderPane();

// Fills the 3D pane's status bar, less its top row, with a colour (the colour sampler's); nothing
// without the bar.
void FillRenderStatusBar(COLORREF colour);
// The progress of a long render in the 3D pane's status bar: an orange bar across `done` of `total`
// (a total of 0 or less counts as 1) of the width and 2 pixels more, framed in black. Drawn whoever
// else owns the bar meanwhile; nothing without the bar.
void DrawRenderProgress(int32_t done, int32_t total);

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
