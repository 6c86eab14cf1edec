// Point drag transforms: one point moved the way a drag so far would move it.
#include "core/design_settings.h"
#include "core/object_transforms.h"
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
    TurnPathPoint(point, a, b, record->dragCentre, turn);
}
