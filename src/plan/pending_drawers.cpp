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

void DrawDimensionLine(HDC dc, const float* measuredA, const float* measuredB, const float* lineA,
                       const float* lineB, int16_t, float, int16_t, uint8_t) {
    if (measuredA && measuredB) {
        const DimensionNote note = {{measuredA[0], measuredA[1]}, {measuredB[0], measuredB[1]}, nullptr};
        NoteStandInCall("DrawDimensionLine", &note);
    }
    // Temporary feedback dimensions are inverted, so drawing one again takes it away.
    if (dc && lineA && lineB && g_App.temporaryDimensionMode) {
        float a[2], b[2];
        ProjectPlanPoint(lineA[0], 0.0f, lineA[1], false, a);
        ProjectPlanPoint(lineB[0], 0.0f, lineB[1], false, b);
        const int previousRop = SetROP2(dc, R2_NOT);
        MoveToEx(dc, RoundToInt16(a[0]), RoundToInt16(a[1]), nullptr);
        LineTo(dc, RoundToInt16(b[0]), RoundToInt16(b[1]));
        SetROP2(dc, previousRop);
    }
}

void DrawDimensionBetweenPoints(HDC, const float* a, const float* b, int16_t, float, int16_t, const char* suffix) {
    if (a && b) {
        const DimensionNote note = {{a[0], a[1]}, {b[0], b[1]}, suffix};
        NoteStandInCall("DrawDimensionBetweenPoints", &note);
    }
}

void DrawDiameterDimension(HDC, PlanObject* obj) {
    NoteStandInCall("DrawDiameterDimension", obj);
}

void DrawLeaderDimension(HDC, PlanObject* obj) {
    NoteStandInCall("DrawLeaderDimension", obj);
}

void DrawOffsetDimension(HDC, PlanObject* obj) {
    NoteStandInCall("DrawOffsetDimension", obj);
}

void DrawPlanLabelText(HDC dc, const char* text, float x, float y, float degrees) {
    const PlanLabelNote note = {text, x, y, degrees};
    NoteStandInCall("DrawPlanLabelText", &note);
    const DesignSettings* settings = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (!dc || !text || !settings) {
        return;
    }
    float at[2];
    ProjectPlanPoint(x, 0.0f, y, true, at);
    const COLORREF previousColour = SetTextColor(dc, PlanDeviceColour(settings->DimensionColor));
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const UINT previousAlign = SetTextAlign(dc, TA_CENTER | TA_BASELINE);
    TextOutA(dc, RoundToInt16(at[0]), RoundToInt16(at[1]), text, (int)strlen(text));
    SetTextAlign(dc, previousAlign);
    SetBkMode(dc, previousMode);
    SetTextColor(dc, previousColour);
}

void DrawElevationLabel(HDC dc, const char* text, float x, float y, int16_t) {
    const PlanLabelNote note = {text, x, y, 0.0f};
    NoteStandInCall("DrawElevationLabel", &note);
    if (!dc || !text) {
        return;
    }
    float at[2];
    ProjectPlanPoint(x, 0.0f, y, true, at);
    const int left = RoundToInt16(at[0]) + 8, top = RoundToInt16(at[1]) + 8;
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
    const RECT box = {left, top, left + size.cx + 6, top + size.cy + 2};
    FillRect(dc, &box, (HBRUSH)GetStockObject(WHITE_BRUSH));
    FrameRect(dc, &box, (HBRUSH)GetStockObject(BLACK_BRUSH));
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF previousColour = SetTextColor(dc, RGB(0, 0, 0));
    TextOutA(dc, left + 3, top + 1, text, (int)strlen(text));
    SetTextColor(dc, previousColour);
    SetBkMode(dc, previousMode);
}

void DrawDeckLabel(HDC, PlanObject* deck) {
    NoteStandInCall("DrawDeckLabel", deck);
}

void DrawSegmentLabels(HDC, PlanObject* obj) {
    NoteStandInCall("DrawSegmentLabels", obj);
}

void DrawPathwayLength(HDC, PlanObject* pathway) {
    NoteStandInCall("DrawPathwayLength", pathway);
}

void DrawSprinklerLabels(HDC, PlanObject* sprinkler) {
    NoteStandInCall("DrawSprinklerLabels", sprinkler);
}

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

void DrawRotatedText(HDC, PlanObject* obj) {
    NoteStandInCall("DrawRotatedText", obj);
}

void DrawMultiLineText(HDC, PlanObject* obj) {
    NoteStandInCall("DrawMultiLineText", obj);
}

void DrawArrowHead(HDC, PlanObject* obj, float, float, float, float) {
    NoteStandInCall("DrawArrowHead", obj);
}

void DrawMezuraIfShown(HDC dc) {
    NoteStandInCall("DrawMezuraIfShown", dc);
}
