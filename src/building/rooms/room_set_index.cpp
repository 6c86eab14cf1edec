// The room set's index for one build.
#include "building/rooms/room_set_index.h"

#include <algorithm>
#include <utility>

#include "building/rooms/room_sets.h"

// Answers three kinds of lookup on a room set by binary search in sorted pair tables, which a
// scope builds when it opens. Open scopes form a stack through `previous` with g_index at its top,
// and lookups ask only that top index. Every lookup goes through Serving first and returns false
// when the index does not fit the set, so the caller scans instead; a true result with -1, or with
// nothing appended, is a real miss.
struct RoomSetIndex {
    RoomSetIndex* previous;      // the index open around this one
    const RoomSet* set;          // null once the set was freed
    const WallSide* sides;
    int32_t sideCount;
    const Room* rooms;
    int32_t roomCount;
    std::vector<std::pair<uint32_t, int32_t>> sidesAtPoint;   // (end point serial, side), sorted
    std::vector<std::pair<int32_t, int32_t>> roomsOfKey;     // (edge key, room), sorted
    std::vector<std::pair<int32_t, int32_t>> sidesOfKey;     // (segment key, side), sorted
};

namespace {

RoomSetIndex* g_index = nullptr;

// Compares pointers and counts, not contents: segment keys, edge keys and end point serials must
// stay as they are while a scope is open.
const RoomSetIndex* Serving(const RoomSet* set) {
    const RoomSetIndex* index = g_index;
    if (!index || !set || index->set != set || index->sides != set->wallSides ||
        index->sideCount != set->wallSideCount || index->rooms != set->rooms || index->roomCount != set->roomCount) {
        return nullptr;
    }
    return index;
}

} // namespace

RoomSetIndexScope::RoomSetIndexScope(RoomSet* set) : own_(nullptr) {
    if (!set) {
        return;
    }
    own_ = new RoomSetIndex{g_index, set, set->wallSides, set->wallSideCount, set->rooms, set->roomCount, {}, {}, {}};
    own_->sidesAtPoint.reserve((size_t)set->wallSideCount * 2);
    for (int32_t i = 0; set->wallSides && i < set->wallSideCount; i++) {
        const WallSide& side = set->wallSides[i];
        own_->sidesAtPoint.emplace_back(side.startPointId, i);
        // A side whose two ends share one serial is listed once, so a lookup does not return it
        // twice.
        if (side.endPointId != side.startPointId) {
            own_->sidesAtPoint.emplace_back(side.endPointId, i);
        }
        own_->sidesOfKey.emplace_back(side.segmentKey, i);
    }
    std::sort(own_->sidesAtPoint.begin(), own_->sidesAtPoint.end());
    std::sort(own_->sidesOfKey.begin(), own_->sidesOfKey.end());
    for (int32_t i = 0; set->rooms && i < set->roomCount; i++) {
        const Room& room = set->rooms[i];
        for (int32_t k = 0; room.edgeKeys && k < room.edgeKeyCount; k++) {
            own_->roomsOfKey.emplace_back(room.edgeKeys[k], i);
        }
    }
    std::sort(own_->roomsOfKey.begin(), own_->roomsOfKey.end());
    g_index = own_;
}

RoomSetIndexScope::~RoomSetIndexScope() {
    if (own_) {
        // Scopes have to close in the reverse order of their opening, since each puts back the
        // index it found.
        g_index = own_->previous;
        delete own_;
    }
}

void DropRoomSetIndex(const RoomSet* set) {
    for (RoomSetIndex* index = g_index; index; index = index->previous) {
        if (index->set == set) {
            // The index stays in the chain, because its scope still deletes it; the walk goes on
            // since nested scopes may index the same set.
            index->set = nullptr;
        }
    }
}

bool IndexedSidesAtPoint(const RoomSet* set, uint32_t serial, std::vector<int32_t>* sides) {
    const RoomSetIndex* index = Serving(set);
    if (!index) {
        return false;
    }
    const auto& table = index->sidesAtPoint;
    // INT32_MIN sorts before any side index, so the search lands on the serial's first entry: with
    // (5,0), (5,3), (9,1) and serial 5, sides 0 and 3 are appended.
    for (auto at = std::lower_bound(table.begin(), table.end(), std::make_pair(serial, INT32_MIN));
         at != table.end() && at->first == serial; ++at) {
        sides->push_back(at->second);
    }
    return true;
}

namespace {

// The first (lowest) index listed for the key, -1 for none.
bool Look(const std::vector<std::pair<int32_t, int32_t>>& table, int32_t key, int32_t* at) {
    auto found = std::lower_bound(table.begin(), table.end(), std::make_pair(key, INT32_MIN));
    *at = found != table.end() && found->first == key ? found->second : -1;
    // True even for a missing key, so that the callers' result tells only whether an index served.
    return true;
}

} // namespace

bool IndexedRoomWithEdgeKey(const RoomSet* set, int32_t key, int32_t* room) {
    const RoomSetIndex* index = Serving(set);
    return index && Look(index->roomsOfKey, key, room);
}

bool IndexedSideWithKey(const RoomSet* set, int32_t key, int32_t* side) {
    const RoomSetIndex* index = Serving(set);
    return index && Look(index->sidesOfKey, key, side);
}
