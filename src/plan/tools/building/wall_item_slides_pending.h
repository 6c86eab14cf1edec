// The drags by which the Select tool moves a deck step along its deck side and a roof's slope
// arrow, in their least form until they are built (PENDING.md). Each runs its own drag until the
// button goes up.
#pragma once
#include <cstdint>

void DragDeckStep(float x, float height, int16_t phase);
void DragRoofSlopeArrow(float x, float height, int16_t phase);
