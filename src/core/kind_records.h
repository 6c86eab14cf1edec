// The kind-specific records that plan objects own through KindData (and, for cabinets, their
// OwnedRecord): which record each kind holds and how it is released.
#pragma once

struct PlanObject;

// Releases the object's kind record and what belongs to it, leaving the object itself alive with
// KindData (and, for cabinets, OwnedRecord) null. The object's own member list is not touched.
// Nothing for null.
void FreeKindRecord(PlanObject* obj);
