// Stand-ins of the services the object menus and double clicks call (PENDING.md): each notes its
// call and changes nothing.
#include "plan/menus/context_menus_pending.h"

#include "core/needs/stand_in_calls.h"

void FillShapeWithPlants(PlanObject* obj) {
    NoteStandInCall("FillShapeWithPlants", obj);
}
