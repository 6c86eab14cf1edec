// Stand-ins of the services the object menus and double clicks call (PENDING.md): each notes its
// call and changes nothing (the plant fill first asks for its options).
#include "plan/menus/context_menus_pending.h"

#include "core/needs/stand_in_calls.h"
#include "core/records/plan_object.h"
#include "plan/dialogs/plant_fill_dialog.h"

void FillShapeWithPlants(PlanObject* obj) {
    // The options are asked for; planting them waits for the fill itself.
    if (obj && ShowPlantFillDialog(obj->Closed != 0)) {
        NoteStandInCall("FillShapeWithPlants", obj);
    }
}
