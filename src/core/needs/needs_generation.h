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
    Created,        // made from another object (a shape converted): nothing is attached to it yet
};

// Makes the object's generated shape again (outlines, bands, side strips, generated parts) by
// its kind, after the change the reason names; kinds that generate nothing are left alone.
// Nothing for null. The one entry the model goes through: the generation of doors, stairs,
// cabinets and framing will answer here too.
void RegenerateObject(PlanObject* obj, RegenerateReason reason);

// A wall's band outline and foundation band alone, for callers that place its items themselves
// (a wall cut in two hands its openings to the halves first).
void RegenerateWall(PlanObject* wall);

// Regenerates a symbol member that owns generated parts, by its kind.
void RegenerateByKind(PlanObject* obj);

// Fits every door, window and other attachment of a wall to its section again, removing (with a
// message) those that no longer fit; returns the number removed. 0 for anything but a wall.
int16_t FitWallAttachments(PlanObject* wall);

// Fits one attachment to its section again; false when it no longer fit and was removed. With
// `refresh` the wall (after a removal) or the attachment is refreshed in 3D.
bool FitWallAttachment(PlanObject* attachment, uint8_t refresh);

// Bracket a run that fits the attachments of many walls (a room rebuild, a room set read, a
// snapshot or a paste): inside it FitWallAttachments leaves the wall dimensions of the floor to
// EndWallFitBatch, which measures them once for the whole run instead of once per wall. Batches
// nest; every begin needs its end.
void BeginWallFitBatch();
void EndWallFitBatch();

// Places an attached member (door, window, wall symbol, accessory, wall cabinet) along its host
// section again, rebuilding it, or removes it when it no longer fits; returns the number removed
// (0 or 1).
int16_t LayoutWallAttachments(PlanObject* attachment);
