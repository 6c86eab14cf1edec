// Room rebuild after wall edits: detection from scratch, the carry-over of the user's settings
// from the old set, and the refresh of everything built from rooms.
#include "building/rooms/room_rebuild.h"

#include <vector>

#include "building/framing/framing_scene.h"
#include "building/rooms/room_detection.h"
#include "building/rooms/room_labels.h"
#include "building/rooms/room_queries.h"
#include "building/rooms/room_sets.h"
#include "building/rooms/room_surfaces.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"

namespace {

// Builds a fresh room set for a floor after its walls changed and brings the dependent objects up
// to date. RebuildRooms drives the work: it detects the new set, has CarryOverRoomSet match wall
// sides by segment key and rooms and regions by shared edge keys, then puts the new set on the
// layer. Walls are refitted and redrawn next, then floors and ceilings. The old set must outlive
// these steps, because wall scene records and the roof comparison still use it; it is freed just
// before the wall framing is regenerated.
bool HasEdgeKeys(const Room* room) {
    return room && room->edgeKeys && room->edgeKeyCount > 0;
}

void CopyWallSideFinishes(const WallSide* from, WallSide* to) {
    CopyTopAndEndFinishes(from, to);
    CopyFaceFinishes(&from->finishes, &to->finishes, true, true);
    CarryOverSections(from, to);
}

void CarryOverTable(const Room* oldRooms, int32_t oldCount, Room* newRooms, int32_t newCount, bool regions) {
    // Two new rooms may match the same old one, as when a wall splits a room: both then take its
    // settings. A new room without a match keeps the values it was built with.
    for (int32_t i = 0; newRooms && oldRooms && i < newCount; i++) {
        const Room* match = FindMatchingRoom(&newRooms[i], oldRooms, oldCount);
        if (!match) {
            continue;
        }
        if (regions) {
            CopyRegionProperties(match, &newRooms[i]);
        } else {
            CopyRoomProperties(match, &newRooms[i]);
        }
    }
}

} // namespace

void CarryOverRoomSet(const RoomSet* oldSet, RoomSet* newSet) {
    if (!oldSet || !newSet || !oldSet->wallSides || !newSet->wallSides) {
        return;
    }
    for (int32_t i = 0; i < oldSet->wallSideCount; i++) {
        const WallSide* old = &oldSet->wallSides[i];
        // The key, not the table position, joins the two sides; an old side whose key is gone from
        // the new set is dropped with its finishes.
        WallSide* side = FindWallSide(newSet, old->segmentKey);
        if (side) {
            CopyWallSideFinishes(old, side);
        }
    }
    CarryOverTable(oldSet->rooms, oldSet->roomCount, newSet->rooms, newSet->roomCount, false);
    CarryOverTable(oldSet->regions, oldSet->regionCount, newSet->regions, newSet->regionCount, true);
}

void CarryOverSections(const WallSide* oldSide, WallSide* newSide) {
    if (!oldSide || !newSide || !newSide->sections || newSide->sectionCount <= 0) {
        return;
    }
    const int32_t newCount = newSide->sectionCount;
    const int32_t oldCount = oldSide->sections ? oldSide->sectionCount : 0;
    // For each new section, the index of the old section to copy from; -1 stands for no match and
    // selects the finishes of the old side as a whole.
    std::vector<int32_t> map((size_t)newCount, -1);
    // Face 1: portions are counted from the start, so old sections are matched moving forward.
    int32_t next = 0;
    int32_t last = -1;
    for (int32_t j = 0; j < newCount; j++) {
        const int32_t key = newSide->sections[j].face1Key;
        if (key == -1) {
            continue;
        }
        // Starting at next keeps the matches in order along the wall, so an old section that was
        // already matched is not matched again when a key repeats.
        for (int32_t k = next; k < oldCount; k++) {
            if (oldSide->sections[k].face1Key == key && k > last) {
                last = k;
                next = k + 1;
                // The match is written to every later section too, and a later match overwrites
                // the tail. Old face 1 keys 5, 7 and new keys 5, 9, 7 give 0, 0, 0 after the first
                // match and 0, 0, 1 at the end, so the portion that starts at the new junction 9
                // takes the finish of the portion it was cut from.
                for (int32_t l = j; l < newCount; l++) {
                    map[(size_t)l] = k;
                }
                break;
            }
        }
    }
    for (int32_t j = 0; j < newCount; j++) {
        const int32_t k = map[(size_t)j];
        CopyFaceFinishes(k >= 0 ? &oldSide->sections[k].finishes : &oldSide->finishes,
                         &newSide->sections[j].finishes, true, false);
    }
    // Face 2: portions are counted from the end, so old sections are matched moving backward.
    map.assign((size_t)newCount, -1);
    next = oldCount - 1;
    last = oldCount;
    for (int32_t j = newCount - 1; j >= 0; j--) {
        const int32_t key = newSide->sections[j].face2Key;
        if (key == -1) {
            continue;
        }
        for (int32_t k = next; k >= 0; k--) {
            if (oldSide->sections[k].face2Key == key && k < last) {
                last = k;
                next = k - 1;
                // Mirror of face 1, spreading toward the start. Old face 2 keys 5, 7 and new keys
                // 5, 9, 7 first give 1, 1, 1 and then 0, 1, 1: here the portion with key 9 goes
                // with the old section that ends at 7.
                for (int32_t l = j; l >= 0; l--) {
                    map[(size_t)l] = k;
                }
                break;
            }
        }
    }
    for (int32_t j = 0; j < newCount; j++) {
        const int32_t k = map[(size_t)j];
        CopyFaceFinishes(k >= 0 ? &oldSide->sections[k].finishes : &oldSide->finishes,
                         &newSide->sections[j].finishes, false, true);
    }
}

const Room* FindMatchingRoom(const Room* newRoom, const Room* oldRooms, int32_t oldCount) {
    if (!HasEdgeKeys(newRoom) || !oldRooms) {
        return nullptr;
    }
    const Room* best = nullptr;
    int32_t bestCount = 0;
    for (int32_t i = 0; i < oldCount; i++) {
        const Room& old = oldRooms[i];
        if (!HasEdgeKeys(&old)) {
            continue;
        }
        int32_t shared = 0;
        for (int32_t k = 0; k < newRoom->edgeKeyCount; k++) {
            if (RoomHasEdgeKey(&old, newRoom->edgeKeys[k])) {
                shared++;
            }
        }
        // New keys 1, 2, 3, 4 against old rooms with keys 1, 2, 8 and 2, 3, 4 score 2 and 3, so
        // the second is taken. As bestCount starts at 0, a room that shares no key is never
        // chosen.
        if (shared > bestCount) {
            best = &old;
            bestCount = shared;
        }
        if (shared == newRoom->edgeKeyCount) {
            break;
        }
    }
    return best;
}

void CopyRoomProperties(const Room* from, Room* to) {
    if (!from || !to) {
        return;
    }
    to->floorUndersideFinish = from->floorUndersideFinish;
    to->floorFinish = from->floorFinish;
    to->reflectivity = from->reflectivity;
    to->floorDepth = from->floorDepth;
    to->showFloor = from->showFloor;
    to->ceilingFinish = from->ceilingFinish;
    to->showCeiling = from->showCeiling;
    to->showArea = from->showArea;
    to->showDimensions = from->showDimensions;
    to->showName = from->showName;
    for (int i = 0; i < 3; i++) {
        to->floorMappings[i] = from->floorMappings[i];
    }
    // The name is duplicated, since the rebuild frees the old set afterwards; without an old name
    // the new room keeps the one it has.
    if (from->name) {
        FreeRecord(to->name);
        to->name = CopyText(from->name, "RoomName");
    }
}

void CopyRegionProperties(const Room* from, Room* to) {
    if (!from || !to) {
        return;
    }
    to->autoRoof = from->autoRoof;
    to->clipLowerRoofs = from->clipLowerRoofs;
    to->eaves = from->eaves;
    to->roofPitch = from->roofPitch;
    to->soffitDepth = from->soffitDepth;
    to->roofFinish = from->roofFinish;
    to->roofFinish2 = from->roofFinish2;
    to->roofFinish3 = from->roofFinish3;
    to->roofFinish4 = from->roofFinish4;
    // GetRoomFloorDepth reads this height through the new set, so it has to be in place before
    // RebuildRooms refreshes the walls.
    to->slabHeight = from->slabHeight;
    to->foundationWidth = from->foundationWidth;
    to->roofFraming = from->roofFraming;
    to->floorFraming = from->floorFraming;
    for (int i = 0; i < 4; i++) {
        to->roofMappings[i] = from->roofMappings[i];
    }
    for (int i = 0; i < 3; i++) {
        to->floorMappings[i] = from->floorMappings[i];
    }
    if (from->roofSerials && from->roofSerialCount > 0) {
        FreeRecord(to->roofSerials);
        // The count is set to 0 before the allocation and raised only after the copy, so a failed
        // allocation leaves an empty list and not a count over a null array.
        to->roofSerialCount = 0;
        to->roofSerials = static_cast<uint32_t*>(
            AllocRecord(sizeof(uint32_t) * (size_t)from->roofSerialCount, "RoomRoofSerials"));
        if (to->roofSerials) {
            for (int32_t i = 0; i < from->roofSerialCount; i++) {
                to->roofSerials[i] = from->roofSerials[i];
            }
            to->roofSerialCount = from->roofSerialCount;
        }
    }
}

void RefreshRoomRoofs(Layer* layer) {
    const RoomSet* set = layer ? layer->Rooms : nullptr;
    if (!set) {
        return;
    }
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::FreehandRoof && IsRegionAutoRoof(set, obj)) {
            RefreshObject3D(obj);
        }
    }
}

void RebuildRooms(Layer* layer) {
    if (!layer) {
        return;
    }
    // The rooms' floors, ceilings and labels are made below, with the settings carried over.
    RoomSet* old = nullptr;
    if (!layer->Rooms) {
        layer->Rooms = BuildRoomSetWithoutSurfaces(layer);
    } else if (RoomSet* fresh = BuildRoomSetWithoutSurfaces(layer)) {
        // Settings are carried before the swap, while both sets are at hand. When detection
        // returns null this branch is skipped and the layer keeps its present set.
        CarryOverRoomSet(layer->Rooms, fresh);
        old = layer->Rooms;
        layer->Rooms = fresh;
    }
    RoomSet* set = layer->Rooms;
    if (set) {
        // Wall records point into the finishes of the old set, which goes below: they are dropped
        // whether or not the 3D view is shown, and the faces take the new finishes and floor depths.
        // The floor's wall dimensions are measured once, after every wall was fitted.
        BeginWallFitBatch();
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Wall) {
                DropObjectSceneRecords(obj);
                FitWallAttachments(obj);
                RefreshObject3D(obj);
            } else if (obj->Kind == ObjectKind::FreehandRoof && old && IsRegionAutoRoof(old, obj) &&
                       !IsRegionAutoRoof(set, obj)) {
                // The roof was listed by a region of the old set and is listed by none in the new
                // one. The test needs both sets at once, which is another reason to free the old
                // one late.
                RefreshObject3D(obj);
            }
        }
        EndWallFitBatch();
        RoomSurfaceBuilder surfaces(set);
        RoomLabelBatch labels;
        for (int32_t i = 0; set->rooms && i < set->roomCount; i++) {
            Room* room = &set->rooms[i];
            FormatRoomLabel(set, room);
            surfaces.BuildFloor(room);
            surfaces.BuildCeiling(room);
            // The floor is refreshed only when both its underside and its surface object exist;
            // the ceiling is handled independently of them.
            if (room->floorUnderside && room->floorSurface) {
                RefreshObject3D(room->floorUnderside);
                RefreshObject3D(room->floorSurface);
            }
            if (room->ceiling) {
                RefreshObject3D(room->ceiling);
            }
            g_App.view3DFrameStale = 1;
        }
    }
    // old is set only together with a new set, so the wall loop has already dropped the records
    // that pointed into it.
    FreeRoomSet(old);
    RegenerateWallFraming(layer);
}

void RebuildRoomsAllFloors(Layer* firstLayer) {
    if (!g_App.currentDocument) {
        return;
    }
    for (Layer* layer = firstLayer; layer; layer = layer->Next) {
        RebuildRooms(layer);
    }
}

bool LayerHasSelectedWall(Layer* layer) {
    if (!layer) {
        return false;
    }
    for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Wall && IsObjectSelected(obj)) {
            return true;
        }
    }
    return false;
}

void ClearRoomSelection() {
    Document* doc = g_App.currentDocument;
    for (Layer* layer = doc ? doc->firstLayer : nullptr; layer; layer = layer->Next) {
        RoomSet* set = layer->Rooms;
        if (!set) {
            continue;
        }
        // Rooms and regions hold separate flags and both are cleared, on each floor that has a set
        // and not just on the active one.
        for (int32_t i = 0; i < set->roomCount; ++i) {
            set->rooms[i].selected = 0;
        }
        for (int32_t i = 0; i < set->regionCount; ++i) {
            set->regions[i].selected = 0;
        }
    }
}
