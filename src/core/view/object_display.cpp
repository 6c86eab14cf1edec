// How an object shows in the plans: which plans it belongs to, how wide its pen draws, and the
// end style of a dimension part.
#include "core/view/object_display.h"

#include <cstddef>
#include <cstring>

#include "core/app/app_state.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/kind_records.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"

bool IsObjectInPlanMask(const PlanObject* obj, uint32_t planMask) {
    if (!obj) {
        return false;
    }
    constexpr uint32_t kFoundationPlan = 1u << 0;
    constexpr uint32_t kFloorPlan = 1u << 1;
    uint32_t planBits = (uint32_t)obj->PlanBits;
    switch (obj->Kind) {
    case ObjectKind::Wall:
        if (planMask & kFloorPlan) {
            return true;
        }
        if (obj->Subkind == kSubkindExteriorWall && (planMask & kFoundationPlan) &&
            (planBits & (kFoundationPlan | kFloorPlan))) {
            return true;
        }
        break;
    case ObjectKind::Door:
    case ObjectKind::Window:
    case ObjectKind::WallCabinet:
        if (planMask & kFloorPlan) {
            return true;
        }
        break;
    default:
        break;
    }
    return (planMask & planBits) != 0;
}

int16_t GetObjectPenWidth(const PlanObject* obj, uint8_t applyLineScale) {
    if (!obj) {
        return 1;
    }
    float width = obj->LineWidth;
    if (width <= 0.0f) {
        // 0 is the one-pixel cosmetic pen; clearly negative widths draw one pixel wide.
        return width < -0.1f ? 1 : 0;
    }
    if (applyLineScale) {
        width = ScaleFloatByPrintScale(width);
    }
    if (g_App.printMode) {
        width *= g_App.printScaleX;
    }
    int16_t pixels = RoundToInt16(width);
    return pixels < 1 ? 1 : pixels;
}

int16_t SetDimensionEndStyle(PlanObject* obj, int32_t command) {
    if (!obj) {
        return 0;
    }
    auto* record = static_cast<DimensionLabelRecord*>(obj->KindData);
    if (!record) {
        return obj->Kind;
    }
    // The record's first 32-bit word (its two option values) keeps one flag per end style in bits
    // 0 to 6; the bits above belong to the part's other options and stay as they are.
    static_assert(offsetof(DimensionLabelRecord, Options) == 0, "the options open the record");
    constexpr uint32_t kEndStyleBits = 0x7F;
    uint32_t word;
    memcpy(&word, record->Options, sizeof word);
    word &= ~kEndStyleBits;
    if (command >= kFirstDimensionStyleCode && command <= kLastDimensionStyleCode) {
        word |= 1u << (command - kFirstDimensionStyleCode);
    }
    memcpy(record->Options, &word, sizeof word);
    return obj->Kind;
}
