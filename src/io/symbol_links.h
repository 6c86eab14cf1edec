// Linking the parts of symbols and library objects into their owners.
#pragma once

struct PlanObject;

// Appends the object at the end of the parent's GeneratedParts list (Prev and Next set, Parent
// and Kind left alone). Nothing for a group object or a null argument.
void LinkSymbolPart(PlanObject* obj, PlanObject* parent);
