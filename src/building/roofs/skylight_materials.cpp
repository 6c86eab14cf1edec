// The finish of a skylight's frame parts.
#include "building/roofs/skylight_materials.h"

#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"

namespace {

// Repaints the frame of a placed skylight: the bar and panel parts in the record's first part list
// get the new finish point by point, and parts of other kinds are passed over. Redrawing and undo
// are not done here.
constexpr int16_t kFrameBars = 19;
constexpr int16_t kFramePanels = 128;

} // namespace

void SetOpeningMaterial(PlanObject* skylight, int32_t value, const RGB16* colour, const int16_t* scale, bool effect,
                        bool reflectance, bool displacement) {
    // KindData is cast only after the kind check, because what it points to depends on the kind.
    RoofOpeningRecord* record =
        skylight && skylight->Kind == ObjectKind::Skylight ? static_cast<RoofOpeningRecord*>(skylight->KindData) : nullptr;
    if (!record || !colour || !scale) {
        return;
    }
    for (PlanObject* part = record->PartLists[0]; part; part = part->Next) {
        if (part->Kind != kFrameBars && part->Kind != kFramePanels) {
            continue;
        }
        for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
            if (!effect) {
                p->Material = p->Material2 = value;
                p->Colour = p->Colour2 = *colour;
                for (int side = 0; side < 2; side++) {
                    p->TextureScales[side][0] = scale[0];
                    p->TextureScales[side][1] = scale[1];
                }
            } else if (reflectance) {
                // Slots 0 and 1 are the two faces' reflectance, 2 and 3 their displacement.
                // Reflectance wins if both flags are set.
                p->PartMaterials[0] = p->PartMaterials[1] = value;
            } else if (displacement) {
                p->PartMaterials[2] = p->PartMaterials[3] = value;
            }
        }
    }
}
