// The curved stair tools (the floor plan's and the deck plan's): click at the start corner, and a
// complete preview stair turning through a quarter circle follows the cursor until the next
// click, which makes it.
#pragma once
#include <cstdint>

struct DesignSettings;
struct Layer;
struct PlanObject;

// Gives a four-point outline the fields of a new curved stair of tool `toolId` from the design's
// defaults: kind 38 subkind 801, the floor or deck plan, its textures, sizes, handrails, and open
// or closed steps; every point the segment values of its plan. Nothing for nulls.
void ApplyCurvedStairFields(PlanObject* stair, int16_t toolId, const DesignSettings* settings);

// One frame of the preview: the plan as it was, and the regenerated stair from `press` to `point`
// (x, y each) at `height` drawn over it, shown. The stair is made off the floor and freed again.
void DrawCurvedStairPreview(const float* press, const float* point, float height, Layer* layer);

// The handler (window x, window y, x, height, y, phase); acts at the release.
void CurvedStairTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
