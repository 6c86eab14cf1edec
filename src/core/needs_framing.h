// What the design model asks of the framing code (building module).
#pragma once

struct PlanObject;
struct PathPoint;

// Sets the framing options of an object from the current design's framing defaults by its kind,
// and the framing flags of a point from its owner. Either may be null. Nothing without an open
// design with settings.
void ApplyFramingDefaults(PlanObject* obj, PathPoint* point);
