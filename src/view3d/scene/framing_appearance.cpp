// The framing look in its least form: surfaces take the design's framing colour without a
// texture.
#include "view3d/scene/framing_appearance.h"

#include "core/app/app_state.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "view3d/scene/scene_records.h"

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
