// Quick room blocks: the labelled rectangles the user drops on the quick-start screen, one per
// room, before any wall exists. Each is a closed four-point detail object of subkind 195 whose
// style (Material) is the block tool that made it (7800 Living to 7810 Bonus); leaving quick start
// with a new plan turns them into walls and named rooms (DetectRooms).
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"
#include "core/ids/object_subkinds.h"
#include "core/ids/tool_ids.h"

struct Layer;
struct PlanObject;


// True for a tool id 7800 to 7810.
bool IsRoomBlockTool(int32_t toolId);
// True for a detail object of subkind 195.
bool IsQuickRoomBlock(const PlanObject* obj);

// The default width (along x) and depth (along z) of a block of the tool, in plan units: feet and
// inches in an imperial design (UnitSystem 3), the metre figures as inches otherwise. Any other id
// leaves the outputs as they are, as do the three colour look-ups below.
void GetRoomBlockSize(int32_t toolId, float* width, float* depth);
// The block's fill colour; its translucent preview rectangle colour with its alpha (51 of 255);
// the colour of its rectangle once placed.
void GetRoomBlockColor(int32_t toolId, RGB16* colour);
void GetRoomBlockPreviewColor(int32_t toolId, RGB16* colour, uint8_t* alpha);
void GetRoomBlockRectColor(int32_t toolId, RGB16* colour);
// The block kind's name in the user's language, e.g. "Living" ("" for a non-block style).
const char* RoomBlockName(int32_t toolId);

// Gives the block its kind's name as its owned first text (the old one freed). Nothing for null.
void SetRoomBlockName(PlanObject* block);

// A block of the tool centred on (x, z), with its width and depth as given: four points at height
// 0 from (x - w/2, z - d/2) turning through +x then +z, closed, line width 4, line colour red 32000
// (unset), option 1, the design's current plan bits and the kind's name. With `link` it is added
// to `layer`; without, the caller owns it. Null without a layer, design settings or memory.
PlanObject* BuildRoomBlock(int16_t toolId, float x, float z, float width, float depth, Layer* layer, bool link);

// Places a block of the current tool (g_App.currentToolId) at its default size centred on (x, z)
// on the current floor and redraws the views. The height is not used: blocks lie on the floor.
// Null when the current tool is no block tool or the block cannot be made.
PlanObject* CreateRoomBlock(float x, float height, float z);
