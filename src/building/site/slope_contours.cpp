// Slope lots and slope sections as contours the terrain build can follow.
#include "building/site/slope_contours.h"

#include <cmath>

#include "building/site/lot_line_clipping.h"
#include "building/site/terrain_build.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/ids/selection_modes.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

constexpr float kHalfPi = 1.5707963f;
constexpr float kDegreesToRadians = 0.017453292f;
constexpr int32_t kLandscapePlanBits = 128;

float LotDiagonal(const DesignSettings* s) {
    return Distance2D(s->BoundsMinX, s->BoundsMinZ, s->BoundsMaxX, s->BoundsMaxZ);
}

// False for an outline of fewer than two points; `b` is null then, so callers must not go on to
// read it.
bool FirstTwoPoints(const PlanObject* obj, const PathPoint** a, const PathPoint** b) {
    *a = obj->FirstPoint;
    *b = *a ? (*a)->Next : nullptr;
    return *b != nullptr;
}

// Contours every `step` along the direction `angle` from (x, z): `rise` higher for each step
// walked against the direction, lower for each step along it, while the walk stays below `bound`.
bool AddSteppedContours(Layer* layer, float x, float z, float angle, float step, float rise, float bound,
                        float halfLength, bool temporary) {
    // The contour through the starting point has elevation 0; the others are counted up and down
    // from it.
    bool made = AddCrossContour(layer, x, z, angle, halfLength, 0.0f, temporary) != nullptr;
    // A step of 0 would never bring `walked` up to `bound`, and the loop below would not end.
    // Written this way, the test stops a NaN too.
    if (!(step > 0.0f)) {
        return made;
    }
    for (int sign = -1; sign <= 1; sign += 2) {
        float dx, dz;
        PolarOffset(angle, step, &dx, &dz);
        float walked = step;
        // With a lot diagonal of 1000, `AddSlopeLotContours` passes step 100 and bound 2600, so n
        // runs from 1 to 25 on each side: at most 51 contours with the middle one, fewer where a
        // line misses the lot.
        for (int n = 1; walked < bound; n++, walked += step) {
            const float cx = x + sign * n * dx, cz = z + sign * n * dz;
            // The call stands before `|| made` on purpose: the other way round, the first success
            // would stop further contours from being built. Against the direction `sign` is -1, so
            // the third contour there gets 3 * `rise`.
            made = AddCrossContour(layer, cx, cz, angle, halfLength, -sign * n * rise, temporary) != nullptr || made;
        }
    }
    return made;
}

} // namespace

// Lays a level line through (x, z) at right angles to `angle`, cuts it to the grown lot and turns
// it into a topography object of one elevation. Null without a layer, or when the line crosses no
// side of the grown lot, which callers treat as a contour not needed.
PlanObject* AddCrossContour(Layer* layer, float x, float z, float angle, float halfLength, float elevation,
                            bool temporary) {
    if (!layer) {
        return nullptr;
    }
    float dx, dz;
    PolarOffset(angle + kHalfPi, halfLength, &dx, &dz);
    float first[2] = {x - dx, z - dz};
    float second[2] = {x + dx, z + dz};
    // The clip finds only crossings with the sides, so the line must be long enough to pass out of
    // the grown lot. The callers' half length of 2.5 lot diagonals does that from any point in the
    // lot, as the grown lot's own diagonal is only 2.
    if (!ClipLineToLotMargin(first, second)) {
        return nullptr;
    }
    // The first step returns the new polyline, which the two steps after it need to add the second
    // point and finish.
    PlanObject* contour = BuildPolylineStep(nullptr, first[0], 0.0f, first[1], layer, 1, 0);
    if (!contour) {
        return nullptr;
    }
    BuildPolylineStep(contour, second[0], 0.0f, second[1], layer, 2, 0);
    BuildPolylineStep(contour, 0.0f, 0.0f, 0.0f, layer, 3, 0);
    SetObjectSelected(contour, kDeselectObjects, 0);
    contour->Kind = ObjectKind::Topography;
    contour->PlanBits = kLandscapePlanBits;
    contour->IntParams[0] = 1;
    contour->Elevation = elevation;
    // Temporary contours are marked by their subkind and cannot be selected; lasting ones stay
    // ordinary contours with a line width of 0.
    if (temporary) {
        contour->Subkind = kSubkindTemporaryContour;
        contour->Selectable = 0;
    } else {
        contour->LineWidth = 0.0f;
    }
    return contour;
}

// Makes two temporary contours, one across each end of the section's first segment. The first has
// the section's elevation, the second is lower by the slope's drop.
bool AddSlopeSectionContours(PlanObject* section) {
    const DesignSettings* s = CurrentDesignSettings();
    const PathPoint *a, *b;
    if (!s || !section || !FirstTwoPoints(section, &a, &b)) {
        return false;
    }
    float length;
    const float angle = VectorAngleAndLength(a->X, a->Y, b->X, b->Y, &length);
    const float halfLength = 2.5f * LotDiagonal(s);
    // The drop is the tangent of the angle in degrees times the segment's length, before the unit
    // conversion: 45 degrees over 200 gives 200. A negative angle makes the far end higher.
    const float drop =
        DisplayUnitsToPlan(std::tan(a->SegmentParams[0] * kDegreesToRadians) * length, s, false);
    const bool first = AddCrossContour(section->Layer, a->X, a->Y, angle, halfLength, section->Elevation, true);
    // Both contours are made before the results are joined, so one that misses the lot does not
    // keep the other from being built.
    const bool second =
        AddCrossContour(section->Layer, b->X, b->Y, angle, halfLength, section->Elevation - drop, true);
    return first || second;
}

// Only the first point and the direction to the second count here; the segment's length is not
// used. The slope spreads over the whole lot in steps of a tenth of its diagonal, falling in that
// direction for a positive angle.
bool AddSlopeLotContours(PlanObject* lot) {
    const DesignSettings* s = CurrentDesignSettings();
    const PathPoint *a, *b;
    if (!s || !lot || !FirstTwoPoints(lot, &a, &b)) {
        return false;
    }
    float length;
    const float angle = VectorAngleAndLength(a->X, a->Y, b->X, b->Y, &length);
    const float diagonal = LotDiagonal(s);
    const float step = diagonal / 10.0f;
    const float rise = DisplayUnitsToPlan(std::tan(a->SegmentParams[0] * kDegreesToRadians) * step, s, false);
    return AddSteppedContours(lot->Layer, a->X, a->Y, angle, step, rise, 2.5f * diagonal + step, 2.5f * diagonal,
                              true);
}

void AddSlopeContours() {
    Document* doc = g_App.currentDocument;
    for (Layer* layer = doc ? doc->firstLayer : nullptr; layer; layer = layer->Next) {
        // The contours made here are appended to the floor; they are no slope objects themselves.
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::SlopeSection) {
                AddSlopeSectionContours(obj);
            } else if (obj->Kind == ObjectKind::SlopeLot) {
                AddSlopeLotContours(obj);
            }
        }
    }
}

bool AddOldSlopeLotContours(Layer* floor, float x1, float z1, float x2, float z2, float angleDegrees) {
    const DesignSettings* s = CurrentDesignSettings();
    if (!s || !floor) {
        return false;
    }
    float length;
    const float angle = VectorAngleAndLength(x1, z1, x2, z2, &length);
    const float diagonal = LotDiagonal(s);
    const float step = PlanUnitsToDisplay(diagonal / 10.0f, s, false);
    // Contour elevations are lengths of the design's unit, as the terrain build reads them; the
    // rise over a step of the plan is turned into one.
    const float rise = DisplayUnitsToPlan(step * std::sin(angleDegrees * kDegreesToRadians), s, false);
    const float halfLength = 2.5f * diagonal;
    return AddSteppedContours(floor, x1, z1, angle, step, rise, halfLength + step, halfLength, false);
}

// Replaces each slope lot of the design by lasting contours on the same floor. The lot itself is
// freed, even if it has fewer than two points and yields no contours.
void ConvertOldSlopeLots() {
    Document* doc = g_App.currentDocument;
    if (!CurrentDesignSettings() || !doc->activeLayer) {
        return;
    }
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        PlanObject* obj = layer->FirstObject;
        while (obj) {
            // The next object is taken first, because `obj` may be freed below. Contours appended
            // in between may still be reached, but their kind is topography, so they are passed
            // over.
            PlanObject* next = obj->Next;
            const PathPoint *a, *b;
            if (obj->Kind == ObjectKind::SlopeLot) {
                if (FirstTwoPoints(obj, &a, &b)) {
                    AddOldSlopeLotContours(layer, a->X, a->Y, b->X, b->Y, a->SegmentParams[0]);
                }
                FreePlanObject(obj);
            }
            obj = next;
        }
    }
    // One redraw after all floors are done, so that the views do not show a half converted design.
    RedrawDesignViews();
}
