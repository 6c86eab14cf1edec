// Quick room blocks: their kinds, default sizes and colours, names, and the block objects.
#include "building/rooms/quick_room_blocks.h"

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// Turns a quick-start tool id into a row of a constant table and builds closed four-point plan
// objects from that row. The size, colour and name look-ups share KindOf, whose null for an id out
// of range leaves the outputs untouched or gives an empty name. CreateRoomBlock reads the tool and
// layer from the application state, fetches the default size and hands over to BuildRoomBlock,
// which makes a polygon and recasts it as a detail object. The tool id stays in the block's
// Material, and the name is looked up from there.
struct BlockKind {
    const char* name;
    // The two size pairs are separate round figures, not conversions of each other: a Hallway is 4
    // ft (48 in) deep in one and 1.0 m (about 39.4 in) in the other.
    float feetWide, feetDeep;     // imperial default size
    float metresWide, metresDeep; // metric default size
    uint8_t fill[3];
    uint8_t preview[3];
    uint8_t rect[3];
};

// Indexed by tool id - 7800.
const BlockKind kBlockKinds[] = {
    {"Living", 18, 16, 5.5f, 5.0f, {120, 105, 90}, {165, 104, 45}, {155, 147, 139}},
    {"Kitchen", 14, 16, 4.5f, 5.0f, {111, 145, 113}, {60, 196, 70}, {149, 165, 151}},
    {"Dining", 12, 14, 3.5f, 4.5f, {105, 127, 159}, {25, 111, 239}, {126, 144, 168}},
    {"Hallway", 14, 4, 4.5f, 1.0f, {143, 93, 93}, {218, 18, 18}, {166, 140, 140}},
    {"Bath", 10, 6, 3.0f, 2.0f, {99, 147, 147}, {27, 217, 219}, {139, 165, 165}},
    {"Bedroom", 12, 12, 3.5f, 3.5f, {146, 149, 95}, {217, 230, 14}, {160, 163, 121}},
    {"Closet", 6, 4, 2.0f, 1.0f, {148, 125, 88}, {236, 144, 0}, {168, 156, 138}},
    {"Laundry", 10, 6, 3.0f, 2.0f, {160, 110, 148}, {235, 35, 185}, {168, 132, 159}},
    {"Media", 14, 12, 4.5f, 3.5f, {132, 162, 96}, {139, 255, 3}, {155, 171, 137}},
    {"Garage", 22, 20, 6.5f, 6.0f, {147, 147, 147}, {73, 73, 73}, {165, 165, 165}},
    {"Bonus", 12, 12, 3.5f, 3.5f, {135, 100, 152}, {164, 22, 230}, {155, 135, 165}},
};

constexpr uint8_t kPreviewAlpha = 51;
constexpr float kInchesPerMetre = 39.37008f;
// The red channel that marks a line colour as not set by the user.
constexpr uint16_t kUnsetColourMarker = 32000;

// The range check guards the array index, so the table needs one row per tool id, in id order:
// 7805 - 7800 = 5 gives Bedroom.
const BlockKind* KindOf(int32_t toolId) {
    return IsRoomBlockTool(toolId) ? &kBlockKinds[toolId - kFirstQuickStartTool] : nullptr;
}

RGB16 Stored(const uint8_t (&rgb)[3]) {
    return Rgb16FromBytes(rgb[0], rgb[1], rgb[2]);
}

} // namespace

bool IsRoomBlockTool(int32_t toolId) {
    return toolId >= kFirstQuickStartTool && toolId <= kLastQuickStartTool;
}

bool IsQuickRoomBlock(const PlanObject* obj) {
    return obj && obj->Kind == ObjectKind::DetailObject && obj->Subkind == kSubkindQuickRoomBlock;
}

void GetRoomBlockSize(int32_t toolId, float* width, float* depth) {
    const BlockKind* kind = KindOf(toolId);
    const DesignSettings* s = CurrentDesignSettings();
    if (!kind || !width || !depth) {
        return;
    }
    // Without settings the metric sizes apply.
    const bool imperial = s && s->UnitSystem == kUnitSystemImperial;
    // Both systems are brought to inches before the display conversion: a Living block is 18 * 12
    // = 216 in wide, or 5.5 * 39.37008 = about 216.5 in.
    const float inchesWide = imperial ? kind->feetWide * 12.0f : kind->metresWide * kInchesPerMetre;
    const float inchesDeep = imperial ? kind->feetDeep * 12.0f : kind->metresDeep * kInchesPerMetre;
    *width = PlanUnitsToDisplay(inchesWide, s, false);
    *depth = PlanUnitsToDisplay(inchesDeep, s, false);
}

void GetRoomBlockColor(int32_t toolId, RGB16* colour) {
    if (const BlockKind* kind = KindOf(toolId); kind && colour) {
        *colour = Stored(kind->fill);
    }
}

void GetRoomBlockPreviewColor(int32_t toolId, RGB16* colour, uint8_t* alpha) {
    if (const BlockKind* kind = KindOf(toolId); kind && colour && alpha) {
        *colour = Stored(kind->preview);
        *alpha = kPreviewAlpha;
    }
}

void GetRoomBlockRectColor(int32_t toolId, RGB16* colour) {
    if (const BlockKind* kind = KindOf(toolId); kind && colour) {
        *colour = Stored(kind->rect);
    }
}

const char* RoomBlockName(int32_t toolId) {
    const BlockKind* kind = KindOf(toolId);
    return kind ? GetLocalizedString(kind->name) : "";
}

void SetRoomBlockName(PlanObject* block) {
    if (!block) {
        return;
    }
    // The name follows Material, so a changed style needs another call here. The new text is made
    // before the old one is freed.
    char* name = CopyText(RoomBlockName(block->Material), "ObjectText");
    FreeRecord(block->Text1);
    block->Text1 = name;
}

PlanObject* BuildRoomBlock(int16_t toolId, float x, float z, float width, float depth, Layer* layer, bool link) {
    const DesignSettings* s = CurrentDesignSettings();
    if (!layer || !s || !IsRoomBlockTool(toolId)) {
        return nullptr;
    }
    // A 216 by 192 block centred on (10, 20) spans x -98 to 118 and z -76 to 116.
    const float hw = width / 2.0f, hd = depth / 2.0f;
    const float corners[4][2] = {{x - hw, z - hd}, {x + hw, z - hd}, {x + hw, z + hd}, {x - hw, z + hd}};
    float positions[12], tangents[12] = {};
    for (int i = 0; i < 4; i++) {
        // Positions are packed as x, height, z triples, so corner 2 fills entries 6 to 8.
        positions[3 * i] = corners[i][0];
        positions[3 * i + 1] = 0.0f;
        positions[3 * i + 2] = corners[i][1];
    }
    PlanObject* block = CreatePolygonObject(positions, nullptr, tangents, tangents, nullptr, nullptr, 4, layer, 0);
    if (!block) {
        return nullptr;
    }
    if (block->PointCount != 4) {
        // A block that lost a corner for want of memory is no block.
        FreePlanObject(block);
        return nullptr;
    }
    if (!link) {
        // The polygon was created with the layer, so it has to be taken out again for a caller
        // that wants to own it.
        UnlinkPlanObject(block);
    }
    block->Kind = ObjectKind::DetailObject;
    block->Subkind = kSubkindQuickRoomBlock;
    block->Material = toolId;
    // Four points give only three edges; the flag adds the one from the last corner back to the
    // first.
    block->Closed = 1;
    block->PlanBits = (int32_t)s->CurrentPlanBits;
    block->LineWidth = 4.0f;
    block->LineColour = RGB16{kUnsetColourMarker, 0, 0};
    block->Option = 1;
    GetRoomBlockColor(toolId, &block->FillColour);
    // Must come after Material is set, since the name is looked up from it.
    SetRoomBlockName(block);
    return block;
}

PlanObject* CreateRoomBlock(float x, float, float z) {
    Document* doc = g_App.currentDocument;
    const int16_t tool = g_App.currentToolId;
    if (!doc || !doc->activeLayer || !IsRoomBlockTool(tool)) {
        return nullptr;
    }
    float width = 0.0f, depth = 0.0f;
    GetRoomBlockSize(tool, &width, &depth);
    PlanObject* block = BuildRoomBlock(tool, x, z, width, depth, doc->activeLayer, true);
    // BuildRoomBlock does not redraw, so code calling it directly has to refresh the views itself.
    if (block) {
        RedrawDesignViews();
    }
    return block;
}
