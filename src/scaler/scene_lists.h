// Emptying the scaler's scene lists, dropping one object's nodes and rebuilding one object.
#pragma once

#include "scaler/plan_records.h"

namespace scaler {

// Drops the object's nodes and builds them again from the object as it now stands.
void RebuildObjectDisplayLists(PlanObject* obj);

// Frees every node of both scene lists; nothing when the main list is empty.
void FreeAllDisplayLists();

// Unlinks and frees every node of the main list whose top object is `obj`. Returns 0.
int DropObjectSceneRecords(PlanObject* obj);

} // namespace scaler
