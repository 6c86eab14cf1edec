// Stand-ins of the services the object menus and double clicks call (PENDING.md): each notes its
// call and changes nothing (the plant fill first asks for its options).
#include "plan/menus/context_menus_pending.h"

#include "core/needs/stand_in_calls.h"
#include "core/records/plan_object.h"
#include "plan/dialogs/plant_fill_dialog.h"

PlanObject* FindElevationSupport(PlanObject* obj, uint8_t, uint8_t) {
    NoteStandInCall("FindElevationSupport", obj);
    return nullptr;
}

bool ElevateToSupport(PlanObject* obj, PlanObject*, uint8_t) {
    NoteStandInCall("ElevateToSupport", obj);
    return false;
}

void FillShapeWithPlants(PlanObject* obj) {
    // The options are asked for; planting them waits for the fill itself.
    if (obj && ShowPlantFillDialog(obj->Closed != 0)) {
        NoteStandInCall("FillShapeWithPlants", obj);
    }
}

