// Room queries: counts, enclosing regions, slab heights, areas, look-ups by point and by wall, the
// region outlines and extents, and the two small walks that number wall sides and tag derived
// objects with wall point serials.
#include "building/rooms/room_queries.h"

#include <cmath>

#include "building/rooms/room_geometry.h"
#include "building/rooms/room_lookups.h"
#include "building/rooms/room_set_index.h"
#include "building/rooms/room_sets.h"
#include "building/walls/wall_point_fields.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// Answers questions about a floor's RoomSet, which holds tables of rooms, of the regions that
// enclose them and of wall sides. The wall look-ups go from a segment key to a room, climb its
// parent indices to the root region, and fall back on geometry when no room has the key. The area,
// outline and extent functions walk the region table and use only the outermost entries. Indices
// and pointers handed out refer to the current set, so they must not be kept once RebuildRooms has
// replaced it.
constexpr float kSquareFeetPerSquareMetre = 10.76391044943201f;
constexpr float kExtentMargin = 200.0f;

bool HasOutline(const Room& room) {
    return room.pointIndices && room.pointIndexCount > 0;
}

const RoomSet* SetOf(const Layer* floor) {
    return floor ? floor->Rooms : nullptr;
}

bool FinishUses(const MaterialSlot& slot, int32_t material) {
    return slot.material == material;
}

bool TrimUses(const WallTrim* trim, int32_t material) {
    for (int i = 0; trim && i < kTrimSlots; i++) {
        if (trim->trimMaterials[i] == material) {
            return true;
        }
    }
    return false;
}

bool FacesUse(const FaceFinishes& faces, int32_t material) {
    return FinishUses(faces.face1Finish, material) || FinishUses(faces.face2Finish, material) ||
           TrimUses(faces.face1Trim, material) || TrimUses(faces.face2Trim, material);
}

} // namespace

int32_t CountRooms(const Layer* floor) {
    const RoomSet* set = SetOf(floor);
    if (!set || !set->rooms || set->roomCount <= 0) {
        return 0;
    }
    return set->roomCount;
}

// Climbs from parent to parent and remembers the last valid index. With room.parent 2,
// regions[2].parent 0 and regions[0].parent -1, the result goes from 2 to 0 and 0 is returned. A
// record whose own parent is -1 gives -1, so passing a root region does not return that region's
// own index.
int32_t FindRootRegion(const RoomSet* set, const Room* room) {
    if (!set || !set->regions || set->regionCount <= 0 || !room) {
        return -1;
    }
    int32_t result = -1;
    const Room* record = room;
    // A parent chain that loops (only a damaged set has one) ends after as many steps as regions.
    for (int32_t steps = 0; record->parent != -1 && steps <= set->regionCount; steps++) {
        if (record->parent < 0 || record->parent >= set->regionCount) {
            break;
        }
        result = record->parent;
        record = &set->regions[record->parent];
    }
    return result;
}

int32_t FindRoomOfWall(RoomSet* set, int32_t key) {
    if (!set || !set->regions || set->regionCount <= 0 || !set->rooms || set->roomCount <= 0) {
        return -1;
    }
    int32_t room = -1;
    // A true return is taken as the final word of the index, even with room left at -1, and skips
    // the plain scan; false means that the table has to be scanned here.
    if (IndexedRoomWithEdgeKey(set, key, &room)) {
        if (room >= 0) {
            // The first room with the key decides: when it has no parent region the result is -1
            // and the point test below is not tried.
            return FindRootRegion(set, &set->rooms[room]);
        }
    } else {
        for (int32_t i = 0; i < set->roomCount; i++) {
            if (RoomHasEdgeKey(&set->rooms[i], key)) {
                return FindRootRegion(set, &set->rooms[i]);
            }
        }
    }
    int32_t indexed = -1;
    const WallSide* side = IndexedSideWithKey(set, key, &indexed) ? (indexed >= 0 ? &set->wallSides[indexed] : nullptr)
                                                                   : FindWallSide(set, key);
    if (!side) {
        return -1;
    }
    for (int32_t i = 0; i < set->regionCount; i++) {
        const Room* region = &set->regions[i];
        // No room is bounded by this segment, so its place is judged by geometry. One end inside
        // the perimeter is enough, and the lowest region index wins when more than one matches.
        if (region->outermost && (PointInRoom(side->startX, side->startZ, set, region) ||
                                  PointInRoom(side->endX, side->endZ, set, region))) {
            return i;
        }
    }
    return -1;
}

bool FindRegionOfKey(const RoomSet* set, int32_t key, int32_t* index) {
    if (index) {
        *index = -1;
    }
    if (!set || !set->regions) {
        return false;
    }
    for (int32_t i = 0; i < set->regionCount; i++) {
        // Only the region's own boundary keys count; a wall standing inside the perimeter is not
        // found here, while FindRoomOfWall can find it by its ends.
        if (set->regions[i].outermost && RoomHasEdgeKey(&set->regions[i], key)) {
            if (index) {
                *index = i;
            }
            return true;
        }
    }
    return false;
}

bool IsSelectedPerimeter(const RoomSet* set, int32_t region) {
    return set && set->regions && region >= 0 && region < set->regionCount && set->regions[region].selected &&
           set->regions[region].outermost;
}

bool IsRegionAutoRoof(const RoomSet* set, const PlanObject* obj) {
    if (!set || !set->regions || !obj) {
        return false;
    }
    for (int32_t i = 0; i < set->regionCount; i++) {
        const Room& region = set->regions[i];
        if (!region.outermost) {
            continue;
        }
        for (int32_t k = 0; region.roofSerials && k < region.roofSerialCount; k++) {
            if (region.roofSerials[k] == obj->Serial) {
                return true;
            }
        }
    }
    return false;
}

float GetRoomFloorDepth(RoomSet* set, int32_t key) {
    if (!set || !set->regions || set->regionCount <= 0) {
        return 0.0f;
    }
    const int32_t i = FindRoomOfWall(set, key);
    // 0 is returned both for no region and for a region whose slab height is 0, so callers can't
    // tell the two apart.
    return i >= 0 && i < set->regionCount ? set->regions[i].slabHeight : 0.0f;
}

// Only outermost perimeters count: an island of walls inside a perimeter is floor already counted
// with the perimeter around it.
float TotalRoomArea(const Layer* floor) {
    const Document* doc = g_App.currentDocument;
    const RoomSet* set = SetOf(floor);
    if (!doc || !doc->settings || !set || !set->regions) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (int32_t i = 0; i < set->regionCount; i++) {
        if (set->regions[i].outermost) {
            sum += set->regions[i].area;
        }
    }
    // Region areas are summed in square feet and converted once at the end: about 1076.39 square
    // feet become 100 square metres.
    if (doc->settings->UnitSystem == kUnitSystemMetric) {
        sum /= kSquareFeetPerSquareMetre;
    }
    return sum;
}

Room* FindRoomContainingPoint(float x, float z) {
    const Document* doc = g_App.currentDocument;
    RoomSet* set = doc && doc->activeLayer ? doc->activeLayer->Rooms : nullptr;
    if (!set || !set->rooms) {
        return nullptr;
    }
    for (int32_t i = 0; i < set->roomCount; i++) {
        if (PointInRoom(x, z, set, &set->rooms[i])) {
            return &set->rooms[i];
        }
    }
    return nullptr;
}

WallSide* FindWallSideByKeyPair(const PlanObject* wall, uint32_t id1, uint32_t id2) {
    RoomSet* set = wall && wall->Layer ? wall->Layer->Rooms : nullptr;
    if (!set || !set->wallSides) {
        return nullptr;
    }
    for (int32_t i = 0; i < set->wallSideCount; i++) {
        WallSide* side = &set->wallSides[i];
        // The wall argument serves only to reach the floor; the side found may belong to another
        // wall. Ids 12 and 30 match a side running 30 to 12 as well as 12 to 30, while 12 and 12
        // match the first side that touches point 12.
        if (id1 == id2 ? side->startPointId == id1 || side->endPointId == id1
                       : (side->startPointId == id1 && side->endPointId == id2) ||
                             (side->startPointId == id2 && side->endPointId == id1)) {
            return side;
        }
    }
    return nullptr;
}

bool IsMaterialUsedByWall(const PlanObject* wall, int32_t material) {
    const RoomSet* set = wall && wall->Layer ? wall->Layer->Rooms : nullptr;
    if (!set || !set->wallSides) {
        return false;
    }
    for (int32_t i = 0; i < set->wallSideCount; i++) {
        const WallSide& side = set->wallSides[i];
        if (side.wallSerial != wall->Serial) {
            continue;
        }
        if (FinishUses(side.topFinish, material) || FinishUses(side.startFinish, material) ||
            FinishUses(side.endFinish, material) || FacesUse(side.finishes, material)) {
            return true;
        }
        for (int32_t j = 0; side.sections && j < side.sectionCount; j++) {
            if (FacesUse(side.sections[j].finishes, material)) {
                return true;
            }
        }
    }
    return false;
}

RegionOutline* CollectRegionOutlines(const Layer* floor) {
    const RoomSet* set = SetOf(floor);
    if (!set || !set->regions) {
        return nullptr;
    }
    RegionOutline* first = nullptr;
    RegionOutline* last = nullptr;
    for (int32_t i = 0; i < set->regionCount; i++) {
        const Room& region = set->regions[i];
        if (!region.outermost || !HasOutline(region)) {
            continue;
        }
        RegionOutline* node = AllocRecordOf<RegionOutline>("RegionOutline");
        if (!node) {
            continue;
        }
        // Two floats per point, x at 2k and z at 2k + 1: five points need ten floats, and point 3
        // lies at 6 and 7.
        node->points = static_cast<float*>(
            AllocRecord(sizeof(float) * 2 * (size_t)region.pointIndexCount, "RegionOutlinePoints"));
        if (!node->points) {
            FreeRecord(node);
            continue;
        }
        node->pointCount = region.pointIndexCount;
        for (int32_t k = 0; k < region.pointIndexCount; k++) {
            GetRoomPoint(set, region.pointIndices[k], &node->points[2 * k], &node->points[2 * k + 1]);
        }
        node->prev = last;
        if (last) {
            last->next = node;
        } else {
            first = node;
        }
        last = node;
    }
    return first;
}

void FreeRegionOutlines(RegionOutline* list) {
    while (list) {
        RegionOutline* next = list->next;
        FreeRecord(list->points);
        FreeRecord(list);
        list = next;
    }
}

void ExtendExtentsByRooms(float* rect) {
    const Document* doc = g_App.currentDocument;
    for (const Layer* layer = doc ? doc->firstLayer : nullptr; layer; layer = layer->Next) {
        ExtendExtentsByFloorRegions(layer, rect);
    }
}

void ExtendExtentsByFloorRegions(const Layer* floor, float* rect) {
    const RoomSet* set = SetOf(floor);
    if (!set || !set->regions || !rect) {
        return;
    }
    for (int32_t i = 0; i < set->regionCount; i++) {
        const Room& region = set->regions[i];
        if (!region.outermost || !HasOutline(region)) {
            continue;
        }
        // The rectangle only ever grows, so the caller must fill it with starting values first.
        // With rect[0] at 100 and bounds[0] at 250, the candidate 50 is smaller and replaces 100.
        rect[0] = std::fmin(rect[0], region.bounds[0] - kExtentMargin);
        rect[2] = std::fmax(rect[2], region.bounds[2] + kExtentMargin);
        rect[1] = std::fmin(rect[1], region.bounds[1] - kExtentMargin);
        rect[3] = std::fmax(rect[3], region.bounds[3] + kExtentMargin);
    }
}

void NumberWallSides(Layer* floor) {
    RoomSet* set = floor ? floor->Rooms : nullptr;
    if (!set || !set->wallSides) {
        return;
    }
    for (int32_t i = 0; i < set->wallSideCount; i++) {
        // The counter lives in g_App and is not reset here, so numbers run on from floor to floor:
        // starting at 5, three sides get 5, 6 and 7 and the next call begins with 8.
        set->wallSides[i].templateNumber = g_App.paperModelTemplateNumber++;
    }
}

void CopySourcePointIds(const PlanObject* source, PlanObject* derived) {
    if (!source || !derived) {
        return;
    }
    const int32_t n = source->PointCount;
    const int32_t m = derived->PointCount;
    const int32_t rows = derived->PointRows;
    // This test must come before the division by rows. When it returns, the derived points keep
    // the ids they had and are not even set to -1.
    if (n >= m || rows == 0) {
        return;
    }
    const int32_t perRow = m / rows;
    for (PathPoint* p = derived->FirstPoint; p; p = p->Next) {
        SourcePointId(p) = -1;
    }
    const PathPoint* s = source->FirstPoint;
    PathPoint* d = derived->FirstPoint;
    const PathPoint* lastUsed = nullptr;
    // Worked case: a wall with point serials 7 and 9 and a derived object of 10 points in 2 rows,
    // so 5 per row. This loop writes 7, 9; the closing loop runs 5 - 4 = 1 time and writes 7; the
    // last loop writes 9, 7. The second row stays at -1.
    for (; s && d; s = s->Next, d = d->Next) {
        SourcePointId(d) = (int32_t)s->Serial;
        lastUsed = s;
    }
    // The points that close the band round the wall's first end.
    for (int32_t k = 0; k < perRow - 2 * n && d; k++, d = d->Next) {
        SourcePointId(d) = (int32_t)source->FirstPoint->Serial;
    }
    // d carries on where the closing loop stopped; starting from lastUsed makes the far end of the
    // wall the first point of the return side.
    for (s = lastUsed; s && d; s = s->Prev, d = d->Next) {
        SourcePointId(d) = (int32_t)s->Serial;
    }
}

bool GetRoomRampSpan(const RoomSet*, int32_t, float*, float*) {
    return false;
}
