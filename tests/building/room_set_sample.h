// A room set with every kind of record and distinct values in its fields, for the tests of the
// room set records and their files.
#pragma once

struct Layer;
struct PlanObject;
struct RoomSet;

// Four corners and a junction, two wall sides (the first with a section), custom trim profiles on
// a side and a section, three segments, a named room and a wall perimeter with all their lists.
// With `roomObjects` the room also owns label, floor and ceiling objects (never stored). The set
// is made for `layer` but not installed; the caller frees it. Null when memory runs out.
RoomSet* MakeSampleRoomSet(Layer* layer, bool roomObjects);

// A detached three-point polyline, as a custom trim profile.
PlanObject* MakeTrimProfile(float offset);
