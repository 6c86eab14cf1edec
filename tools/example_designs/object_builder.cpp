// The objects of a design beyond walls and roofs, built in inches.
#include "core/geometry/plane_geometry.h"
#include "example_designs/object_builder.h"

#include <cstring>

#include "building/rooms/room_sets.h"
#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/plant_info.h"
#include "io/cabinet_files.h"

namespace {

constexpr int32_t kBuiltPoolStyle = 171;
constexpr int32_t kOutdoorCabinetMark = 227;

// A null object or null name changes nothing, so callers can pass the result of a failed
// allocation or an optional name straight in.
void SetName(PlanObject* obj, const char* name) {
    if (obj && name) {
        obj->Text1 = CopyPaddedText(name, "PlanObject.Text");
    }
}

// A member of a group or wall (not of any floor's list) with the outline given.
PlanObject* AddMember(PlanObject* host, int16_t kind, const std::vector<PlanPointInches>& points, bool closed) {
    // With no layer given here, the object belongs nowhere yet; the parent, the layer and the
    // place in the host's child list are set by hand below. The host itself must not be null.
    PlanObject* member = AddPlainObject(nullptr, kind, points, closed);
    if (!member) {
        return nullptr;
    }
    member->Parent = host;
    member->Layer = host->Layer;
    AppendObjectToList(&host->FirstChild, member);
    return member;
}

// A wall item's record, centred on its segment as the wall code lays it.
OpeningRecord* PlaceOnSegment(PlanObject* item, PlanObject* host, int segment, float width, float height) {
    // When the host has no such segment, both ends stay null. The record is still made and
    // attached, but its offsets are not set.
    PathPoint* start = WallPointAt(host, segment);
    // The last point has no successor, so its segment runs back to the first point. This lets an
    // item sit on the closing side of a closed outline.
    PathPoint* end = start ? (start->Next ? start->Next : host->FirstPoint) : nullptr;
    OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
    if (!record) {
        return nullptr;
    }
    record->ownerKind = item->Kind;
    record->segmentStart = start;
    record->segmentEnd = end;
    record->width = Du(width);
    record->height = Du(height);
    // On a segment 200 units long both offsets become 100, whatever the width of the item.
    if (start && end) {
        // Its centre at the middle of the segment: as far from the segment's start as from its end.
        record->offset = record->offsetEnd = Distance2D(start->X, start->Y, end->X, end->Y) / 2.0f;
    }
    // KindData has no fixed type: items placed here hang an OpeningRecord on it, while
    // AddDesignerCabinet hangs a CabinetHeader on it. Check the object's kind before casting.
    item->KindData = record;
    return record;
}

// Sizes go in as given, in inches, whereas PlaceOnSegment passes its width and height through Du.
// A failed allocation gives null, which the callers store as the cabinet's OwnedRecord.
CabinetRecord* NewCabinetRecord(const CabinetSpec& spec) {
    CabinetRecord* record = AllocRecordOf<CabinetRecord>("CabinetRecord");
    if (record) {
        record->baseStyle = spec.type;
        record->subStyle = spec.appliance;
        record->cabLength = spec.width;
        record->cabHeight = spec.height;
        record->cabDepth = spec.depth;
        record->topCabHeight = spec.topHeight;
        record->topCabDepth = spec.topDepth;
        record->ctHeight = spec.countertop;
    }
    return record;
}

} // namespace

// Slots count from 1 but the fields they fill start at 2: slot 1 writes Material2, Colour2 and the
// first TextureScales pair, slot 4 writes Material5, Colour5 and the fourth pair. Other slot
// numbers are ignored. The object must not be null.
void SetMaterialSlot(PlanObject* obj, int slot, const SlotSpec& spec) {
    int32_t* textures[4] = {&obj->Material2, &obj->Material3, &obj->Material4, &obj->Material5};
    RGB16* colours[4] = {&obj->Colour2, &obj->Colour3, &obj->Colour4, &obj->Colour5};
    if (slot < 1 || slot > 4) {
        return;
    }
    *textures[slot - 1] = spec.texture;
    *colours[slot - 1] = spec.colour;
    // The pair holds the paint's reference and category here, not scale factors.
    obj->TextureScales[slot - 1][0] = spec.paintRef;
    obj->TextureScales[slot - 1][1] = spec.paintCategory;
}

PlanObject* AddStaircase(Layer* layer, const std::vector<PlanPointInches>& points, const StairSpec& spec) {
    PlanObject* stairs = AddPlainObject(layer, ObjectKind::Stairway, points, false);
    if (!stairs) {
        return nullptr;
    }
    stairs->Subkind = spec.subkind;
    stairs->PlanBits = spec.planBits;
    stairs->Params[0] = spec.width;
    stairs->Params[1] = spec.riserHeight;
    stairs->Params[2] = spec.treadDepth;
    stairs->Params[3] = spec.railingHeight;
    stairs->Params[4] = spec.totalRise;
    stairs->IntParams[0] = spec.leftRailing ? 1 : 0;
    stairs->IntParams[1] = spec.rightRailing ? 1 : 0;
    // Age serves as a flag on a staircase: 0 for open steps, 1 for closed ones. RowsClosed
    // likewise carries the skirting choice.
    stairs->Age = spec.openSteps ? 0.0f : 1.0f;
    stairs->RowsClosed = spec.skirting ? 1 : 0;
    return stairs;
}

// The railing is an open path, so its last point is not joined to the first. Height and spacing
// stay in inches in Params.
PlanObject* AddRailing(Layer* layer, const std::vector<PlanPointInches>& points, float height, float spacing,
                       int32_t subkind) {
    PlanObject* railing = AddPlainObject(layer, ObjectKind::Railing, points, false);
    if (railing) {
        railing->Subkind = subkind;
        railing->Params[0] = height;
        railing->Params[1] = spacing;
    }
    return railing;
}

PlanObject* AddDeck(Layer* layer, const std::vector<PlanPointInches>& points, const DeckSpec& spec) {
    PlanObject* deck = AddPlainObject(layer, ObjectKind::Deck, points, spec.closed);
    if (!deck) {
        return nullptr;
    }
    deck->PlanBits = 64;
    deck->Params[0] = spec.height;
    deck->Params[1] = spec.balusterSpacing;
    // The deck's height is kept twice: positive and in inches in Params[0], and negated through Du
    // on each point. A deck 36 high has 36 in Params[0] and -Du(36) on its points, so a change to
    // one needs the other. All sides share the same flags and railing height.
    for (PathPoint* p = deck->FirstPoint; p; p = p->Next) {
        p->Height = -Du(spec.height);
        p->SegmentFlags = spec.sideFlags;
        SetDeckRailingHeight(p, spec.railingHeight);
    }
    // The points' heights were changed after the object was made, so its bounds are worked out
    // again.
    UpdateObjectBoundsAll(deck);
    return deck;
}

// The step has no outline of its own: its place comes from the OpeningRecord, centred on the
// deck's side, with the rise in the record's height. If that record cannot be allocated, the step
// is returned without placement or railings.
PlanObject* AddDeckStep(PlanObject* deck, int side, float width, float rise, bool leftRailing, bool rightRailing) {
    PlanObject* step = AddMember(deck, ObjectKind::DeckStep, {}, false);
    OpeningRecord* record = step ? PlaceOnSegment(step, deck, side, width, rise) : nullptr;
    if (!record) {
        return step;
    }
    record->optionB = leftRailing ? 1 : 0;
    record->optionC = rightRailing ? 1 : 0;
    return step;
}

PlanObject* AddFloor(Layer* layer, int16_t kind, int32_t subkind, const std::vector<PlanPointInches>& points,
                     float thickness) {
    PlanObject* floor = AddPlainObject(layer, kind, points, true);
    if (floor) {
        floor->Subkind = subkind;
        floor->Params[2] = thickness;
    }
    return floor;
}

// Adds one room to the layer's set, creating the set on first use. The room's outline is derived
// from the net area by OutlineByArea instead of being passed in.
Room* AddRoom(Layer* layer, float netArea, bool autoFloor, bool autoCeiling, float thickness) {
    if (!layer->Rooms) {
        layer->Rooms = CreateRoomSet(layer);
    }
    RoomSet* set = layer->Rooms;
    if (!set) {
        return nullptr;
    }
    const size_t size = (size_t)set->roomCount + 1;
    // The array grows by one room per call and the block may move, so a Room pointer from an
    // earlier call must not be used after the next one. On failure the count stays as it was.
    void* block = set->rooms ? ResizeRecord(set->rooms, sizeof(Room) * size) : AllocRecord(sizeof(Room), "RoomRooms");
    if (!block) {
        return nullptr;
    }
    set->rooms = static_cast<Room*>(block);
    // The count must be raised before OutlineByArea is called, as the new room's index is taken
    // from it: the third room makes the count 3 and gets index 2.
    set->roomCount = (int32_t)size;
    Room* room = &set->rooms[size - 1];
    *room = Room{};
    InitRoom(room);
    OutlineByArea(layer, room, netArea, 1, set->roomCount - 1);
    // These are set after InitRoom so that its defaults cannot replace them.
    room->showFloor = autoFloor ? 1 : 0;
    room->showCeiling = autoCeiling ? 1 : 0;
    room->floorDepth = thickness;
    return room;
}

PlanObject* AddFence(Layer* layer, const std::vector<PlanPointInches>& points, const FenceSpec& spec) {
    PlanObject* fence = AddPlainObject(layer, ObjectKind::Fence, points, false);
    if (!fence) {
        return nullptr;
    }
    fence->Material = spec.style;
    fence->Params[0] = spec.spanLength;
    fence->Params[1] = spec.height;
    fence->Params[2] = spec.postHeight;
    fence->Params[3] = spec.postWidth;
    fence->Params[4] = spec.gateHeight;
    for (int gate : spec.gates) {
        if (PathPoint* p = WallPointAt(fence, gate)) {
            // Segment kind 6 marks the segment starting at this point as a gate. Gate numbers with
            // no matching point are skipped.
            p->SegmentKind = 6;
        }
    }
    return fence;
}

PlanObject* AddPlant(Layer* layer, float x, float y, int32_t libraryNumber, int16_t age, const char* commonName,
                     bool userPlant) {
    PlanObject* plant = AddPlainObject(layer, ObjectKind::Plant, {{x, y}}, false);
    if (!plant) {
        return nullptr;
    }
    // The library number goes on the plant's single point, not on the object, whose own Material
    // is left alone.
    plant->FirstPoint->Material = libraryNumber;
    plant->Option = age;
    if (userPlant) {
        plant->Subkind = kSubkindCustomPlant;
    }
    if (commonName) {
        plant->PlantInfo = AllocRecordOf<PlantInfo>("PlantInfo");
        if (plant->PlantInfo) {
            // A name too long for the field is cut, and the field's last byte is left unwritten
            // for the terminator.
            strncpy(plant->PlantInfo->commonName, commonName, sizeof plant->PlantInfo->commonName - 1);
        }
    }
    return plant;
}

PlanObject* AddDesignerCabinet(Layer* layer, const CabinetHeader& header) {
    PlanObject* group = AddPlainObject(layer, ObjectKind::Group, {}, false);
    if (!group) {
        return nullptr;
    }
    group->Subkind = kSubkindCabinetGroup;
    CabinetHeader* copy = AllocRecordOf<CabinetHeader>("CabinetHeader");
    if (copy) {
        *copy = header;
        group->KindData = copy;
    }
    // The member's 24 by 24 outline is the same for every cabinet; the real sizes are in the
    // header copied above.
    AddMember(group, ObjectKind::Cabinet, {{0, 0}, {24, 0}, {24, 24}, {0, 24}}, true);
    return group;
}

CabinetHeader DesignerCabinet(int32_t type, float width, float height, float depth, float topHeight, float topDepth,
                              float countertop, int16_t appliance) {
    // Zeroing first leaves every field without a parameter at 0.
    CabinetHeader header = {};
    header.TypeCode = type;
    header.Width = width;
    header.Height = height;
    header.Depth = depth;
    header.TopHeight = topHeight;
    header.TopDepth = topDepth;
    header.Countertop = countertop;
    header.ApplianceCode = appliance;
    return header;
}

// The point given is the corner with the lowest coordinates: a cabinet 30 wide and 24 deep at
// (100, 50) reaches (130, 74). Its height is found only in the record.
PlanObject* AddIslandCabinet(Layer* layer, float x, float y, const CabinetSpec& spec) {
    PlanObject* cabinet = AddPlainObject(
        layer, ObjectKind::IslandCabinet, {{x, y}, {x + spec.width, y}, {x + spec.width, y + spec.depth}, {x, y + spec.depth}},
        true);
    if (cabinet) {
        cabinet->OwnedRecord = NewCabinetRecord(spec);
        cabinet->IntParams[0] = spec.outdoor ? kOutdoorCabinetMark : 0;
    }
    return cabinet;
}

PlanObject* AddWallCabinet(PlanObject* wall, int segment, const CabinetSpec& spec) {
    PlanObject* cabinet = AddMember(wall, ObjectKind::WallCabinet, {}, false);
    if (!cabinet) {
        return nullptr;
    }
    // A cabinet on a wall keeps its placement as the wall's openings do.
    cabinet->Subkind = kSubkindCabinetGroup;
    // Two records describe the cabinet: this one places it, with the depth in its height field,
    // and OwnedRecord holds the full sizes, including the real height.
    PlaceOnSegment(cabinet, wall, segment, spec.width, spec.depth);
    cabinet->OwnedRecord = NewCabinetRecord(spec);
    return cabinet;
}

PlanObject* AddWallSymbol(PlanObject* wall, int segment, int32_t code, float width, float height, const char* name,
                          int16_t style) {
    PlanObject* symbol = AddMember(wall, ObjectKind::WallSymbol, {}, false);
    if (!symbol) {
        return nullptr;
    }
    symbol->Subkind = code;
    SetName(symbol, name);
    if (OpeningRecord* record = PlaceOnSegment(symbol, wall, segment, width, height)) {
        record->style = style;
    }
    return symbol;
}

// The code goes on the group's Material, while the subkind and the name go on its one member, a
// small triangle. AddNamedGroup differs in putting both on the group itself.
PlanObject* AddSymbolGroup(Layer* layer, float x, float y, int32_t code, int32_t memberSubkind, const char* name) {
    PlanObject* group = AddPlainObject(layer, ObjectKind::Group, {}, false);
    if (!group) {
        return nullptr;
    }
    group->Material = code;
    PlanObject* member = AddMember(group, ObjectKind::Polygon, {{x, y}, {x + 12, y}, {x + 12, y + 12}}, true);
    if (member) {
        member->Subkind = memberSubkind;
        SetName(member, name);
    }
    return group;
}

PlanObject* AddNamedGroup(Layer* layer, const char* name, int16_t memberKind, int32_t subkind) {
    PlanObject* group = AddPlainObject(layer, ObjectKind::Group, {}, false);
    if (!group) {
        return nullptr;
    }
    group->Subkind = subkind;
    SetName(group, name);
    AddMember(group, memberKind, {{0, 0}, {12, 12}}, true);
    return group;
}

PlanObject* AddLibraryObject(Layer* layer, float x, float y, const char* name) {
    PlanObject* obj = AddPlainObject(layer, ObjectKind::LibraryObject, {{x, y}, {x + 24, y + 24}}, true);
    SetName(obj, name);
    return obj;
}

// Builds the pool as a group whose parts are appended in a fixed order: surface, bottom, coping,
// accessory. The last three are left out when the spec gives no depths, no coping thickness or no
// accessory.
PlanObject* AddPool(Layer* layer, const PoolSpec& spec) {
    PlanObject* pool = AddPlainObject(layer, ObjectKind::Group, {}, false);
    if (!pool) {
        return nullptr;
    }
    pool->Subkind = kSubkindPoolGroup;
    pool->Material = kBuiltPoolStyle;
    const float x0 = spec.x;
    const float y0 = spec.y;
    const float x1 = spec.x + spec.width;
    const float y1 = spec.y + spec.length;
    PlanObject* surface =
        AddMember(pool, ObjectKind::PoolPart, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, true);
    if (surface) {
        surface->Subkind = kSubkindPoolWater;
        surface->Params[3] = spec.depth;
    }
    if (!spec.bottomDepths.empty()) {
        // The bottom's points spread along the middle of the surface.
        std::vector<PlanPointInches> points;
        const size_t n = spec.bottomDepths.size();
        for (size_t i = 0; i < n; i++) {
            // Dividing by n + 1 keeps the points off the edges: three depths in a pool 240 wide
            // put them 60, 120 and 180 from its left side.
            points.push_back({x0 + spec.width * (float)(i + 1) / (float)(n + 1), (y0 + y1) / 2.0f});
        }
        PlanObject* bottom = AddMember(pool, ObjectKind::SolidPart, points, true);
        if (bottom) {
            bottom->Subkind = kSubkindPoolBottom;
            PathPoint* p = bottom->FirstPoint;
            // Depths are matched to points in order. They are stored positive, unlike the negated
            // heights on a deck's points.
            for (size_t i = 0; p && i < n; i++, p = p->Next) {
                p->Height = Du(spec.bottomDepths[i]);
            }
        }
    }
    if (spec.copingThickness > 0.0f) {
        // The coping is one strip outside the surface, along its y0 side only: with y0 at 100 and
        // a width of 12 it spans 88 to 100.
        PlanObject* coping =
            AddMember(pool, ObjectKind::Floor, {{x0, y0 - spec.copingWidth}, {x1, y0 - spec.copingWidth}, {x1, y0}, {x0, y0}},
                      true);
        if (coping) {
            coping->Subkind = kSubkindPoolCoping;
            coping->Params[2] = spec.copingThickness;
            coping->Material2 = spec.copingTexture;
        }
    }
    if (spec.accessory) {
        PlanObject* accessory = AddMember(pool, ObjectKind::Group, {}, false);
        SetName(accessory, spec.accessory);
    }
    return pool;
}
