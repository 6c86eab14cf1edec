// The shapes fences and edgings are built of: flat polygons standing in the vertical plane of a
// segment and square-cornered blocks lying along it. Each is placed at an anchor on the segment,
// in the segment's own frame (along it, and across it), and becomes a generated part of its owner
// with the surface of a source outline point.
#pragma once
#include <cstdint>

#include "building/stairs_decks/member_solids.h"

struct Layer;
struct PathPoint;
struct PlanObject;

// A segment's frame: where it starts (x, height, z) and its plan heading.
struct SitePartFrame {
    PlanObject* owner;
    Layer* layer;
    float start[3];
    PlanHeading along;
    PlanHeading across;
    SitePartFrame(PlanObject* owner, Layer* layer, const float* start, float angle);
    // The plan point `d` along the segment and `w` across it.
    void PlanPoint(float d, float w, float* x, float* z) const;
};

// A flat polygon of `count` corners, each (distance along from the anchor, height), the anchor `d`
// along the segment: its points carry `source`'s surface and the part takes `kind` and `source`'s
// first colour as its line colour. Null when it cannot be made.
PlanObject* AddStandingPart(const SitePartFrame& frame, float d, const float (*corners)[2], int32_t count,
                            int16_t kind, const PathPoint* source);

// A block centred `d` along the segment and `w` across it, `length` along by `width` across, its
// bottom at height `bottom` and its top at `top` (heights grow downward), with `source`'s surface,
// `kind` and `lineColour`. Null when it cannot be made.
PlanObject* AddBlockPart(const SitePartFrame& frame, float d, float w, float length, float width, float bottom,
                         float top, int16_t kind, const PathPoint* source, RGB16 lineColour);
