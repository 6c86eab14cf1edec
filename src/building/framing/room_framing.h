// The framing defaults a region of a room set takes from its design.
#pragma once

#include "core/settings/framing_defaults.h"

struct Room;

// Sets a region's roof framing (flags, rafter size as value 1, rafter spacing as value 2) from
// the current design's roof-framing defaults. Nothing without a design with settings or a room.
void ApplyRoomRoofFramingDefaults(Room* room);

// Sets a region's floor framing: flags auto-update, joists and rim joist, plus concrete when its
// foundation width is above 0 and wood otherwise; value 1 the floor joist spacing and value 7 the
// joist angle of the design's defaults. Nothing without a design with settings or a room.
void ApplyRoomFoundationFramingDefaults(Room* room);
