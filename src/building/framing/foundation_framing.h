// The automatic foundation framing of a floor's wall perimeters: wood or steel joists laid across
// each perimeter with rim joists along it, or a concrete slab. The members are no plan objects:
// they hang on the wall that bounds the perimeter, as its framing-view records, so they are built
// with that wall and go with its records. The floor-wide entry, RegenerateFoundationFraming, is
// declared with the other generators in framing_builders.h.
#pragma once
#include <vector>

#include "building/framing/framing_layout.h"

struct PlanObject;

// The joists (with `joists`) and rim joists (with `rim`) of one perimeter, `depthInches` deep
// from `baseInches` up, hung on `host`: joists every `spacing` inches (never closer than 6; the
// stored value is the caller's) at `angleDegrees`, rim joists along every edge of the outline
// (closed from its last point to its first), each 1 past both corners. Members are 4 wide. With a
// report sink installed the members are reported, each kind closing its batch with the room's
// depth in inches, the joists' batch first.
void BuildFoundationJoists(PlanObject* host, bool rim, bool joists, float depthInches, float angleDegrees,
                           float spacing, float baseInches, const std::vector<FramingPoint>& outline);

// The concrete slab of one perimeter, `thicknessInches` thick from `baseInches` up, hung on
// `host`: a side face along every edge (the closing one from the first point back to the last),
// then the upper cap and the lower cap. Nothing is reported to a sink: a slab is not framing.
void BuildFoundationSlab(PlanObject* host, float thicknessInches, float baseInches,
                         const std::vector<FramingPoint>& outline);

// The foundation framing of the perimeters of the wall's floor that the wall hosts (the wall of a
// perimeter's first keyed edge), built as the wall's records in the framing view. Nothing for
// another kind, without a room set or while the design is not shown as framing.
void BuildHostedFoundationFraming(PlanObject* wall);
