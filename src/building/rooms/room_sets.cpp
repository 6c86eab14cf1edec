// Room sets: creation and defaults of their records, and the release of a set with everything it
// owns.
#include "building/rooms/room_sets.h"

#include "building/framing/room_framing.h"
#include "building/rooms/room_set_index.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/object_duplication.h"
#include "core/records/plan_object.h"

// Builds, copies and tears down the records of a room set, keeping one owner for each heap block
// and plan object they point to. The Init functions fill records that arrive zero-filled, so
// fields they don't set stay 0 or null. Wall sides and sections get their trims through
// InitFaceFinishes and GiveFaceTrims, while copying goes through CopyTrim, which duplicates
// profiles instead of sharing them. Release runs from the inside out: trims, then sections, then
// the arrays, and the set itself last.
const int32_t kDefaultTrimMaterials[kTrimSlots] = {2207, 2207, 2207, 2206, 850};

namespace {

constexpr RGB16 kWhite = {0xFFFF, 0xFFFF, 0xFFFF};

// Greys of the roof finishes of a new wall perimeter.
constexpr uint16_t kRoofGrey = 58000;
constexpr uint16_t kRoofTrimGrey = 33410;

constexpr float kNewFoundationWidth = 12.0f;

// The mapping pair is not part of a slot, so assigning a slot leaves the record's mappings as they
// were.
MaterialSlot Slot(RGB16 colour, int32_t material) {
    MaterialSlot slot = {};
    slot.colour = colour;
    slot.material = material;
    slot.scaleU = 100;
    slot.scaleV = 100;
    return slot;
}

RGB16 Grey(uint16_t level) {
    return RGB16{level, level, level};
}

// Also handles a half-built pair, since FreeWallTrim ignores null. GiveFaceTrims relies on this
// when only one of its two allocations succeeds.
void FreeFaceFinishes(FaceFinishes* finishes) {
    FreeWallTrim(finishes->face1Trim);
    FreeWallTrim(finishes->face2Trim);
    finishes->face1Trim = nullptr;
    finishes->face2Trim = nullptr;
}

// Default face finishes with two new trims; false (owning nothing) when a trim cannot be had.
bool InitFaceFinishes(FaceFinishes* finishes) {
    // The trim pointers are overwritten without being freed, so the record must not own trims yet.
    finishes->face1Finish = Slot(kWhite, kDefaultWallMaterial);
    finishes->face2Finish = Slot(kWhite, kDefaultWallMaterial);
    return GiveFaceTrims(finishes);
}

// A copy of a custom trim profile, kept in no layer like the original.
PlanObject* CopyTrimProfile(PlanObject* profile) {
    if (!profile) {
        return nullptr;
    }
    PlanObject* copy = DuplicatePlanObject(profile, nullptr, nullptr, nullptr, 0, kDuplicateCommand);
    if (copy) {
        // Profiles belong to their trim, not to a floor, so the whole duplicated tree is taken out
        // of any layer.
        SetLayerOfTree(copy, nullptr);
    }
    return copy;
}

// The target's old profiles are freed before the source's are copied, so two different trims must
// never share a profile object. A record copied by plain assignment therefore needs GiveFaceTrims
// before it comes here.
void CopyTrim(const WallTrim* from, WallTrim* to) {
    if (!from || !to || from == to) {
        return;
    }
    FreePlanObject(to->profile1);
    FreePlanObject(to->profile2);
    PlanObject* profile1 = CopyTrimProfile(from->profile1);
    PlanObject* profile2 = CopyTrimProfile(from->profile2);
    *to = *from;
    // The assignment of the whole trim has just put the source's profile pointers into the target.
    // Replacing them with the copies keeps both trims from freeing the same objects later.
    to->profile1 = profile1;
    to->profile2 = profile2;
}

void FreeWallSides(WallSide* sides, int32_t count) {
    if (!sides) {
        return;
    }
    // The contents go first, because the trims and sections can only be reached through the array
    // that is freed afterwards.
    for (int32_t i = 0; i < count; i++) {
        FreeWallSideContents(&sides[i]);
    }
    FreeRecord(sides);
}

// Serves both rooms and regions, which share the record.
void FreeRooms(Room* rooms, int32_t count) {
    if (!rooms) {
        return;
    }
    for (int32_t i = 0; i < count; i++) {
        FreeRoomContents(&rooms[i]);
    }
    FreeRecord(rooms);
}

} // namespace

// Pointers and the section count are cleared, so a second call finds nothing to free. Key, end
// points and plain finishes keep their values.
void FreeWallSideContents(WallSide* side) {
    FreeFaceFinishes(&side->finishes);
    if (side->sections) {
        for (int32_t j = 0; j < side->sectionCount; j++) {
            FreeFaceFinishes(&side->sections[j].finishes);
        }
        FreeRecord(side->sections);
    }
    side->sections = nullptr;
    side->sectionCount = 0;
}

void FreeRoomContents(Room* room) {
    FreeRecord(room->name);
    FreePlanObject(room->labelObject);
    FreePlanObject(room->floorSurface);
    FreePlanObject(room->floorUnderside);
    FreePlanObject(room->ceiling);
    FreeRecord(room->roofSerials);
    FreeRecord(room->edgeKeys);
    FreeRecord(room->offsetOutline);
    FreeRecord(room->pointIndices);
    room->name = nullptr;
    room->labelObject = room->floorSurface = room->floorUnderside = room->ceiling = nullptr;
    room->roofSerials = nullptr;
    room->edgeKeys = nullptr;
    room->offsetOutline = nullptr;
    room->pointIndices = nullptr;
    // The counts are zeroed together with their tables, so that a loop over an emptied room does
    // not index a null table.
    room->roofSerialCount = room->edgeKeyCount = room->offsetOutlineCount = room->pointIndexCount = 0;
}

RoomSet* CreateRoomSet(Layer* layer) {
    // Only the layer is set here; the zero counts and null tables of an empty set come from the
    // allocation.
    RoomSet* set = AllocRecordOf<RoomSet>("RoomSet");
    if (set) {
        set->layer = layer;
    }
    return set;
}

void InitWallTrim(WallTrim* trim) {
    trim->profileFlag1 = 0;
    trim->profileFlag2 = 0;
    for (int i = 0; i < kTrimSlots; i++) {
        trim->trimMaterials[i] = kDefaultTrimMaterials[i];
        trim->trimColours[i] = kWhite;
        trim->trimScales[i][0] = 100;
        trim->trimScales[i][1] = 100;
        trim->trimMappings[i] = MappingPair{0, 0};
    }
}

WallTrim* CreateWallTrim() {
    WallTrim* trim = AllocRecordOf<WallTrim>("WallTrim");
    if (trim) {
        InitWallTrim(trim);
    }
    return trim;
}

void FreeWallTrim(WallTrim* trim) {
    if (!trim) {
        return;
    }
    FreePlanObject(trim->profile1);
    FreePlanObject(trim->profile2);
    FreeRecord(trim);
}

// Sets neither the key, the mappings nor the sections; those keep the values of the zero-filled
// record until the caller fills them.
bool InitWallSide(WallSide* side) {
    side->topFinish = Slot(kWhite, kDefaultWallMaterial);
    side->startFinish = Slot(kWhite, kDefaultWallMaterial);
    side->endFinish = Slot(kWhite, kDefaultWallMaterial);
    return InitFaceFinishes(&side->finishes);
}

bool InitWallSideSection(WallSideSection* section) {
    // -1 means that no wall reaches the face. The 0 of a zero-filled record would read as a wall
    // keyed 0.
    section->face1Key = -1;
    section->face2Key = -1;
    return InitFaceFinishes(&section->finishes);
}

void CopyFaceFinishes(const FaceFinishes* from, FaceFinishes* to, bool face1, bool face2) {
    if (!from || !to || from == to) {
        return;
    }
    if (face1) {
        to->face1Finish = from->face1Finish;
        to->face1Mapping = from->face1Mapping;
        // The target keeps its own trim record and only its contents change. If either side lacks
        // the trim, the finish and mapping are still copied and the trim is left alone.
        CopyTrim(from->face1Trim, to->face1Trim);
    }
    if (face2) {
        to->face2Finish = from->face2Finish;
        to->face2Mapping = from->face2Mapping;
        CopyTrim(from->face2Trim, to->face2Trim);
    }
}

void CopyTopAndEndFinishes(const WallSide* from, WallSide* to) {
    to->topFinish = from->topFinish;
    to->startFinish = from->startFinish;
    to->endFinish = from->endFinish;
    to->topMapping = from->topMapping;
    to->startMapping = from->startMapping;
    to->endMapping = from->endMapping;
}

void InitRoom(Room* room) {
    // Parent is an index, so a zero-filled record would claim the first region as its parent.
    room->parent = -1;
    room->showName = 1;
    room->showDimensions = 1;
    room->showArea = 1;
    room->showFloor = 1;
    room->showCeiling = 1;
    room->floorDepth = 0.25f;
    room->floorFinish = Slot(kWhite, kDefaultFloorMaterial);
    room->floorUndersideFinish = Slot(kWhite, kDefaultFloorUndersideMaterial);
    room->ceilingFinish = Slot(kWhite, kDefaultWallMaterial);
}

void InitRegion(const RoomSet* set, Room* region) {
    const Document* doc = g_App.currentDocument;
    region->outermost = 1;
    region->parent = -1;
    // Without a current document the automatic roof stays off.
    region->autoRoof = doc ? doc->viewModeFlag : 0;
    region->clipLowerRoofs = 1;
    region->eaves = 1;
    region->roofPitch = 12.0f;
    region->soffitDepth = 18.0f;
    region->roofFinish = Slot(Grey(kRoofGrey), kDefaultRoofMaterial);
    region->roofFinish2 = Slot(kWhite, 0);
    region->roofFinish3 = Slot(Grey(kRoofTrimGrey), 0);
    region->roofFinish4 = Slot(Grey(kRoofTrimGrey), 0);
    region->floorDepth = 0.25f;
    // The floor framing is chosen while every perimeter still has its foundation, so perimeters of
    // upper floors keep the concrete framing flags too.
    region->foundationWidth = kNewFoundationWidth;
    ApplyRoomRoofFramingDefaults(region);
    ApplyRoomFoundationFramingDefaults(region);
    // A null set or a detached one counts as the first floor. A region on any other layer thus has
    // a width of 12 while the framing defaults are applied and ends with 0.
    const bool firstFloor = !set || !set->layer || FindLayerByName(kFirstFloorName) == set->layer;
    region->foundationWidth = firstFloor ? kNewFoundationWidth : 0.0f;
}

void FreeRoomSet(RoomSet* roomSet) {
    if (!roomSet) {
        return;
    }
    // The index is dropped while the set and its tables are still whole.
    DropRoomSetIndex(roomSet);
    FreeRecord(roomSet->points);
    FreeRecord(roomSet->segments);
    FreeWallSides(roomSet->wallSides, roomSet->wallSideCount);
    FreeRooms(roomSet->rooms, roomSet->roomCount);
    FreeRooms(roomSet->regions, roomSet->regionCount);
    FreeRecord(roomSet);
}

// A null room or missing table ends the loop at once and gives false. Edges without a wall segment
// hold 0, so with keys {4, 0, 7} a search for 7 succeeds at the third entry, and a search for 0
// matches the second.
bool RoomHasEdgeKey(const Room* room, int32_t key) {
    for (int32_t k = 0; room && room->edgeKeys && k < room->edgeKeyCount; k++) {
        if (room->edgeKeys[k] == key) {
            return true;
        }
    }
    return false;
}

// A linear search. The result points into the set's array, so it must not be kept across a
// GrowRoomTable call on the wall sides, which may move the block.
WallSide* FindWallSide(RoomSet* set, int32_t key) {
    if (!set || !set->wallSides) {
        return nullptr;
    }
    for (int32_t i = 0; i < set->wallSideCount; i++) {
        if (set->wallSides[i].segmentKey == key) {
            return &set->wallSides[i];
        }
    }
    return nullptr;
}

bool GiveFaceTrims(FaceFinishes* finishes) {
    finishes->face1Trim = CreateWallTrim();
    finishes->face2Trim = CreateWallTrim();
    // Both trims are requested before the test, so on failure one may exist. It is freed and both
    // pointers become null, leaving no half-equipped record.
    if (!finishes->face1Trim || !finishes->face2Trim) {
        FreeFaceFinishes(finishes);
        return false;
    }
    return true;
}
