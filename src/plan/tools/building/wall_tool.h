// The Wall tool: one straight wall segment per drag. Pressed and released in open space it makes a
// new wall; from a free end it extends that wall; between two free ends it closes one wall or joins
// two; pressed on a wall's side it starts square on that wall's face, and released on a wall's
// side it ends on that wall's near face.
#pragma once
#include <cstdint>

// The handler of the wall tools 7050 to 7053 and 7507 (phase 1 press, 2 drag, 3 release): the
// press and the release read what the press's hit record (g_PressHit) holds, walls only, as the wall
// tools' snapping leaves it. The drag draws the band of the wall being drawn; the release makes or
// changes the wall, regenerates and fits it, and rebuilds the floor's rooms and every floor's
// roofs. Nothing without a design, its settings and a current floor.
void WallTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
