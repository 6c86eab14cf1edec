// The framing generators: the members of floors, floor-joist objects, decks, roofs and walls, and
// the automatic foundation framing of a floor's rooms, laid out by the objects' framing options.
// Without a report sink they build every member as a solid of the framing view
// (framing_solids.h); with one installed (framing_reports.h) they report the members instead. Floors and decks are framed in framing_builders.cpp, roofs in roof_framing.cpp.
#pragma once
#include <cstdint>

struct Layer;
struct PlanObject;

// The joists (with `joists`) and rim joists (with `rim`) of a floor, patio, cut-out or floor-joist
// object, `depth` deep in display units and `base` below it: joists laid across the outline at
// framing value 7 (degrees) every framing value 1 (a value below 6 inches takes the design's
// floor joist spacing and is kept), rim joists along every outline edge, each past both ends by
// half its width. The joists and then the rim joists each close a batch of the sink. Nothing for
// an exterior wall (subkind 54) of the foundation plan.
void BuildFloorFraming(PlanObject* obj, bool rim, bool joists, float depth, float base);

// The rim boards of a cut-out along every edge of its outline, `depth` deep (display units) with
// their lower faces `base` above the height of its first point, each past both ends by half its
// width so neighbours overlap at the corners.
void BuildCutoutFraming(PlanObject* cutout, float depth, float base);

// A deck's joists (framing value 7 degrees, every value 1 but never closer than 6 inches; value 2
// deep, their tops 2 inches under the deck's height), rim joists (set in by 1 from every edge) and
// decking (boards of width value 3 along value 8 degrees, 1/2 inch apart, 1 cm in a metric design)
// by its framing flags; each kind closes a batch, decking only when it is framed. The framing view
// also gets a post at every point that asks for one when the deck has post piers, unless the
// decking found no outline.
void BuildDeckFraming(PlanObject* deck);

// A roof's rafters or trusses with their ridge, hip, valley, jack and eave boards by its shape
// (1 hip to 6 cross connector; others and roofs of fewer than four points get none), or a
// freehand roof's members across its outline in its slope direction with its perimeter boards.
// A rafter size of 0 becomes 10.
void BuildRoofFraming(PlanObject* roof);

// A wall's plates, studs, headers, sills, jacks, kings and cripples up to each segment's wall
// height, then what lies above it on shaped tops (wall_framing.h). With a sink each segment's
// scrap and each gable top close a batch of their own.
void BuildWallFraming(PlanObject* wall);

// The foundation framing of every wall perimeter of the layer that asks for it (foundation_framing.h),
// built on its host wall or, with a report sink installed, reported. Returns how many perimeters
// were framed: 0 also without a layer or an open design, and while the design is not shown as
// framing unless a sink counts it.
int RegenerateFoundationFraming(Layer* layer);

// The depth in inches of the header over an opening `width` display units wide, deeper over a
// load-bearing wall segment: 4 to 14 inches by the width in inches (each bound belongs to the
// lower step); 12 when no design with settings is open.
float HeaderDepthForWidth(float width, uint8_t loadBearing);
