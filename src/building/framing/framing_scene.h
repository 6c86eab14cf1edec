// The framing members the 3D view shows while the design is shown as framing.
#pragma once

struct Layer;
struct PathPoint;
struct PlanObject;

// Builds the framing members of a floor's walls while the framing view is on.
void RegenerateWallFraming(Layer* layer);

// Builds the framing members of a cut-out and of a beam (walls, floors, roofs and decks are in
// framing_builders.h).
void BuildCutoutFraming(PlanObject* cutout, float height, int flags);
void BuildBeamFraming(PlanObject* beam);

// Appends to a deck's generated parts the pier cylinder under one of its outline points, when the
// point asks for a post; nothing for another point or another kind. The caller has freed the old
// parts.
void BuildDeckPostPier(PlanObject* deck, PathPoint* point);

// Rebuilds the generated parts of a foundation pier and of a framing column.
void RegenerateFoundationPier(PlanObject* pier);
void RegenerateFramingColumn(PlanObject* column);
