// A cabinet's parts as a whole: the fronts built for its base style, and the fronts or
// backsplashes taken off before the cabinet window builds them again. CreateCabinet and
// RegenerateCabinet are declared in core/needs/needs_cabinets.h.
#pragma once
#include <cstdint>

#include "building/cabinets/cabinet_placement.h"

struct PlanObject;

// The outdoor cabinet's mark in its first integer parameter (the Outdoor Cabinet tool sets it).
constexpr int32_t kOutdoorCabinetMark = 227;

// The base doors, top doors and drawer fronts (when it has drawers) of the cabinet's base style,
// laid out about (x, z), each with its frame or panel pieces.
void BuildCabinetDoorsAndDrawers(PlanObject* cabinet, float x, float z, CabinetPlacement placement);

// Frees every base door, drawer front, top door, shelf cell and frame or panel piece of the
// cabinet; every backsplash, and the bar tops of an outdoor cabinet. Nothing without a design.
void FreeCabinetDoorParts(PlanObject* cabinet);
void FreeCabinetBacksplashParts(PlanObject* cabinet);

// Builds every part of the cabinet again at (x, z) facing `angle` (plan units, radians): with
// `reread` from the catalog's definition of the style (its painted materials kept), read before
// the old parts and appliance model are freed; without, from the record it has, whose style stays.
// False, with nothing changed, without a record or design or when the definition cannot be read.
bool RebuildCabinetParts(PlanObject* cabinet, float x, float z, float angle, int32_t style, int32_t subStyle,
                         bool reread);
