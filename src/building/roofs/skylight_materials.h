// The finish of a skylight's frame, set from the 3D view.
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"

struct PlanObject;

// Gives both faces of every segment of the skylight's placed frame parts (bars and panels) the
// texture `value`, its scale pair and colour; with `effect` set, the faces' reflectance ids (with
// `reflectance`) or else their displacement ids (with `displacement`) become `value` instead.
// Nothing for an object without its roof opening record, or without a scale or colour.
void SetOpeningMaterial(PlanObject* skylight, int32_t value, const RGB16* colour, const int16_t* scale, bool effect,
                        bool reflectance, bool displacement);
