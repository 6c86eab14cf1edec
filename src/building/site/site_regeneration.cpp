// The terrain rebuild the design model asks for.
#include "building/site/site_regeneration.h"

#include "building/site/terrain_build.h"
#include "core/app/app_state.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/needs/needs_site.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/wait_cursor.h"
#include "io/terrain_grid.h"

// Rebuilds the terrain of the current document, then the 3D form of the objects that float above
// it, and last refreshes the view if asked. Without a document or settings it does nothing.
void RegenerateTopography(uint8_t force, uint8_t redraw) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc ? doc->settings : nullptr;
    if (!s) {
        return;
    }
    // Unless forced, the build also waits when automatic generation is off, even with the 3D pane
    // showing.
    if (!force && !(s->AutoGenerateTerrain && Pane3DShown())) {
        // Nobody sees the terrain now: the 3D view rebuilds it when it next shows.
        s->TopographyChanged = 1;
        return;
    }
    {
        // The wait cursor lasts to the end of this block, so it covers the terrain build but not
        // the object rebuilds below.
        WaitCursor wait;
        g_App.escapeAbort = 0;
        AllocTerrainGrid();
        BuildTerrain();
    }
    // This has to follow `BuildTerrain`, since these objects take their height from the new
    // terrain.
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (obj->FloatAboveTerrain) {
                RebuildObjectTree3D(obj);
            }
        }
    }
    if (redraw) {
        Invalidate3DView();
    }
}
