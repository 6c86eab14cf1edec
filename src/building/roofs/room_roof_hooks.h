// The automatic roof of a wall perimeter seen from one of its roof objects: which perimeter lists
// it, whether that perimeter's roof is on, and the finishes a material dropped on the roof in the
// 3D view writes into the perimeter and into every roof object it lists.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/base/rgb16.h"

struct PlanObject;

// The roof surfaces a drop can reach: the top, the underside, the other faces (edges) and the
// soffit under the overhang.
constexpr int kRoofTopSlot = 0;
constexpr int kRoofUndersideSlot = 1;
constexpr int kRoofEdgeSlot = 2;
constexpr int kRoofSoffitSlot = 3;

// The index, among the perimeters (regions) of the object's floor, of the first perimeter whose
// roof serials hold the object's serial; -1 for anything but a freehand roof, without a floor or
// perimeters, or when none lists it.
int32_t FindRoomOfObject(const PlanObject* obj);

// True when FindRoomOfObject finds a perimeter and its automatic roof is on.
bool IsRoomRoofOn(const PlanObject* roof);

// A texture (notTexture 0: no colour, scales 100) or an effect value (notTexture set: effect A
// with toEffectA, else effect B with toEffectB) into surface `slot` of the perimeter
// `roomIndex` of the roof's floor and of every roof object it lists, which are then regenerated
// and refreshed in 3D. The soffit slot goes to the perimeter only and its roofs are rebuilt to
// show it. Nothing for an index out of range, a perimeter without roof objects or another kind.
// Each hook returns true when it wrote something, so that a drop reports no change it did not make.
bool ApplyRoomRoofTexture(PlanObject* roof, int32_t roomIndex, int32_t value, int slot, bool notTexture,
                          bool toEffectA, bool toEffectB);

// A colour (a Windows colour value), no texture, scales 100 or, withPair set, (-1, pairValue).
bool ApplyRoomRoofColour(PlanObject* roof, int32_t roomIndex, COLORREF colour, bool withPair, int16_t pairValue,
                         int slot);

// A texture with its colour channels, scales 100. `extra` is not read; nothing without a colour.
bool ApplyRoomRoofMaterial(PlanObject* roof, int32_t roomIndex, int32_t texture, int32_t extra, const RGB16* colour,
                           int slot);
