// Stand-ins of the framing plan drawers: each notes its call and draws nothing (PENDING.md).
#include "building/panels/pending_plan_drawers.h"

#include "core/needs/stand_in_calls.h"

void DrawFloorJoistsInPlan(HDC, PlanObject* obj) {
    NoteStandInCall("DrawFloorJoistsInPlan", obj);
}

void DrawFramingBeamInPlan(HDC, PlanObject* beam) {
    NoteStandInCall("DrawFramingBeamInPlan", beam);
}

void DrawFramingColumnInPlan(HDC, PlanObject* column) {
    NoteStandInCall("DrawFramingColumnInPlan", column);
}
