// Surfaces lying on a sloped terrain and the outlines the terrain drawing leaves out under them.
#include "view3d/scene/terrain_surfaces.h"

#include "building/site/terrain_outlines.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/scene/scene_records.h"

namespace {

// Decides which plan objects lie as surfaces on sloped ground and gathers their outlines into one
// list. The builder walks the floors from the first one up and hands each object and its direct
// members to a helper. The helper asks the shared eligibility test for the surface, flattens and
// orients its outline, and links it at the tail, so the list keeps plan order. Objects that fail
// the test add nothing, and overlapped outlines can be dropped only once the list is complete.
void AddSurfaceOutline(OutlinePolygon** head, OutlinePolygon** tail, const PlanObject* object) {
    const PlanObject* surface = TerrainCutSurface(object);
    if (!surface) {
        return;
    }
    OutlinePolygon* outline = FlattenedObjectOutline(surface);
    if (!outline) {
        return;
    }
    OrientOutlineNegative(outline);
    if (*tail) {
        (*tail)->next = outline;
        outline->prev = *tail;
    } else {
        *head = outline;
    }
    *tail = outline;
}

} // namespace

const PlanObject* TerrainCutSurface(const PlanObject* object) {
    if (!object) {
        return nullptr;
    }
    const int16_t kind = object->Kind;
    if (kind != ObjectKind::Pathway && kind != ObjectKind::FillRegion && kind != ObjectKind::GroundFill) {
        return nullptr;
    }
    if (!object->FloatAboveTerrain || IsTerrainFlat()) {
        return nullptr;
    }
    const PlanObject* surface = object;
    // A pathway is judged by its generated surface, not by its own points, so one whose parts are
    // not built yet does not qualify.
    if (kind == ObjectKind::Pathway) {
        surface = object->GeneratedParts;
        if (!surface || surface->Kind != ObjectKind::PathwaySurface) {
            return nullptr;
        }
    }
    // Two points enclose no area. The count is tested first, so the outline checks run only on
    // three points or more.
    if (surface->PointCount <= 2 || OutlineSelfIntersects(surface) || !ClosingSegmentIsClear(surface)) {
        return nullptr;
    }
    return surface;
}

bool IsTerrainCutObject(const PlanObject* object) {
    return TerrainCutSurface(object) != nullptr;
}

OutlinePolygon* BuildTerrainSurfaceOutlines(bool dropOverlapped) {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || doc->settings->RenderStyle == kStyleWireframe) {
        return nullptr;
    }
    OutlinePolygon* head = nullptr;
    OutlinePolygon* tail = nullptr;
    // Without a layer of that name the loop never runs and the list stays empty.
    for (Layer* layer = FindLayerByName(kFirstFloorName); layer; layer = layer->Next) {
        for (const PlanObject* object = layer->FirstObject; object; object = object->Next) {
            AddSurfaceOutline(&head, &tail, object);
            for (const PlanObject* member = object->FirstChild; member; member = member->Next) {
                AddSurfaceOutline(&head, &tail, member);
            }
        }
    }
    return dropOverlapped ? DropOverlappedOutlines(head) : head;
}
