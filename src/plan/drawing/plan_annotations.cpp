// Plan marks added to particular objects: the dimension of a wall dimension symbol, the elevation
// labels of a contour, and the annotations of an animation path.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/angles.h"
#include "core/geometry/curves.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/object_drawers.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/drawing/plan_texts.h"

namespace {

constexpr float kTwoPi = 6.28318531f;
constexpr uint32_t kLandscapePlanBit = 0x80;
constexpr float kLabelOffset = 10.0f;
constexpr float kViewConeLength = 60.0f;
constexpr float kViewConeHalfAngle = 15.0f * kRadiansPerDegreeF;
constexpr float kArrowLength = 15.0f;
constexpr float kArrowWing = 10.0f;
constexpr float kArrowWingAngle = 15.0f * kRadiansPerDegreeF;
// Labels are built in buffers of this size: longer names are cut.
constexpr int kLabelSize = 256;

// Null without a document or without its settings, so callers test this one pointer for both
// cases.
const DesignSettings* Settings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

struct Spot {
    float x, y;
};

// A negative length steps the opposite way, which DrawEndArrow relies on for its tip and wings.
Spot Offset(Spot from, float angle, float length) {
    float dx, dy;
    PolarOffset(angle, length, &dx, &dy);
    return {from.x + dx, from.y + dy};
}

float Direction(Spot from, Spot to) {
    float length;
    return VectorAngleAndLength(from.x, from.y, to.x, to.y, &length);
}

// Text never reads upside down: a direction pointing left turns the text half around.
float LabelDegrees(float direction) {
    float degrees = direction * kDegreesPerRadianF;
    // A quarter turn added by the caller can push the angle past 360, and one subtraction brings
    // it back. A direction of 200 degrees then becomes 20, while exactly 90 and 270 stay as they
    // are.
    if (degrees > 360.0f) {
        degrees -= 360.0f;
    }
    if (degrees > 90.0f && degrees < 270.0f) {
        degrees -= 180.0f;
    }
    return degrees;
}

void Label(HDC dc, const char* text, Spot at, float direction) {
    DrawPlanLabelText(dc, text, at.x, at.y, LabelDegrees(direction));
}

bool IsCurvedLeg(const PathPoint* p, const PathPoint* q) {
    return !IsStraightSpan(p, q);
}

// The first and the last piece of a curved leg sampled as the outline is drawn.
struct LegPieces {
    Spot firstFrom, firstTo, lastFrom, lastTo;
};

LegPieces SampleLeg(const PathPoint* p, const PathPoint* q) {
    LegPieces pieces = {};
    bool first = true;
    // The curve pieces carry the plan position at indices 0 and 2, hence the skipped index 1. The
    // last piece is overwritten on each call and the first is kept from the first call, so a curve
    // of a single piece yields the same piece for both. With no piece at all the points stay zero.
    ForEachCurvePiece(*p, *q, OutlineCurveSteps(false), [&](const float* from, const float* to, bool) {
        const Spot a = {from[0], from[2]};
        const Spot b = {to[0], to[2]};
        if (first) {
            pieces.firstFrom = a, pieces.firstTo = b;
            first = false;
        }
        pieces.lastFrom = a, pieces.lastTo = b;
    });
    return pieces;
}

// The direction a leg leaves its first point: along its first piece when curved.
float LegStartDirection(const PathPoint* p, const PathPoint* q) {
    if (IsCurvedLeg(p, q)) {
        const LegPieces pieces = SampleLeg(p, q);
        return Direction(pieces.firstFrom, pieces.firstTo);
    }
    return Direction({p->X, p->Y}, {q->X, q->Y});
}

// The direction halfway between two directions, the short way round: legs at 350 and 10 degrees
// bisect at 0 degrees, not at their halved sum of 180.
float Bisector(float first, float second) {
    // The turn is brought into the range above -180 up to 180 degrees before it is halved. For 350
    // and 10 it goes from -340 to 20, the middle is 350 + 10 = 360, and the last step wraps that
    // to 0.
    float turn = second - first;
    while (turn > kPiF) {
        turn -= kTwoPi;
    }
    while (turn <= -kPiF) {
        turn += kTwoPi;
    }
    float middle = first + turn / 2.0f;
    // The result is kept from 0 to below a full turn because LabelDegrees compares against 90 and
    // 270 and does not handle negative angles.
    if (middle < 0.0f) {
        middle += kTwoPi;
    } else if (middle >= kTwoPi) {
        middle -= kTwoPi;
    }
    return middle;
}

// The buffer passed in must hold kLabelSize characters, since the size can't be read from the
// pointer. The translated format must keep exactly one %s.
void HeightText(const PathPoint* p, char* text) {
    char length[kLabelSize];
    length[0] = '\0';
    FormatLength(p->Elevation, length);
    snprintf(text, kLabelSize, GetLocalizedString("E:%s"), length);
}

void DrawPathName(HDC dc, const PlanObject* path) {
    const PathPoint* p = path->FirstPoint;
    const PathPoint* q = p ? p->Next : nullptr;
    if (!q || !path->Text1 || !path->Text1[0]) {
        return;
    }
    char name[kLabelSize];
    // The name goes through "%s" rather than serving as the format itself, so a percent sign typed
    // into it is printed as it is.
    snprintf(name, sizeof name, "%s", path->Text1);
    // The name sits a quarter turn to the minus side of the first leg and the point labels a
    // quarter turn to the plus side, so the two don't collide at the first point.
    const float direction = LegStartDirection(p, q);
    Label(dc, name, Offset({p->X, p->Y}, direction - kPiF / 2.0f, kLabelOffset), direction);
}

void DrawViewCones(HDC dc, const PlanObject* path, const DesignSettings* s) {
    // GDI draws a dotted pen only at a width of 1. If the pen can't be created the cones are still
    // drawn, with whatever pen the context holds.
    HPEN pen = CreatePen(PS_DOT, 1, PlanDeviceColour(s->ForegroundColor));
    HGDIOBJ previous = pen ? SelectObject(dc, pen) : nullptr;
    for (const PathPoint* p = path->FirstPoint; p; p = p->Next) {
        // The view direction is kept as the plan direction plus 90 degrees.
        const float view = p->SegmentParams[0] - kPiF / 2.0f;
        // The two sides open 15 degrees either way, a cone of 30 degrees: a stored direction of 90
        // gives a view of 0 and sides at 15 and -15. The last point gets its cone too, unlike in
        // DrawPointLabels.
        for (float side : {kViewConeHalfAngle, -kViewConeHalfAngle}) {
            const Spot end = Offset({p->X, p->Y}, view + side, kViewConeLength);
            DrawPlanLineSegment(dc, p->X, 0.0f, p->Y, end.x, 0.0f, end.y, 0);
        }
    }
    if (pen) {
        // The old pen goes back first, because a pen must not be deleted while it is selected into
        // a context.
        SelectObject(dc, previous);
        DeleteObject(pen);
    }
}

void DrawPointLabels(HDC dc, const PlanObject* path, int32_t flags) {
    const bool heights = flags & kPathShowsHeights;
    const bool frames = flags & kPathShowsFrames;
    // A label belongs to the leg that leaves its point, so the last point gets none here;
    // DrawAnimationPath adds its height when the last leg is curved.
    for (const PathPoint* p = path->FirstPoint; p && p->Next; p = p->Next) {
        const PathPoint* q = p->Next;
        char text[kLabelSize] = "";
        if (heights) {
            HeightText(p, text);
        }
        if (heights && frames) {
            // Each part is appended at the current end of the text, with the room left as its
            // limit, so a long height cuts the later parts instead of overrunning the buffer.
            snprintf(text + strlen(text), kLabelSize - strlen(text), ", ");
        }
        if (frames) {
            // The cast matches the %ld of the format, which translations must keep as well.
            snprintf(text + strlen(text), kLabelSize - strlen(text), GetLocalizedString("T:%ld"), (long)p->SegmentInt);
        }
        float direction = LegStartDirection(p, q);
        // At a corner between legs the label follows the bisector: arriving at 0 degrees and
        // leaving at 90 gives 45, so the label is set off at 135. The arriving leg is measured
        // straight from point to point. The first point and curved legs use the leaving direction
        // alone.
        if (!IsCurvedLeg(p, q) && p->Prev) {
            direction = Bisector(Direction({p->Prev->X, p->Prev->Y}, {p->X, p->Y}), direction);
        }
        Label(dc, text, Offset({p->X, p->Y}, direction + kPiF / 2.0f, kLabelOffset), direction);
    }
}

// The arrow beyond the last point that shows the way the camera travels.
void DrawEndArrow(HDC dc, const PathPoint* y, const PathPoint* z, const DesignSettings* s) {
    const Spot end = {z->X, z->Y};
    Spot tip, wings[2];
    if (IsCurvedLeg(y, z)) {
        const LegPieces pieces = SampleLeg(y, z);
        float a[3] = {pieces.lastFrom.x, 0.0f, pieces.lastFrom.y};
        float b[3] = {pieces.lastTo.x, 0.0f, pieces.lastTo.y};
        // The projection changes both arrays in place; afterwards the direction is read from
        // indices 0 and 1, where before it the plan position stood at 0 and 2.
        ProjectSegment(a, b, g_App.perspectiveFlag != 0);
        const float along = Direction({a[0], a[1]}, {b[0], b[1]});
        tip = Offset(end, along, kArrowLength);
        wings[0] = Offset(tip, along + kArrowWingAngle, -kArrowWing);
        wings[1] = Offset(tip, along - kArrowWingAngle, -kArrowWing);
    } else {
        // This branch measures backwards along the leg and the curved one forwards, so the signs
        // of the lengths are swapped between them. For a leg running right to (100, 0) the tip
        // lands at (115, 0) and the wings at about x = 105.3, 2.6 to either side.
        const float back = Direction(end, {y->X, y->Y});
        tip = Offset(end, back, -kArrowLength);
        wings[0] = Offset(tip, back + kArrowWingAngle, kArrowWing);
        wings[1] = Offset(tip, back - kArrowWingAngle, kArrowWing);
    }
    DrawPlanLineSegment(dc, end.x, 0.0f, end.y, tip.x, 0.0f, tip.y, 0);
    POINT triangle[3];
    const Spot corners[3] = {tip, wings[0], wings[1]};
    for (int i = 0; i < 3; ++i) {
        float at[2];
        // Polygon takes device coordinates, so the corners are projected here, whereas
        // DrawPlanLineSegment is given plan coordinates.
        ProjectPlanPoint(corners[i].x, 0.0f, corners[i].y, true, at);
        triangle[i] = {RoundToInt16(at[0]), RoundToInt16(at[1])};
    }
    HBRUSH brush = CreateSolidBrush(PlanDeviceColour(s->DimensionColor));
    if (!brush) {
        return;
    }
    // Polygon is called directly, so the printer's context has to be chosen here, and the brush
    // must be selected into that same context.
    HDC target = g_App.printMode && g_App.printDC ? g_App.printDC : dc;
    HGDIOBJ previous = SelectObject(target, brush);
    Polygon(target, triangle, 3);
    SelectObject(target, previous);
    DeleteObject(brush);
}

} // namespace

void DrawWallDimensionSymbol(HDC dc, PlanObject* symbol) {
    const DesignSettings* s = Settings();
    if (!dc || !symbol || !s) {
        return;
    }
    const PlanObject* wall = symbol->Parent;
    const OpeningRecord* record = OpeningRecordOf(symbol);
    if (!wall || wall->Kind != ObjectKind::Wall || !record || !record->segmentStart || !record->segmentEnd) {
        return;
    }
    const Spot from = {record->segmentStart->X, record->segmentStart->Y};
    const float along = Direction(from, {record->segmentEnd->X, record->segmentEnd->Y});
    const float halfThickness = PlanUnitsToDisplay(wall->LineWidth, s, false) / 2.0f;
    Spot start = Offset(from, along, record->offset);
    // The record's flip picks the side of the wall on which the dimension runs.
    const float across = record->flip ? along + kPiF / 2.0f : along - kPiF / 2.0f;
    // The symbol's first point says whether it measures from the wall's face or its centre line.
    if (symbol->FirstPoint && symbol->FirstPoint->SegmentOption) {
        start = Offset(start, across, halfThickness);
    }
    // The record's height is the length measured across the wall, counted from the start just
    // found. With a half thickness of 4 and a height of 30, a start on the face ends 34 from the
    // centre line, one on the centre line ends at 30.
    const Spot end = Offset(start, across, record->height);
    const float a[2] = {start.x, start.y};
    const float b[2] = {end.x, end.y};
    DrawDimensionLine(dc, a, b, a, b, 1, 0.0f, 0, 0, 0.0f, 0, nullptr, 0, 0);
}

void DrawTopographyPointLabel(HDC dc, PlanObject* contour, const PathPoint* point) {
    DesignSettings* s = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (!dc || !contour || !point || !s || contour->Kind != ObjectKind::Topography) {
        return;
    }
    char text[kLabelSize] = "";
    // The height comes from the contour, so its label reads the same at whichever point it is
    // placed.
    FormatLength(contour->Elevation, text);
    // Outside the Landscape plan the label takes the colour the contour is drawn in.
    const RGB16 dimensionColour = s->DimensionColor;
    if (s->CurrentPlanBits != kLandscapePlanBit) {
        // The colour is changed in the design's own settings, so it must be put back after
        // drawing; a return added in between would leave the design with the wrong dimension
        // colour.
        s->DimensionColor = s->ForegroundColor;
    }
    DrawPlanLabelText(dc, text, point->X, point->Y, 0.0f);
    s->DimensionColor = dimensionColour;
}

void DrawAnimationPath(HDC dc, PlanObject* path) {
    const DesignSettings* s = Settings();
    if (!dc || !path || !s) {
        return;
    }
    // The bits are independent: each mark has its own, and heights and frames share one label per
    // point. The end arrow depends on none of them.
    const int32_t flags = path->IntParams[0];
    if (flags & kPathShowsName) {
        DrawPathName(dc, path);
    }
    if (flags & kPathShowsViewCones) {
        DrawViewCones(dc, path, s);
    }
    if (flags & (kPathShowsHeights | kPathShowsFrames)) {
        DrawPointLabels(dc, path, flags);
    }
    const PathPoint* z = LastPathPoint(path);
    const PathPoint* y = z ? z->Prev : nullptr;
    // A path with fewer than two points has no last leg and therefore no arrow, though a single
    // point may already have its view cone.
    if (!y) {
        return;
    }
    if ((flags & kPathShowsHeights) && IsCurvedLeg(y, z)) {
        // A curved last leg labels its end too; a straight one leaves it to the leg's own label.
        char text[kLabelSize];
        HeightText(z, text);
        const LegPieces pieces = SampleLeg(y, z);
        const float direction = Direction(pieces.lastFrom, pieces.lastTo);
        Label(dc, text, Offset({z->X, z->Y}, direction + kPiF / 2.0f, kLabelOffset), direction);
    }
    DrawEndArrow(dc, y, z, s);
}
