// Linking symbol parts.
#include "io/symbol_links.h"

#include "core/ids/object_kinds.h"
#include "core/records/plan_object.h"

PlanObject* LinkObjectToParent(PlanObject* obj, PlanObject* parent) {
    if (!obj || !parent || obj->Kind == ObjectKind::Group) {
        return obj;
    }
    // The tail is found before the append, since afterwards it would be obj itself; an empty list
    // leaves it null.
    PlanObject* last = parent->FirstChild;
    while (last && last->Next) {
        last = last->Next;
    }
    AppendObjectToList(&parent->FirstChild, obj);
    // This overwrites the object's own Kind, so the group test has to come first.
    obj->Kind = parent->Kind;
    return last ? last : obj;
}

void LinkSymbolPart(PlanObject* obj, PlanObject* parent) {
    // Only obj is tested; a group is accepted as parent.
    if (!obj || !parent || obj->Kind == ObjectKind::Group) {
        return;
    }
    AppendObjectToList(&parent->GeneratedParts, obj);
}
