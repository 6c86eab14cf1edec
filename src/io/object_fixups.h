// What the object reader does to a record after its fields: the corrections of older layouts,
// the read modes, the regeneration of each kind's generated geometry and the rejection of objects
// that must not enter a design.
#pragma once
#include <cstdint>

struct Layer;
struct OpeningRecord;
struct PathPoint;
struct PlanObject;

// After the header of a file of `version`: colours, plan bits, edgings, light symbols and the
// cabinet-file mode.
void ApplyHeaderFixups(PlanObject* obj, int32_t version);

// After one point's fields, before it is appended: colours of older files.
void ApplyPointFixups(PlanObject* obj, PathPoint* point, int32_t version);

// After the whole point list: the material slots of old wall side records, floor and cut-out
// heights, old deck steps.
void ApplyPointListFixups(PlanObject* obj, int32_t version);

// After a wall or deck member's opening record, before the member keeps it: wall symbols of
// subkind 94 in files before 11400 stood 75 lower.
void ApplyMemberFixups(PlanObject* member, OpeningRecord* record, int32_t version);

// After the extras: the kind's corrections of older files, then its regeneration.
void RegenerateReadObject(PlanObject* obj, Layer* layer, int32_t version);

// True for an object that is dropped after reading: old library plants, dormers, and terrain
// objects pasted outside the Landscape plan.
bool IsRejectedObject(const PlanObject* obj, int32_t version);
