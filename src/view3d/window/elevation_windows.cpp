// The elevation view's direction, the start of each direction's view, and the small services the
// plan and the selection code ask of the elevation view.
#include "view3d/window/elevation_windows.h"

#include "building/geometry/surface_elevations.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/selection_modes.h"
#include "core/needs/needs_elevation_view.h"
#include "core/needs/needs_shell.h"
#include "core/edits/shared_attributes.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"

namespace {

// One value for the whole program, not per design: it outlives a change of document and is 0 until
// first set.
float g_customElevationAngle = 0.0f;

// The starting values of the lowest and highest height search: beyond any scene.
constexpr float kNoLowest = 32000.0f;
constexpr float kNoHighest = -32000.0f;

// A non-null result also proves that g_App.currentDocument is set, so callers may use the document
// after testing only the settings.
DesignSettings* CurrentSettings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

} // namespace

float CustomElevationAngle() {
    return g_customElevationAngle;
}

void SetCustomElevationAngle(float degrees) {
    g_customElevationAngle = degrees;
}

float ElevationAngleForCommand(int16_t command, float current) {
    switch (command) {
    case IDM_3D_LEFT_VIEW: return 270.0f;
    case IDM_3D_RIGHT_VIEW: return 90.0f;
    case IDM_3D_FRONT_VIEW: return 0.0f;
    case IDM_3D_BACK_VIEW: return 180.0f;
    case kCustomElevationDirection: return g_customElevationAngle;
    default: return current;
    }
}

void SetElevationDirection(int16_t command) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = CurrentSettings();
    if (!s) {
        return;
    }
    if (doc->elevEditLayer) {
        SetSelectionOnFloors(doc->elevEditLayer, kDeselectObjects, 1);
    }
    s->ElevationView[0] = ElevationAngleForCommand(command, s->ElevationView[0]);
    s->ElevationView[1] = 0.0f;
    // Pan and zoom belong together: the vertical centre is worked out for a zoom of 0.5, so
    // another start zoom needs another divisor in GetElevationVerticalCentre.
    s->ElevationView[2] = GetElevationVerticalCentre();
    s->ElevationView[3] = kElevationStartZoom;
    // The flag has to be up before RedrawWindow, because RDW_UPDATENOW paints the window before
    // the call returns.
    g_App.view3DFrameStale = 1;
    if (HWND view = View3DWindow()) {
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    DrawElevViewAngleLabel();
}

float GetElevationVerticalCentre() {
    if (!g_App.currentDocument) {
        return 0.0f;
    }
    float lowest = kNoLowest, highest = kNoHighest;
    for (const SceneRecord* record = g_Scene.firstRecord; record; record = record->next) {
        for (const SceneFace* face = record->firstFace; face; face = face->next) {
            for (int32_t i = 0; i < face->vertexCount; ++i) {
                const float h = face->vertices[i].height;
                lowest = h < lowest ? h : lowest;
                highest = h > highest ? h : highest;
            }
        }
    }
    // The search starts with lowest above highest, and a vertex within those start values puts
    // them in order, so crossed values mean that no vertex was found.
    if (lowest > highest) {
        return 0.0f;
    }
    // The middle height is half the sum, and zoom 0.5 halves it again: heights from -96 to 0 have
    // their middle at -48 and give a pan of -24.
    return (lowest + highest) / 4.0f;
}

// The result tells whether the elevation is the view shown, not whether a window was painted: it
// is 1 even when View3DWindow gives null.
int RedrawElevationIfActive() {
    const DesignSettings* s = CurrentSettings();
    if (!s || !s->ElevationViewShown) {
        return 0;
    }
    g_App.view3DFrameStale = 1;
    if (HWND view = View3DWindow()) {
        RedrawWindow(view, nullptr, nullptr, RDW_UPDATENOW | RDW_INVALIDATE);
    }
    return 1;
}

bool IsElevationHitAllowed(const PlanObject* obj, const Layer* layer) {
    const Document* doc = g_App.currentDocument;
    const DesignSettings* s = CurrentSettings();
    if (!s) {
        return false;
    }
    // Only objects on the layer edited in the elevation are filtered. A missing object or layer,
    // another layer or a hidden elevation view lets the hit through.
    if (!obj || !layer || !s->ElevationViewShown || layer != doc->elevEditLayer) {
        return true;
    }
    // The cast drops the fraction of the angle, so a view at 44.9 degrees matches objects whose
    // ViewLink is 44.
    return static_cast<int32_t>(s->ElevationView[0]) == obj->ViewLink;
}

void ApplyWorkingElevation() {
    Document* doc = g_App.currentDocument;
    if (doc && doc->settings) {
        RefreshWorkingElevation(doc->settings, doc->firstLayer);
    }
}

void ListDetectedElevations(int32_t* count, DetectedElevation** list) {
    CollectDetectedElevations(count, list);
}

void DetectElevationUnderObject(PlanObject* obj) {
    // A drop selects what it placed, and it is the selection that is stood on the surfaces.
    if (obj) {
        RaiseSelectionOntoSurfaces();
    }
}
