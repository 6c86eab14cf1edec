// Refitting a cabinet's parts to its record: each part's outline worked out in the cabinet's own
// unrotated frame about the placement's centre (left end at low x, front face at high z), its
// bottom elevation and extrusion height set by its part code, then turned into place.
#pragma once
#include <cstdint>

#include "building/cabinets/cabinet_placement.h"

struct CabinetRecord;
struct PlanObject;

// Turns in radians: an island's back fronts are turned by half a turn, a cabinet stands a quarter
// turn off its front line.
constexpr double kHalfTurn = 3.141592653589793;
constexpr double kQuarterTurn = kHalfTurn / 2.0;

// Gives the part (kind 211 or 213, a part code as Subkind) the four outline points (plan units;
// the point heights the negated bottom elevation), its extrusion height in inches (Params[2]) and
// its bottom elevation (Elevation, plan units above the placement's base elevation) by its code,
// turns it about the placement's centre by its angle and builds its side strips again. `index`
// is the carcass index of a carcass (kept in IntParams[0]) and the shelf number of a shelf cell,
// unused otherwise. Nothing for a null part, outline or record, without a design with settings,
// or for any other kind or Subkind.
void BuildCabinetPart(PlanObject* part, const float* xs, const float* zs, int32_t index,
                      CabinetRecord* record, CabinetPlacement placement);

// The body parts. The carcass and toe kick take their ordinal among the cabinet's parts of their
// code (the first carcass of a cabinet with a knee opening goes right of it, the first toe kick
// left). The wall-cabinet box and toe kick bring some record values into range on the way
// (their minimum sizes; the toe kick's height follows the carcass's elevation).
void RegenerateCabinetCarcass(PlanObject* part, CabinetRecord* record, CabinetPlacement placement, int index);
void RegenerateWallCabinetBox(PlanObject* part, CabinetRecord* record, CabinetPlacement placement);
void RegenerateCounterTop(PlanObject* part, CabinetRecord* record, CabinetPlacement placement);
void RegenerateToeKick(PlanObject* part, CabinetRecord* record, CabinetPlacement placement, int index);

// A backsplash or bar-top strip takes the first side (back, right, left) chosen in
// backSplashSides and not yet in `done`, adding it there; one `done` set serves one pass over a
// cabinet's parts. A part left over when every side is taken keeps its outline.
void RegenerateBacksplash(PlanObject* part, CabinetRecord* record, CabinetPlacement placement, uint8_t* done);
void RegenerateBarTop(PlanObject* part, CabinetRecord* record, CabinetPlacement placement, uint8_t* done);

// The fronts, by their ordinal among the cabinet's parts of their code: each placed in its row or
// stack, its outer face given the door style, its pulls placed, then its frame or panel pieces
// refitted. An island's fronts of the back face are turned by half a turn.
void RegenerateCabinetDoor(PlanObject* part, CabinetRecord* record, CabinetPlacement placement, int index);
void RegenerateCabinetDrawer(PlanObject* part, CabinetRecord* record, CabinetPlacement placement, int index);
void RegenerateTopDoor(PlanObject* part, CabinetRecord* record, CabinetPlacement placement, int index);
void RegenerateShelfCell(PlanObject* part, CabinetRecord* record, CabinetPlacement placement, int index);

// The frame (doorKind 4044) or panel (4045) pieces of the fronts of the front part's kind, all
// columns, handed to the cabinet's detail parts of that kind in child order; their heights and
// bottoms pass through the record's working pair of the kind. Nothing for a slab front.
void RegenerateDoorDetails(PlanObject* part, CabinetRecord* record, CabinetPlacement placement);
void RegenerateDrawerDetails(PlanObject* part, CabinetRecord* record, CabinetPlacement placement);
void RegenerateTopDoorDetails(PlanObject* part, CabinetRecord* record, CabinetPlacement placement);
