// The move, resize, shear and turn of one point by a drag.
#include "core/edits/point_drag_transforms.h"

#include <cmath>

#include "core/app/app_state.h"
#include "core/edits/object_transforms.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// The least distance along x or y that a resize on the quick-start screen keeps between the
// drag's start and its centre, so that a room block can never be squeezed to nothing.
constexpr float kQuickStartMinimumInches = 36.0f;

// The two plane axes of the current design; false (nothing to do) without one.
bool DragAxes(const PathPoint* point, const DragRecord* record, int* a, int* b) {
    const DesignSettings* settings = CurrentDesignSettings();
    return point && record && settings && ViewPlaneAxes(settings->ViewPlane, a, b);
}

bool SitsOut(const PathPoint* point, int16_t mode) {
    return (mode & kDragSelectedPointsOnly) && (!point->Selected || point->Flag8);
}

bool IsZeroInPlane(const float* vector, int a, int b) {
    return vector[a] == 0.0f && vector[b] == 0.0f;
}

// The resize factor of one axis, with the quick-start limit on x and y.
float AxisScaleFactor(const DragRecord* record, int axis, bool quickStart) {
    float factor = ScaleFactorAbout(record->dragStart[axis], record->dragCurrent[axis], record->dragCentre[axis]);
    const float span = record->dragCentre[axis] - record->dragStart[axis];
    // A start on the centre cannot come nearer to it; the limit has nothing to hold there.
    if (!quickStart || axis == kAxisHeight || span == 0.0f) {
        return factor;
    }
    const float least =
        std::fabs(PlanUnitsToDisplay(kQuickStartMinimumInches, CurrentDesignSettings(), false) / span);
    if (std::fabs(factor) < least) {
        factor = factor < 0.0f ? -least : least;
    }
    return factor;
}

void ScaleVector(float* vector, int a, int b, float fa, float fb) {
    vector[a] *= fa;
    vector[b] *= fb;
}

// Shears one position (a, b) by the drag about its centre.
void ShearAbout(const DragRecord* r, int a, int b, float* pa, float* pb) {
    ShearPoint(r->dragStart[a], r->dragStart[b], r->dragCurrent[a], r->dragCurrent[b], pa, pb, r->dragCentre[a],
               r->dragCentre[b]);
}

} // namespace

void TranslatePointByDrag(PathPoint* point, int16_t mode, const DragRecord* record) {
    int a, b;
    if (!DragAxes(point, record, &a, &b)) {
        return;
    }
    float da = record->dragCurrent[a] - record->dragStart[a];
    float db = record->dragCurrent[b] - record->dragStart[b];
    if (mode & kDragConstrained) {
        // Equal components follow the second axis.
        if (std::fabs(da) > std::fabs(db)) {
            db = 0.0f;
        } else {
            da = 0.0f;
        }
    }
    if (SitsOut(point, mode)) {
        return;
    }
    *PointCoordinatePtr(point, a) += da;
    *PointCoordinatePtr(point, b) += db;
}

void ScalePointByDrag(PathPoint* point, int16_t mode, const DragRecord* record) {
    int a, b;
    if (!DragAxes(point, record, &a, &b)) {
        return;
    }
    const bool quickStart = g_App.currentDocument->viewModeFlag != 0;
    const float fa = AxisScaleFactor(record, a, quickStart);
    const float fb = (mode & kDragConstrained) ? fa : AxisScaleFactor(record, b, quickStart);
    if ((fa == 1.0f && fb == 1.0f) || SitsOut(point, mode)) {
        return;
    }
    if (!IsZeroInPlane(point->ControlA, a, b)) {
        ScaleVector(point->ControlA, a, b, fa, fb);
    }
    float* pa = PointCoordinatePtr(point, a);
    float* pb = PointCoordinatePtr(point, b);
    *pa = record->dragCentre[a] + (*pa - record->dragCentre[a]) * fa;
    *pb = record->dragCentre[b] + (*pb - record->dragCentre[b]) * fb;
    if (!IsZeroInPlane(point->ControlB, a, b)) {
        ScaleVector(point->ControlB, a, b, fa, fb);
    }
}

void ShearPointByDrag(PathPoint* point, int16_t mode, const DragRecord* record) {
    int a, b;
    if (!DragAxes(point, record, &a, &b) || SitsOut(point, mode)) {
        return;
    }
    float* pa = PointCoordinatePtr(point, a);
    float* pb = PointCoordinatePtr(point, b);
    float* tangents[2] = {point->ControlA, point->ControlB};
    float ends[2][2];
    for (int i = 0; i < 2; ++i) {
        ends[i][0] = *pa + tangents[i][a];
        ends[i][1] = *pb + tangents[i][b];
        ShearAbout(record, a, b, &ends[i][0], &ends[i][1]);
    }
    ShearAbout(record, a, b, pa, pb);
    for (int i = 0; i < 2; ++i) {
        if (!IsZeroInPlane(tangents[i], a, b)) {
            tangents[i][a] = ends[i][0] - *pa;
            tangents[i][b] = ends[i][1] - *pb;
        }
    }
}

void RotatePointByDrag(PathPoint* point, int16_t mode, const DragRecord* record) {
    int a, b;
    if (!DragAxes(point, record, &a, &b)) {
        return;
    }
    const float turn = AngleDifference(record->startAngle, record->currentAngle);
    if (turn == 0.0f || SitsOut(point, mode)) {
        return;
    }
    if (!IsZeroInPlane(point->ControlA, a, b)) {
        RotatePointAbout(&point->ControlA[a], &point->ControlA[b], 0.0f, 0.0f, turn);
    }
    RotatePointAbout(PointCoordinatePtr(point, a), PointCoordinatePtr(point, b), record->dragCentre[a],
                     record->dragCentre[b], turn);
    if (!IsZeroInPlane(point->ControlB, a, b)) {
        RotatePointAbout(&point->ControlB[a], &point->ControlB[b], 0.0f, 0.0f, turn);
    }
}

void ApplyDragToPoint(PathPoint* point, int16_t ownerKind, int16_t mode, const DragRecord* record) {
    if (!record) {
        return;
    }
    const bool upright = ownerKind == ObjectKind::EmbeddedWindow || ownerKind == ObjectKind::Dimension;
    if (mode & kDragMove) {
        TranslatePointByDrag(point, mode, record);
    } else if (mode & kDragResize) {
        ScalePointByDrag(point, mode, record);
    } else if (mode & kDragShear) {
        if (!upright) {
            ShearPointByDrag(point, mode, record);
        }
    } else if ((mode & kDragTurn) && !upright) {
        RotatePointByDrag(point, mode, record);
    }
}
