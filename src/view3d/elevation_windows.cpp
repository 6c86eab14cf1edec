// Elevation view services in their least form (no elevation windows or back buffer yet).
#include "view3d/elevation_windows.h"

#include "core/app_state.h"
#include "core/document.h"

void LayoutElevationWindows(int16_t, int16_t) {}

HDC GetElevationDC(HWND window) {
    return window ? GetDC(window) : nullptr;
}

void ReleaseElevationDC(HWND window, HDC dc) {
    if (window && dc) {
        ReleaseDC(window, dc);
    }
}

int ElevationSliderPosition() {
    return 0;
}

void RedrawElevationIfActive() {}

void ApplyWorkingElevation() {}
