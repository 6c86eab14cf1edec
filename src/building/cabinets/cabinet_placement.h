// Where a cabinet's borrowed objects go: its appliance model seated at the height and depth of
// its style, and copies of its pulls on each door, drawer and top door.
#pragma once
#include <cstdint>

struct CabinetRecord;
struct PlanObject;

// What the cabinet code hands every part builder: a reference point (filled by the front builders
// for the pulls), the cabinet's rotation, centre and floor level. Plan units, radians.
struct CabinetPlacement {
    float referenceX;
    float referenceElevation;
    float referenceZ;
    float angle;
    float centreX;
    float baseElevation;
    float centreZ;
};

// Turns every outline point of the object (a cabinet or one of its parts) about the placement's
// centre by its angle, in the design's view plane (the plan: x and depth about the centre; the
// front: x and height, the side: depth and height, about the base elevation), after refreshing
// its texture projection and marking it for the 3D rebuild; then its bounds and extent. Nothing
// for a null object or without a design with settings.
void RotateCabinetGeometry(PlanObject* obj, const CabinetPlacement& placement);

// Seats the cabinet's appliance group: its top at the height of its style above the placement's
// floor level, set back by the depth of its style from the centre, turned to `angle` (radians);
// the record's planAngle becomes `angle`. Nothing without a record or an appliance group.
void PositionApplianceSymbol(PlanObject* cabinet, float angle, const CabinetPlacement& placement);

// Puts copies of the record's pulls of the part code (4021 doors, 4022 drawers, 4027 top doors)
// in the part's second part list (GeneratedParts: a cabinet part keeps its side strips in
// KindData), which the 3D scene builds after the part itself; the copies replace those the part
// had and live on the part's floor. Each stands at the record's pull position from the
// placement's reference point, on alternate panels (odd `index`) mirrored to the other side
// unless the code's same-place bit is set, turned with the cabinet. Any other code places nothing.
void PlaceCabinetHardware(PlanObject* part, const CabinetRecord* record, const CabinetPlacement& placement,
                          int32_t partCode, int index);

// Frees the pull copies of a front (the library objects of its second part list). Nothing for null.
void FreeCabinetPulls(PlanObject* part);

// Centres the object with its members on the design's stored plan view rectangle and gives its new
// 2D bounds into `bounds` (four floats). `flags` is passed as 0. The cabinets' own placement is not
// built yet: the object stays where it is (PENDING.md) and its current bounds are given.
void CentreObjectInPlanView(PlanObject* obj, int flags, float* bounds);
