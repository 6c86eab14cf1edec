// Automatic roofs over the wall perimeters: every outermost perimeter that generates its panels
// gets freehand roof planes covering its loop grown by the soffit depth, at its pitch, standing on
// the lowest wall top around it, cut back under the perimeters of the floor above. The planes are
// ordinary freehand roofs of the floor that the perimeter knows by their serial numbers.
// BuildRoomRoofsAllFloors, which the design model calls after wall edits, is in core/needs/needs_rooms.h.
#pragma once
#include <cstdint>

#include "building/geometry/polygon_clipper.h"

struct Layer;
struct Room;
struct RoomSet;

// For each perimeter of the floor's room set, in order: its roof is rebuilt when it is outermost
// and generates its panels (or `force` is set, as when a plan is built from the quick-start
// screen); otherwise, when it generates eaves, the floor's automatic roofs are refreshed in 3D.
void BuildFloorRoomRoofs(Layer* floor, bool force);

// Rebuilds the automatic roof of one perimeter of the floor: new planes replace the old ones, and
// the skylights and dormer cut-outs of the old planes move to the new plane that holds them (those
// that fit none go with their old plane). When no roof can be made with the overhang, the
// perimeter's soffit depth is set to 0 and the roof is made flush with the walls; when none can be
// made at all, the old planes stay. Nothing for a floor without a room set or an index out of range.
// Stores no undo step and draws nothing.
void BuildRoomRoof(Layer* floor, int32_t regionIndex);

// The perimeter's loop as a roof outline, grown outward by the soffit depth (or not at all for an
// obstacle), heights 0, flags 0, in a new array the caller frees (FreeRecord); *clockwise tells
// whether the loop runs clockwise on the screen (its shoelace sum is not negative). Null when
// there is no design, the loop has no points, or memory runs out.
OutlineVertex* MakeRoofOutline(const RoomSet* set, const Room* region, bool obstacle, int32_t* count,
                               uint8_t* clockwise);

// Flags the corners of an outline (1) and clears the flag of points whose two edges run on within
// 0.005 radians (0): only corners take part in the roof. Nothing for fewer than 3 points.
void MarkOutlineCorners(OutlineVertex* outline, int32_t count);

// The height the perimeter's roof stands on: the lowest wall top along its edges plus its slab
// height. Edges are matched to the wall segments that run along them; when none does (points of
// the loop merged off the wall lines), the walls its edge keys name are used. False when no wall
// is found at all.
bool RegionRoofBaseHeight(const RoomSet* set, const Room* region, float* height);

// Moves every skylight and dormer cut-out of the floor's roofs listed in `oldSerials` to the
// roofs listed in `newSerials` that hold it (the last of several), then refreshes the floor's
// objects in 3D once. Attachments that fit no new roof stay where they are.
void MoveRoofAttachments(Layer* floor, const uint32_t* oldSerials, int32_t oldCount, const uint32_t* newSerials,
                         int32_t newCount);

// Frees, for each serial, the first roof or freehand roof of the floor that has it.
void DeleteAutoRoofs(Layer* floor, const uint32_t* serials, int32_t count);
