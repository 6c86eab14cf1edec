// Object records of exchange files: the header, the outline points and the kind data of a plan
// object in the little-endian layout of each exchange version, the object trees they nest in, and
// the reading of one record back into a live object. The version is the stream's WriteVersion
// while writing and its ReadVersion while reading.
#pragma once

struct Layer;
struct PlanObject;

// Writes the three parts of one record for the version being written. The header writer first
// refreshes, in the design, the colours and scales written beside palette references.
void WriteExchangeObjectHeader(PlanObject* obj);
void WriteExchangePoints(PlanObject* obj);
void WriteExchangeKindData(PlanObject* obj);

// Whether the object can be written at the version being written (while the single-object
// exchange flag is set: whether it is selected).
bool IsExchangeWritable(const PlanObject* obj);

// Writes an object with what hangs below it: tag 300 and its record (a dimension writes only its
// children), then, for objects that do not carry their children in their record, every child the
// same way, bracketed by 302/303 (306/307 for a cabinet group) for a top-level group. Nothing for
// an object the version cannot carry.
void WriteExchangeObjectTree(PlanObject* obj);

// Read one record part into a freshly created object. The header's object id replaces the one
// creation gave the object and the design's object counter moves back by one; each point read
// gets its stored id the same way. The readers stop at damage (the stream's EndOfData); what
// they read stays owned by the object.
void ReadExchangeObjectHeader(PlanObject* obj);
void ReadExchangePoints(PlanObject* obj, Layer* layer);
void ReadExchangeKindData(PlanObject* obj, Layer* layer);

// The header and the points together. PointCount keeps counting the points the object holds
// (other code walks the list by it), whatever the header stored; PointRows is at least 1.
void ReadExchangeHeaderAndPoints(PlanObject* obj, Layer* layer);

// Reads one object record (its tag already read) into a new object on `layer`, appended to the
// layer when `link` is set, and finishes it: plant description, selection, regeneration by kind.
// Null without a layer, on damage (the stream's EndOfData is then set and nothing of the record
// stays in memory) and for an object that must not enter the design (no points, or a point
// beyond 1,000,000 from the origin).
PlanObject* ReadExchangeObject(Layer* layer, bool link);

// Rebuilds a returned object from its kind's values, a wall with the items it holds fitted to it.
void RegenerateExchangeObject(PlanObject* obj);
