// The framing members the 3D view shows while the design is shown as framing.
#pragma once

struct Layer;
struct PlanObject;

// Builds the framing members of a floor's walls while the framing view is on.
void RegenerateWallFraming(Layer* layer);

// Builds the framing members of a cut-out and of a beam (walls, floors, roofs and decks are in
// framing_builders.h).
void BuildCutoutFraming(PlanObject* cutout, float height, int flags);
void BuildBeamFraming(PlanObject* beam);

// Rebuilds the generated parts of a foundation pier and of a framing column.
void RegenerateFoundationPier(PlanObject* pier);
void RegenerateFramingColumn(PlanObject* column);
