// What the plan's menus and double clicks ask of the exchange module: the add-ons by their id, and
// the animation paths (counted; every path counts as active and as unnamed, since the path record
// that carries the number and the name is not read yet). Aiming, camera jumps and the name dialog
// are stand-ins (PENDING.md).
#include "core/needs/needs_exchange.h"

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/stand_in_calls.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "exchange/addon_descriptors.h"
#include "exchange/addon_launch.h"

bool IsAddonInstalled(int32_t addonId) {
    AddonDescriptor* entry = FindAddonDescriptor(addonId);
    const bool found = entry != nullptr;
    FreeAddonEntry(entry);
    return found;
}

void StartAddonById(int32_t addonId) {
    if (AddonDescriptor* entry = FindAddonDescriptor(addonId)) {
        LaunchAddon(entry);
        FreeAddonEntry(entry);
    }
}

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

void AimAnimationViews(float, float) {
    NoteStandInCall("AimAnimationViews", nullptr);
}

void JumpCameraToPathKey(const PathPoint* key, int16_t, int16_t) {
    NoteStandInCall("JumpCameraToPathKey", key);
}

void ShowAnimationPathNameDialog(PlanObject* path) {
    NoteStandInCall("ShowAnimationPathNameDialog", path);
}
