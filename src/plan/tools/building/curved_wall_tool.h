// The Curved Wall tool: a drag sets a diameter of a circle, a click then fixes how far the wall
// runs around it, and the arc becomes a wall of straight chords joined to the walls it meets.
#pragma once
#include <cstdint>

struct DesignSettings;
struct Layer;
struct PlanObject;

// A wall through the arc's points (records of x, height, y), linked to the layer: an interior
// wall of the wall tool with the design's wall height (Params[0]), no slab, the foundation width
// and centred justification; straight chords (no curve controls); each point a new wall point
// with its dimension side alternating from 0, the inner points marked as curved-wall chords
// (segment kind 9), and the auto-dimensions and callouts turned off on every point but the
// second. Null for fewer than two points, without a layer or settings, or when memory runs out.
PlanObject* CreateCurvedWallFromPoints(const float* positions, int32_t count, Layer* layer,
                                       const DesignSettings* settings);

// The tool's handler (tool 7054), given (window x, window y, plan x, height, plan y, phase) by the
// dispatcher. Every phase shows the circle whose diameter runs from the press (exactly a pressed
// point of an open wall) to the current point, with the chord and its length. The release, after
// a drag of 20 or more, runs the sweep step; a sweep of 5 degrees or more becomes a wall from the
// current point round the circle in chords of the design's curved wall segment length, joined to
// the free wall ends it meets (and closed when its own ends meet); the floor's rooms and the roofs
// are rebuilt. A use that makes nothing stores no undo step.
void CurvedWallTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
