// Plan contact tests between an object and the surfaces around it, and the heights of countertops
// and ceiling ridges.
#include "building/geometry/surface_contacts.h"

#include <cmath>

#include "building/rooms/custom_ceilings.h"
#include "building/walls/quick_room_walls.h"
#include "core/geometry/curve_flattening.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/cabinet_codes.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/records/object_duplication.h"
#include "core/records/path_points.h"
#include "core/units/plan_units.h"

bool IsCustomCeilingGroup(const PlanObject* obj) {
    // The null test must come first because GroupSubtype reads the object unguarded, and the kind
    // test keeps another kind of object whose Material happens to be 185 from passing.
    return obj && obj->Kind == ObjectKind::Group && GroupSubtype(obj) == kCustomCeilingGroup;
}

// Only the first member decides, and the object's own kind is not tested; null or an object
// without members gives false.
bool IsLibraryObjectGroup(const PlanObject* obj) {
    return obj && obj->FirstChild && obj->FirstChild->Kind == ObjectKind::LibraryObject;
}

bool IsCountertopPart(const PlanObject* part) {
    return part && part->Subkind == CabinetPartCode::CounterTop;
}

// Entries 1 and 4 bound the box in x, 2 and 5 in y: sides at 10 and 34 give 22. The extent must be
// up to date, since the points are not read.
void PlanExtentCentre(const PlanObject* obj, float* x, float* y) {
    *x = (obj->Extent3D[1] + obj->Extent3D[4]) / 2.0f;
    *y = (obj->Extent3D[2] + obj->Extent3D[5]) / 2.0f;
}

bool CentreInside(const PlanObject* obj, const PlanObject* area) {
    float x = 0.0f, y = 0.0f;
    PlanExtentCentre(obj, &x, &y);
    return PointInObjectOutline(x, y, area);
}

// Only the outline's points are tested, so an area lying wholly between them gives false even
// though the object covers it.
bool AnyPointInside(const PlanObject* obj, const PlanObject* area) {
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (PointInObjectOutline(p->X, p->Y, area)) {
            return true;
        }
    }
    return false;
}

namespace {

// True when the test holds for one of the parent's members.
template <typename Test>
bool AnyMember(const PlanObject* parent, Test test) {
    // Walks the direct members only, not members of members, and stops at the first hit. The
    // parent must not be null; one without members gives false.
    for (const PlanObject* m = parent->FirstChild; m; m = m->Next) {
        if (test(m)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool AnyMemberPointInside(const PlanObject* parent, const PlanObject* area) {
    return AnyMember(parent, [area](const PlanObject* m) { return AnyPointInside(m, area); });
}

bool AnyMemberCentreInside(const PlanObject* parent, const PlanObject* area) {
    return AnyMember(parent, [area](const PlanObject* m) { return CentreInside(m, area); });
}

// Here the members are the areas and the object supplies the points, the reverse of
// AnyMemberPointInside.
bool AnyPointInsideMember(const PlanObject* obj, const PlanObject* parent) {
    return AnyMember(parent, [obj](const PlanObject* m) { return AnyPointInside(obj, m); });
}

bool CentreInsideMember(const PlanObject* obj, const PlanObject* parent) {
    return AnyMember(parent, [obj](const PlanObject* m) { return CentreInside(obj, m); });
}

PlanObject* FlatSurfaceCopy(PlanObject* surface, bool protectedMember) {
    PlanObject* copy = protectedMember ? CopyOutlineWithoutMembers(surface)
                                       : DuplicatePlanObject(surface, nullptr, nullptr, nullptr, 0, IDM_DUPLICATE);
    if (copy) {
        // Flattening comes before the bounds, which have to fit the final points because the
        // inside tests check the extent too. Both steps change the copy alone, so the surface
        // keeps its curves.
        FlattenObjectCurves(copy);
        UpdateObjectBoundsAll(copy);
    }
    return copy;
}

float CountertopTop(const PlanObject* part, const DesignSettings* settings) {
    // Only the elevation is converted; Params[2] is added as it stands, so it must already be in
    // inches.
    return DisplayUnitsToPlan(part->Elevation, settings, false) + part->Params[2];
}

float CeilingRidgeRise(const PlanObject* piece, const DesignSettings* settings) {
    const PathPoint* first = piece->FirstPoint;
    // Each link is checked before the next is followed, so an outline of three points or fewer
    // ends in null here.
    const PathPoint* fourth = first && first->Next && first->Next->Next ? first->Next->Next->Next : nullptr;
    if (!fourth) {
        return 0.0f;
    }
    const float span = std::hypot(fourth->X - first->X, fourth->Y - first->Y);
    // Half the span is the run up to the ridge and LineWidth the rise per 12 of run: a span of 240
    // at pitch 6 gives 120 * 6 / 12 = 60 display units, converted last.
    return DisplayUnitsToPlan(span / 2.0f * piece->LineWidth / 12.0f, settings, false);
}

// The three shape tests read Subkind directly, so the piece must not be null.
bool IsDomeOrBarrelPiece(const PlanObject* piece) {
    return piece->Subkind == kBarrelCeiling || piece->Subkind == kDomeCeiling;
}

bool IsBeamPiece(const PlanObject* piece) {
    return piece->Subkind == kBeamCeiling;
}

bool IsHipOrGablePiece(const PlanObject* piece) {
    return piece->Subkind == kGableCeiling || piece->Subkind == kHipCeiling;
}
