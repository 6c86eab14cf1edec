// Skylight outlines and the heights of roof openings on their roof planes.
#include "building/roofs/roof_opening_outlines.h"

#include <cmath>
#include <cstring>

#include "building/roofs/roof_opening_regions.h"
#include "core/app/app_state.h"
#include "core/edits/object_transforms.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/opening_part_lists.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/view_projection.h"

namespace {

// Bars and panels of a custom skylight stand this far above the plane.
constexpr float kFramePartRise = 6.0f;

// The width and length of a new outline: the record's, or the design's skylight size.
bool OutlineSize(bool useRecord, const RoofOpeningRecord* record, float* width, float* length) {
    // Settings are required even when the size comes from the record. On false the shape functions
    // return with the caller's array untouched.
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings) {
        return false;
    }
    if (useRecord && record) {
        *width = record->Frame[0];
        *length = record->Frame[1];
    } else {
        *width = PlanUnitsToDisplay(settings->SkylightWidth, settings, false);
        *length = PlanUnitsToDisplay(settings->SkylightHeight, settings, false);
    }
    return true;
}

// Index 2 writes elements 6 and 8 and leaves element 7, the height, as it was.
void SetPlanPoint(float* points, int32_t index, float x, float y) {
    points[index * 3] = x;
    points[index * 3 + 2] = y;
}

// The point of the circle about (cx, cy) at `degrees`, y growing downward.
void SetCirclePoint(float* points, int32_t index, float cx, float cy, float radius, double degrees) {
    float dx = 0.0f, dy = 0.0f;
    PolarOffset((float)(degrees * kRadiansPerDegree), radius, &dx, &dy);
    SetPlanPoint(points, index, cx + dx, cy + dy);
}

// Heights grow downward, so a rise is subtracted: on a plane at 100 a rise of 6 gives 94, and a
// rise of -2 puts the point below the plane at 102. The old height is overwritten, so repeated
// calls do not add up.
void PutPointsOnPlane(PlanObject* obj, const RoofPlaneValues& plane, float rise) {
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        p->Height = RoofPlaneHeight(plane, p->X, p->Y) - rise;
    }
}

} // namespace

const PlanObject* PlaneOfOpening(const PlanObject* opening, const PlanObject* roofOrPart) {
    // An explicit roof or part wins over the parent. New openings depend on this, since their
    // heights are set before they join a roof.
    const PlanObject* given = roofOrPart ? roofOrPart : opening ? opening->Parent : nullptr;
    if (!given) {
        return nullptr;
    }
    switch (given->Kind) {
    case ObjectKind::RoofPlane:
    case ObjectKind::FreehandRoofPlane:
        return given;
    case ObjectKind::Roof:
        // A roof without a matching plane is no failure: the switch is left and the roof's first
        // generated part serves instead, which is null for a roof without parts.
        if (const PlanObject* plane = FindRoofOpeningPart(opening, given)) {
            return plane;
        }
        break;
    case ObjectKind::FreehandRoof:
        for (const PlanObject* part = given->GeneratedParts; part; part = part->Next) {
            if (part->Kind == ObjectKind::FreehandRoofPlane) {
                return part;
            }
        }
        break;
    default:
        return nullptr;
    }
    return given->GeneratedParts;
}

bool GetRoofPlaneValues(const PlanObject* planePart, RoofPlaneValues* plane) {
    if (!planePart || !plane) {
        return false;
    }
    plane->a = planePart->Params[1];
    plane->b = planePart->Params[2];
    plane->c = planePart->Params[3];
    plane->d = planePart->Params[4];
    // The integer slot holds the bits of a float. Plain assignment would convert the number
    // instead: an offset of 1.0, stored as 0x3F800000, would come out as 1065353216.
    memcpy(&plane->e, &planePart->IntParams[0], sizeof plane->e);
    return true;
}

float RoofPlaneHeight(const RoofPlaneValues& plane, float x, float y) {
    // With A 0, B 3, C 6, D 600 and E 10, a point at y 40 gets (600 - 120) / 6 - 10 = 70.
    return PlaneSolveZ(x, y, plane.a, plane.b, plane.c, plane.d) - plane.e;
}

void MakeRectangleOutline(float cx, float cy, float* points, bool useRecord, const RoofOpeningRecord* record) {
    float w = 0.0f, l = 0.0f;
    if (!points || !OutlineSize(useRecord, record, &w, &l)) {
        return;
    }
    // For centre (100, 50), width 24 and length 48 the corners are (88, 26), (112, 26), (112, 74)
    // and (88, 74), clockwise on screen from the upper left.
    SetPlanPoint(points, 0, cx - w / 2, cy - l / 2);
    SetPlanPoint(points, 1, cx + w / 2, cy - l / 2);
    SetPlanPoint(points, 2, cx + w / 2, cy + l / 2);
    SetPlanPoint(points, 3, cx - w / 2, cy + l / 2);
}

void MakeOctagonOutline(float cx, float cy, float* points, bool useRecord, const RoofOpeningRecord* record) {
    float w = 0.0f, l = 0.0f;
    if (!points || !OutlineSize(useRecord, record, &w, &l)) {
        return;
    }
    // Counting from 1 puts 45 degrees at index 0 and 360 at index 7. Corners fall at 180 and 360
    // degrees, so the width is measured from corner to corner and the length is not used.
    for (int32_t k = 1; k <= kOctagonOutlinePoints; k++) {
        SetCirclePoint(points, k - 1, cx, cy, w / 2, 45.0 * k);
    }
}

void MakeRoundOutline(float cx, float cy, float* points, bool useRecord, const RoofOpeningRecord* record) {
    float w = 0.0f, l = 0.0f;
    if (!points || !OutlineSize(useRecord, record, &w, &l)) {
        return;
    }
    // Four runs of nine, each stepping down by ten degrees from the start of its quarter.
    const double runStarts[4] = {180.0, 90.0, 360.0, 270.0};
    int32_t index = 0;
    // Every run stops ten degrees short of where the next begins (100 then 90, 10 then 360), so no
    // point is doubled and the circle closes with 36. The angles fall here but rise in the
    // octagon, so the two outlines wind in opposite directions.
    for (double start : runStarts) {
        for (int step = 0; step < 9; step++) {
            SetCirclePoint(points, index++, cx, cy, w / 2, start - 10.0 * step);
        }
    }
}

PathPoint* AddOutlinePointsOnPlane(PlanObject* attachment, const PlanObject* roofOrPlane, float* points, int32_t n,
                                   float cx, float cy, float angle) {
    if (!attachment || !roofOrPlane || !points || !CurrentDesignSettings()) {
        return nullptr;
    }
    RoofPlaneValues plane = {};
    if (!GetRoofPlaneValues(PlaneOfOpening(attachment, roofOrPlane), &plane)) {
        return nullptr;
    }
    // An angle of 120 turns the outline by 30 degrees, about 0.524 radians. At exactly 90 the turn
    // is 0 and the coordinates are left free of rounding.
    const float turn = (float)((angle - kUnturnedAngle) * kRadiansPerDegree);
    PathPoint* last = nullptr;
    for (int32_t i = 0; i < n; i++) {
        float* x = &points[i * 3];
        float* y = &points[i * 3 + 2];
        if (turn != 0.0f) {
            // The turn comes before the height, which depends on where the point ends up in plan.
            // It changes the caller's array, so passing the same array again would turn it twice.
            RotatePointAbout(x, y, cx, cy, turn);
        }
        PathPoint* point = CreatePathPoint(1, 0, 0, nullptr, *x, 0.0f, *y, nullptr, nullptr, attachment);
        // Points appended before a failed allocation stay on the attachment, and the last of them
        // is returned; a non-null result does not prove that all n were added.
        if (!point) {
            return last;
        }
        point->Height = RoofPlaneHeight(plane, *x, *y);
        AppendPathPoint(point, attachment);
        last = point;
    }
    return last;
}

void SetOutlineHeightsOnPlane(PlanObject* obj, const PlanObject* roofOrPlane) {
    RoofPlaneValues plane = {};
    if (!obj || !CurrentDesignSettings() || !GetRoofPlaneValues(PlaneOfOpening(obj, roofOrPlane), &plane)) {
        return;
    }
    // Bounds are not refreshed here; PlaceDormerCutout calls UpdateObjectBoundsAll straight
    // afterwards for that reason.
    PutPointsOnPlane(obj, plane, 0.0f);
}

// FitRoofAttachments also comes through here for standard skylights, whose cut-outs follow the
// same rule. Parts of other kinds keep their heights.
void SetCustomSkylightHeights(PlanObject* skylight, const PlanObject* roofOrPlane) {
    RoofOpeningRecord* record = RoofOpeningRecordOf(skylight);
    RoofPlaneValues plane = {};
    if (!record || !CurrentDesignSettings() ||
        !GetRoofPlaneValues(PlaneOfOpening(skylight, roofOrPlane), &plane)) {
        return;
    }
    for (PlanObject* part = record->PartLists[kPlacedParts]; part; part = part->Next) {
        switch (part->Kind) {
        case ObjectKind::OutlinePart:
            PutPointsOnPlane(part, plane, 0.0f);
            break;
        case ObjectKind::BarPart:
            PutPointsOnPlane(part, plane, kFramePartRise);
            break;
        case ObjectKind::PanelPart: {
            PutPointsOnPlane(part, plane, kFramePartRise);
            // The panel's first row lies half its thickness above, its second half below.
            const float half = SlabPartDepth(part) / 2;
            // With 8 points, indices 0 to 3 are the first row and 4 to 7 the second. On a plane at
            // 100 a panel 2 thick is first put at 94, then its rows move to 93 and 95. That reset
            // just before keeps the += from building up over repeated calls.
            int32_t index = 0;
            for (PathPoint* p = part->FirstPoint; p; p = p->Next, index++) {
                p->Height += index < part->PointCount / 2 ? -half : half;
            }
            break;
        }
        case ObjectKind::OpeningCutout:
            // The lower drop is negated because PutPointsOnPlane expects a rise: at a plane height
            // of 100 the upper cut-out lands at 84 and the lower at 102, one on either side of the
            // plane.
            PutPointsOnPlane(part, plane, part->Subkind == kUpperCutout ? kUpperCutoutRise : -kLowerCutoutDrop);
            break;
        default:
            break;
        }
    }
}
