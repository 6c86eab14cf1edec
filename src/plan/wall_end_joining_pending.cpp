// Stand-in of the wall end joining (PENDING.md): notes its call and redraws the views.
#include "plan/wall_end_joining_pending.h"

#include "core/needs_plan_view.h"
#include "core/stand_in_calls.h"

void FinishWallEndDrag(PlanObject* wall, PathPoint*, PathPoint*, uint8_t, uint8_t, const float*, const float*, float,
                       float) {
    NoteStandInCall("FinishWallEndDrag", wall);
    RedrawDesignViews();
}
