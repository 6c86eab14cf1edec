// The plan colour of an object: the colour of the one plan its plan bits name.
#pragma once

#include "core/base/rgb16.h"

struct PlanObject;

// Writes the colour of the object's plan: walls outside the Landscape plan the wall colour (RGB 0,
// 64, 136); plan bits naming exactly one of plans 0 to 8 that plan's colour, the Framing plan's
// bit its colour; several bits or none the working drawing colour (ForegroundColor). Nothing
// without an object, an output or a design; the wall colour without settings.
void GetObjectCategoryColor(const PlanObject* obj, RGB16* colour);
