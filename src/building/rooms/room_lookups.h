// Look-ups in a room set: its points, segments and wall sides, the sections along a side, and the
// walls and wall points the records name by serial and key. None allocates except AddRoomPoint;
// a missing set, table or argument gives the empty result (null, -1, 0 or false).
#pragma once
#include <cstdint>

struct Layer;
struct PathPoint;
struct PlanObject;
struct RoomSegment;
struct RoomSet;
struct WallSide;

// Points closer than this in both coordinates are one junction.
constexpr float kRoomPointMerge = 6.0f;
// A point found again by its stored coordinates.
constexpr float kRoomPointMatch = 0.005f;

// The first segment joining points a and b in either order (lent), or whether there is one.
RoomSegment* FindRoomSegment(RoomSet* set, int32_t a, int32_t b);
bool HasRoomSegment(const RoomSet* set, int32_t a, int32_t b);

// The first object of the set's floor with that serial (lent); null for the serial -1.
PlanObject* FindWallBySerial(const RoomSet* set, uint32_t serial);
// The first point of the object with that point serial (lent).
PathPoint* FindWallPointById(const PlanObject* obj, uint32_t id);
// The first point, over the walls of `layer` in list order, that starts the segment keyed `key`
// (lent); null when the set has no wall sides.
PathPoint* FindWallPointByKey(const RoomSet* set, const Layer* layer, int32_t key);

// Writes point `index`; nothing for an index outside the table or null outputs.
void GetRoomPoint(const RoomSet* set, int32_t index, float* x, float* z);

// The index of the first point within kRoomPointMerge of (x, z) in both coordinates (with `move`
// that point takes the given coordinates), else of a new point appended for them. -1 when the
// table cannot grow: callers leave the side, crossing or face out.
int32_t AddRoomPoint(RoomSet* set, float x, float z, bool move);

// The index of the first point within kRoomPointMatch of (x, z) in both coordinates; -1 for none.
int32_t FindRoomPoint(const RoomSet* set, float x, float z);

// True, with its index, when a section of the side lies at point `point`; false for a point
// outside the table.
bool FindSectionAtPoint(const RoomSet* set, const WallSide* side, int32_t point, int32_t* index);

// 1 when the point is the side's start point or lies within 0.65 times the thickness (inches, in
// plan units) of its start, 2 likewise for its end, 0 otherwise.
int16_t WallSideEndAtPoint(const RoomSet* set, const WallSide* side, int32_t point, float thickness);

// Of the wall sides offered in table order, the longest that holds both points of a span, as
// ends or as sections; the first of equal lengths.
class LongestSideOfSpan {
  public:
    LongestSideOfSpan(int32_t a, int32_t b) : a_(a), b_(b) {}
    void Offer(WallSide* side);
    WallSide* Best() const { return best_; }

  private:
    int32_t a_, b_;
    WallSide* best_ = nullptr;
    float length_ = 0.0f;
};

// The wall side that holds both points, as ends or as sections; the longest of several (the first
// of equal lengths) so that a span between a junction and an end finds the wall that runs past
// both, not a short one that merely ends there. Lent; null when none.
WallSide* FindWallSideOfSpan(RoomSet* set, int32_t a, int32_t b);

// The line of the side's segment that faces into its room: the segment's centre line, replaced by
// the edge of the wall's generated outline on the inner side once room detection has marked which
// side that is. False, with nothing written, when the wall or its outline is missing.
bool GetWallSideFaceLine(RoomSet* set, const WallSide* side, float* x1, float* z1, float* x2, float* z2);
