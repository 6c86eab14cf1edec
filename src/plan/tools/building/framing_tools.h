// The tools of the framing plan: a beam dragged along its length (in 15-degree steps unless Shift
// is held; a release within 20 window pixels of the press makes nothing and gives the Select tool
// back), floor joists drawn as an outline point by point, and a column placed by a click.
#pragma once
#include <cstdint>

struct DesignSettings;
struct Layer;
struct PlanObject;

// The beam from `from` to `to` (x, height, y; both ends at `from`'s height) on `floor`: kind 221 in
// the current plans, with the design's beam framing, hung one beam depth under the floor's top.
// Null when it cannot be made.
PlanObject* MakeFramingBeam(const float* from, const float* to, Layer* floor, const DesignSettings* settings);

// The column square of the design's column width around (x, y) at `height` on `floor`: kind 222 in
// the current plans, at the design's default elevation, with its parts built. Null when it cannot
// be made.
PlanObject* MakeFramingColumn(float x, float height, float y, Layer* floor, const DesignSettings* settings);

// Turns a drawn outline into a floor-joist object (kind 220) on the floor's base, framed by the
// design's joist defaults and shown in wood: its points 1 higher, each side in the wood texture.
void FinishFloorJoists(PlanObject* outline, const DesignSettings* settings);

// The handlers (window x, window y, x, height, y, phase).
void FramingBeamTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void FramingJoistTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void FramingColumnTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
