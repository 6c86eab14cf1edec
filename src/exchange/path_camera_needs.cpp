// What the 3D view's controls ask of the animation paths: the parts of the live camera they
// changed copied into the selected keys, so that a path is set up by looking around in 3D.
#include "core/needs/needs_exchange.h"

#include "core/app/app_state.h"
#include "core/edits/command_walkers.h"
#include "core/edits/shared_attributes.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_selection.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "exchange/animation_keys.h"

namespace {

// The kind update that refreshes the working elevation on every floor.
constexpr int32_t kWorkingElevationUpdate = 8007;

void RefreshWorkingElevation(Document* doc) {
    DesignSettings* s = doc->settings;
    GetWorkingElevation(s, &s->WorkingElevationShown);
    ApplyKindUpdateToAllFloors(doc->firstLayer, kWorkingElevationUpdate, s);
    ShowElevationMarker(&s->WorkingElevationShown);
}

} // namespace

void ApplyCameraToPathPoints(uint32_t parts) {
    Document* doc = g_App.currentDocument;
    // The elevation view and the paper model show no live camera: nothing there is a key's view.
    if (!doc || !doc->settings || doc->settings->ElevationViewShown || doc->settings->FoldariMode) {
        return;
    }
    const CameraKey camera = CameraKeyOfDesign(doc->settings);
    bool updated = false;
    ForEachSelectedPathKey(doc, [&](PlanObject*, PathPoint* p) {
        CameraKey key = ReadCameraKey(p);
        if (parts & kCameraHeading) {
            key.heading = camera.heading;
        }
        if (parts & kCameraPitch) {
            key.pitch = camera.pitch;
        }
        if (parts & kCameraEyeHeight) {
            key.eyeHeight = camera.eyeHeight;
        }
        if (parts & kCameraRenderStyle) {
            key.renderStyle = camera.renderStyle;
        }
        if (parts & kCameraTrensa) {
            key.trensaOpacity = camera.trensaOpacity;
        }
        if (parts & kCameraCutawayDirection) {
            key.cutawayDirection = camera.cutawayDirection;
        }
        if (parts & kCameraCutawayDepth) {
            key.cutawayDepth = camera.cutawayDepth;
        }
        if (parts & kCameraSunlight) {
            key.flags = (key.flags & ~kKeySunlightOn) | (camera.flags & kKeySunlightOn);
            key.sunDirection = camera.sunDirection;
            key.sunAngle = camera.sunAngle;
            key.sunBrightness = camera.sunBrightness;
        }
        WriteCameraKey(p, key);
        RefreshWorkingElevation(doc);
        updated = true;
    });
    if (updated) {
        RedrawDesignViews();
    }
}
