// Point drag transforms: one point moved the way a drag so far would move it.
#include "core/design_settings.h"
#include "core/needs_selection.h"
#include "core/path_points.h"

void RotatePointByDrag(PathPoint* point, int16_t mode, const DragRecord* record) {
    const DesignSettings* settings = CurrentDesignSettings();
    int a, b;
    if (!point || !record || !settings || !ViewPlaneAxes(settings->ViewPlane, &a, &b)) {
        return;
    }
    const float turn = AngleDifference(record->startAngle, record->currentAngle);
    if (turn == 0.0f || ((mode & kDragSelectedPointsOnly) && (!point->Selected || point->Flag8))) {
        return;
    }
    // Tangents are relative to the point: they turn about zero, and a zero one stays straight.
    if (point->ControlA[a] != 0.0f || point->ControlA[b] != 0.0f) {
        RotatePointAbout(&point->ControlA[a], &point->ControlA[b], 0.0f, 0.0f, turn);
    }
    RotatePointAbout(PointCoordinatePtr(point, a), PointCoordinatePtr(point, b), record->dragCentre[a],
                     record->dragCentre[b], turn);
    if (point->ControlB[a] != 0.0f || point->ControlB[b] != 0.0f) {
        RotatePointAbout(&point->ControlB[a], &point->ControlB[b], 0.0f, 0.0f, turn);
    }
}
