// The materials a new cabinet part starts with: the record's material for the part when the user
// painted it, else the default of a standard or an outdoor cabinet; and the plan length of an
// inch length, in which every part outline is laid out.
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

struct CabinetRecord;

// The eight materials of a CabinetRecord, in their stored order.
enum class CabinetSlot { Box, Door, Drawer, Countertop, Backsplash, ToeKick, TopCabinet, TopDoor };

struct PartMaterial {
    int32_t textureId;
    RGB16 colour;
};

// The slot's material when its texture id or any colour channel is set (its scales are not looked
// at), else the slot's default texture in white for an outdoor or a standard cabinet.
PartMaterial ChoosePartMaterial(const CabinetRecord* record, CabinetSlot slot);
// Whether the user gave the slot a material: a texture id or any colour channel set.
bool HasOwnMaterial(const CabinetRecord* record, CabinetSlot slot);
// Only the default of the slot.
PartMaterial DefaultPartMaterial(const CabinetRecord* record, CabinetSlot slot);
// The texture of the fixed materials (frame pieces are 14300, panels 2206), white.
PartMaterial FixedPartMaterial(int32_t textureId);

// An inch length of a cabinet record in plan units, with the current design's settings and no print
// rounding; the value itself without a design.
inline float Plan(float inches) {
    return PlanUnitsToDisplay(inches, CurrentDesignSettings(), false);
}
