// Component objects attached to the objects they belong to (library-object instances).
#pragma once

struct PlanObject;

// Appends the object at the end of the parent's ComponentParts list and makes the parent its
// Parent. A group (kind 1000) is refused and left as it was. Returns the object.
PlanObject* AttachChildObject(PlanObject* obj, PlanObject* parent);
