// The serials of objects and points read from exchange and old design files.
#pragma once
#include <cstdint>

// An object serial for an object read from a version-10700 file: the requested serial when it is
// not 0, below the design's NextObjectId, carried by no object of the design and handed out by no
// earlier call of the same read; otherwise NextObjectId, which then advances. The requested serial
// unchanged without a design.
uint32_t AllocObjectId(uint32_t requested);

// The same for point serials, against NextPointId and the points of every object, those of the
// object being read included.
uint32_t AllocPointId(uint32_t requested);

// Bracket a read of objects: the serials taken are gathered once, at the read's first request, and
// kept until the outermost read ends. Reads nest; every begin needs its end.
void BeginObjectSerialRead();
void EndObjectSerialRead();

// After objects from outside were merged into the current design: each counter becomes the larger
// of its value and one above the highest serial in use by the floors' objects and their children
// (their points for the point counter). Nothing without a design.
void RenumberObjectIds();

struct PlanObject;

// An object brought in from outside the design (an add-on's return, an imported object file) that
// carries the id of another object of the design, at the top level or a member, gets a fresh id
// from NextObjectId: two objects of one id would be one for every edit that finds objects by id.
void GiveFreshIdWhenTaken(PlanObject* obj);
