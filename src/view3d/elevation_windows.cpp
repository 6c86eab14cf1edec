// Elevation view services in their least form (no elevation windows or back buffer yet), and the
// object-flags records of the elevation data that older designs kept.
#include "view3d/elevation_windows.h"

#include "core/app_state.h"
#include "core/document.h"
#include "core/layers.h"
#include "core/needs_elevation.h"
#include "core/needs_exchange.h"
#include "core/plan_object.h"
#include "io/byte_stream.h"

namespace {

// The first object with the serial in a list, or among the members of its objects, depth first.
PlanObject* FindBySerial(PlanObject* first, uint32_t serial) {
    for (PlanObject* obj = first; obj; obj = obj->Next) {
        if (obj->Serial == serial) {
            return obj;
        }
        if (PlanObject* member = FindBySerial(obj->FirstChild, serial)) {
            return member;
        }
    }
    return nullptr;
}

} // namespace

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

void ApplyWorkingElevation() {}

void ReadObjectFlagsRecord() {
    const uint32_t serial = (uint32_t)ReadInt32();
    const int32_t value = ReadInt32();
    if (g_Stream.EndOfData) {
        return;
    }
    Document* doc = g_App.currentDocument;
    for (Layer* layer = doc ? doc->firstLayer : nullptr; layer; layer = layer->Next) {
        if (PlanObject* obj = FindBySerial(layer->FirstObject, serial)) {
            obj->ViewLink = value;
            return;
        }
    }
}
