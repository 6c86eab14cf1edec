// The framing generators: the members of floors, floor-joist objects, decks, roofs and walls, and
// the automatic foundation framing of a floor's rooms, laid out by the design's framing options.
// With a report sink installed (framing_reports.h) they report the members instead of building
// them.
#pragma once
#include <cstdint>

struct Layer;
struct PlanObject;

// The joists (with `joists`) and rim joists (with `rim`) of a floor, patio, cut-out or floor-joist
// object, `depth` deep in display units and `base` below it.
void BuildFloorFraming(PlanObject* obj, bool rim, bool joists, float depth, float base);

// A deck's joists, rim joists and decking by its framing flags.
void BuildDeckFraming(PlanObject* deck);

// A roof's or freehand roof's rafters or trusses, ridge, hip and jack boards and fascia.
void BuildRoofFraming(PlanObject* roof);

// A wall's plates, studs, headers, trimmers and gable studs, segment by segment.
void BuildWallFraming(PlanObject* wall);

// The foundation framing of every room of the layer that asks for it. Returns 0 when there is no
// layer or no open design.
int RegenerateFoundationFraming(Layer* layer);

// The depth in inches of the header over an opening `width` display units wide, deeper over a
// load-bearing wall segment: 4 to 14 inches by the width in inches (each bound belongs to the
// lower step); 12 when no design with settings is open.
float HeaderDepthForWidth(float width, uint8_t loadBearing);
