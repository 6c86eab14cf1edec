// The plan symbol of a drag roof: eaves, ridge, hip and gable lines, pitch arrows, dimensions, and
// its polyline in the DXF export.
#include <cstdio>
#include <initializer_list>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_exchange.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/object_drawers.h"
#include "plan/drawing/pitch_arrows.h"
#include "plan/drawing/plan_primitives.h"

namespace {

// Takes the first four outline points as corners, derives the two ridge ends from them and the
// shape number, and draws everything from those six points. Lines come first, then the optional
// dimensions, the export polyline and last the pitch arrows, which an unknown shape does not get.
// The corners run p0 to p1 along one long eave and p2 to p3 back along the other, so p0-p3 and
// p1-p2 are the ends that the ridge points l and r belong to.
constexpr float kPitchArrowLength = 80.0f;
constexpr float kDimensionOffset = 5.0f;
constexpr int32_t kExportSolid = 6;
constexpr int32_t kPolylineEntity = 200;

// The order of the values matters: DrawRoofPlan tests ranges of them. Shapes 1 to 3 have a closed
// end at p0-p3, shapes 1 to 5 a closed end at p1-p2, and 1 to 6 are the known ones. A new shape
// has to fit these ranges or the tests must change.
enum RoofShape { kHip = 1, kGable = 2, kHipGable = 3, kGableConnector = 4, kHipConnector = 5, kCrossConnector = 6 };

// Line passes the address of x as a run of floats, so the three members must stay floats in this
// order.
struct PlanPoint {
    float x, height, y;
};

PlanPoint Along(const PlanPoint& from, float angle, float length) {
    float dx, dy;
    PolarOffset(angle, length, &dx, &dy);
    return {from.x + dx, from.height, from.y + dy};
}

PlanPoint Middle(const PlanPoint& a, const PlanPoint& b, float height) {
    return {(a.x + b.x) / 2.0f, height, (a.y + b.y) / 2.0f};
}

void Line(HDC dc, const PlanPoint& a, const PlanPoint& b) {
    StrokePlanSegment(dc, &a.x, &b.x);
}

// The same two points serve as both pairs of the call, so the dimension belongs to exactly the
// segment drawn between them.
void Dimension(HDC dc, const PlanPoint& a, const PlanPoint& b, int16_t side, const char* suffix = nullptr) {
    const float from[2] = {a.x, a.y};
    const float to[2] = {b.x, b.y};
    DrawDimensionBetweenPoints(dc, from, to, from, to, (uint8_t)side, kDimensionOffset, 0, 0, 0.0f, 1, suffix);
}

// The arrow is centred on half of halfSpan: a half span of 120 puts the tail at 20 and the head at
// 100, one of 60 puts them at -10 and 70.
void PitchArrow(HDC dc, PlanObject* roof, const PlanPoint& base, float angle, float halfSpan) {
    // A half span below the arrow's length starts it behind the ridge.
    const float d1 = (halfSpan - kPitchArrowLength) / 2.0f;
    const PlanPoint tail = Along(base, angle, d1);
    const PlanPoint head = Along(base, angle, d1 + kPitchArrowLength);
    const float from[2] = {tail.x, tail.y};
    const float to[2] = {head.x, head.y};
    DrawPitchMark(dc, roof, from, to);
}

// The roof's lines as one open polyline, walked in the order that draws each shape in one stroke.
void ExportRoof(int shape, const PlanPoint* p, const PlanPoint& l, const PlanPoint& r) {
    // The hip walk fills all twelve places and add checks no bound, so a longer walk needs a
    // larger array. Lines are retraced where a shape cannot be drawn in one stroke otherwise.
    const PlanPoint* walk[12];
    int count = 0;
    auto add = [&](std::initializer_list<const PlanPoint*> points) {
        for (const PlanPoint* point : points) {
            walk[count++] = point;
        }
    };
    switch (shape) {
    case kHip: add({&p[0], &p[1], &p[2], &p[3], &p[0], &l, &p[3], &p[2], &r, &p[1], &r, &l}); break;
    case kGable: add({&p[0], &p[1], &p[2], &p[3], &p[0], &l, &r}); break;
    case kHipGable: add({&p[0], &p[1], &p[2], &p[3], &p[0], &l, &p[3], &l, &r, &l}); break;
    case kGableConnector: add({&p[0], &p[1], &p[2], &p[3], &l, &p[0], &l, &r}); break;
    case kHipConnector: add({&l, &p[0], &p[1], &p[2], &p[3], &l, &r, &p[1], &r, &p[2]}); break;
    case kCrossConnector: add({&p[0], &p[1], &r, &p[2], &p[3], &l, &p[0], &l, &r}); break;
    default: return;  // an open roof has no export figure
    }
    // Points go out as pairs of previous and current, so a walk of 12 points makes 11 segments.
    for (int i = 1; i < count; ++i) {
        AddExportPolylinePoint(walk[i - 1]->x, walk[i - 1]->y, walk[i]->x, walk[i]->y);
    }
    const ExportPolylineRecord record = {kPolylineEntity, 0, 0, 0, 0.0f, kExportSolid, 0};
    WriteExportPolyline(&record);
    g_App.exportCollecting = 0;
}

} // namespace

void DrawRoofPlan(HDC dc, PlanObject* roof, const RECT*, int32_t, const DragRecord*) {
    const DesignSettings* settings = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (!dc || !roof || !settings) {
        return;
    }
    PlanPoint p[4];
    const PathPoint* point = roof->FirstPoint;
    // A roof with fewer than four points returns here, before anything is drawn or the export
    // state is touched.
    for (PlanPoint& corner : p) {
        if (!point) {
            return;
        }
        corner = {point->X, point->Height, point->Y};
        point = point->Next;
    }
    if (g_App.dxfExportActive) {
        g_App.exportCurrentObject = roof;
    }
    const int shape = roof->Material;
    float ridgeLength, span;
    // a runs along the ridge from the p0 end to the p1 end and b across it from p0 to p3; turning
    // either by kPiF gives the opposite direction.
    const float a = VectorAngleAndLength(p[0].x, p[0].y, p[1].x, p[1].y, &ridgeLength);
    const float b = VectorAngleAndLength(p[0].x, p[0].y, p[3].x, p[3].y, &span);
    const float h = span / 2.0f;
    PlanPoint l = Middle(p[0], p[3], p[0].height);
    PlanPoint r = Middle(p[1], p[2], p[1].height);
    // Taken before the ridge ends move, so the arrows to the long eaves start at the middle of the
    // outline whatever the shape.
    const PlanPoint c = Middle(l, r, l.height);
    // Hipped ends pull the ridge in by half the span, connecting ends push it out by as much, and
    // gable ends leave it on the edge. With corners 400 apart along the ridge and a span of 200, a
    // hip's ridge runs from 100 to 300, a cross connector's from -100 to 500.
    switch (shape) {
    case kHip: l = Along(l, a, h); r = Along(r, a + kPiF, h); break;
    case kHipGable: l = Along(l, a, h); break;
    case kGableConnector: l = Along(l, a + kPiF, h); break;
    case kHipConnector: l = Along(l, a + kPiF, h); r = Along(r, a + kPiF, h); break;
    case kCrossConnector: l = Along(l, a + kPiF, h); r = Along(r, a, h); break;
    default: break;
    }
    const bool knownShape = shape >= kHip && shape <= kCrossConnector;

    Line(dc, p[0], p[1]);
    Line(dc, p[2], p[3]);
    if (shape >= kHip && shape <= kHipGable) {
        Line(dc, p[0], p[3]);
    }
    if (shape >= kHip && shape <= kHipConnector) {
        Line(dc, p[1], p[2]);
    }
    Line(dc, p[0], l);
    Line(dc, p[3], l);
    Line(dc, p[1], r);
    Line(dc, p[2], r);
    Line(dc, l, r);

    if (settings->AutoDimensions) {
        char rise[256];
        // LineWidth acts as the rise per 12 of run: a half span of 120 with a value of 6 rises 60.
        // The result is converted to plan units before it is formatted.
        FormatLength(DisplayUnitsToPlan(h * roof->LineWidth / 12.0f, settings, false), rise);
        char suffix[300];
        snprintf(suffix, sizeof suffix, GetLocalizedString(", RidgeHt=%s"), rise);
        Dimension(dc, p[0], p[1], 0);
        Dimension(dc, p[2], p[3], 0);
        if (shape == kHip || shape == kHipGable) {
            Dimension(dc, p[0], p[3], 1);
        }
        if (shape == kHip || shape == kHipConnector) {
            Dimension(dc, p[1], p[2], 0);
        }
        Dimension(dc, p[0], l, 1);
        Dimension(dc, p[3], l, 0);
        Dimension(dc, p[1], r, 0);
        Dimension(dc, p[2], r, 1);
        Dimension(dc, l, r, 1, suffix);
    }
    if (g_App.dxfExportActive) {
        ExportRoof(shape, p, l, r);
    }
    if (!knownShape) {
        return;
    }
    // One arrow toward each long eave, and toward each hipped end.
    PitchArrow(dc, roof, c, b, h);
    PitchArrow(dc, roof, c, b + kPiF, h);
    // A hipped end's ridge point was moved in by h, so h is also the distance from it to that
    // end's eave.
    if (shape == kHip || shape == kHipGable) {
        PitchArrow(dc, roof, l, a + kPiF, h);
    }
    if (shape == kHip || shape == kHipConnector) {
        PitchArrow(dc, roof, r, a, h);
    }
}
