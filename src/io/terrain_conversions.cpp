// Terrain objects of designs older than 11400: the terrain grid they shape is rebuilt from them,
// they belong to the Landscape plan, and topography lines keep their elevation in display units.
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "io/terrain_grid.h"

namespace {

constexpr int32_t kLandscapePlanBits = 128;

} // namespace

int32_t g_OldTopographyDesign = 0;

void ConvertOldTerrainObjects() {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc ? doc->settings : nullptr;
    if (!s) {
        return;
    }
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (!IsTerrainKind(obj->Kind)) {
                continue;
            }
            // The topography check after the load announces the conversion of this design's slope
            // lots, and of no other design's.
            g_OldTopographyDesign = doc->documentNumber;
            obj->PlanBits = kLandscapePlanBits;
            if (obj->Kind == ObjectKind::Topography) {
                // Older files kept a contour's height in its line width, in plan coordinates; the
                // terrain build reads elevations as lengths of the design's unit, as the old
                // topography files' contours get them.
                obj->Elevation = DisplayUnitsToPlan(obj->LineWidth, s, false);
            }
            // The grid no longer matches the objects that shape it.
            s->TopographyChanged = 1;
        }
    }
}
