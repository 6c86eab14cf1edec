// Plan colours of objects.
#include "plan/drawing/object_colours.h"

#include "core/app/app_state.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// Channels are 16 bits wide and a byte value is scaled by 257: 64 * 257 = 16448 and 136 * 257 =
// 34952.
constexpr RGB16 kWallPlanColour = {0, 16448, 34952};
constexpr uint32_t kLandscapePlanBit = 1u << 7;
constexpr uint32_t kFramingPlanBit = 1u << 9;

} // namespace

void GetObjectCategoryColor(const PlanObject* obj, RGB16* colour) {
    const Document* doc = g_App.currentDocument;
    if (!obj || !colour || !doc) {
        return;
    }
    const DesignSettings* s = doc->settings;
    // Equality is tested, so a wall in Landscape and a further plan still gets the wall colour.
    if (!s || (obj->Kind == ObjectKind::Wall && (uint32_t)obj->PlanBits != kLandscapePlanBit)) {
        *colour = kWallPlanColour;
        return;
    }
    const uint32_t bits = (uint32_t)obj->PlanBits;
    // Only a single set bit can match: bits 4 give plan 2, while bits 6 fall through to the
    // foreground colour.
    for (int plan = 0; plan < 9; ++plan) {
        if (bits == (1u << plan)) {
            *colour = s->PlanColors[plan];
            return;
        }
    }
    *colour = bits == kFramingPlanBit ? s->FramingColor : s->ForegroundColor;
}
