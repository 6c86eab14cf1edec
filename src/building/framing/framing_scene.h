// The framing members the 3D view shows while the design is shown as framing.
#pragma once
#include <cstdint>
#include <vector>

struct Layer;
struct PathPoint;
struct PlanObject;

// Builds the framing members of a floor's walls while the framing view is on. Cut-outs are framed
// with floors (framing_builders.h).
void RegenerateWallFraming(Layer* layer);

// One member of a beam's section: moved `offset` to the right of the beam's line, `depth` deep
// with its lower face `base` above the beam's line, `halfWidth` to each side. Display units.
struct BeamMember {
    float offset;
    float depth;
    float base;
    float halfWidth;
};

// The members of a beam of type `flags` (FramingFlag::Beam...) `depth` deep and `halfWidth` to each
// side: a steel beam's web and two flanges, the plies of a built-up beam side by side (one to four
// by its width), a laminated beam's 4-deep layers with a shallower last one, or one solid member.
std::vector<BeamMember> BeamSection(uint32_t flags, float depth, float halfWidth);

// The members of a framing beam along its first two points (BeamSection by its framing flags,
// value 2 deep and value 1 to each side): a steel beam stands on its first point's height, the
// others 1 above it. Nothing for a beam of fewer than two points.
void BuildBeamFraming(PlanObject* beam);

// Appends to a deck's generated parts the pier cylinder under one of its outline points, when the
// point asks for a post; nothing for another point or another kind. The caller has freed the old
// parts.
void BuildDeckPostPier(PlanObject* deck, PathPoint* point);

// Rebuilds the generated parts of a foundation pier and of a framing column.
void RegenerateFoundationPier(PlanObject* pier);
void RegenerateFramingColumn(PlanObject* column);
