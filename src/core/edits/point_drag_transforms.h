// The point drag transforms: where one outline point would lie if the drag so far were let go.
// While a tool drags a selection the design stays as it is; the plan draws moved copies of the
// points through these, and tools that build a transformed copy point by point use them too.
// Each works in the two axes of the current design's view plane and leaves a point of any other
// plane as it is.
#pragma once
#include <cstdint>

struct PathPoint;

// Where a drag began and is now, its fixed point, and the angles of both ends as seen from it.
// The tool that runs the drag fills it.
struct DragRecord {
    float dragStart[3];     // x, height, y
    float dragCurrent[3];
    float dragCentre[3];    // fixed point of a resize or turn, reference point of a shear
    float startAngle;       // radians
    float currentAngle;
};

// Bits of the drag mode word. The callers apply the first of move, resize, shear and turn that is
// set; the transforms themselves read only the last two.
constexpr int16_t kDragMove = 0x10;
constexpr int16_t kDragResize = 0x20;
constexpr int16_t kDragShear = 0x40;
constexpr int16_t kDragTurn = 0x80;
constexpr int16_t kDragSelectedPointsOnly = 0x100;  // unselected points and those marked Flag8 stay
constexpr int16_t kDragConstrained = 0x200;         // a move keeps its larger component; a resize is uniform

// Each does nothing for a null point or record or without a current design with settings.
// Moves the point by the drag's offset; its tangents are relative and stay.
void TranslatePointByDrag(PathPoint* point, int16_t mode, const DragRecord* record);
// Resizes the point about the drag's centre and its tangents about zero. On the quick-start screen
// no resize brings the drag's start nearer the centre than 36 inches along x or y.
void ScalePointByDrag(PathPoint* point, int16_t mode, const DragRecord* record);
// Shears the point, and the absolute ends of its tangents, by the drag about its centre.
void ShearPointByDrag(PathPoint* point, int16_t mode, const DragRecord* record);
// Turns the point about the drag's centre and its tangents about zero, by the short way from the
// start angle to the current angle.
void RotatePointByDrag(PathPoint* point, int16_t mode, const DragRecord* record);

// The one transform of `mode` a dragged outline takes: move, else resize, else shear, else turn.
// Shears and turns leave the points of embedded windows (200) and dimensions (201) alone, whose
// boxes stay upright. Nothing without a record.
void ApplyDragToPoint(PathPoint* point, int16_t ownerKind, int16_t mode, const DragRecord* record);
