// Custom ceilings in the plan.
#include "plan/drawing/ceiling_drawers.h"

#include <cmath>
#include <cstdio>

#include "building/rooms/custom_ceilings.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/curve_flattening.h"
#include "core/geometry/outline_offsets.h"
#include "core/records/document.h"
#include "core/records/object_duplication.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/pitch_arrows.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/drawing/plan_symbol_steps.h"

using namespace plan_symbols;

namespace {

constexpr float kLabelShift = 8.0f;
constexpr float kPitchArrowLength = 80.0f;
constexpr float kRidgeDimensionOffset = 5.0f;
constexpr int kDomeChords = 32;
constexpr int16_t kInsetCurveSegments = 8;

// Null when no document is open; each drawer below then draws nothing.
DesignSettings* Settings() {
    const Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// The first `n` points of the ceiling as plan points; false when it has fewer.
bool Corners(const PlanObject* ceiling, Pt* out, int n) {
    // Points beyond the first `n` are ignored. When the path is too short, the corners found so
    // far are already in `out`, so callers must not use it after false.
    const PathPoint* p = ceiling ? ceiling->FirstPoint : nullptr;
    for (int i = 0; i < n; i++, p = p->Next) {
        if (!p) {
            return false;
        }
        out[i] = {p->X, p->Y};
    }
    return true;
}

// A pen of the design's drawing colour, one pixel wide, in the style given, for the drawer's call.
class StylePen : public SelectedGdiObject {
public:
    // Every pen here lives in its own block or to the end of the drawer. Close one before making
    // the next, so that the lines after it are drawn with the pen in force before.
    StylePen(HDC dc, int style, const DesignSettings* s)
        : SelectedGdiObject(PlanOutputDC(dc), CreatePen(style, 0, PlanDeviceColour(s->ForegroundColor)), true) {}
};

void Edges(HDC dc, const Pt* c) {
    for (int i = 0; i < 4; i++) {
        // The remainder closes the ring: the fourth edge runs from corner 3 back to corner 0.
        ExportedSegment(dc, c[i], c[(i + 1) % 4]);
    }
}

// Text angles read from left to right: a label pointing left is turned half a turn.
float Upright(float degrees) {
    // 200 degrees becomes 20, while exactly 90 and 270 stay as they are, so vertical labels keep
    // their direction.
    return degrees > 90.0f && degrees < 270.0f ? degrees - 180.0f : degrees;
}

} // namespace

// The two points are the beam's centre line, and its sides are drawn parallel to it, half the
// width away on either hand. The ends stay open.
void DrawCeilingBeam(HDC dc, PlanObject* ceiling) {
    const DesignSettings* s = Settings();
    Pt c[2];
    if (!dc || !s || !Corners(ceiling, c, 2)) {
        return;
    }
    const float width = PlanUnitsToDisplay(ceiling->Params[3], s, false);
    const float along = AngleFrom(c[0], c[1]);
    const Pt d = Polar(along + kHalfPi, width / 2.0f);
    {
        const StylePen dashed(dc, PS_DASH, s);
        ExportedSegment(dc, c[0] + d, c[1] + d);
        ExportedSegment(dc, c[0] - d, c[1] - d);
    }
    // A non-zero first parameter adds an arrow with its tip at the second point. All its strokes
    // are measured back from the tip: for a width of 24, two barbs of 12 at thirty degrees to
    // either side and a shaft of 24.
    if (ceiling->Params[0] != 0.0f) {
        const StylePen solid(dc, PS_SOLID, s);
        const float back = AngleFrom(c[1], c[0]);
        ExportedSegment(dc, c[1], c[1] + Polar(back + kThirtyDegrees, width / 2.0f));
        ExportedSegment(dc, c[1], c[1] + Polar(back - kThirtyDegrees, width / 2.0f));
        ExportedSegment(dc, c[1], c[1] + Polar(back, width));
    }
}

void DrawBarrelCeiling(HDC dc, PlanObject* ceiling) {
    const DesignSettings* s = Settings();
    Pt c[4];
    if (!dc || !s || !Corners(ceiling, c, 4)) {
        return;
    }
    Edges(dc, c);
    // The vault runs along the first edge when the direction is 0, along the fourth otherwise; its
    // centre line lies halfway across.
    const bool alongFirst = ceiling->Params[4] == 0.0f;
    float across = 0.0f;
    // `e` points across the vault, from the edge it runs along to the opposite one, and `across`
    // receives that distance. Half of it moves the edge onto the centre line.
    const float e = alongFirst ? AngleFrom(c[0], c[3], &across) : AngleFrom(c[0], c[1], &across);
    const Pt half = Polar(e, across / 2.0f);
    {
        const StylePen dotted(dc, PS_DOT, s);
        ExportedSegment(dc, c[0] + half, (alongFirst ? c[1] : c[3]) + half);
    }
    // The middle of the diagonal lies on the dotted line, so the label is shifted 8 units across
    // the vault to keep clear of it.
    const Pt centre = c[0] + 0.5f * (c[2] - c[0]) + Polar(e, kLabelShift);
    const float degrees = (alongFirst ? AngleFrom(c[0], c[1]) : AngleFrom(c[0], c[3])) * kDegreesPerRadian;
    Label(dc, GetLocalizedString("Barrel Ceiling"), centre, Upright(degrees));
}

void DrawDomeCeiling(HDC dc, PlanObject* ceiling, const RECT*, int32_t, const DragRecord*) {
    const DesignSettings* s = Settings();
    Pt c[4];
    if (!dc || !s || !Corners(ceiling, c, 4)) {
        return;
    }
    {
        const StylePen dotted(dc, PS_DOT, s);
        Edges(dc, c);
    }
    // The dome's foot: the ellipse that touches the four edges at their middles.
    const StylePen solid(dc, PS_SOLID, s);
    const Pt centre = c[0] + 0.5f * (c[2] - c[0]);
    // Half-axes from the centre to the middles of the second and third edges. Since they are taken
    // from the corners, the ellipse turns and stretches with the ceiling.
    const Pt u = Middle(c[1], c[2]) - centre;
    const Pt v = Middle(c[2], c[3]) - centre;
    Pt previous = centre + u;
    for (int i = 1; i <= kDomeChords; i++) {
        // Each chord spans 360 / 32 = 11.25 degrees. At 8 the point is centre + v, the middle of
        // the third edge, and at 32 the outline is back where it began.
        const float t = 2.0f * kPi * (float)i / (float)kDomeChords;
        const Pt next = centre + std::cos(t) * u + std::sin(t) * v;
        ExportedSegment(dc, previous, next);
        previous = next;
    }
    // The label follows the first edge direction that reads from left to right.
    const Pt pairs[8][2] = {{c[0], c[1]}, {c[1], c[0]}, {c[0], c[3]}, {c[3], c[0]},
                            {c[1], c[2]}, {c[2], c[1]}, {c[2], c[3]}, {c[3], c[2]}};
    float degrees = 0.0f;
    for (const auto& pair : pairs) {
        degrees = AngleFrom(pair[0], pair[1]) * kDegreesPerRadian;
        // The window from 315 up to 46 degrees is slightly wider than a quarter turn, so a
        // rectangular ceiling finds an edge direction inside it at any rotation. If none fits, the
        // last pair's angle is used.
        if (degrees < 46.0f || degrees >= 315.0f) {
            break;
        }
    }
    Label(dc, GetLocalizedString("Dome Ceiling"), centre, degrees);
}

// Fills one row per arrow as tail x, tail y, head x, head y and returns how many are valid: 0
// without four corners or a ridge, 2 for the slopes on both sides of the ridge, 4 for a hip
// ceiling. Rows past the count are not written.
int CeilingPitchArrows(const PlanObject* ceiling, float arrows[4][4]) {
    Pt c[4];
    float r1[3], r2[3];
    if (!Corners(ceiling, c, 4) || !CeilingRidgeEnds(ceiling, r1, r2)) {
        return 0;
    }
    float width = 0.0f;
    const float a = AngleFrom(c[0], c[3], &width);
    const float b = AngleFrom(c[0], c[1]);
    const float w = width / 2.0f;
    // Centres the arrow on the slope between ridge and edge. With half a width of 200 it starts 60
    // out and ends at 140, leaving 60 on both ends.
    const float start = (w - kPitchArrowLength) / 2.0f;
    // The ridge ends have three values; the plan uses the first and the third.
    const Pt centre = Middle({r1[0], r1[2]}, {r2[0], r2[2]});
    int n = 0;
    auto add = [&](Pt from, float angle) {
        const Pt tail = from + Polar(angle, start);
        const Pt head = from + Polar(angle, start + kPitchArrowLength);
        arrows[n][0] = tail.x;
        arrows[n][1] = tail.y;
        arrows[n][2] = head.x;
        arrows[n][3] = head.y;
        n++;
    };
    add(centre, a);
    add(centre, a + kPi);
    if (ceiling->Subkind == kHipCeiling) {
        // The end slopes fall away from the ridge along its direction, so the first ridge end gets
        // the reverse of the angle that the second one gets.
        add({r1[0], r1[2]}, b + kPi);
        add({r2[0], r2[2]}, b);
    }
    return n;
}

void DrawHipGableCeiling(HDC dc, PlanObject* ceiling, const RECT*, int32_t, const DragRecord*) {
    const DesignSettings* s = Settings();
    Pt c[4];
    float r1[3], r2[3];
    if (!dc || !s || !Corners(ceiling, c, 4) || !CeilingRidgeEnds(ceiling, r1, r2)) {
        return;
    }
    const Pt R1 = {r1[0], r1[2]}, R2 = {r2[0], r2[2]};
    float width = 0.0f;
    // Called only for the distance between the two corners; the angle is not needed.
    AngleFrom(c[0], c[3], &width);
    const float w = width / 2.0f;
    char length[kMeasureTextSize];
    // The height is half the width times the rise per 12: half a width of 144 with a rise of 4
    // gives 48. It is turned back into plan units before it is written as a length.
    FormatLength(DisplayUnitsToPlan(w * ceiling->LineWidth / 12.0f, s, false), length);
    char ridgeText[2 * kMeasureTextSize];
    // The translated text is the format itself, so each translation must keep exactly one %s.
    snprintf(ridgeText, sizeof ridgeText, GetLocalizedString(", RidgeHt=%s"), length);

    ExportedSegment(dc, c[0], c[1]);
    ExportedSegment(dc, c[2], c[3]);
    ExportedSegment(dc, c[0], c[3]);
    ExportedSegment(dc, c[1], c[2]);
    // The first ridge end joins corners 0 and 3, the second corners 1 and 2. This relies on the
    // order in which CeilingRidgeEnds gives them.
    ExportedSegment(dc, c[0], R1);
    ExportedSegment(dc, c[3], R1);
    ExportedSegment(dc, c[1], R2);
    ExportedSegment(dc, c[2], R2);
    ExportedSegment(dc, R1, R2);
    // The lowest bit of the first integer parameter hides the ridge dimension, and the height text
    // with it.
    if (!(ceiling->IntParams[0] & 1)) {
        const float from[2] = {R1.x, R1.y};
        const float to[2] = {R2.x, R2.y};
        DrawDimensionBetweenPoints(dc, from, to, from, to, 0, kRidgeDimensionOffset, 0, 0, kRidgeDimensionOffset, 0,
                                   ridgeText);
    }
    float arrows[4][4];
    const int n = CeilingPitchArrows(ceiling, arrows);
    for (int i = 0; i < n; i++) {
        DrawPitchMark(dc, ceiling, &arrows[i][0], &arrows[i][2]);
    }
}

void DrawTrayInset(HDC dc, PlanObject* ceiling, const RECT*, int32_t, const DragRecord*) {
    DesignSettings* s = Settings();
    if (!dc || !s || !ceiling || !ceiling->FirstPoint || g_App.dragRedrawActive || g_App.outlineOnlyPass) {
        return;
    }
    if (ceiling->Age == 0.0f || ceiling->Params[2] == 0.0f) {
        return;
    }
    // The curves are flattened on a copy, so the ceiling in the design keeps its own points.
    PlanObject* copy = DuplicatePlanObject(ceiling, nullptr, nullptr, nullptr, 0, 5006);
    if (!copy) {
        return;
    }
    // The flattening takes its fineness from the design's settings, so the value is changed for
    // this one call. Nothing may return between here and the line that restores it, or the whole
    // design would keep the coarse setting.
    const int16_t saved = s->CurveSegments;
    s->CurveSegments = kInsetCurveSegments;
    FlattenObjectCurves(copy);
    s->CurveSegments = saved;
    copy->IntParams[0] = 1;
    float inset = PlanUnitsToDisplay(ceiling->Params[2], s, false);
    // Which side of the outline is its left depends on the direction it runs, so the sign is
    // switched to keep the inset on the same side of the ceiling either way.
    if (OutlineRunsClockwise(ceiling)) {
        inset = -inset;
    }
    // The offset may give no outline; then nothing is drawn, but the copy is still freed below.
    if (PlanObject* inner = OffsetOutline(copy, kOffsetLeft, inset, 0)) {
        const StylePen dashed(dc, PS_DASH, s);
        const PathPoint* last = nullptr;
        for (const PathPoint* p = inner->FirstPoint; p && p->Next; p = p->Next) {
            ExportedSegment(dc, {p->X, p->Y}, {p->Next->X, p->Next->Y});
            last = p->Next;
        }
        // The walk draws only between neighbouring points, so the closing edge is added here. An
        // outline of a single point leaves `last` null and draws nothing.
        if (last) {
            ExportedSegment(dc, {last->X, last->Y}, {inner->FirstPoint->X, inner->FirstPoint->Y});
        }
        FreePlanObject(inner);
    }
    FreePlanObject(copy);
}
