// Picking rooms and wall perimeters in the plan: which room or perimeter of the current floor lies
// under a point of the plan window, selecting it with a click, and whether the one the mouse
// highlights is still under it. Rooms and perimeters are known by their index in the floor's room
// set (rooms, regions).
#pragma once
#include <cstdint>

struct RoomSet;

// What the mouse highlights (AppState::roomHoverKind).
constexpr int16_t kHoverNone = 0;
constexpr int16_t kHoverRoom = 1;
constexpr int16_t kHoverRegion = 2;

// The current design's current floor's room set (lent); null when there is none.
RoomSet* CurrentFloorRoomSet();

// The first room of the current floor whose outline holds the window point (taken to the plan
// unsnapped, then cut to whole units); -1 for none.
int32_t FindRoomAtPoint(int32_t x, int32_t y);

// The first wall perimeter whose outward offset outline holds the window point, unless a room holds
// it (the perimeter is picked on its walls and just outside them); -1 for none.
int32_t FindRegionAtPoint(int32_t x, int32_t y);

// A click at the window point: the room under it is selected (or, with `toggle`, toggled) when the
// selection filter admits rooms; else the perimeter under it when the filter admits perimeters.
// After a change the tool area shows its first category, which refreshes the property panel.
// True when a flag changed; false without a design, floor or rooms.
bool SelectRoomAt(int32_t x, int32_t y, bool toggle);

// True when the room (kind 1) or perimeter (kind 2) `index` is still the one under the point;
// false for any other kind or an index outside the set.
bool IsRoomHoverCurrent(int32_t x, int32_t y, int32_t index, int16_t kind);
