// Stand-ins of the plan drawers of this module whose own work is not in yet (PENDING.md). Each
// notes its call; a label is written unturned, centred on its point, and a pitch arrow is drawn
// without its texts, so the plan shows them until their drawers are built.
#include "plan/pending_drawers.h"

#include <cstring>
#include <initializer_list>

#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/needs_plan_view.h"
#include "core/path_points.h"
#include "core/plan_object.h"
#include "core/plane_geometry.h"
#include "core/stand_in_calls.h"
#include "plan/plan_primitives.h"

namespace {

// The wings of a pitch arrow: 30 long at 45 degrees on either side, back from the head.
constexpr float kArrowWingLength = 30.0f;
constexpr float kQuarterPi = 0.7853982f;

} // namespace

void DrawAccessoryPlanSymbol(HDC, PlanObject* accessory, const RECT*, int32_t, const DragRecord*, int32_t) {
    NoteStandInCall("DrawAccessoryPlanSymbol", accessory);
}

void DrawWallSymbol(HDC, PlanObject* symbol, const RECT*, int32_t, const DragRecord*, int32_t) {
    NoteStandInCall("DrawWallSymbol", symbol);
}

void DrawPrototypeOutline(HDC, PlanObject* member, int32_t, const DragRecord*, float, const float*, float, float) {
    NoteStandInCall("DrawPrototypeOutline", member);
}

void DrawPlantPlanSymbol(HDC, PlanObject* plant, const RECT*, int32_t, const DragRecord*) {
    NoteStandInCall("DrawPlantPlanSymbol", plant);
}

void DrawStairwayPlanLabels(HDC, PlanObject* stairway) {
    NoteStandInCall("DrawStairwayPlanLabels", stairway);
}

void DrawPitchArrow(HDC dc, PlanObject* arrow) {
    const PathPoint* tail = arrow ? arrow->FirstPoint : nullptr;
    const PathPoint* head = tail ? tail->Next : nullptr;
    if (head) {
        const float a[2] = {tail->X, tail->Y};
        const float b[2] = {head->X, head->Y};
        DrawPitchMark(dc, arrow, a, b);
    }
}

void DrawPitchMark(HDC dc, PlanObject* obj, const float* tail, const float* head) {
    NoteStandInCall("DrawPitchMark", obj);
    if (!dc || !obj || !tail || !head || !g_App.currentDocument) {
        return;
    }
    float length;
    const float back = VectorAngleAndLength(head[0], head[1], tail[0], tail[1], &length);
    DrawPlanLineSegment(dc, tail[0], 0.0f, tail[1], head[0], 0.0f, head[1], 0);
    for (float side : {kQuarterPi, -kQuarterPi}) {
        float dx, dy;
        PolarOffset(back + side, kArrowWingLength, &dx, &dy);
        DrawPlanLineSegment(dc, head[0] + dx, 0.0f, head[1] + dy, head[0], 0.0f, head[1], 0);
    }
}

void DrawSlopeLot(HDC, PlanObject* obj) {
    NoteStandInCall("DrawSlopeLot", obj);
}

void DrawSlopeSection(HDC, PlanObject* obj) {
    NoteStandInCall("DrawSlopeSection", obj);
}

void DrawStiffenerBeam(HDC, PlanObject* obj) {
    NoteStandInCall("DrawStiffenerBeam", obj);
}

void DrawFoundationPier(HDC, PlanObject* obj) {
    NoteStandInCall("DrawFoundationPier", obj);
}

void DrawPostTensionStrand(HDC, PlanObject* obj) {
    NoteStandInCall("DrawPostTensionStrand", obj);
}

void DrawAirDuct(HDC, PlanObject* obj) {
    NoteStandInCall("DrawAirDuct", obj);
}

void DrawFoundationSlope(HDC, PlanObject* obj) {
    NoteStandInCall("DrawFoundationSlope", obj);
}

void DrawMezuraIfShown(HDC dc) {
    NoteStandInCall("DrawMezuraIfShown", dc);
}
