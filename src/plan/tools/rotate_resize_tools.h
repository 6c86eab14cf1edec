// The Rotate tool, which turns the selection about the middle of its extent in 5-degree steps in
// the plan view, and the Resize tool, which scales it by dragging a side of its extent while the
// opposite side stays fixed. The step and the factors are plain functions so they can be checked
// on their own.
#pragma once
#include <cstdint>

// A rotation (radians) as the angle readout shows it: degrees, a negative turn plus 360.
float RotationReadoutDegrees(float radians);

// The direction (radians) rounded half up to a whole multiple of 5 degrees.
float RoundToFiveDegrees(float radians);

// One axis of a resize: the fixed side, the side that follows the cursor, the least factor.
struct ResizeAxis {
    float anchor;
    float edge;
    float minimum;
    uint8_t fixed;  // the axis keeps factor 1 (no extent, or pressed at its middle in an elevation)
};

// The axes of a resize of the extent `box` (lowest height, min x, min y, highest height, max x,
// max y) pressed at `press` (x, height, y) in view plane 1 (front: x, height), 2 (plan: x, y) or 3
// (side: y, height): each axis's anchor is the side away from the press. In the plan a side keeps
// at least an eighth of its size; in an elevation at least 10 units, and a press within 4 units of
// the middle across (else of the middle in height) leaves that axis unscaled. An axis without
// extent keeps factor 1. False for any other view plane.
bool SetUpResizeAxes(const float* box, const float* press, int16_t viewPlane, ResizeAxis* first, ResizeAxis* second);

// The factors of both axes for the cursor's coordinates on them: ScaleFactorAbout of the edge to
// the cursor about the anchor, held to the axis's least magnitude with its sign. With `oneAxis`
// only the axis that changed more scales; with `heightOnly` the first (across) axis keeps 1.
void ResizeFactors(const ResizeAxis& first, const ResizeAxis& second, float atFirst, float atSecond, bool oneAxis,
                   bool heightOnly, float* factors);

// The handlers: phase 1 press, 2 drag, 3 release.
void RotateTool(float x, float height, float y, int16_t phase);
void ResizeTool(float x, float height, int16_t phase);
