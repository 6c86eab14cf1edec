// Copies of a custom opening's file parts.
#include "building/openings/custom_file_parts.h"

#include <initializer_list>

#include "core/app/app_state.h"
#include "core/geometry/curve_flattening.h"
#include "core/geometry/outline_offsets.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/records/object_duplication.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// Band modes of a line (IntParams[0]): centred on it, or on one side.
constexpr int32_t kCentredBand = 0;

} // namespace

// Pairs with EndOpeningCurveQuality, which needs the value stored here. Without settings `saved`
// is left untouched, and the matching end call then has nothing to restore.
void BeginOpeningCurveQuality(int16_t* saved) {
    DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !saved) {
        return;
    }
    *saved = settings->CurveSegments;
    settings->CurveSegments = (int16_t)settings->OpeningDetail[0];
}

void EndOpeningCurveQuality(int16_t saved) {
    if (DesignSettings* settings = CurrentDesignSettings()) {
        settings->CurveSegments = saved;
    }
}

// Works on a duplicate, so the file's part keeps its curves and can be copied again at the next
// rebuild. The caller has to put the copy into a list.
PlanObject* CopyFilePart(const PlanObject* part, PlanObject* opening, bool flatten) {
    if (!part || !opening) {
        return nullptr;
    }
    PlanObject* copy = DuplicatePlanObject(const_cast<PlanObject*>(part), nullptr, nullptr, nullptr, 0, IDM_DUPLICATE);
    if (!copy) {
        return nullptr;
    }
    copy->Parent = opening;
    copy->Layer = opening->Layer;
    // Line parts come with false: BuildLineParts lays them flat first and flattens their curves
    // afterwards.
    if (flatten) {
        WithOpeningCurveQuality([&] { FlattenObjectCurves(copy); });
    }
    return copy;
}

PlanObject* BandOfLinePart(PlanObject* line, const DesignSettings* settings) {
    if (!line) {
        return nullptr;
    }
    // Read before the band is built, since the line may be freed by then.
    PlanObject* const parent = line->Parent;
    ::Layer* const layer = line->Layer;
    const int32_t savedMode = line->IntParams[0];
    line->IntParams[0] = kCentredBand;
    // The band replaces the line, which is freed: it must not reach into its parent's lists.
    line->Parent = nullptr;
    PlanObject* band = BuildBandOutline(line, DisplayUnitsToPlan(line->LineWidth, settings, false), 0);
    if (!band) {
        return nullptr;
    }
    // Undoes the forced centring and the cleared parent, also when the builder hands back the line
    // itself.
    band->IntParams[0] = savedMode;
    band->Parent = parent;
    band->Layer = layer;
    return band;
}

void LayFilePartFlat(PlanObject* part) {
    for (PathPoint* p = part ? part->FirstPoint : nullptr; p; p = p->Next) {
        // Height must be read before it is zeroed; the old y is lost. A point at y 2, height 80
        // ends at y 80, height 0.
        p->Y = p->Height;
        p->Height = 0.0f;
        for (float* control : {p->ControlA, p->ControlB}) {
            control[kAxisY] = control[kAxisHeight];
            control[kAxisHeight] = 0.0f;
        }
    }
}
