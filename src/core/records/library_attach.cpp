// Attaching component objects to the objects they belong to.
#include "core/records/library_attach.h"

#include "core/ids/object_kinds.h"
#include "core/records/plan_object.h"

PlanObject* AttachChildObject(PlanObject* obj, PlanObject* parent) {
    if (!obj || !parent || obj->Kind == ObjectKind::Group) {
        return obj;
    }
    obj->Parent = parent;
    AppendObjectToList(&parent->ComponentParts, obj);
    return obj;
}
