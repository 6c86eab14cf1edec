// Rectangle selection: what a marquee of the Select and Rotate tools encloses on every floor. Wall
// points are taken one by one; every other object only when its whole screen extent lies inside.
#pragma once
#include <windows.h>

#include <cstdint>

struct Layer;

// SelectInRectOnFloor on every layer of the chain (following Next); with `redraw` the elevation view
// is redrawn afterwards when it shows. `rect` is in the plan view's logical units, normalised.
void SelectInRectOnFloors(Layer* firstLayer, const RECT* rect, int8_t mode, uint8_t redraw);

// One visible, active floor: each object shown in the visible plans and let through by the
// selection filter. A wall's points inside the rectangle are selected (whatever the mode asks); a
// roof whose extent lies inside is taken whole, else its skylights and dormer cut-outs that do;
// any other object whose extent, grown by 2 pixels, lies inside gets the mode. Each object taken
// becomes the last selected (lastSelectedSerial).
void SelectInRectOnFloor(Layer* layer, const RECT* rect, int8_t mode, uint8_t redraw);
