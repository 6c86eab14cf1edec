// The constraints that move a cursor point of a plan tool: grid rounding, angle steps from an
// anchor, the limits of the drawing area, the object-snap stage, and the geometry that keeps a
// dragged wall point or wall segment in line with its neighbours. All work on plan points
// (x, height, y, display units) in place.
#pragma once
#include <cstdint>

struct DesignSettings;
struct HitRecord;

// The unset value of a preview point (segmentEnds) and of an anchor.
constexpr float kUnsetPreviewValue = -999999.0f;

// What the snapping keeps between calls. User-interface thread only.
struct CursorSnapState {
    float segmentEnds[4];          // preview of a segment dragged with the Select tool: x1, y1, x2, y2
    float previousSegmentEnds[4];  // the preview of the previous drag sample; unset at a drag's first sample
    float lockedAngle;             // radians: the last direction an angle step chose; Ctrl holds it
    float previousLockedAngle;     // lockedAngle as the previous drag sample left it
    uint8_t entryLoopAngleSnap;    // the point-entry loop of the multi-point tools allows angle steps
};
extern CursorSnapState g_CursorSnap;

// A point that a tool point may not cross from its anchor's side, per axis. Nothing in the program
// sets it yet; the clamp honours it when an axis is switched on.
struct WorkAreaBoundary {
    float point[3];                // x, height, y
    uint8_t heightOn, yOn, xOn;
};
extern WorkAreaBoundary g_WorkAreaBoundary;

// Rounds a 2D point to the snap grid spacing with floor(v / s + 0.5) x s into out[0], out[1];
// false, writing nothing, without settings or when a spacing converts to 0.
bool RoundXYToGridSpacing(const DesignSettings* settings, float x, float y, float* out);

// The 5-degree angle step of the point (x, y) about the anchor: the point keeps its distance from
// the anchor (floored to whole grid steps while snapping to the grid) and takes the nearest
// multiple of 5 degrees as its direction, or the locked direction while Ctrl is held. No step
// (the point is only rounded to the grid) before the press drags, or while Shift is held unless
// `force` is set. With `cursor` the sizing cursor follows the direction.
void AngleStepFromAnchor(float anchorX, float anchorY, float* x, float* y, uint8_t force, uint8_t cursor);
// The same, only while the point-entry loop allows angle steps (entryLoopAngleSnap).
void AngleStepInEntryLoop(float anchorX, float anchorY, float* x, float* y, uint8_t force, uint8_t cursor);
// A step of `stepDegrees`, only while Shift is held (or with `force`).
void AngleStepWithShift(float anchorX, float anchorY, float* x, float* y, uint8_t force, uint8_t cursor,
                        float stepDegrees);

// Holds the point within the design's drawing area in the view plane (twice the area with the
// Topography tool), then keeps it from crossing the work-area boundary from the anchor's side.
void ClampToWorkArea(const float* anchor, float* point);

// The object-snap stage of cursor snapping: the auto-snap candidates at the object under the
// window point (or the centre of a nearby object) replace the plan point and fill SnapHit. The
// pick record, when given, is the same afterwards.
void ObjectSnapAtPoint(int32_t windowX, int32_t windowY, float* x, float* height, float* y, uint8_t interactive,
                       HitRecord* pick, uint8_t unscale);

// The window point on the plane of the picked object (or the working plane) as a plan point;
// rounded to the grid when interactive, except for the text tools.
void PlaneCursorToWorld(int32_t windowX, int32_t windowY, float* x, float* height, float* y, uint8_t interactive,
                        HitRecord* pick, uint8_t unscale);

// Keeps a dragged wall point (pick on a point) on one of its straight walls while the other turns
// in 5-degree steps, or places a dragged wall segment (pick on a segment) so that its neighbours
// stay on their lines; the segment's new ends go to g_CursorSnap.segmentEnds. The anchor is the
// press's start point; (x, y) is the cursor point, changed in place.
void FindSnapPoint(HitRecord* pick, float anchorX, float anchorY, float* x, float* y);
