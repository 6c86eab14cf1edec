// The drags by which the Select tool slides an existing item along its host, in their least form
// until the wall-item and opening drags are built (PENDING.md): a door or window, a wall symbol or
// accessory, a wall cabinet (each the object the press picked), a deck step and a roof's slope
// arrow. Each runs its own drag until the button goes up.
#pragma once
#include <cstdint>

void MoveOpeningOnWall();
void MoveWallItemOnWall();
void MoveWallCabinet();
void DragDeckStep(float x, float height, int16_t phase);
void DragRoofSlopeArrow(float x, float height, int16_t phase);
