// Walls as the wall tools leave them for room detection, made in a running design by the tests of
// rooms and roofs on the real frame.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "building/rooms/room_sets.h"
#include "core/base/memory.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

// A wall on the floor, each segment keyed by its start point's serial, 4 inches thick and 96
// high; returns the keys of its points.
inline std::vector<int32_t> AddKeyedWall(Layer* floor, const std::vector<std::pair<float, float>>& points,
                                         bool closed) {
    PlanObject* wall = CreatePlanObject(ObjectKind::Wall, closed, 1, nullptr, nullptr, 4.0f, kInsideFrameLineStyle,
                                        0, nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    std::vector<int32_t> keys;
    for (const auto& xy : points) {
        PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, xy.first, 0.0f, xy.second, nullptr, nullptr, wall);
        p->Link1 = (int32_t)p->Serial;
        p->SegmentParams[0] = 96.0f;
        AppendPathPoint(p, wall);
        keys.push_back(p->Link1);
    }
    AddObjectToLayer(wall, floor);
    return keys;
}

// The room a closed keyed wall of `width` by `depth` encloses from the origin, as an earlier
// session left it: its corners, its wall sides known by the wall's keys, and its region
// generating an automatic roof at pitch 6 with an 18-inch soffit. It replaces the floor's rooms;
// false when a wall side could not be made.
inline bool StoreRoofedRoom(Layer* floor, const std::vector<int32_t>& keys, float width, float depth) {
    RoomSet* stored = CreateRoomSet(floor);
    for (const RoomPoint& corner : {RoomPoint{0, 0}, RoomPoint{width, 0}, RoomPoint{width, depth}, RoomPoint{0, depth}}) {
        *GrowRoomTable(&stored->points, &stored->pointCount, "RoomPoints") = corner;
    }
    bool made = true;
    for (size_t i = 0; i < keys.size(); i++) {
        WallSide* side = GrowRoomTable(&stored->wallSides, &stored->wallSideCount, "WallSides");
        made = InitWallSide(side) && made;
        side->segmentKey = keys[i];
        side->startPoint = (int32_t)i;
        side->endPoint = (int32_t)((i + 1) % keys.size());
    }
    Room* region = GrowRoomTable(&stored->regions, &stored->regionCount, "Regions");
    InitRegion(stored, region);
    region->autoRoof = 1;
    region->roofPitch = 6;
    region->soffitDepth = 18;
    region->edgeKeys = static_cast<int32_t*>(AllocRecord(sizeof(int32_t) * keys.size(), "RoomEdgeKeys"));
    for (size_t i = 0; i < keys.size(); i++) {
        region->edgeKeys[i] = keys[i];
    }
    region->edgeKeyCount = (int32_t)keys.size();
    FreeRoomSet(floor->Rooms);
    floor->Rooms = stored;
    return made;
}
