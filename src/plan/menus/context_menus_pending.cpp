// Stand-ins of the services the object menus and double clicks call (PENDING.md): each notes its
// call and changes nothing.
#include "plan/menus/context_menus_pending.h"

#include "core/needs/stand_in_calls.h"

PlanObject* FindElevationSupport(PlanObject* obj, uint8_t, uint8_t) {
    NoteStandInCall("FindElevationSupport", obj);
    return nullptr;
}

bool ElevateToSupport(PlanObject* obj, PlanObject*, uint8_t) {
    NoteStandInCall("ElevateToSupport", obj);
    return false;
}

void FillShapeWithPlants(PlanObject* obj) {
    NoteStandInCall("FillShapeWithPlants", obj);
}

