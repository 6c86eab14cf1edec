// Wall symbols and bath fixtures in the plan.
#include "plan/drawing/wall_symbols_plan.h"

#include <cstdio>
#include <initializer_list>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/object_transforms.h"
#include "core/records/document.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "core/view/plan_zoom.h"
#include "io/symbol_codes.h"
#include "io/symbol_files.h"
#include "plan/drawing/object_drawers.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/drawing/plan_symbol_steps.h"

using namespace plan_symbols;

namespace {

constexpr float kTwoPi = 6.2831853f;
// The size text sits this far inside half the fixture's depth, the name as far beyond it.
constexpr float kFixtureTextStep = 8.0f;
// These limits apply after the zoom, so neither a coarse setting nor a strong zoom can take a
// curve outside them.
constexpr int kLeastCurvePieces = 8;
constexpr int kMostCurvePieces = 20;
constexpr int kScreenCurveShare = 3;

// The base size (inches along the wall, inches across) a bath fixture's prototype is drawn for.
struct FixtureBase {
    int16_t code;
    float width, depth;
};
constexpr FixtureBase kFixtureBases[] = {
    {SymbolCode::Toilet, 24, 30},     {SymbolCode::SingleSink, 36, 24}, {SymbolCode::DoubleSink, 36, 24},
    {SymbolCode::TripleSink, 36, 24}, {SymbolCode::Sink, 36, 24},       {SymbolCode::BathTub, 60, 30},
    {SymbolCode::SpaTub, 60, 42},     {SymbolCode::Shower, 48, 36},
};

// A null result means the code is no bath fixture: the symbol then stays at the middle of its
// points with scale 1.
const FixtureBase* FindFixtureBase(int32_t code) {
    for (const FixtureBase& base : kFixtureBases) {
        if (base.code == code) {
            return &base;
        }
    }
    return nullptr;
}

// The names are also the keys passed to GetLocalizedString. A null suppresses the size text as
// well as the name, so a code added here gains both labels.
const char* FixtureName(int32_t code) {
    switch (code) {
    case SymbolCode::BathTub: return "Tub/Shower";
    case SymbolCode::SpaTub: return "Spa Tub";
    case SymbolCode::Shower: return "Shower";
    default: return nullptr;
    }
}

// The height part is ignored on purpose, since scaling and turning in the plan act on x and y
// only.
bool IsZeroTangent(const float* t) {
    return t[0] == 0.0f && t[2] == 0.0f;
}

// Scales a tangent (x, height, y) about zero, when it has a plan direction at all.
void ScaleTangent(float* t, float sx, float sy) {
    if (!IsZeroTangent(t)) {
        ScalePointAbout(&t[0], &t[2], 0.0f, 0.0f, sx, sy);
    }
}

// Tangents are directions, so they turn about zero and never take on the anchor's offset.
void TurnTangent(float* t, float angle) {
    if (!IsZeroTangent(t)) {
        RotatePointAbout(&t[0], &t[2], 0.0f, 0.0f, angle);
    }
}

void Stroke(HDC dc, const float* from, const float* to) {
    if (g_App.printMode) {
        DrawProjectedLine(from[0], from[1], from[2], to[0], to[1], to[2]);
    } else {
        DrawPlanLineSegment(dc, from[0], from[1], from[2], to[0], to[1], to[2], 0);
    }
}

} // namespace

// Both the shared prototypes and a symbol's own parts are drawn only for codes passing this test,
// so a new code must be added here too. The ranges have gaps: 97 and 99 pass, 98 does not.
bool IsWallMountedSymbol(int32_t code) {
    return code == 55 || (code >= 65 && code <= 67) || code == 70 || (code >= 73 && code <= 78) ||
           (code >= 83 && code <= 87) || (code >= 90 && code <= 97) || code == 99 || code == 109 || code == 124 ||
           (code >= 248 && code <= 266);
}

int PrototypeCurvePieces() {
    const Document* doc = g_App.currentDocument;
    long pieces = doc && doc->settings ? doc->settings->CurveSegments : kLeastCurvePieces;
    if (!g_App.printMode) {
        // The order is third, zoom, limits. A setting of 30 on screen gives 10, at twice the zoom
        // 20; a setting of 90 gives 30 and is held at 20.
        pieces /= kScreenCurveShare;
        if (pieces < 1) {
            pieces = 1;
        }
    }
    pieces = ScaleIntByPrintScale(pieces);
    return pieces < kLeastCurvePieces ? kLeastCurvePieces : pieces > kMostCurvePieces ? kMostCurvePieces : (int)pieces;
}

void DrawWallSymbol(HDC dc, PlanObject* symbol, const RECT*, int32_t flags, const DragRecord* drag, int32_t code) {
    const Document* doc = g_App.currentDocument;
    const OpeningRecord* record = symbol ? OpeningRecordOf(symbol) : nullptr;
    Pt s, e;
    // FirstTwoPoints fills s and e, so nothing below may run unless this whole test has passed.
    if (!dc || !doc || !doc->settings || !record || !record->segmentStart || !record->segmentEnd ||
        !symbol->Parent || !FirstTwoPoints(symbol, &s, &e)) {
        return;
    }
    const DesignSettings* settings = doc->settings;
    Pt anchor = Middle(s, e);
    const float along = AngleFrom({record->segmentStart->X, record->segmentStart->Y},
                                  {record->segmentEnd->X, record->segmentEnd->Y});
    // Perpendicular to the wall, on the side chosen by the flip: for a wall at angle 0 it is minus
    // a quarter turn, or plus a quarter turn when flipped.
    const float outward = record->flip ? along + kHalfPi : along - kHalfPi;
    float sx = 1.0f, sy = 1.0f;
    if (const FixtureBase* base = FindFixtureBase(code)) {
        anchor = anchor + Polar(outward, record->swingOrOffset);
        // The base size is converted to the record's display units first, so the quotient is a
        // pure factor: a record twice as wide as its base gives 2.
        sx = record->width / PlanUnitsToDisplay(base->width, settings, false);
        sy = record->height / PlanUnitsToDisplay(base->depth, settings, false);
    }
    // This equals the wall's own angle when not flipped and half a turn more when flipped.
    const float turn = outward + kHalfPi;
    const float position[3] = {anchor.x, 0.0f, anchor.y};
    // Own parts have no base size, so the real width and depth are passed and the factors come
    // from the extents of the parts.
    if (symbol->ComponentParts) {
        DrawWallSymbolPrototype(symbol, dc, flags, drag, turn, position, code, record->width, record->height);
    } else {
        DrawSymbolPrototype(dc, flags, drag, turn, position, code, sx, sy);
    }

    if (const char* name = FixtureName(code)) {
        char width[kMeasureTextSize], depth[kMeasureTextSize];
        char size[2 * kMeasureTextSize + 8];
        // The record holds display units, whereas FormatLength is given plan units here as for the
        // other lengths.
        FormatLength(DisplayUnitsToPlan(record->width, settings, false), width);
        FormatLength(DisplayUnitsToPlan(record->height, settings, false), depth);
        // The localized text serves as the format, so every translation must keep exactly two %s,
        // width before depth.
        snprintf(size, sizeof size, GetLocalizedString("%sLx%sW"), width, depth);
        const float degrees = along * kDegreesPerRadian;
        // Measured from the anchor: with a depth of 30 the size text sits 7 out and the name 23
        // out.
        const float half = record->height / 2.0f;
        Label(dc, size, anchor + Polar(outward, half - kFixtureTextStep), degrees);
        Label(dc, GetLocalizedString(name), anchor + Polar(outward, half + kFixtureTextStep), degrees);
    }
}

void DrawSymbolPrototype(HDC dc, int32_t flags, const DragRecord* drag, float angle, const float* position,
                         int32_t code, float sx, float sy) {
    if (!dc || !position || !IsWallMountedSymbol(code)) {
        return;
    }
    const PlanObject* prototype = FindSymbolPrototype(g_App.symbolPrototypes2D, code);
    if (!prototype) {
        return;
    }
    // Two levels are walked and no more; anything nested deeper is not drawn.
    for (PlanObject* member = prototype->FirstChild; member; member = member->Next) {
        DrawPrototypeOutline(dc, member, flags, drag, angle, position, sx, sy);
        for (PlanObject* part = member->FirstChild; part; part = part->Next) {
            DrawPrototypeOutline(dc, part, flags, drag, angle, position, sx, sy);
        }
    }
}

void DrawPrototypeOutline(HDC dc, PlanObject* member, int32_t flags, const DragRecord* drag, float angle,
                          const float* position, float sx, float sy) {
    // Only this member's own outline is skipped; the callers still go on to its children.
    if (!member || member->PointRows != 1) {
        return;
    }
    for (const PathPoint* p = member->FirstPoint; p && p->Next; p = p->Next) {
        DrawPrototypeSegment(dc, member, p, p->Next, flags, drag, angle, position, sx, sy);
    }
    const PathPoint* last = member->FirstPoint;
    while (last && last->Next) {
        last = last->Next;
    }
    // The second test keeps a closed member of one point from drawing a span onto itself.
    if (member->Closed && last && last != member->FirstPoint) {
        DrawPrototypeSegment(dc, member, last, member->FirstPoint, flags, drag, angle, position, sx, sy);
    }
}

void DrawPrototypeSegment(HDC dc, PlanObject*, const PathPoint* a, const PathPoint* b, int32_t, const DragRecord*,
                          float angle, const float* position, float sx, float sy) {
    if (!a || !b || !position) {
        return;
    }
    // Work on copies: the prototype is shared by all symbols of its code, and changing its points
    // would distort the next one drawn.
    PathPoint from = *a, to = *b;
    const float cx = position[0], cy = position[2];
    for (PathPoint* p : {&from, &to}) {
        // Moving comes first so that the anchor can serve as centre for both steps below. A point
        // 10 from the anchor along x, scaled by 2, lies 20 from it and keeps that distance when
        // turned.
        OffsetPoint(&p->X, &p->Y, cx, cy);
    }
    // Scaling must precede the turn, because sx and sy belong to the prototype's own axes;
    // afterwards they would stretch a slanted symbol along the plan's axes.
    if (sx != 1.0f || sy != 1.0f) {
        for (PathPoint* p : {&from, &to}) {
            ScalePointAbout(&p->X, &p->Y, cx, cy, sx, sy);
            ScaleTangent(p->ControlA, sx, sy);
            ScaleTangent(p->ControlB, sx, sy);
        }
    }
    // Takes off one full turn, which leaves the rotation the same: 4.71 becomes about -1.57.
    if (angle > kPi) {
        angle -= kTwoPi;
    }
    for (PathPoint* p : {&from, &to}) {
        RotatePointAbout(&p->X, &p->Y, cx, cy, angle);
        TurnTangent(p->ControlA, angle);
        TurnTangent(p->ControlB, angle);
    }

    // Only the two tangents facing this span count, a's outgoing and b's incoming one. The exact
    // comparison with zero works because the helpers above leave zero tangents untouched.
    const bool straight = from.ControlB[0] == 0.0f && from.ControlB[1] == 0.0f && from.ControlB[2] == 0.0f &&
                          to.ControlA[0] == 0.0f && to.ControlA[1] == 0.0f && to.ControlA[2] == 0.0f;
    if (straight) {
        const float p[3] = {from.X, from.Height, from.Y};
        const float q[3] = {to.X, to.Height, to.Y};
        Stroke(dc, p, q);
        return;
    }
    // Each piece goes through the same Stroke as a straight span, so curves follow the print and
    // screen paths alike.
    ForEachCurvePiece(from, to, PrototypeCurvePieces(),
                      [dc](const float* p, const float* q, bool) { Stroke(dc, p, q); });
}
