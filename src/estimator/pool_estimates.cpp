// Swimming pools (their water, coping and named accessories), objects made in the object workshop
// or imported as meshes, named library objects, and the concrete of round piers.
#include "estimator/pool_estimates.h"

#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/outline_area.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "estimator/calculators.h"
#include "estimator/design_fields.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_text.h"
#include "estimator/estimator_units.h"
#include "estimator/flat_outline.h"
#include "estimator/material_names.h"

namespace {

// A pool built with its surface and bottom carries this style.
constexpr int32_t kBuiltPoolStyle = 171;
// Sort keys that keep pool, coping, accessory and object lines apart.
constexpr int32_t kPoolSortKey = 171;
// Used for coping and for pools listed by name alone.
constexpr int32_t kPoolPartSortKey = 170;
constexpr int32_t kAccessorySortKey = 9002;
constexpr int32_t kObjectSortKey = 15;
constexpr int32_t kToolPool = 9001;
constexpr int32_t kToolPoolPart = 9002;
constexpr int32_t kToolObject = 9000;
// Gallons in a cubic foot as the pool's depth is known: from its bottom, or from its depth field.
constexpr float kGallonsMeasured = 7.48f;
constexpr float kGallonsByDepth = 7.49f;
constexpr double kLitresPerGallon = 3.786;

// Gives square feet in either unit system, because the gallon factors are per cubic foot. One
// square metre becomes 39.37 * 39.37 / 144, about 10.76 square feet.
float SquareFeetOf(const PlanObject* obj, const DesignSettings* settings) {
    const float area = ComputeObjectArea(obj);
    // A metric design measures in square metres.
    return IsMetricDesign(settings) ? area * 39.37f * 39.37f / 144.0f : area;
}

bool IsSurface(const PlanObject* member) {
    return member->Kind == ObjectKind::PoolPart && member->Subkind == kSubkindPoolWater;
}
bool IsBottom(const PlanObject* member) {
    return member->Kind == ObjectKind::SolidPart && member->Subkind == kSubkindPoolBottom;
}
// Only a flat area at elevation exactly 0 and with a serial other than 0 counts; others are not
// taken off the water area.
bool IsFlatArea(const PlanObject* member) {
    return member->Kind == ObjectKind::PoolPart && member->Subkind == kSubkindPoolFlatArea &&
           member->Elevation == 0.0f && member->Serial != 0;
}
bool IsCoping(const PlanObject* member) {
    return member->Kind == ObjectKind::Floor && member->Subkind == kSubkindPoolCoping;
}

// Merges by text within one sort key, so a pool and an accessory of the same name stay on separate
// lines. A null description leaves the line's description untouched.
void MergeKeyedLine(int16_t groupCode, const char* text, float quantity, int32_t sortKey, int32_t toolCode,
                    const char* description) {
    if (EstimateItem* item = MergeEstimateItemMatchingKey(groupCode, text, quantity, sortKey)) {
        item->toolCode = toolCode;
        if (description) {
            SetEstimateDescription(item, description);
        }
    }
}

void CountPoolCoping(const PlanObject* coping, const DesignSettings* settings) {
    // Rounded before the test, so a coping whose area rounds to zero gets no line.
    const float area = RoundQuantity(ComputeObjectArea(coping));
    if (!(area > 0.0f)) {
        return;
    }
    char thickness[kMeasureTextSize] = "";
    FormatLengthIfValid(FloorThickness(coping), thickness, settings);
    EstimateText text;
    text.Add(thickness).AddLocalized(" Thick Pool Coping (");
    AddMaterialName(&text, MaterialSlotA(coping));
    text.Add(")").AddLocalized(IsMetricDesign(settings) ? "  Estimated in sq.m." : "  Estimated in sq.ft.");
    MergeKeyedLine(ScheduleCode::SwimmingPools, text.Get(), area, kPoolPartSortKey, kToolPool,
                   "Pool coping square footage.");
}

} // namespace

// The diameter is in inches. The radius is turned into metres or feet before the base area is
// taken, while the height is passed on as given for the scaling call to convert. A diameter of 24
// inches gives a radius of 1 foot and a base of about 3.14 square feet.
float CylinderVolume(float diameter, float height, const DesignSettings* settings) {
    if (!settings) {
        return 0.0f;
    }
    const float halfWidth = diameter / 2.0f;
    if (IsMetricDesign(settings)) {
        const float r = InchesToMetres(halfWidth);
        const float base = (float)(r * r * kPi);
        return ScaleByMetres(base, height);
    }
    const float r = InchesToFeet(halfWidth);
    const float base = (float)(r * r * kPi);
    return SquareFeetToSquareYardsScaled(base, height);
}

// The bounding box is asked first, as it rules out distant points without the full outline test.
// The outline is built anew on each call, so a loop over many points does better to keep one, as
// PoolWaterVolume does.
bool PointInsideObjectOutline(float x, float y, const PlanObject* obj) {
    const FlatOutline outline(obj);
    return outline.BoxContains(x, y) && outline.Contains(x, y);
}

// Returns gallons in either unit system, as water area times mean depth. The depth comes from the
// bottom's points if there is a bottom, else from the surface's depth field. Zero means no volume
// could be found.
float PoolWaterVolume(const PlanObject* pool, const PlanObject* surface, const PlanObject* bottom) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !pool || !surface) {
        return 0.0f;
    }
    const float area = SquareFeetOf(surface, settings);
    if (bottom) {
        const FlatOutline outline(surface);
        double sum = 0.0;
        int32_t count = 0;
        for (const PathPoint* p = bottom->FirstPoint; p; p = p->Next) {
            if (!outline.BoxContains(p->X, p->Y) || !outline.Contains(p->X, p->Y)) {
                continue;
            }
            // The depth at a point is the surface's elevation plus the point's height in inches.
            // Points with a depth of exactly 0 are left out, so they don't pull the mean down.
            const float depth = surface->Elevation + DisplayUnitsToPlan(p->Height, settings, false);
            if (depth == 0.0f) {
                continue;
            }
            sum += depth;
            count++;
        }
        // A bottom with no point under the surface gives the pool no depth.
        if (count == 0) {
            return 0.0f;
        }
        // With 400 square feet of water and depths of 36 and 96 inches, the mean is 66 inches or
        // 5.5 feet, which gives 400 * 5.5 * 7.48 = 16456 gallons.
        return LimitQuantity((double)area * InchesToFeet((float)(sum / count)) * kGallonsMeasured);
    }
    // Without a bottom, the flat areas are summed so that they can be taken off the water area.
    float flat = 0.0f;
    for (const PlanObject* member = pool->FirstChild; member; member = member->Next) {
        if (IsFlatArea(member)) {
            flat += SquareFeetOf(member, settings);
        }
    }
    // The sign is dropped, so a depth stored as negative counts the same as a positive one.
    const float depth = std::fabs(PoolSurfaceDepth(surface));
    if (!(depth > 0.0f)) {
        return 0.0f;
    }
    // A surface of 400 square feet with 100 of flat area and a depth of 60 inches gives 300 * 5 *
    // 7.49 = 11235 gallons.
    return LimitQuantity((double)(area - flat) * InchesToFeet(depth) * kGallonsByDepth);
}

void EstimateSwimmingPool(PlanObject* pool, const DesignSettings* settings) {
    if (!pool || !settings) {
        return;
    }
    // A pool of any other style is listed by its own text as a single item, without volume or
    // coping; one without a text adds nothing.
    if (StyleCode(pool) != kBuiltPoolStyle) {
        if (pool->Text1) {
            MergeKeyedLine(ScheduleCode::SwimmingPools, pool->Text1, 1.0f, kPoolPartSortKey, kToolPoolPart, nullptr);
        }
        return;
    }
    const PlanObject* surface = nullptr;
    const PlanObject* bottom = nullptr;
    // The surface and bottom must be known before the volume is worked out, so the children are
    // walked once for them and again later for coping and accessories. If several match, the last
    // one is used.
    for (const PlanObject* member = pool->FirstChild; member; member = member->Next) {
        if (IsSurface(member)) {
            surface = member;
        } else if (IsBottom(member)) {
            bottom = member;
        }
    }
    const float gallons = surface ? PoolWaterVolume(pool, surface, bottom) : 0.0f;
    // A pool without water ends here, so its coping and accessories are not listed either.
    if (!(gallons > 0.0f)) {
        return;
    }
    const bool metric = IsMetricDesign(settings);
    // This area is for the text and stays in the design's own unit, unlike the square feet used
    // for the volume.
    const float area = RoundQuantity(ComputeObjectArea(surface));
    EstimateText text;
    if (metric) {
        // The volume is in gallons up to this point; 1000 gallons are shown as 3786 litres.
        text.AddFormat("%0.0f", gallons * kLitresPerGallon).AddLocalized(" Liter");
    } else {
        text.AddFormat("%0.0f", (double)gallons).AddLocalized(" Gallon");
    }
    text.AddLocalized(" Swimming Pool - (");
    if (area > 0.0f) {
        text.AddLocalized("Surface Area: ").AddFormat("%0.0f", (double)area);
        text.AddLocalized(metric ? " sq.m." : " sq.ft.").Add(")");
    }
    MergeKeyedLine(ScheduleCode::SwimmingPools, text.Get(), 1.0f, kPoolSortKey, kToolPool, nullptr);
    // Accessories are the groups among the children that have a text; a group without one is
    // passed over.
    for (const PlanObject* member = pool->FirstChild; member; member = member->Next) {
        if (IsCoping(member)) {
            CountPoolCoping(member, settings);
        } else if (member->Kind == ObjectKind::Group && member->Text1) {
            MergeKeyedLine(ScheduleCode::SwimmingPools, member->Text1, 1.0f, kAccessorySortKey, kToolPoolPart,
                           nullptr);
        }
    }
}

// The object's text is both the line's name and what it merges by, so objects with the same name
// are counted together; one without a text is left out.
void EstimateNamedObject(PlanObject* group, const char* description) {
    if (group && group->Text1) {
        MergeKeyedLine(ScheduleCode::WorkshopObjects, group->Text1, 1.0f, kObjectSortKey, kToolObject, description);
    }
}

// Uses the same group and sort key as EstimateNamedObject but sets no description. The settings
// are only tested for being there.
void EstimateLibraryObject(PlanObject* obj, const DesignSettings* settings) {
    if (obj && settings && obj->Text1) {
        MergeKeyedLine(ScheduleCode::WorkshopObjects, obj->Text1, 1.0f, kObjectSortKey, kToolObject, nullptr);
    }
}
