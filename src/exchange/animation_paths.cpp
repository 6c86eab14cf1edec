// Animation paths in their least form: every path counts as active and as unnamed, since the path
// record that carries the number and the name is not read yet, and no camera is copied into them.
#include "exchange/animation_paths.h"

#include "core/app_state.h"
#include "core/document.h"
#include "core/layers.h"
#include "core/object_kinds.h"
#include "core/plan_object.h"
#include "core/selection.h"
#include "core/stand_in_calls.h"

int CountAnimationPaths(uint8_t selectedOnly, uint8_t, uint8_t byName, const char*) {
    const Document* doc = g_App.currentDocument;
    if (!doc || byName) {
        return 0;
    }
    int count = 0;
    for (const Layer* floor = doc->firstLayer; floor; floor = floor->Next) {
        for (const PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::AnimationPath && (!selectedOnly || IsObjectSelected(obj))) {
                ++count;
            }
        }
    }
    return count;
}

void ApplyCameraToPathPoints(bool) {}

void AimAnimationViews(float, float) {
    NoteStandInCall("AimAnimationViews", nullptr);
}

void JumpCameraToPathKey(const PathPoint* key, int16_t, int16_t) {
    NoteStandInCall("JumpCameraToPathKey", key);
}

void ShowAnimationPathNameDialog(PlanObject* path) {
    NoteStandInCall("ShowAnimationPathNameDialog", path);
}

bool RenderAnimationFrames(bool, bool) {
    return false;
}

int ExportAnimationVideo() {
    return 0;
}

int ShowAnimationOrganizer() {
    return 0;
}
