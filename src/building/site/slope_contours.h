// Contours made from slope lots and slope sections: temporary ones for one terrain build, and the
// permanent ones that replace the slope lots of older designs.
#pragma once
#include <cstdint>

struct Layer;
struct PlanObject;

// A two-point contour (kind 30, Landscape plan, option word 1, unselected) on `layer` across the
// direction `angle` (radians) through (x, z), `halfLength` each way and cut to the lot grown by
// half its size; `temporary` gives it subkind 25 and makes it unselectable. Null when the line
// misses the grown lot or memory is short.
PlanObject* AddCrossContour(Layer* layer, float x, float z, float angle, float halfLength, float elevation,
                            bool temporary);

// The temporary contours of every slope section and slope lot of every floor, on the slope's floor.
void AddSlopeContours();
// A section: one contour through its first point at its elevation, one through its second point
// lower by the rise of its slope over its length. A lot: one contour at 0 through its first point
// and one every tenth of the lot diagonal back (rising) and on (falling) along its direction.
// True when at least one contour was made.
bool AddSlopeSectionContours(PlanObject* section);
bool AddSlopeLotContours(PlanObject* lot);

// The permanent contours of an old design's slope lot on `floor` (see ConvertOldSlopeLots); true
// when at least one was made.
bool AddOldSlopeLotContours(Layer* floor, float x1, float z1, float x2, float z2, float angleDegrees);
// Replaces every slope lot of every floor of the current design by its contours, then redraws.
// Nothing without settings or a current floor.
void ConvertOldSlopeLots();
