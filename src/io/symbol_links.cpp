// Linking symbol parts.
#include "io/symbol_links.h"

#include "core/object_kinds.h"
#include "core/plan_object.h"

void LinkSymbolPart(PlanObject* obj, PlanObject* parent) {
    if (!obj || !parent || obj->Kind == ObjectKind::Group) {
        return;
    }
    obj->Next = nullptr;
    obj->Prev = nullptr;
    if (!parent->GeneratedParts) {
        parent->GeneratedParts = obj;
        return;
    }
    PlanObject* last = parent->GeneratedParts;
    while (last->Next) {
        last = last->Next;
    }
    last->Next = obj;
    obj->Prev = last;
}
