// The plan tools that draw one object point by point (property lines, floors, cut-outs, patios,
// ground fills, pathways, edgings, fences, straight stairs, railings, freehand roofs and
// foundation perimeters): the point-entry loop
// collects the outline, and the release turns it into the tool's object from the design's
// defaults, builds its parts and its 3D form. None selects what it made.
#pragma once
#include <cstdint>

struct DesignSettings;
struct PlanObject;

// Turns the outline the point entry handed back for tool `toolId` into the tool's object: kind,
// subkind, plan membership, colours, material slots, values from `settings`, per-point textures
// and values, then the object's parts and 3D form. Returns the object, or null when it was freed
// (a closed outline of fewer than 3 points) or the tool draws no such object.
PlanObject* FinishPointEntryObject(int16_t toolId, PlanObject* outline, const DesignSettings* settings);

// The fields every new stair takes from the design's defaults: kind 38 with `subkind`, the floor
// or deck plan, the stair and tread textures, the five sizes, stringers, handrails, open or closed
// steps, and each point's texture and segment mark of its plan. The long stringer base (Option)
// is left 0. Nothing for nulls.
void ApplyNewStairFields(PlanObject* obj, bool deck, int32_t subkind, const DesignSettings* settings);

// The handlers (window x, window y, x, height, y, phase); the current tool id tells the floor
// tools and the stair and railing tools apart.
void PropertyLineTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void FloorTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void GroundFillTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void PathwayTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void EdgingTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void FenceTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void StraightStairTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void StraightRailingTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void CurvedRailingTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void FreehandRoofTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void FoundationPerimeterTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);

// The Fill Region tool draws an oval with the oval tool (CircleTool), which hands the closed
// outline to this: a fill region in the current fill material's style and colours, its points
// 3 above their ground in texture 1115, following the terrain. Nothing for nulls.
void FinishFillRegion(PlanObject* obj, const DesignSettings* settings);
