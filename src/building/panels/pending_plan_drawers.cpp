// Stand-ins of the ceiling and framing plan drawers: each notes its call and
// draws nothing (PENDING.md).
#include "building/panels/pending_plan_drawers.h"

#include "core/needs/stand_in_calls.h"

void DrawCeilingBeam(HDC, PlanObject* ceiling) {
    NoteStandInCall("DrawCeilingBeam", ceiling);
}

void DrawBarrelCeiling(HDC, PlanObject* ceiling) {
    NoteStandInCall("DrawBarrelCeiling", ceiling);
}

void DrawDomeCeiling(HDC, PlanObject* ceiling, const RECT*, int32_t, const DragRecord*) {
    NoteStandInCall("DrawDomeCeiling", ceiling);
}

void DrawHipGableCeiling(HDC, PlanObject* ceiling, const RECT*, int32_t, const DragRecord*) {
    NoteStandInCall("DrawHipGableCeiling", ceiling);
}

void DrawTrayInset(HDC, PlanObject* ceiling, const RECT*, int32_t, const DragRecord*) {
    NoteStandInCall("DrawTrayInset", ceiling);
}

void DrawFloorJoistsInPlan(HDC, PlanObject* obj) {
    NoteStandInCall("DrawFloorJoistsInPlan", obj);
}

void DrawFramingBeamInPlan(HDC, PlanObject* beam) {
    NoteStandInCall("DrawFramingBeamInPlan", beam);
}

void DrawFramingColumnInPlan(HDC, PlanObject* column) {
    NoteStandInCall("DrawFramingColumnInPlan", column);
}
