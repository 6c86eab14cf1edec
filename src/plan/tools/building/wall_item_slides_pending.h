// The drag by which the Select tool moves a deck step along its deck side, in its least form until
// it is built (PENDING.md). It runs its own drag until the button goes up.
#pragma once
#include <cstdint>

void DragDeckStep(float x, float height, int16_t phase);
