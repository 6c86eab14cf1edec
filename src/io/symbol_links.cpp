// Linking symbol parts.
#include "io/symbol_links.h"

#include "core/object_kinds.h"
#include "core/plan_object.h"

void LinkSymbolPart(PlanObject* obj, PlanObject* parent) {
    if (!obj || !parent || obj->Kind == ObjectKind::Group) {
        return;
    }
    AppendObjectToList(&parent->GeneratedParts, obj);
}
