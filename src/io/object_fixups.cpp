// Corrections, regeneration and rejection of objects read from the design stream; the regeneration
// of each kind serves objects read from exchange files too.
#include "io/object_fixups.h"

#include "core/app/app_state.h"
#include "core/edits/object_commands.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/plant_info.h"
#include "core/settings/design_settings.h"
#include "io/byte_stream.h"
#include "io/old_designs.h"
#include "io/old_side_records.h"
#include "io/stream_modes.h"

namespace {

// Written beside a material, so that the material shows and not a colour read from the file.
// SetSlot writes it even for material 0.
constexpr RGB16 kUnsetColour = {0xFFFF, 0xFFFF, 0xFFFF};

// Indices of the object's texture scale pairs.
constexpr int kScalesOfMaterial2 = 0;
// A material's pair index is its number less two: material 3 uses pair 1, material 5 uses pair 3.
constexpr int kScalesOfMaterial3 = 1;
constexpr int kScalesOfMaterial4 = 2;
constexpr int kScalesOfMaterial5 = 3;

// Plan bits of the plans an object of an old file belongs to.
constexpr int32_t kFloorPlanBit = 2;
constexpr int32_t kRoofingPlanBit = 16;
constexpr int32_t kDeckPlanBit = 64;
constexpr int32_t kLandscapePlanBit = 128;

// Materials that older walls and fences are given.
constexpr int32_t kOldWallSiding = 1700;
constexpr int32_t kOldWallSideA = 2213;
constexpr int32_t kOldWallSideB = 2212;
constexpr int32_t kOldWallTrim = 850;
constexpr int32_t kOldFencePost = 2200;

// A null layer yields the default floor height, so wall and stairway corrections have a height to
// work with when no layer is given.
float LayerHeight(const Layer* layer) {
    return layer ? layer->Height : kDefaultFloorHeight;
}

void SetScales(int16_t* pair, int16_t u, int16_t v) {
    pair[0] = u;
    pair[1] = v;
}

// Covers the pairs of the object itself; the pairs of its points are separate, and FixOldWall
// resets those in its own loops.
void SetAllScales(PlanObject* obj) {
    for (auto& pair : obj->TextureScales) {
        SetScales(pair, 100, 100);
    }
}

// One of the object's materials 2 to 5 with its colour and scale pair.
struct MaterialSlot {
    // These point into the object, so writing through a slot changes the object at once, and a
    // slot is valid only while its object exists. `scales` points at the first of two values.
    int32_t* material;
    RGB16* colour;
    int16_t* scales;
};

// Any number other than 2, 3 or 4 gives the slot of material 5. The object's plain Material has no
// slot here.
MaterialSlot SlotOf(PlanObject* obj, int which) {
    switch (which) {
    case 2:
        return {&obj->Material2, &obj->Colour2, obj->TextureScales[kScalesOfMaterial2]};
    case 3:
        return {&obj->Material3, &obj->Colour3, obj->TextureScales[kScalesOfMaterial3]};
    case 4:
        return {&obj->Material4, &obj->Colour4, obj->TextureScales[kScalesOfMaterial4]};
    default:
        return {&obj->Material5, &obj->Colour5, obj->TextureScales[kScalesOfMaterial5]};
    }
}

// The target number comes before the source number: CopySlot(deck, 4, 3) overwrites material 4 and
// leaves 3 alone.
void CopySlot(PlanObject* obj, int to, int from) {
    MaterialSlot target = SlotOf(obj, to);
    MaterialSlot source = SlotOf(obj, from);
    *target.material = *source.material;
    *target.colour = *source.colour;
    SetScales(target.scales, source.scales[0], source.scales[1]);
}

void SetSlot(PlanObject* obj, int which, int32_t material) {
    MaterialSlot slot = SlotOf(obj, which);
    *slot.material = material;
    *slot.colour = kUnsetColour;
    SetScales(slot.scales, 100, 100);
}

// Gives exactly one plan bit, which replaces whatever the object held. A deck step gets 64, a
// fence 128, and a kind not listed, such as a wall, gets 2.
int32_t OldPlanBits(int16_t kind) {
    switch (kind) {
    case ObjectKind::Roof: case ObjectKind::RoofFace: case 33: case 34: case ObjectKind::RoofEdge:
    case ObjectKind::RoofUnderside: case ObjectKind::Skylight: case ObjectKind::DormerCutout:
        return kRoofingPlanBit;
    case ObjectKind::PropertyLine: case ObjectKind::Pathway: case ObjectKind::PathwaySurface:
    case ObjectKind::Edging: case ObjectKind::Fence: case ObjectKind::FillRegion: case ObjectKind::GroundFill:
    case ObjectKind::Plant: case ObjectKind::Topography:
        return kLandscapePlanBit;
    case ObjectKind::Deck: case ObjectKind::DeckStep:
        return kDeckPlanBit;
    default:
        return kFloorPlanBit;
    }
}

// Light symbols had other defaults before 11200.
void FixOldLightSymbol(PlanObject* obj, int32_t version) {
    const int16_t kind = obj->Kind;
    const bool wallLight = kind == ObjectKind::WallSymbol && obj->Subkind == 83;
    // Both ends count: 10700 and 11100 get these two values. Versions 11101 to 11199 fall through
    // to the next test and leave unchanged, and only files below 10700 reach the full defaults
    // further down.
    if (version >= 10700 && version <= 11100) {
        if ((kind >= 79 && kind <= 82) || (kind >= 146 && kind <= 152) || wallLight) {
            obj->Params[3] = 75.0f;
            obj->Params[4] = 25.0f;
        }
        return;
    }
    if (version >= 10700) {
        return;
    }
    const bool fixture = (kind >= 79 && kind <= 82) || (kind >= 146 && kind <= 149) || wallLight;
    const bool lamp = kind >= 150 && kind <= 152;
    if (fixture || lamp) {
        obj->IntParams[0] = 0;
        obj->IntParams[1] = 63;
        obj->Params[1] = 80.0f;
        obj->Params[2] = 2.0f;
        obj->Material = 0;
    }
    // Kinds 150 to 152 take this flag on top of the defaults they share with the fixtures.
    if (lamp) {
        obj->AccentColour.Green = 1;
    }
}

// Fills the slots of the side records of every wall point from the wall's own materials.
void FillOldSideSlots(PlanObject* wall, int32_t version) {
    // The index is the slot in the side record and the value is the wall material it is filled
    // from; 0 means the wall has none for it. For version 10750, slot 0 takes material 4 and slot
    // 1 takes the fixed material 2213. Both rows must keep kOldSideSlots entries.
    static const int kSlotsOf10800[kOldSideSlots] = {2, 4, 2, 3, 5};
    static const int kSlotsOfOlder[kOldSideSlots] = {4, 0, 2, 3, 5};
    const int* order = version >= 10800 ? kSlotsOf10800 : kSlotsOfOlder;
    // The list is global and holds the records of other walls too, so it is walked in full for
    // each wall and matched by owner. Slots are copied as they stand now; a later change to the
    // wall's materials does not reach the records.
    for (OldSideRecord* record = g_OldSideRecords; record; record = record->Next) {
        if (record->Wall != wall) {
            continue;
        }
        for (int i = 0; i < kOldSideSlots; i++) {
            OldSideSlot& slot = record->Slots[i];
            if (order[i] == 0) {
                slot.Material = kOldWallSideA;
                slot.Colour = kUnsetColour;
                slot.Scales[0] = slot.Scales[1] = 100;
                continue;
            }
            MaterialSlot source = SlotOf(wall, order[i]);
            slot.Material = *source.material;
            slot.Colour = *source.colour;
            slot.Scales[0] = source.scales[0];
            slot.Scales[1] = source.scales[1];
        }
    }
}

void FixOldWall(PlanObject* wall, Layer* layer, int32_t version) {
    const float height = LayerHeight(layer);
    // These two minimums have no version test, so they also repair walls from current files. A
    // wall height below 0.5 takes the layer's height.
    if (wall->Params[0] < 0.5f) {
        wall->Params[0] = height;
    }
    if (wall->Params[1] < 6.0f) {
        wall->Params[1] = 16.0f;
    }
    // Walls this old keep little of what was read: materials, scales and most point values are
    // replaced. The 16 set here overrides even a Params[1] that passed the minimum above.
    if (version < 10400) {
        wall->IntParams[0] = 0;
        wall->Params[1] = 16.0f;
        wall->Material = kOldWallSiding;
        wall->AccentColour.Green = 1;
        SetSlot(wall, 2, kOldWallSideA);
        SetSlot(wall, 3, kOldWallSideB);
        SetSlot(wall, 4, kOldWallSideA);
        SetSlot(wall, 5, kOldWallTrim);
        SetAllScales(wall);
        wall->Params[2] = 0.5f;
        wall->Params[3] = 12.0f;
        const float base = GetLayerBaseElevation(layer);
        // Successive points get 0, 1, 0, 1 and so on, starting with 0 at the first point.
        int16_t alternate = 0;
        for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
            p->Height = 0;
            p->Elevation = base;
            p->SegmentInt = 0;
            p->SegmentFlags = 0;
            p->Link1 = 0;
            p->Link2 = 0;
            p->SegmentOption = 0;
            p->SegmentOption2 = alternate;
            alternate = (int16_t)(1 - alternate);
            // A segment height of at least 0.5 is kept as read; only a smaller one takes the
            // layer's height.
            if (p->SegmentParams[0] < 0.5f) {
                p->SegmentParams[0] = height;
            }
            p->SegmentParams[1] = 10.0f;
            p->SegmentParams[2] = 10.0f;
            // Both follow the layer's height, not the segment's own: a height of 96 gives 120 here
            // and 168 on the next line.
            p->SegmentParams[3] = height * 1.25f;
            p->SegmentParams[4] = height * 1.75f;
            SetScales(p->TextureScales[0], 100, 100);
            SetScales(p->TextureScales[1], 100, 100);
        }
    } else if (version < 10450) {
        // Versions 10400 to 10449 keep their other materials and point values; only material 5 and
        // the scales are reset.
        SetSlot(wall, 5, kOldWallTrim);
        SetAllScales(wall);
        for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
            SetScales(p->TextureScales[0], 100, 100);
            SetScales(p->TextureScales[1], 100, 100);
        }
    }
}

void FixOldFence(PlanObject* fence, int32_t version) {
    const DesignSettings* settings = CurrentDesignSettings();
    // Without design settings the five measures stay as read from the file.
    if (version < 10800 && settings) {
        fence->Params[0] = settings->FenceSpanLength;
        fence->Params[1] = settings->FenceSpanHeight;
        fence->Params[2] = settings->FencePostHeight;
        fence->Params[3] = settings->FencePostWidth;
        fence->Params[4] = settings->FenceGateHeight;
    }
    // Tested apart from the measures because these materials do not depend on the settings and are
    // set without them too.
    if (version < 10800) {
        SetSlot(fence, 2, kOldWallTrim);
        SetSlot(fence, 3, kOldWallTrim);
        SetSlot(fence, 4, kOldFencePost);
    }
}

void FixOldDeck(PlanObject* deck, int32_t version) {
    if (version < 11200) {
        CopySlot(deck, 4, 3);
        CopySlot(deck, 5, 3);
    }
    if (version < 11000) {
        // A step edge marks its own segment and the one after it as stepped.
        int32_t previousFlags = 0;
        // The test uses bit 1 of the flags as read, and the mark is bit 0x20, so a mark does not
        // spread along the row. Flags 1, 0, 0 become 0x21, 0x20, 0.
        for (PathPoint* p = deck->FirstPoint; p; p = p->Next) {
            int32_t ownFlags = p->SegmentFlags;
            if ((ownFlags & 1) || (previousFlags & 1)) {
                p->SegmentFlags |= 0x20;
            }
            previousFlags = ownFlags;
        }
    }
}

} // namespace

// The version tests are independent, so one old object can pass through several of them. Those
// that look at Kind need the kind as read.
void ApplyHeaderFixups(PlanObject* obj, int32_t version) {
    if (version < 10450) {
        if (obj->Material2 != 0) {
            obj->Colour2 = kUnsetColour;
        }
        if (obj->Material3 != 0) {
            obj->Colour3 = kUnsetColour;
        }
        if (obj->Material4 != 0) {
            obj->Colour4 = kUnsetColour;
        }
    }
    if (version < 10400) {
        obj->Elevation = 0;
        obj->FloatAboveTerrain = 0;
        obj->PlanBits = OldPlanBits(obj->Kind);
    }
    if (version < 11500 && obj->Kind == ObjectKind::Edging) {
        obj->Subkind = 0;
        obj->IntParams[0] = 1;
        obj->IntParams[1] = 0;
        obj->Params[0] = 4.0f;
        obj->Params[1] = 4.0f;
        obj->Params[2] = 5.5f;
        obj->Params[3] = 6.0f;
    }
    if (version < 11200) {
        FixOldLightSymbol(obj, version);
    }
    // Comes last because it replaces Kind: done earlier, the plan bits, edging and light
    // corrections above would see a cabinet and pass the object by. Groups and library objects
    // keep their kind.
    if (g_Modes.CabinetFileMode && obj->Kind != ObjectKind::Group && obj->Kind != ObjectKind::LibraryObject) {
        obj->Kind = ObjectKind::Cabinet;
        const DesignSettings* settings = CurrentDesignSettings();
        // The source object's plans win over the current plan. With neither a source object nor
        // settings, the plan bits stay as they are.
        if (g_App.cabinetSourceObject) {
            obj->PlanBits = g_App.cabinetSourceObject->PlanBits;
        } else if (settings) {
            obj->PlanBits = (int32_t)settings->CurrentPlanBits;
        }
    }
}

void ApplyPointFixups(PlanObject* obj, PathPoint* point, int32_t version) {
    if (version >= 10450) {
        return;
    }
    // Must come before the material tests. If a point has a Material, its Colour is unset below,
    // and copying after that would lose the colour read for Colour2.
    if (obj->Kind == ObjectKind::Roof) {
        point->Colour2 = point->Colour;
    }
    if (point->Material != 0) {
        point->Colour = kUnsetColour;
    }
    if (point->Material2 != 0) {
        point->Colour2 = kUnsetColour;
    }
}

// Needs the whole point list in place, since it reaches across points: from the first to the rest,
// and from each to the next.
void ApplyPointListFixups(PlanObject* obj, int32_t version) {
    if (obj->Kind == ObjectKind::Wall && version < 10900) {
        FillOldSideSlots(obj, version);
    }
    if ((obj->Kind == ObjectKind::Floor || obj->Kind == ObjectKind::Cutout) && version < 11200 && obj->FirstPoint) {
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            p->Height = obj->FirstPoint->Height;
        }
    }
    // Applies to this one version, not to older ones. A closed deck of four points gives four
    // steps, an open one three; with a single point `last` stays null and no closing step is
    // added.
    if (obj->Kind == ObjectKind::Deck && version == 10350) {
        PathPoint* last = nullptr;
        for (PathPoint* p = obj->FirstPoint; p && p->Next; p = p->Next) {
            AddDeckStepFromOldSegment(obj, p, p->Next);
            last = p->Next;
        }
        if (obj->Closed && last) {
            AddDeckStepFromOldSegment(obj, last, obj->FirstPoint);
        }
    }
}

void RegenerateReadObject(PlanObject* obj, Layer* layer, int32_t version) {
    // The corrections of older files first; the kinds that need nothing more return.
    switch (obj->Kind) {
    case ObjectKind::Wall:
        FixOldWall(obj, layer, version);
        break;
    case ObjectKind::Roof:
        // Material 0 also unsets the colour and puts the scales back to 100, so nothing read for
        // this slot remains.
        if (version < 10750) {
            SetSlot(obj, 2, 0);
        }
        break;
    case ObjectKind::Fence:
        FixOldFence(obj, version);
        break;
    case ObjectKind::Plant:
        if (obj->Subkind != kSubkindCustomPlant) {
            float width = 0;
            float height = 0;
            GetPlantSizeAtAge(obj, &width, &height, 1);
            // In clipboard mode the plant's selection is left as it stands. Custom plants skip
            // this whole block.
            if (!g_Stream.ClipboardMode) {
                SetObjectSelected(obj, kDeselectObjects, 0);
            }
        }
        return;
    case ObjectKind::Topography:
    case ObjectKind::SlopeLot:
    case ObjectKind::SlopeSection:
        // Done for every version and replaces all bits read, so these kinds belong to the
        // landscape plan alone.
        obj->PlanBits = kLandscapePlanBit;
        return;
    case ObjectKind::Stairway:
        if (version < 10400) {
            obj->LineStyle = 0;
            obj->Option = 0;
            obj->Params[4] = LayerHeight(layer);
        } else if (version <= 10900) {
            // Versions 10400 to 10900, both included, keep the Params[4] they were read with; only
            // older stairways take it from the layer.
            obj->LineStyle = 0;
            obj->Option = 0;
        }
        if (version < 11200) {
            CopySlot(obj, 4, 2);
            CopySlot(obj, 5, 2);
        }
        break;
    case ObjectKind::Railing:
        if (version < 11200) {
            // The elevation moves from the object to its points, so it must be copied before the
            // object's own is cleared. A railing at 30 ends with 30 on each point and 0 on itself.
            for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
                p->Elevation = obj->Elevation;
            }
            obj->Elevation = 0;
            CopySlot(obj, 3, 2);
            CopySlot(obj, 5, 2);
        }
        if (version < 11000) {
            for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
                p->SegmentFlags |= 0x20;
            }
        }
        break;
    case ObjectKind::Deck:
        FixOldDeck(obj, version);
        break;
    case ObjectKind::FreehandRoof:
        if (version < 10750) {
            SetSlot(obj, 4, 0);
        }
        break;
    default:
        break;
    }
    // Runs after the corrections so that it works from the corrected heights, materials and flags.
    RegenerateObject(obj, RegenerateReason::Read);
}

bool IsRejectedObject(const PlanObject* obj, int32_t version) {
    if (obj->Kind == ObjectKind::Plant && version < 10800 && obj->Subkind != kSubkindCustomPlant && obj->FirstPoint &&
        obj->FirstPoint->Material >= 14050) {
        return true;
    }
    // Rejected whatever the version.
    if (obj->Kind == ObjectKind::Dormer) {
        return true;
    }
    const DesignSettings* settings = CurrentDesignSettings();
    // An exact comparison, not a bit test: with plan bits 130 (128 and 2) terrain is still
    // rejected, as it is without settings. Outside clipboard mode terrain passes.
    return g_Stream.ClipboardMode && IsTerrainKind(obj->Kind) &&
           !(settings && settings->CurrentPlanBits == (uint32_t)kLandscapePlanBit);
}

// Changes the opening record, not the member, so `record` must be valid for such a symbol. The
// shift is relative: an elevation of 10 becomes 85, and a second call on the same record would
// raise it again.
void ApplyMemberFixups(PlanObject* member, OpeningRecord* record, int32_t version) {
    if (member->Kind == ObjectKind::WallSymbol && member->Subkind == 94 && version < 11400) {
        record->elevation += 75.0f;
    }
}
