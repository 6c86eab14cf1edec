// Point rows: extrusion, revolution, planar texture projection, row lengths and facing.
#include "core/geometry/point_rows.h"

#include <cmath>

#include "core/base/memory.h"
#include "core/edits/object_transforms.h"
#include "core/edits/point_drag_transforms.h"
#include "core/geometry/angles.h"
#include "core/geometry/curves.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_building.h"
#include "core/records/groups.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"

namespace {

// Spans of a row this small or smaller count as no span when the projection is chosen.
constexpr float kFlatTolerance = 0.005f;

int32_t PointsPerRow(const PlanObject* obj) {
    return obj->PointCount / (obj->PointRows < 1 ? 1 : obj->PointRows);
}

const PathPoint* PointAt(const PlanObject* obj, int32_t index) {
    const PathPoint* p = obj->FirstPoint;
    for (int32_t i = 0; p && i < index; i++) {
        p = p->Next;
    }
    return p;
}

// The last point within the first `count` points of the list (its last point when it is shorter).
PathPoint* LastOfFirst(PlanObject* obj, int32_t count) {
    PathPoint* last = nullptr;
    PathPoint* p = obj->FirstPoint;
    for (int32_t i = 0; p && i < count; i++, p = p->Next) {
        last = p;
    }
    return last;
}

// Frees every point after `keep` and puts PointCount back: an extrusion or revolution that ran
// out of memory leaves the object as it was.
void DropPointsAfter(PlanObject* obj, PathPoint* keep, int32_t pointCount) {
    PathPoint* p = keep->Next;
    keep->Next = nullptr;
    while (p) {
        PathPoint* next = p->Next;
        FreeRecord(p);
        p = next;
    }
    obj->PointCount = pointCount;
}

// A new point with every value of `from` but its links, owner and serial.
PathPoint* CopyWholePoint(const PathPoint* from, PlanObject* owner) {
    PathPoint* copy = CreatePathPoint(from->SegmentKind, from->Selected, from->Locked, nullptr, 0, 0, 0, nullptr,
                                      nullptr, owner);
    if (copy) {
        const uint32_t serial = copy->Serial;
        *copy = *from;
        copy->Prev = copy->Next = nullptr;
        copy->Owner = owner;
        copy->Serial = serial;
    }
    return copy;
}

// 3D length of the span P to Q: straight, or along the curve.
float SpanLength(const PathPoint* p, const PathPoint* q) {
    if (IsStraightSpan(p, q)) {
        return Distance3D(p->X, p->Height, p->Y, q->X, q->Height, q->Y);
    }
    return CurvedSegmentLength(p, q);
}

// The sum of the first `segments` spans of the row of `count` points from `start`; span count-1
// closes the row onto its own first point, for a closed object only.
float RowLengthUpTo(const PlanObject* obj, const PathPoint* start, int32_t count, int32_t segments) {
    const int32_t spans = obj->Closed ? count : count - 1;
    if (segments > spans) {
        segments = spans;
    }
    float length = 0.0f;
    const PathPoint* p = start;
    for (int32_t i = 0; p && i < segments; i++) {
        const PathPoint* q = i < count - 1 ? p->Next : start;
        if (!q) {
            break;
        }
        length += SpanLength(p, q);
        p = q;
    }
    return length;
}

// The row MeasureRowLength works on: the first, or with `thirdRow` and exactly three rows the third.
const PathPoint* MeasuredRowStart(const PlanObject* obj, bool thirdRow) {
    if (thirdRow && obj->PointRows == 3) {
        return PointAt(obj, 2 * PointsPerRow(obj));
    }
    return obj->FirstPoint;
}

float FlatToZero(float span) {
    return span > 0.0f && span <= kFlatTolerance ? 0.0f : span;
}

// Smallest and largest X, Height and Y over `count` points from `first` (axis order x, height, y).
struct Ranges {
    float min[3];
    float max[3];
};

Ranges RangesOf(const PathPoint* first, int32_t count) {
    Ranges r = {{first->X, first->Height, first->Y}, {first->X, first->Height, first->Y}};
    const PathPoint* p = first;
    for (int32_t i = 0; p && i < count; i++, p = p->Next) {
        for (int axis = 0; axis < 3; axis++) {
            float value = PointCoordinate(p, axis);
            r.min[axis] = value < r.min[axis] ? value : r.min[axis];
            r.max[axis] = value > r.max[axis] ? value : r.max[axis];
        }
    }
    return r;
}

// The projection code from the spans of a row: the two largest spans name the plane.
int16_t CodeFromSpans(float dX, float dH, float dY) {
    if (dX == dY && dH != 0.0f) {
        return 1;
    }
    if (dH <= dX && dH <= dY) {
        return 2;
    }
    if (dY <= dX && dY <= dH) {
        return 1;
    }
    if (dX <= dY && dX <= dH) {
        return 3;
    }
    return 2;
}

// The projection code from the row's normal (Newell's sums over the row as a closed polygon).
int16_t CodeFromNormal(const PathPoint* first, int32_t count) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    const PathPoint* p = first;
    for (int32_t i = 0; p && i < count; i++, p = p->Next) {
        const PathPoint* q = i + 1 < count && p->Next ? p->Next : first;
        a += p->X * q->Y - p->Y * q->X;
        b += p->X * q->Height - p->Height * q->X;
        c += p->Y * q->Height - p->Height * q->Y;
    }
    a = FlatToZero(std::fabs(a));
    b = FlatToZero(std::fabs(b));
    c = FlatToZero(std::fabs(c));
    if (a > b) {
        return a > c ? 2 : 3;
    }
    return b > c ? 1 : 3;
}

// A texture frame: the code, the axes u and v follow, and their ranges.
struct Frame {
    int16_t code;
    int u, v;
    float minU, minV, maxU, maxV;
};

Frame MakeFrame(int16_t code, const Ranges& r) {
    Frame f;
    f.code = code;
    f.u = code == 3 ? kAxisY : kAxisX;
    f.v = code == 2 ? kAxisY : kAxisHeight;
    f.minU = r.min[f.u], f.maxU = r.max[f.u];
    f.minV = r.min[f.v], f.maxV = r.max[f.v];
    return f;
}

void StoreFrame(PlanObject* obj, const Frame& f) {
    for (int block = 0; block < 2; block++) {
        float* frame = obj->TextureFrame + 4 * block;
        frame[0] = f.minV, frame[1] = f.minU, frame[2] = f.maxV, frame[3] = f.maxU;
    }
    obj->TextureProjection = f.code;
}

float Clamp01(float value) {
    return value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
}

// Frame, code and texture coordinates to `count` points from `first` (all points for count < 0).
void MapPoints(PathPoint* first, int32_t count, const Frame& f) {
    float du = f.maxU - f.minU, dv = f.maxV - f.minV;
    du = du == 0.0f ? 1.0f : du;
    dv = dv == 0.0f ? 1.0f : dv;
    PathPoint* p = first;
    for (int32_t i = 0; p && (count < 0 || i < count); i++, p = p->Next) {
        p->TextureBounds[0] = f.minV, p->TextureBounds[1] = f.minU;
        p->TextureBounds[2] = f.maxV, p->TextureBounds[3] = f.maxU;
        p->ProjectionCode = f.code;
        p->TextureCoords[0] = Clamp01((PointCoordinate(p, f.u) - f.minU) / du);
        p->TextureCoords[1] = Clamp01((PointCoordinate(p, f.v) - f.minV) / dv);
    }
}

// The projection chosen row by row from each row's shape.
void ProjectRowsByShape(PlanObject* obj) {
    const int32_t count = PointsPerRow(obj);
    PathPoint* row = obj->FirstPoint;
    if (count < 1) {
        return;
    }
    const int32_t rows = obj->PointRows < 1 ? 1 : obj->PointRows;
    for (int32_t r = 0; r < rows && row; r++) {
        const Ranges ranges = RangesOf(row, count);
        const float dX = FlatToZero(ranges.max[kAxisX] - ranges.min[kAxisX]);
        const float dH = FlatToZero(ranges.max[kAxisHeight] - ranges.min[kAxisHeight]);
        const float dY = FlatToZero(ranges.max[kAxisY] - ranges.min[kAxisY]);
        int16_t code = CodeFromSpans(dX, dH, dY);
        if (obj->PointCount >= 3) {
            code = CodeFromNormal(row, count);
        }
        if (obj->Kind == ObjectKind::RoofEdge || obj->Kind == ObjectKind::UprightMember) {
            code = dX > dY ? 1 : 3;
        }
        const Frame frame = MakeFrame(code, ranges);
        StoreFrame(obj, frame);
        MapPoints(row, count, frame);
        for (int32_t i = 0; row && i < count; i++) {
            row = row->Next;
        }
    }
}

bool UsesRotatedProjection(const PlanObject* obj) {
    const int16_t kind = obj->Kind;
    const int32_t subkind = obj->Subkind;
    return kind == ObjectKind::RoofFace || kind == ObjectKind::RoofUnderside ||
           kind == ObjectKind::StairTread || kind == ObjectKind::RoofPlane || subkind == 32 ||
           subkind == kSubkindGableCeiling || subkind == kSubkindHipCeiling || subkind == kSubkindBarrelEnd ||
           subkind == kSubkindTurnedCeiling;
}

// Minus the plan direction from the first point to the second; 0 with fewer points.
float MinusFirstSpanDirection(const PathPoint* first, const PathPoint* second) {
    float length;
    if (!first || !second) {
        return 0.0f;
    }
    return -VectorAngleAndLength(first->X, first->Y, second->X, second->Y, &length);
}

// Roof planes run along their ridge: the highest point and, of the others, the highest one.
float RoofPlaneAngle(const PlanObject* obj) {
    const PathPoint* top = nullptr;
    const PathPoint* next = nullptr;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (!top || p->Height > top->Height) {
            top = p;
        } else if (!next || p->Height > next->Height) {
            next = p;
        }
    }
    return MinusFirstSpanDirection(top, next);
}

void TurnInPlan(PlanObject* obj, float angle, const DesignSettings* settings) {
    TransformRecord turn = {};
    turn.angle = angle;
    turn.centre[kAxisX] = settings->PlanOriginX;
    turn.centre[kAxisY] = settings->PlanOriginZ;
    RotateObjectOutlineInPlan(obj, &turn);
}

} // namespace

void ExtrudeOutlineRow(PlanObject* obj, float distance) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!obj || !settings || obj->PointRows != 1 || !obj->FirstPoint) {
        return;
    }
    int axis;
    switch (settings->ViewPlane) {
    case 1:
        axis = kAxisY;
        break;
    case 2:
        axis = kAxisHeight;
        break;
    case 3:
        axis = kAxisX;
        break;
    default:
        return;
    }
    const int32_t pointCount = obj->PointCount;
    PathPoint* last = LastOfFirst(obj, pointCount);
    if (!last) {
        return;
    }
    PathPoint* listEnd = LastOfFirst(obj, 0x7FFFFFFF);
    for (const PathPoint* p = obj->FirstPoint;; p = p->Next) {
        float position[3] = {p->X, p->Height, p->Y};
        position[axis] += distance;
        PathPoint* copy = CreatePathPoint(p->SegmentKind, p->Selected, p->Locked, p->ControlA, position[0],
                                          position[1], position[2], p->ControlB, p->ControlC, obj);
        if (!copy) {
            DropPointsAfter(obj, listEnd, pointCount);
            return;
        }
        AppendPathPoint(copy, obj);
        if (p == last) {
            break;
        }
    }
    obj->PointRows = 2;
    UpdateObjectBoundsAll(obj);
    UpdateTextureProjection(obj);
    AssignRowLengths(obj);
}

void RevolveOutlineRow(PlanObject* obj, RevolveRecord* rotation) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!obj || !rotation || !settings || obj->PointRows != 1 || !obj->FirstPoint ||
        !std::isfinite(rotation->sweepAngle)) {
        return;
    }
    // Eight steps for every begun quarter turn, the sweep measured in double precision: the 32-bit
    // quarter turn 1.5707964 is 90.0000025 degrees and so begins a second quarter.
    const double degrees = (double)rotation->sweepAngle * kDegreesPerRadian;
    double quarters = std::ceil(std::fabs(degrees / 90.0));
    quarters = quarters < 1.0 ? 1.0 : quarters;
    const int32_t pointCount = obj->PointCount;
    // PointRows is 16-bit and PointCount 32-bit: a sweep that needs more rows is refused.
    if (quarters * 8.0 + 1.0 > 32767.0 || (quarters * 8.0 + 1.0) * pointCount > 2147483647.0) {
        return;
    }
    const int32_t steps = (int32_t)quarters * 8;
    PathPoint* last = LastOfFirst(obj, pointCount);
    if (!last) {
        return;
    }
    PathPoint* listEnd = LastOfFirst(obj, 0x7FFFFFFF);
    DragRecord drag = {};
    for (int axis = 0; axis < 3; axis++) {
        drag.dragCentre[axis] = rotation->centre[axis];
    }
    drag.startAngle = rotation->startAngle;
    const float step = rotation->sweepAngle / (float)steps;
    float angle = rotation->startAngle;
    for (int32_t s = 0; s < steps; s++) {
        angle += step;
        rotation->currentAngle = angle;
        drag.currentAngle = angle;
        for (const PathPoint* p = obj->FirstPoint;; p = p->Next) {
            PathPoint* copy = CopyWholePoint(p, obj);
            if (!copy) {
                DropPointsAfter(obj, listEnd, pointCount);
                return;
            }
            RotatePointByDrag(copy, 0, &drag);
            AppendPathPoint(copy, obj);
            if (p == last) {
                break;
            }
        }
    }
    obj->PointRows = (int16_t)(steps + 1);
    UpdateObjectBoundsAll(obj);
}

void UpdateTextureProjection(PlanObject* obj) {
    if (!obj || !CurrentDesignSettings()) {
        return;
    }
    if (UsesRotatedProjection(obj)) {
        UpdateRotatedTextureProjection(obj);
        return;
    }
    ProjectRowsByShape(obj);
}

void UpdateRotatedTextureProjection(PlanObject* obj) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!obj || !settings || obj->PointRows < 1 || !obj->FirstPoint) {
        return;
    }
    const PathPoint* first = obj->FirstPoint;
    const int16_t kind = obj->Kind;
    float angle;
    int16_t code;
    if (kind == ObjectKind::RoofPlane) {
        angle = (270.0f - obj->Params[0]) * 0.0174533f;
        code = 2;
    } else if (kind == ObjectKind::RoofFace || kind == ObjectKind::RoofUnderside) {
        angle = RoofPlaneAngle(obj);
        code = obj->OwnedRecord && RoofPartSlope(obj) < 12.0f ? 2 : 1;
    } else if (kind == ObjectKind::StairTread) {
        angle = MinusFirstSpanDirection(first, first->Next);
        code = 2;
    } else if (kind == ObjectKind::SolidPart &&
               (obj->Subkind == kSubkindGableCeiling || obj->Subkind == kSubkindHipCeiling ||
                obj->Subkind == kSubkindBarrelEnd)) {
        angle = MinusFirstSpanDirection(first, first->Next);
        code = obj->Params[4] < 12.0f ? 2 : 1;
    } else if (kind == ObjectKind::SolidPart && obj->Subkind == kSubkindTurnedCeiling) {
        angle = (float)(-GetRootObject(obj)->Params[4] * kRadiansPerDegree);
        code = 1;
    } else {
        // No direction of its own: the projection follows the shape, as for any other object.
        ProjectRowsByShape(obj);
        return;
    }
    if (angle != 0.0f) {
        TurnInPlan(obj, angle, settings);
    }
    const Frame frame = MakeFrame(code, RangesOf(obj->FirstPoint, PointsPerRow(obj)));
    StoreFrame(obj, frame);
    MapPoints(obj->FirstPoint, -1, frame);
    if (angle != 0.0f) {
        TurnInPlan(obj, -angle, settings);
    }
}

void AssignRowLengths(PlanObject* obj) {
    if (!obj || obj->PointRows < 2 || PointsPerRow(obj) < 2) {
        return;
    }
    const int32_t count = PointsPerRow(obj);
    // The first row is walked once: its points get their distances along it, summed span by span
    // in order as MeasureRowLengthToPoint sums them, and its length is the last distance and, for
    // a closed object, the span back to its start.
    PathPoint* p = obj->FirstPoint;
    float distance = 0.0f;
    int32_t column = 1;
    for (; p && column <= count; column++, p = p->Next) {
        p->DistanceAlongRow = distance;
        if (p->Next && column < count) {
            distance += SpanLength(p, p->Next);
        } else if (column == count && obj->Closed) {
            distance += SpanLength(p, obj->FirstPoint);
        }
    }
    const float firstLength = distance;
    const bool threeRows = obj->PointRows == 3;
    const float thirdLength = threeRows ? MeasureRowLength(obj, 1) : firstLength;
    p = obj->FirstPoint;
    for (int32_t row = 1; p; row++) {
        // Beyond the first row the distances run along the first, or along the third from the
        // third row of a three-row object on.
        const bool alongThird = row >= 3 && threeRows;
        const PathPoint* measured = alongThird ? MeasuredRowStart(obj, true) : obj->FirstPoint;
        float along = 0.0f;
        for (column = 1; p && column <= count; column++, p = p->Next) {
            p->RowLength = row <= 2 ? firstLength : thirdLength;
            if (alongThird) {
                p->DistanceAlongRow = along;
                if (measured && measured->Next && column < count) {
                    along += SpanLength(measured, measured->Next);
                    measured = measured->Next;
                }
            } else if (row > 1) {
                p->DistanceAlongRow = measured->DistanceAlongRow;
                measured = measured->Next;
            }
        }
    }
}

float MeasureRowLength(const PlanObject* obj, uint8_t thirdRow) {
    if (!obj) {
        return 0.0f;
    }
    return MeasureRowLengthToPoint(obj, PointsPerRow(obj), thirdRow);
}

float MeasureRowLengthToPoint(const PlanObject* obj, int32_t segments, uint8_t thirdRow) {
    if (!obj || obj->PointRows <= 1 || segments <= 0) {
        return 0.0f;
    }
    const int32_t count = PointsPerRow(obj);
    const PathPoint* start = MeasuredRowStart(obj, thirdRow != 0);
    if (count <= 1 || !start) {
        return 0.0f;
    }
    return RowLengthUpTo(obj, start, count, segments);
}

float CurvedSegmentLength(const PathPoint* p, const PathPoint* q) {
    if (!p || !q || !CurrentDesignSettings()) {
        return 0.0f;
    }
    const int32_t steps = CurveSegmentCount();
    float length = 0.0f;
    float px = p->X, ph = p->Height, py = p->Y;
    for (int32_t i = 1; i <= steps; i++) {
        float x, height, y;
        EvaluateCurvePoint(p, q, (float)i / (float)steps, &x, &height, &y);
        length += Distance3D(px, ph, py, x, height, y);
        px = x, ph = height, py = y;
    }
    return length;
}

void UpdateObjectFacing(PlanObject* obj) {
    if (!obj) {
        return;
    }
    PlanObject* examined = obj->Kind == ObjectKind::Wall ? static_cast<PlanObject*>(obj->KindData) : obj;
    if (!examined) {
        return;  // a wall without its generated outline has no faces yet
    }
    const PathPoint* a = examined->FirstPoint;
    const PathPoint* b = a ? a->Next : nullptr;
    const PathPoint* c = b ? b->Next : nullptr;
    if (examined->RowsClosed && examined->Closed && c && examined->PointRows > 1) {
        const ViewProjection& v = g_ViewProjection;
        float p[3][3] = {{a->X, a->Height, a->Y}, {b->X, b->Height, b->Y}, {c->X, c->Height, c->Y}};
        for (auto& point : p) {
            ProjectPoint(&point[0], &point[1], &point[2], v.CosPitch, v.SinPitch, v.CosYaw, v.SinYaw, v.EyeX,
                         v.EyeHeight, v.EyeY, false);
        }
        float na, nb, nc, nd;
        PlaneFromPoints(p[0][0], p[0][1], p[0][2], p[1][0], p[1][1], p[1][2], p[2][0], p[2][1], p[2][2], &na, &nb,
                        &nc, &nd);
        examined->SubOption = nc > 0.0f ? -1 : 1;
    }
    for (PlanObject* member = examined->FirstChild; member; member = member->Next) {
        UpdateObjectFacing(member);
    }
}
