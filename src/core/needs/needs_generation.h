// What the design model asks of the code that turns objects' records into their shapes (building
// module).
#pragma once
#include <cstdint>

struct PlanObject;

// Why an object's shape is made again. Each reason says what the generation may assume of the
// object's members and parts.
enum class RegenerateReason : uint8_t {
    Edited,         // a command or a drag changed it: its attached items are fitted again
    Nudged,         // moved by a nudge: its attached items keep their places
    Scaled,         // scaled or rounded to the grid: a generated mesh keeps its parts
    PointsChanged,  // a point was added to or removed from its outline
    Read,           // read from a design or exchange file, whose reader places its members itself
};

// Makes the object's generated shape again (outlines, bands, side strips, generated parts) by
// its kind, after the change the reason names; kinds that generate nothing are left alone.
// Nothing for null. The one entry the model goes through: the generation of doors, stairs,
// cabinets and framing will answer here too.
void RegenerateObject(PlanObject* obj, RegenerateReason reason);
