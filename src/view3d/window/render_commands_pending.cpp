// 3D view services in their least form (see PENDING.md): a growth step only moves the design's
// planting age.
#include "view3d/window/render_commands_pending.h"

#include "core/app/app_state.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"

void StepPlantGrowth(int16_t stage, int16_t delta) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    const int next = stage + delta;
    doc->settings->PlantAge = static_cast<float>(next < 1 ? 1 : next);
}
