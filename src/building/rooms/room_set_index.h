// An index of one floor's room set for the time of a build that asks it the same questions for
// every wall: which sides end at a wall point, which room has a segment's key among its edges,
// which side carries a key. Without it each question scans every side or every room of the floor,
// so a build of all the walls costs the square of their number.
//
// The index is made when a scope opens and thrown away when it closes, so room detection, merges
// and side edits outside a scope never meet a stale one. Inside a scope it answers only while the
// set still has the tables it was made from (the same blocks and counts); a set that was rebuilt,
// grown, freed or replaced is scanned again as without an index.
#pragma once
#include <cstdint>
#include <vector>

struct RoomSet;
struct RoomSetIndex;

class RoomSetIndexScope {
public:
    // Indexes `set` (null: nothing is indexed) until the scope closes; an index open around this
    // one is set aside and serves again afterwards.
    explicit RoomSetIndexScope(RoomSet* set);
    ~RoomSetIndexScope();
    RoomSetIndexScope(const RoomSetIndexScope&) = delete;
    RoomSetIndexScope& operator=(const RoomSetIndexScope&) = delete;

private:
    RoomSetIndex* own_;
};

// Stops every open index of the set from answering: the set is being freed, and a set made later
// in the same blocks must not be answered for from this one's index.
void DropRoomSetIndex(const RoomSet* set);

// True when an open index serves the set, with the indices into wallSides of the sides that have
// an end at the point serial appended to `sides` in the set's order; false, `sides` untouched,
// when none serves (the caller scans).
bool IndexedSidesAtPoint(const RoomSet* set, uint32_t serial, std::vector<int32_t>* sides);

// True when an open index serves the set, with the first room (an index into rooms) that has `key`
// among its edge keys, or -1 for none.
bool IndexedRoomWithEdgeKey(const RoomSet* set, int32_t key, int32_t* room);

// True when an open index serves the set, with the first side whose segment key is `key` (an index
// into wallSides), or -1 for none.
bool IndexedSideWithKey(const RoomSet* set, int32_t key, int32_t* side);
