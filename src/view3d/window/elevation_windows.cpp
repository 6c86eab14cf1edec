// Elevation view services in their least form (no elevation windows or back buffer yet).
#include "view3d/window/elevation_windows.h"

#include "core/app/app_state.h"
#include "core/needs/needs_elevation_view.h"
#include "core/needs/stand_in_calls.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"

void LayoutElevationWindows(int16_t, int16_t) {}

HDC GetElevationDC(HWND window) {
    return window ? GetDC(window) : nullptr;
}

void ReleaseElevationDC(HWND window, HDC dc) {
    if (window && dc) {
        ReleaseDC(window, dc);
    }
}

void CreateElevationBackBuffer() {}

void RestoreElevationBackBuffer() {}

void FlushElevationBackBuffer() {}

int ElevationSliderPosition() {
    return 0;
}

void RedrawElevationIfActive() {}

int PositionElevationArrow(const SharedElevation* record) {
    NoteStandInCall("PositionElevationArrow", record);
    return 0;
}

void DrawElevationSelectionFeedback(PlanObject*) {}

bool IsInCurrentElevationSection(const PlanObject*, const Layer*) {
    return true;
}

void ApplyWorkingElevation() {}

void DrawElevationInRenderWindow() {}

void LeaveElevationMode() {
    Document* doc = g_App.currentDocument;
    if (doc && doc->settings) {
        doc->settings->ElevationViewShown = 0;
    }
}

void ElevationWindowMouse(HWND, UINT, WPARAM, LPARAM) {}

void EnterElevationMode() {}

void SetElevationDirection(int16_t) {}

float GetElevationVerticalCentre() {
    return 0.0f;
}

void ResetElevationState() {}

void ListDetectedElevations(int32_t* count, DetectedElevation** list) {
    if (count) {
        *count = 0;
    }
    if (list) {
        *list = nullptr;
    }
}

// The detection of what lies under an object stands in (PENDING.md): a placed object keeps the
// elevation it was read with.
void DetectElevationUnderObject(PlanObject*) {}
