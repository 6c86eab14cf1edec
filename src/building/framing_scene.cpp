// Framing in the 3D view, in its least form: surfaces take the design's framing colour without a
// texture, and no framing members are built yet.
#include "building/framing_scene.h"

#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/layers.h"
#include "core/needs_scene.h"
#include "core/object_kinds.h"
#include "core/plan_object.h"
#include "view3d/scene_records.h"

void SetFramingAppearance(SceneRecord* record, PlanObject*, PathPoint*, bool) {
    const Document* doc = g_App.currentDocument;
    if (!record || !doc || !doc->settings) {
        return;
    }
    record->textureA = record->textureB = 0;
    record->textureRefA = record->textureRefB = nullptr;
    record->colourRefA = record->colourRefB = nullptr;
    record->colourA = record->colourB = doc->settings->FramingColor;
}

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

void RegenerateFoundationPier(PlanObject*) {}

void RegenerateFramingColumn(PlanObject*) {}
