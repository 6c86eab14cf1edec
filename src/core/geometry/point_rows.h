// Objects whose outline holds several rows of points (PointCount / PointRows points each), swept
// into surfaces: extrusion into a second row and revolution into many; what the 3D scene needs to
// lay textures on such rows (a planar projection per row, its frame and each point's texture
// coordinates, each point's row length and distance along the row); and the way a closed
// multi-row outline faces the 3D view.
#pragma once
#include <cstdint>

struct PathPoint;
struct PlanObject;

// A revolution: the angles in radians and the centre (x, height, y) it turns about. The
// revolution writes the angle reached into currentAngle as it goes.
struct RevolveRecord {
    float startAngle;
    float currentAngle;
    float sweepAngle;
    float centre[3];
};

// Copies the single row of the object, moved by `distance` across the view plane (front: along
// y; plan: up in height; side: along x), as a second row; then bounds, texture projection and row
// lengths are refreshed. Nothing unless the object has one row and a design with settings is
// open; when a point cannot be made the object is left as it was.
void ExtrudeOutlineRow(PlanObject* obj, float distance);

// Turns copies of the single row about the record's centre in the view plane, in eight steps for
// every begun quarter turn of the sweep (45 degrees: 8 new rows; 100 degrees: 16), one new row per
// step; then refreshes the bounds. Nothing unless the object has one row and a design with
// settings is open, for a sweep that is not a finite number or needs more rows than a point list
// holds; when a point cannot be made the object is left as it was.
void RevolveOutlineRow(PlanObject* obj, RevolveRecord* rotation);

// Gives each row its planar texture projection (1: u along X, v along Height; 2: X and Y, the
// plan; 3: Y and Height) from the row's shape, the row's frame (min v, min u, max v, max u) to
// every point and (twice) to the object, and each point its texture coordinates within the frame
// (0 to 1). Roof planes, the kinds 43 and 59 and ceiling planes are projected along a direction
// of their own (UpdateRotatedTextureProjection). Nothing without an object or a design with settings.
void UpdateTextureProjection(PlanObject* obj);
// Turns the object in the plan so that its own direction runs along x, projects it by the first
// row with the code its kind asks for, and turns it back.
void UpdateRotatedTextureProjection(PlanObject* obj);

// Gives every point of an object of two rows or more the length of its row (the first row's for
// rows 1 and 2, the third's beyond) and its distance along it. Nothing for fewer rows or points.
void AssignRowLengths(PlanObject* obj);
// The length of the first row (or, with `thirdRow` and exactly three rows, of the third), its
// closing span included for a closed object; 0 for one row or a row of one point.
float MeasureRowLength(const PlanObject* obj, uint8_t thirdRow);
// The same summed over the first `segments` spans only; 0 for 0.
float MeasureRowLengthToPoint(const PlanObject* obj, int32_t segments, uint8_t thirdRow);
// The length of the curved span P to Q in 3D, summed over CurveSegments chords; 0 without a
// design with settings or a point.
float CurvedSegmentLength(const PathPoint* p, const PathPoint* q);

// Records in SubOption whether a closed multi-row object (a wall: its outline object) faces the
// 3D view (-1 when the plane of its first three projected points faces away, 1 otherwise), and
// the same for its members, recursively.
void UpdateObjectFacing(PlanObject* obj);
