// The plan tools that draw a two-point object by dragging (stiffener beam, post-tension strand,
// foundation slope, air duct, slope lot section) and the foundation pier placed by a click. A drag
// turns in 15-degree steps unless Shift was held at the press or a snap holds the point; a release
// less than 20 window pixels from the press makes nothing and gives the Select tool back.
#pragma once
#include <cstdint>

struct DesignSettings;
struct Layer;
struct PlanObject;

// The two-point object of tool `toolId` from `from` to `to` (x, height, y each) on `floor`, with
// its kind, plan membership and values from `settings`. Null for another tool or when it cannot be
// made.
PlanObject* MakeTwoPointObject(int16_t toolId, const float* from, const float* to, Layer* floor,
                               const DesignSettings* settings);

// The pier square of the design's pier diameter around (x, y) at `height` on `floor`. Null when
// it cannot be made.
PlanObject* MakeFoundationPier(float x, float height, float y, Layer* floor, const DesignSettings* settings);

// The handlers (window x, window y, x, height, y, phase).
void StiffenerBeamTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void PostTensionStrandTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void FoundationSlopeTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void AirDuctTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void SlopeLotSectionTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void FoundationPierTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
