// The framing members the 3D view shows while the design is shown as framing, and the framing
// look of ordinary surfaces in that view.
#pragma once

struct Layer;
struct PathPoint;
struct PlanObject;
struct SceneRecord;

// Gives the record the framing colours of its object's kind instead of its materials.
void SetFramingAppearance(SceneRecord* record, PlanObject* owner, PathPoint* point, bool alternate);

// Builds the framing members of a floor's walls while the framing view is on.
void RegenerateWallFraming(Layer* layer);

// Builds the framing members of a cut-out and of a beam (walls, floors, roofs and decks are in
// framing_builders.h).
void BuildCutoutFraming(PlanObject* cutout, float height, int flags);
void BuildBeamFraming(PlanObject* beam);

// Rebuilds the generated parts of a foundation pier and of a framing column.
void RegenerateFoundationPier(PlanObject* pier);
void RegenerateFramingColumn(PlanObject* column);
