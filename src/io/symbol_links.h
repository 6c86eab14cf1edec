// Linking the parts of symbols and library objects into their owners.
#pragma once

struct PlanObject;

// Appends the object at the end of the parent's FirstChild list and gives it the parent's Kind
// (Prev and Next set; Parent left alone). Returns the parent's previous last child, or the object
// itself when it became the first. A group object, or a null argument, is left as it was and
// returned.
PlanObject* LinkObjectToParent(PlanObject* obj, PlanObject* parent);

// Appends the object at the end of the parent's GeneratedParts list (Prev and Next set, Parent
// and Kind left alone). Nothing for a group object or a null argument.
void LinkSymbolPart(PlanObject* obj, PlanObject* parent);
