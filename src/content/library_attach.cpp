// Attaching component objects to the objects they belong to.
#include "core/needs_libraries.h"

#include "core/object_kinds.h"
#include "core/plan_object.h"

// Appends an object to the end of its parent's doubly linked ComponentParts list; its old sibling
// links are overwritten, so it must already be out of any other list, and groups return
// unattached.
PlanObject* AttachChildObject(PlanObject* obj, PlanObject* parent) {
    if (!obj || !parent || obj->Kind == ObjectKind::Group) {
        return obj;
    }
    obj->Prev = nullptr;
    obj->Next = nullptr;
    obj->Parent = parent;
    if (!parent->ComponentParts) {
        parent->ComponentParts = obj;
        return obj;
    }
    PlanObject* last = parent->ComponentParts;
    while (last->Next) {
        last = last->Next;
    }
    last->Next = obj;
    obj->Prev = last;
    return obj;
}
