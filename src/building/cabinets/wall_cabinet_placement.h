// A wall cabinet hung on a wall: its first placement against the wall's face, and its rebuild
// whenever its wall or its record changes.
#pragma once
#include <cstdint>

struct PlanObject;

// The style a new wall cabinet starts as when the cabinet tool's chosen style is `chosen`: the
// base cabinet with top (4002) for no choice and for the island styles, which do not hang on a
// wall; the choice otherwise.
int16_t WallCabinetStartStyle(int16_t chosen);

// First placement (a cabinet on a wall without boxes yet): the cabinet is made at its place 0.1
// off the wall line, turned to the wall, keeping its record or taking the start style. Later: its
// record's width follows its span and it moves to its wall's floor. Either way, and for a cabinet
// without a wall, its scene records are dropped and it is built again.
void PlaceWallCabinet(PlanObject* cabinet);
