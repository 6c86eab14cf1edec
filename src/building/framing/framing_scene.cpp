// Framing members in their least form: none are built yet, except that a floor's walls are
// refreshed so that they show their framing again.
#include "building/framing/framing_scene.h"

#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

// A wall's framing members are built with its 3D records, so the framing of a floor's walls is
// built again by refreshing each wall while the design is shown as framing.
void RegenerateWallFraming(Layer* layer) {
    const Document* doc = g_App.currentDocument;
    if (!layer || !doc || !doc->settings || !doc->settings->ShowFraming) {
        return;
    }
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Wall) {
            RefreshObject3D(obj);
        }
    }
}

void BuildCutoutFraming(PlanObject*, float, int) {}

void BuildBeamFraming(PlanObject*) {}

void BuildDeckPostPier(PlanObject*, PathPoint*) {}

void RegenerateFoundationPier(PlanObject*) {}

void RegenerateFramingColumn(PlanObject*) {}
