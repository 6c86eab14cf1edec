// Room sets that arrive with walls from elsewhere. Room settings ride on wall-segment keys, and a
// pasted, inserted or moved wall gets new point serials: its keys are re-keyed in the set that
// came with it, and that set's wall sides, rooms and regions are copied into the floor's set,
// where the next room rebuild finds them as old records to carry over. A set pasted from another
// design also has its palette references resolved against the clipboard palette.
#include "building/rooms/room_set_merge.h"

#include "building/rooms/room_geometry.h"
#include "building/rooms/room_labels.h"
#include "building/rooms/room_sets.h"
#include "content/clipboard_palette.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_rooms.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

// The count is set only once the array exists, so a failed allocation leaves `to` without keys.
// The callers have already checked with HasEdgeKeys that there is at least one key to copy.
bool CopyEdgeKeys(const Room* from, Room* to) {
    to->edgeKeys = static_cast<int32_t*>(AllocRecord(sizeof(int32_t) * (size_t)from->edgeKeyCount, "RoomEdgeKeys"));
    if (!to->edgeKeys) {
        return false;
    }
    for (int32_t i = 0; i < from->edgeKeyCount; i++) {
        to->edgeKeys[i] = from->edgeKeys[i];
    }
    to->edgeKeyCount = from->edgeKeyCount;
    return true;
}

// Settings are carried over by edge key, so a room or region without any could not be found again
// and is not worth copying.
bool HasEdgeKeys(const Room* room) {
    return room && room->edgeKeys && room->edgeKeyCount > 0;
}

// Places a room or region record built apart at the end of a table of the set; frees it when the
// table cannot grow.
void AppendRoomRecord(Room* record, Room** table, int32_t* count, const char* tag) {
    // The record is copied flat into the new slot, which hands its keys and name over to the
    // table; the caller must not free them afterwards. The table is passed by address and may
    // move, so pointers into it must not be kept across this call.
    Room* slot = GrowRoomTable(table, count, tag);
    if (!slot) {
        FreeRoomContents(record);
        return;
    }
    *slot = *record;
}

// One segment of a wall arriving with new point serials: its old key, the key it takes (its start
// point's serial) and the records a wall side keyed by it takes over.
struct KeyChange {
    int32_t oldKey;
    int32_t newKey;
    int32_t storedKey;           // newKey, or its held-apart form while a paste reads
    uint32_t wallSerial;
    uint32_t startPointId;
    uint32_t endPointId;
};

// Keys given during a paste are stored bit-inverted (every point serial is positive, so they are
// at most -2 and cannot match an old key, nor the "none" markers 0 and -1) until the paste ends.
int32_t HeldApart(int32_t key) {
    // Inverting twice gives the key back, so the same function stores and restores: serial 7 is
    // held as -8, and -8 turns into 7 again.
    return ~key;
}

// The smallest positive serial, 1, is held as -2, so this limit takes in every held key and leaves
// out 0 and -1.
bool IsHeldApart(int32_t key) {
    return key <= -2;
}

void ReplaceKey(int32_t* key, const KeyChange& change) {
    if (*key == change.oldKey) {
        *key = change.storedKey;
    }
}

// Changes one segment's key wherever the set stores it: in wall sides, in their sections and in
// the edge keys of rooms and regions. The wall side table is not tested here; RemapWallKeys
// returns early when there is none.
void ApplyKeyChange(RoomSet* set, const KeyChange& change) {
    for (int32_t i = 0; i < set->wallSideCount; i++) {
        WallSide& side = set->wallSides[i];
        // The side of the segment itself takes the wall and point serials together with the key,
        // so that they keep agreeing. Other sides only have matching keys in their sections
        // replaced.
        if (side.segmentKey == change.oldKey) {
            side.wallSerial = change.wallSerial;
            side.segmentKey = change.storedKey;
            side.startPointId = change.startPointId;
            side.endPointId = change.endPointId;
            continue;
        }
        for (int32_t j = 0; side.sections && j < side.sectionCount; j++) {
            ReplaceKey(&side.sections[j].face1Key, change);
            ReplaceKey(&side.sections[j].face2Key, change);
        }
    }
    Room* tables[2] = {set->rooms, set->regions};
    const int32_t counts[2] = {set->roomCount, set->regionCount};
    for (int t = 0; t < 2; t++) {
        for (int32_t i = 0; tables[t] && i < counts[t]; i++) {
            Room& room = tables[t][i];
            for (int32_t k = 0; room.edgeKeys && k < room.edgeKeyCount; k++) {
                ReplaceKey(&room.edgeKeys[k], change);
            }
        }
    }
}

// Walks the wall's points, each of which starts one segment: Link1 holds the key the segment had
// in the set, and the point's own serial becomes the new one. Run it once for each arriving wall,
// after its points have their new serials, because Link1 is overwritten on the way and the old key
// is then gone.
void RemapWallKeys(RoomSet* set, PlanObject* wall, bool holdApart) {
    if (!set || !wall || !set->wallSides || set->wallSideCount <= 0) {
        return;
    }
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        PathPoint* q = p->Next;
        // In a closed wall the last point's segment runs back to the first: with serials 21, 22,
        // 23 the third segment goes from 23 to 21. A closed wall of a single point is left out, as
        // its segment would start and end at the same point.
        if (!q && wall->Closed && p != wall->FirstPoint) {
            q = wall->FirstPoint;
        }
        // The last point of an open wall starts no segment, so its Link1 stays as it was.
        if (!q) {
            break;
        }
        KeyChange change = {};
        change.oldKey = p->Link1;
        change.newKey = (int32_t)p->Serial;
        // Old and new keys can overlap between walls. If one wall changes 5 to 8 and a later one
        // changes its own old 8 to 12, the first wall's records would follow to 12; held as -9
        // they no longer match 8.
        change.storedKey = holdApart ? HeldApart(change.newKey) : change.newKey;
        change.wallSerial = wall->Serial;
        change.startPointId = p->Serial;
        change.endPointId = q->Serial;
        // The point takes the plain key even during a paste, and also when it had none before.
        // Until SettlePastedRoomKeys runs, the wall therefore shows 8 where the set still holds
        // -9.
        p->Link1 = change.newKey;
        // 0 and -1 mark "no segment" in the set: a point without a key has nothing to carry over.
        if (change.oldKey > 0) {
            ApplyKeyChange(set, change);
        }
    }
}

void ResolveSlot(MaterialSlot* slot) {
    // The resolver takes both scales as one array while the slot keeps them in two fields, so they
    // go through a local pair and are written back.
    int16_t scales[2] = {slot->scaleU, slot->scaleV};
    ResolveClipboardPaletteSlot(&slot->material, scales, &slot->colour);
    slot->scaleU = scales[0];
    slot->scaleV = scales[1];
}

void ResolveTrim(WallTrim* trim) {
    // A face without a trim is passed over.
    for (int i = 0; trim && i < kTrimSlots; i++) {
        ResolveClipboardPaletteSlot(&trim->trimMaterials[i], trim->trimScales[i], &trim->trimColours[i]);
    }
}

void ResolveFaces(FaceFinishes* finishes) {
    ResolveSlot(&finishes->face1Finish);
    ResolveTrim(finishes->face1Trim);
    ResolveSlot(&finishes->face2Finish);
    ResolveTrim(finishes->face2Trim);
}

// Only the roof finishes are resolved, which are also the only finishes AppendRegionCopy carries
// over for a region.
void ResolveRoofFinishes(Room* region) {
    ResolveSlot(&region->roofFinish2);
    ResolveSlot(&region->roofFinish);
    ResolveSlot(&region->roofFinish4);
    ResolveSlot(&region->roofFinish3);
}

void ResolveWallSide(WallSide* side) {
    ResolveSlot(&side->topFinish);
    ResolveSlot(&side->startFinish);
    ResolveSlot(&side->endFinish);
    ResolveFaces(&side->finishes);
    for (int32_t j = 0; side->sections && j < side->sectionCount; j++) {
        ResolveFaces(&side->sections[j].finishes);
    }
}

// A region without a serial list counts as not listing the roof.
bool ListsSerial(const Room* region, uint32_t serial) {
    for (int32_t i = 0; region->roofSerials && i < region->roofSerialCount; i++) {
        if (region->roofSerials[i] == serial) {
            return true;
        }
    }
    return false;
}

} // namespace

// Copies what the user can set on a side: key, finishes, mappings, trims and sections. Thickness,
// end positions, point indices and serials stay zero. The copy is built apart and the table grown
// last, so a failure on the way leaves the set's table unchanged.
void AppendWallSideCopy(RoomSet* set, const WallSide* side) {
    if (!set || !side) {
        return;
    }
    WallSide copy = {};
    copy.segmentKey = side->segmentKey;
    copy.topFinish = side->topFinish;
    copy.startFinish = side->startFinish;
    copy.endFinish = side->endFinish;
    copy.topMapping = side->topMapping;
    copy.startMapping = side->startMapping;
    copy.endMapping = side->endMapping;
    if (!GiveFaceTrims(&copy.finishes)) {
        return;
    }
    CopyFaceFinishes(&side->finishes, &copy.finishes, true, true);
    if (side->sections && side->sectionCount > 0) {
        copy.sections = static_cast<WallSideSection*>(
            AllocRecord(sizeof(WallSideSection) * (size_t)side->sectionCount, "WallSideSections"));
        bool complete = copy.sections != nullptr;
        if (complete) {
            // Set before the sections are filled, so that FreeWallSideContents reaches the trims
            // already given when a later section fails.
            copy.sectionCount = side->sectionCount;
        }
        for (int32_t j = 0; complete && j < side->sectionCount; j++) {
            const WallSideSection& from = side->sections[j];
            WallSideSection& to = copy.sections[j];
            // The section's point index is not copied, because it counts into the point table of
            // the set it came from; the face positions are left at zero too.
            to.distance = from.distance;
            to.faces = from.faces;
            to.face1Key = from.face1Key;
            to.face2Key = from.face2Key;
            complete = GiveFaceTrims(&to.finishes);
            if (complete) {
                CopyFaceFinishes(&from.finishes, &to.finishes, true, true);
            }
        }
        if (!complete) {
            FreeWallSideContents(&copy);
            return;
        }
    }
    // From here the table's slot owns the copied trims and sections; only when it cannot grow are
    // they freed here.
    WallSide* slot = GrowRoomTable(&set->wallSides, &set->wallSideCount, "WallSides");
    if (!slot) {
        FreeWallSideContents(&copy);
        return;
    }
    *slot = copy;
}

// Copies a room's floor, ceiling, name and label settings with its edge keys. Outline, area,
// bounds and roof settings stay zero, and no check is made for a room already in the set with the
// same keys.
void AppendRoomCopy(RoomSet* set, const Room* room) {
    if (!set || !HasEdgeKeys(room)) {
        return;
    }
    Room copy = {};
    // The zero fill would leave 0 here; the copy has no parent yet.
    copy.parent = -1;
    if (!CopyEdgeKeys(room, &copy)) {
        return;
    }
    copy.showCeiling = room->showCeiling;
    copy.showFloor = room->showFloor;
    copy.floorDepth = room->floorDepth;
    copy.reflectivity = room->reflectivity;
    copy.floorFinish = room->floorFinish;
    copy.floorUndersideFinish = room->floorUndersideFinish;
    copy.ceilingFinish = room->ceilingFinish;
    copy.showName = room->showName;
    copy.showArea = room->showArea;
    copy.showDimensions = room->showDimensions;
    for (int i = 0; i < 3; i++) {
        copy.floorMappings[i] = room->floorMappings[i];
    }
    // A room without a name is copied without one. If a name exists but cannot be copied, the
    // whole room is dropped and its keys freed, rather than added nameless.
    if (room->name) {
        copy.name = CopyText(room->name, "RoomName");
        if (!copy.name) {
            FreeRoomContents(&copy);
            return;
        }
    }
    AppendRoomRecord(&copy, &set->rooms, &set->roomCount, "Rooms");
}

// The counterpart of AppendRoomCopy for roof, slab, foundation and framing settings. `outermost`
// and the roof serials are not copied, so ResolveClipboardPaletteRefsOfObject passes over such a
// copy while they are empty.
void AppendRegionCopy(RoomSet* set, const Room* region) {
    if (!set || !HasEdgeKeys(region)) {
        return;
    }
    Room copy = {};
    copy.parent = -1;
    if (!CopyEdgeKeys(region, &copy)) {
        return;
    }
    copy.slabHeight = region->slabHeight;
    copy.foundationWidth = region->foundationWidth;
    copy.roofPitch = region->roofPitch;
    copy.soffitDepth = region->soffitDepth;
    copy.autoRoof = region->autoRoof;
    copy.eaves = region->eaves;
    copy.clipLowerRoofs = region->clipLowerRoofs;
    copy.roofFinish = region->roofFinish;
    copy.roofFinish2 = region->roofFinish2;
    copy.roofFinish3 = region->roofFinish3;
    copy.roofFinish4 = region->roofFinish4;
    copy.roofFraming = region->roofFraming;
    copy.floorFraming = region->floorFraming;
    for (int i = 0; i < 4; i++) {
        copy.roofMappings[i] = region->roofMappings[i];
    }
    AppendRoomRecord(&copy, &set->regions, &set->regionCount, "RoomRegions");
}

// Everything is copied, so `from` keeps its own records and stays with the caller. Merging a set
// into itself is refused, since the tables would grow while they are walked.
void MergeRoomSet(RoomSet* from, RoomSet* into) {
    if (!from || !into || from == into) {
        return;
    }
    for (int32_t i = 0; from->wallSides && i < from->wallSideCount; i++) {
        // A side already in the receiving set wins over the arriving one with the same key.
        if (!FindWallSide(into, from->wallSides[i].segmentKey)) {
            AppendWallSideCopy(into, &from->wallSides[i]);
        }
    }
    for (int32_t i = 0; from->rooms && i < from->roomCount; i++) {
        // Unlike sides, rooms and regions are added without a look at what is there, and come
        // after the floor's own records in the table.
        AppendRoomCopy(into, &from->rooms[i]);
    }
    for (int32_t i = 0; from->regions && i < from->regionCount; i++) {
        AppendRegionCopy(into, &from->regions[i]);
    }
}

void RemapRoomWallRefs(RoomSet* roomSet, PlanObject* wall) {
    RemapWallKeys(roomSet, wall, false);
}

// Every wall of the paste goes through here before SettlePastedRoomKeys is called once for the
// set; settling between two walls would expose finished keys to the next wall's old ones.
void RemapPastedRoomWallRefs(RoomSet* roomSet, PlanObject* wall) {
    RemapWallKeys(roomSet, wall, true);
}

// Turns the held keys back into plain ones, -8 into 7, in the same places ApplyKeyChange writes
// them. Keys that no wall changed, 0 and -1 are left alone, and a second call finds nothing to do.
void SettlePastedRoomKeys(RoomSet* roomSet) {
    if (!roomSet) {
        return;
    }
    auto settle = [](int32_t* key) {
        if (IsHeldApart(*key)) {
            *key = HeldApart(*key);
        }
    };
    for (int32_t i = 0; roomSet->wallSides && i < roomSet->wallSideCount; i++) {
        WallSide& side = roomSet->wallSides[i];
        settle(&side.segmentKey);
        for (int32_t j = 0; side.sections && j < side.sectionCount; j++) {
            settle(&side.sections[j].face1Key);
            settle(&side.sections[j].face2Key);
        }
    }
    Room* tables[2] = {roomSet->rooms, roomSet->regions};
    const int32_t counts[2] = {roomSet->roomCount, roomSet->regionCount};
    for (int t = 0; t < 2; t++) {
        for (int32_t i = 0; tables[t] && i < counts[t]; i++) {
            for (int32_t k = 0; tables[t][i].edgeKeys && k < tables[t][i].edgeKeyCount; k++) {
                settle(&tables[t][i].edgeKeys[k]);
            }
        }
    }
}

// Works on the whole set, so it suits one that came entirely from the clipboard. Rooms have only
// floor and ceiling finishes resolved and regions only roof finishes, the same split as in the two
// copy functions.
void ResolveClipboardPaletteRefs(RoomSet* roomSet) {
    if (!roomSet) {
        return;
    }
    for (int32_t i = 0; roomSet->wallSides && i < roomSet->wallSideCount; i++) {
        ResolveWallSide(&roomSet->wallSides[i]);
    }
    for (int32_t i = 0; roomSet->rooms && i < roomSet->roomCount; i++) {
        Room& room = roomSet->rooms[i];
        ResolveSlot(&room.floorFinish);
        ResolveSlot(&room.floorUndersideFinish);
        ResolveSlot(&room.ceilingFinish);
    }
    for (int32_t i = 0; roomSet->regions && i < roomSet->regionCount; i++) {
        ResolveRoofFinishes(&roomSet->regions[i]);
    }
}

// Resolves only the records that belong to one object, for a set that also holds the receiving
// floor's own finishes.
void ResolveClipboardPaletteRefsOfObject(PlanObject* obj) {
    RoomSet* set = obj && obj->Layer ? obj->Layer->Rooms : nullptr;
    if (!set) {
        return;
    }
    if (obj->Kind == ObjectKind::Wall) {
        for (int32_t i = 0; set->wallSides && i < set->wallSideCount; i++) {
            // Matches on the serial that RemapWallKeys writes into a side, so the wall's keys have
            // to be remapped first. A wall has a side for each segment, so the loop does not stop
            // at the first match.
            if (set->wallSides[i].wallSerial == obj->Serial) {
                ResolveWallSide(&set->wallSides[i]);
            }
        }
    } else if (obj->Kind == ObjectKind::FreehandRoof) {
        // Only the perimeters whose roof this is: the others belong to the receiving floor and
        // already refer to its own palette.
        for (int32_t i = 0; set->regions && i < set->regionCount; i++) {
            if (set->regions[i].outermost && ListsSerial(&set->regions[i], obj->Serial)) {
                ResolveRoofFinishes(&set->regions[i]);
            }
        }
    }
}

// Gives a room the text of an object whose middle lies inside it. Objects without text are
// skipped, and when several texts fall in one room the last in the layer's list stays.
void NameRoomsFromLabels(Layer* textLayer, Layer* roomLayer) {
    RoomSet* set = roomLayer ? roomLayer->Rooms : nullptr;
    if (!textLayer || !set || !set->rooms || set->roomCount <= 0) {
        return;
    }
    for (const PlanObject* obj = textLayer->FirstObject; obj; obj = obj->Next) {
        if (!obj->Text1 || !obj->Text1[0]) {
            continue;
        }
        // The middle is the mean of the two opposite extents: 100 and 140 give 120.
        const float x = (obj->Extent3D[1] + obj->Extent3D[4]) / 2.0f;
        const float z = (obj->Extent3D[2] + obj->Extent3D[5]) / 2.0f;
        for (int32_t i = 0; i < set->roomCount; i++) {
            Room* room = &set->rooms[i];
            if (!PointInRoom(x, z, set, room)) {
                continue;
            }
            // Copied before the old name is freed, so that the room keeps its old name when memory
            // runs out.
            char* name = CopyText(obj->Text1, "RoomName");
            if (name) {
                FreeRecord(room->name);
                room->name = name;
            }
            room->showName = room->showArea = room->showDimensions = 1;
            // Comes after the name and the three flags are set, so that the label is formatted
            // from the new values.
            FormatRoomLabel(set, room);
            // Each text names at most one room: the first in table order that contains its middle.
            break;
        }
    }
}
