// The plan contact tests and surface heights shared by elevating objects onto supports and
// listing the surfaces under them. Points and extents are display units, heights inches.
#pragma once
#include <cstdint>

#include "core/records/plan_object.h"

struct DesignSettings;

// The group code of a custom ceiling group (its pieces are custom ceilings).
constexpr int32_t kCustomCeilingGroup = 185;

// The group's subtype: the symbol code of a free-standing symbol, 185 for a custom ceiling, 0 for
// a plain group.
inline int32_t GroupSubtype(const PlanObject* group) {
    return group->Material;
}

bool IsCustomCeilingGroup(const PlanObject* obj);
// A group whose first member is a library object: a placed library item.
bool IsLibraryObjectGroup(const PlanObject* obj);
bool IsCountertopPart(const PlanObject* part);

// The middle of the object's plan box from its 3D extent.
void PlanExtentCentre(const PlanObject* obj, float* x, float* y);

// Inside tests of the area's outline (within its extent, even-odd over its points).
bool CentreInside(const PlanObject* obj, const PlanObject* area);
// A point of `obj`'s own outline lies inside the area.
bool AnyPointInside(const PlanObject* obj, const PlanObject* area);
// A point of a member of `parent` lies inside the area.
bool AnyMemberPointInside(const PlanObject* parent, const PlanObject* area);
// The centre of a member of `parent` lies inside the area.
bool AnyMemberCentreInside(const PlanObject* parent, const PlanObject* area);
// A point of `obj` lies inside one of the members of `parent`.
bool AnyPointInsideMember(const PlanObject* obj, const PlanObject* parent);
// The centre of `obj` lies inside one of the members of `parent`.
bool CentreInsideMember(const PlanObject* obj, const PlanObject* parent);

// An unlinked copy of the surface with its curves flattened into points and its bounds worked
// out, for the inside tests; the caller frees it (FreePlanObject). Null when it cannot be made.
// `protectedMember` copies a member of a generated group too (its outline only).
PlanObject* FlatSurfaceCopy(PlanObject* surface, bool protectedMember);

// A countertop part's top above its cabinet's elevation.
float CountertopTop(const PlanObject* part, const DesignSettings* settings);

// The rise of a hip or gable ceiling piece's ridge above its base: half the distance of its first
// and fourth points times its pitch per foot; 0 with fewer than four points.
float CeilingRidgeRise(const PlanObject* piece, const DesignSettings* settings);

// The custom-ceiling piece kinds by their shape.
bool IsDomeOrBarrelPiece(const PlanObject* piece);
bool IsBeamPiece(const PlanObject* piece);
bool IsHipOrGablePiece(const PlanObject* piece);

