// The auto-snap engine: better cursor points while a plan tool runs (wall ends, midpoints and
// lines, the intersection, centre or line of the segment under the cursor, nearby object centres,
// laser alignment with other points), the snap mode and its TAB cycling, the snap marker with its
// label, and the dotted alignment guides.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/ids/snap_modes.h"
#include "plan/selection/hit_testing.h"

struct Layer;
struct PathPoint;
struct PlanObject;

// What a snap found, with the word its marker is labelled with.
enum SnapKind : int16_t {
    kSnapEndpoint = 1,     // "endpoint"
    kSnapCenter = 2,       // "center"
    kSnapOnSegment = 3,    // "on"
    kSnapMidpoint = 4,     // "midpoint"
    kSnapInside = 5,       // no label, no marker
    kSnapIntersection = 6, // "intersection"
};

// Bits of the design's auto-snap options (DesignSettings SnapKinds).
constexpr uint32_t kAutoSnapToPoint = 0x1;
constexpr uint32_t kAutoSnapObjectCenter = 0x2;
constexpr uint32_t kAutoSnapOnSegment = 0x4;
constexpr uint32_t kAutoSnapSegmentCenter = 0x8;
constexpr uint32_t kAutoSnapIntersections = 0x20;

// The last snap found. Cursor snapping clears `hit` at the start of each cursor point.
struct SnapHit {
    uint8_t hit;           // a candidate snapped
    int16_t kind;          // SnapKind
    PlanObject* object;    // snapped to (lent)
    PathPoint* point;      // the point, or the first point of the segment; may be null
    PathPoint* nextPoint;  // the second point of the segment; may be null
    float x, y;            // the snapped plan point
    float height;          // SnapToWalls: the height of the point or segment; 0 otherwise
};
extern SnapHit g_SnapHit;

// The second object under the cursor, filled by the object snap before the hit chain runs.
extern HitRecord g_SecondHit;

// Laser alignment: the axes the cursor took from other points, and those points (x, height, y).
extern uint8_t g_XAlignActive, g_YAlignActive;
extern float g_XAlignPoint[3], g_YAlignPoint[3];

// The segment a perpendicular is drawn from, recorded by the perpendicular snap mode (506) and
// read by the line tool; `object` null while none is recorded.
struct PerpendicularBase {
    PlanObject* object;
    PathPoint* point;
    PathPoint* nextPoint;
};
extern PerpendicularBase g_PerpendicularBase;

// The hit chain for the object under the cursor (hit): in snap modes 501 to 508 (and 510) the
// mode's own snap first; then the intersection of the two segments under the cursor (hit and
// g_SecondHit), the segment's centre, and the point or the line of the segment hit. Replaces *x, *y
// and fills g_SnapHit on success. False without a hit, a design or `firstLayer`.
bool SnapAtHit(HitRecord* hit, int32_t windowX, int32_t windowY, int16_t snapMode, Layer* firstLayer, float* x,
               float* y);

// Mode 500 only: the centre of the first closed object (or group) of the active floor whose
// projected centre lies closer than the snap radius to the cursor.
bool SnapToNearbyObjectCentre(int32_t windowX, int32_t windowY, float* x, float* y);

// Mode 500 with wall auto-snap on: the active floor's wall ends, segment midpoints and segment
// lines near the cursor (detail shapes in quick-start mode), through the cached snap squares.
// Writes its answer into `result` (cleared first, its kind kept) and moves the point on a snap.
void SnapToWalls(float* x, float* height, float* y, SnapHit* result);

// Laser alignment in mode 500: the cursor takes the x (y) of the nearest point of another object
// within the snap radius along that axis; sets *xFlag / *yFlag accordingly. `hit` may be null.
// While the press drags it hands over to AlignToPointsWhileDragging. True when an axis aligned.
bool AlignToPoints(HitRecord* hit, float* x, float* height, float* y, uint8_t* xFlag, uint8_t* yFlag);
bool AlignToPointsWhileDragging(HitRecord* hit, float* x, float* height, float* y, uint8_t* xFlag, uint8_t* yFlag);

// The plan view's client rectangle in plan units: *top, *left, *bottom, *right. Nothing without a
// plan view and a design.
void GetVisiblePlanRect(float* top, float* left, float* bottom, float* right);

// TAB cycling of the snap mode: CycleSnapMode steps to the next mode (the previous one with Shift
// held), wrapping 508 to 500, when g_TabCyclingEnabled is set and a snap button is current; true
// when the mode changed. HandleSnapTabKey takes the first pending click or key press off the queue
// inside a drag loop and cycles when it was TAB; true when it cycled. ResetSnapMode goes back to
// mode 500 unless the mode is locked (510 resets even then).
bool CycleSnapMode();
bool HandleSnapTabKey();
void ResetSnapMode();

// The snap marker of the last snap: a picture square of 2S pixels at the snapped point (the
// snapped wall segment painted first for an on-segment snap) and its label.
void DrawSnapIndicator(const SnapHit* hit);
// The label of a snap kind at a window position, in the DC's text colour.
void DrawSnapLabel(HDC dc, int16_t kind, int32_t x, int32_t y);
// The dotted guides from the cursor point to the points the cursor aligned with, with the wall's
// two faces for the wall tools.
void DrawSnapGuides(float x, float height, float y);

// The snap squares kept in each point: the square around the point, and around the midpoint of
// the segment that starts there. False when unset (no midpoint for an open outline's last point).
bool PointSnapRect(const PathPoint* point, int32_t* rect);
bool PointMidSnapRect(const PathPoint* point, int32_t* rect);

