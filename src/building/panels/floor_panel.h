// The floor panel (template PROP_FLOOR): flooring, patios and deck cutouts. Its create and fill
// operations are in building/panels/panel_entries.h.
#pragma once
#include <cstdint>

struct Layer;

// The area the "Calc. Area" button reads out: the areas of the selected floors of the floor layer,
// less those of the selected cutouts, each counted only above 0.
float SelectedFloorArea(const Layer* floor);
// Its text: the sum rounded to a whole number, halves away from zero, in square metres for a
// metric design, else square feet.
void FormatFloorArea(float area, bool metric, char* text, int size);
