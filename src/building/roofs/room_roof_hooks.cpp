// Roof objects of the automatic roofs and the finishes of their perimeters.
#include "building/roofs/room_roof_hooks.h"

#include "building/roofs/roof_plane_regeneration.h"
#include "building/rooms/room_sets.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"

namespace {

constexpr RGB16 kNoColour = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr int16_t kFullScale = 100;

// One surface slot, wherever it lives: its texture, colour, two scales and two effect values (a
// roof object keeps no effects).
struct RoofSurface {
    int32_t* texture;
    RGB16* colour;
    int16_t* scales;
    MappingPair* effects;
};

// What a hook writes into a slot; unset parts stay as they are.
struct SurfaceWrite {
    bool setTexture;
    int32_t texture;
    bool setColour;
    RGB16 colour;
    bool setScales;
    int16_t scales[2];
    int effect;                  // 0 none, 1 effect A, 2 effect B
    int32_t effectValue;
};

// The perimeter keeps its finishes in the order top, underside, edges, soffit; its roof objects
// keep top, edges, underside as their second, third and fourth materials (the automatic roof
// copies them so), which is where a material dropped on a roof outside any perimeter goes too.
RoofSurface RegionSurface(Room* region, int slot) {
    switch (slot) {
    case kRoofTopSlot:
        return {&region->roofFinish.material, &region->roofFinish.colour, &region->roofFinish.scaleU,
                &region->roofMappings[0]};
    case kRoofUndersideSlot:
        return {&region->roofFinish2.material, &region->roofFinish2.colour, &region->roofFinish2.scaleU,
                &region->roofMappings[1]};
    case kRoofEdgeSlot:
        return {&region->roofFinish3.material, &region->roofFinish3.colour, &region->roofFinish3.scaleU,
                &region->roofMappings[2]};
    default:
        return {&region->roofFinish4.material, &region->roofFinish4.colour, &region->roofFinish4.scaleU,
                &region->roofMappings[3]};
    }
}

RoofSurface ObjectSurface(PlanObject* roof, int slot) {
    switch (slot) {
    case kRoofTopSlot:
        return {&roof->Material2, &roof->Colour2, roof->TextureScales[0], nullptr};
    case kRoofUndersideSlot:
        return {&roof->Material4, &roof->Colour4, roof->TextureScales[2], nullptr};
    default:
        return {&roof->Material3, &roof->Colour3, roof->TextureScales[1], nullptr};
    }
}

void Write(const RoofSurface& surface, const SurfaceWrite& w) {
    if (w.setTexture) {
        *surface.texture = w.texture;
    }
    if (w.setColour) {
        *surface.colour = w.colour;
    }
    if (w.setScales) {
        surface.scales[0] = w.scales[0];
        surface.scales[1] = w.scales[1];
    }
    if (w.effect && surface.effects) {
        (w.effect == 1 ? surface.effects->mappingA : surface.effects->mappingB) = w.effectValue;
    }
}

bool Lists(const Room& region, uint32_t serial) {
    for (int32_t i = 0; region.roofSerials && i < region.roofSerialCount; i++) {
        if (region.roofSerials[i] == serial) {
            return true;
        }
    }
    return false;
}

// The perimeter of the roof's floor at `roomIndex` when the hooks may write to it.
Room* WritableRegion(PlanObject* roof, int32_t roomIndex, int slot) {
    RoomSet* set = roof && roof->Kind == ObjectKind::FreehandRoof && roof->Layer ? roof->Layer->Rooms : nullptr;
    if (!set || !set->regions || roomIndex < 0 || roomIndex >= set->regionCount || slot < kRoofTopSlot ||
        slot > kRoofSoffitSlot) {
        return nullptr;
    }
    Room* region = &set->regions[roomIndex];
    return region->roofSerials && region->roofSerialCount > 0 ? region : nullptr;
}

// Writes the slot of the perimeter and of each roof object it lists, and regenerates those. The
// soffit is the perimeter's alone: its roofs are rebuilt so that their soffits show it.
bool ApplyToRegionRoofs(PlanObject* roof, Room* region, int slot, const SurfaceWrite& w) {
    if (!w.setTexture && !w.setColour && !w.setScales && !w.effect) {
        return false;
    }
    Write(RegionSurface(region, slot), w);
    int32_t updated = 0;
    for (PlanObject* obj = roof->Layer->FirstObject; obj && updated < region->roofSerialCount; obj = obj->Next) {
        if (obj->Kind != ObjectKind::FreehandRoof || !Lists(*region, obj->Serial)) {
            continue;
        }
        if (slot != kRoofSoffitSlot) {
            Write(ObjectSurface(obj, slot), w);
        }
        RegenerateRoofAttachments(obj);
        RefreshObject3D(obj);
        updated++;
    }
    return true;
}

} // namespace

int32_t FindRoomOfObject(const PlanObject* obj) {
    const RoomSet* set = obj && obj->Kind == ObjectKind::FreehandRoof && obj->Layer ? obj->Layer->Rooms : nullptr;
    if (!set || !set->regions) {
        return -1;
    }
    for (int32_t i = 0; i < set->regionCount; i++) {
        if (Lists(set->regions[i], obj->Serial)) {
            return i;
        }
    }
    return -1;
}

bool IsRoomRoofOn(const PlanObject* roof) {
    const int32_t index = FindRoomOfObject(roof);
    return index >= 0 && roof->Layer->Rooms->regions[index].autoRoof != 0;
}

bool ApplyRoomRoofTexture(PlanObject* roof, int32_t roomIndex, int32_t value, int slot, bool notTexture,
                          bool toEffectA, bool toEffectB) {
    Room* region = WritableRegion(roof, roomIndex, slot);
    if (!region) {
        return false;
    }
    SurfaceWrite w = {};
    if (!notTexture) {
        w.setTexture = w.setColour = w.setScales = true;
        w.texture = value;
        w.colour = kNoColour;
        w.scales[0] = w.scales[1] = kFullScale;
    } else if (toEffectA || toEffectB) {
        w.effect = toEffectA ? 1 : 2;
        w.effectValue = value;
    }
    return ApplyToRegionRoofs(roof, region, slot, w);
}

bool ApplyRoomRoofColour(PlanObject* roof, int32_t roomIndex, COLORREF colour, bool withPair, int16_t pairValue,
                         int slot) {
    Room* region = WritableRegion(roof, roomIndex, slot);
    if (!region) {
        return false;
    }
    SurfaceWrite w = {};
    w.setTexture = w.setColour = w.setScales = true;
    w.texture = 0;
    w.colour = RGB16{(uint16_t)(GetRValue(colour) * 257), (uint16_t)(GetGValue(colour) * 257),
                     (uint16_t)(GetBValue(colour) * 257)};
    w.scales[0] = withPair ? -1 : kFullScale;
    w.scales[1] = withPair ? pairValue : kFullScale;
    return ApplyToRegionRoofs(roof, region, slot, w);
}

bool ApplyRoomRoofMaterial(PlanObject* roof, int32_t roomIndex, int32_t texture, int32_t, const RGB16* colour,
                           int slot) {
    Room* region = colour ? WritableRegion(roof, roomIndex, slot) : nullptr;
    if (!region) {
        return false;
    }
    SurfaceWrite w = {};
    w.setTexture = w.setColour = w.setScales = true;
    w.texture = texture;
    w.colour = *colour;
    w.scales[0] = w.scales[1] = kFullScale;
    return ApplyToRegionRoofs(roof, region, slot, w);
}
