// Custom trim profiles of the trim library, installed on wall sides and openings.
#pragma once

struct PlanObject;
struct WallTrim;

// Installs the trim library's current custom profile: on a wall (`trims` the picked side's trim
// settings) as its custom base or top trim, or on a door, window or wall cabinet as the own
// moulding of side A (`sideA` set) or side B.
void LoadTrimProfile(PlanObject* target, bool sideA, WallTrim* trims);
