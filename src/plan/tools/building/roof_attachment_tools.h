// The Skylight tool (its standard and custom forms) and the Dormer Cutout tool: skylights dropped
// on the roof plane under the cursor, dormer cut-outs drawn point by point within one plane.
#pragma once
#include <cstdint>

extern const char kSkylightNotPlacedText[];
extern const char kDormerOutsideRoofText[];
extern const char kDormerLeavesRoofText[];

// Handlers given (x, height, y, phase): every phase draws the design's skylight rectangle about
// the cursor; the release places the skylight, or says why it cannot.
void SkylightTool(float x, float height, float y, int16_t phase);
// The release places the custom skylight highlighted in the library.
void CustomSkylightTool(float x, float height, float y, int16_t phase);
// Runs the point entry over a roof; the finished outline becomes a dormer cut-out of the plane it
// lies in.
void DormerCutoutTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
