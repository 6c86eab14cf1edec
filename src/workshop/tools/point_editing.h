// Editing a shape's point list from the design view's context menu: a point added on the segment
// under the cursor, the point under the cursor removed, and a whole row or column of the points of
// a solid selected. Rows and columns count from the point list: pointCount / pointRows points a
// row, row after row.
#pragma once
#include <cstdint>

namespace workshop {

struct DesignSettings;
struct PathPoint;
struct PlanObject;
struct SnapHit;

// Whether both points are in the shape's list and in the same row; false when either is missing.
bool ArePointsInSameRow(const PlanObject* shape, const PathPoint* a, const PathPoint* b);

// Selects every point of the row (column) of `point`; without Shift held the shape is deselected
// first. Returns the shape's last point; nothing happens without a shape or point.
PathPoint* SelectPointRow(PlanObject* shape, const PathPoint* point);
PathPoint* SelectPointColumn(PlanObject* shape, const PathPoint* point);

// A selected point after `point`, where the hit record's click lies on the drawing plane (snapped
// with grid snapping on), carrying the point's selection, owner, path lengths, colours, scales and
// effects. The shape's bounds, mapping and row lengths follow, and the 3D view's meshes, which
// point into the list, are dropped. Null when an argument is missing.
PathPoint* InsertPointOnSegment(PlanObject* shape, PathPoint* point, PathPoint* next, const DesignSettings* settings,
                                const SnapHit* hit);

// Removes the selected point when the shape keeps at least 2 points (its bounds follow and the 3D
// view's meshes are dropped); with 2 points shows "Cannot Delete Point. This object must contain at
// least 2 points." and returns false. False (silently) for an unselected point or a missing argument.
bool DeletePoint(PlanObject* shape, PathPoint* point, const DesignSettings* settings);

// Takes the point out of its shape's list, frees it and counts one point fewer.
void UnlinkShapePoint(PlanObject* shape, PathPoint* point);

} // namespace workshop
