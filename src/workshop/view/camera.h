// The one view camera that every design window of the workshop shares: two angles, a perspective
// switch with its factor, the eye distance and the rotation origin (the view centre), and the
// projection of design points into a surface's logical coordinates built on them. The six 2D views
// of the menus are camera positions without perspective; GetCurrentViewId names them.
#pragma once
#include <cstdint>

namespace workshop {

// The nearest integer of the workshop's views: x + 0.5 cut toward zero, so -2.7 gives -2. Screen
// coordinates of projected points and the angle and box comparisons all take it.
inline int NearestInteger(float value) {
    return static_cast<int>(value + 0.5f);
}

struct ViewCamera {
    float ViewTilt;              // degrees about the horizontal axis; 90 looks straight down
    float ViewTurn;              // degrees about the vertical axis
    bool PerspectiveView;
    float PerspectiveFactor;     // 6 until a camera-angle or 2D-view command sets 1
    float EyeDistance;           // 600
    float RotationOrigin[3];     // view centre, display units already times the zoom
    float cosTilt, sinTilt, cosTurn, sinTurn;  // filled by SetupViewRotation
    bool ViewMoving;             // the view is being orbited or zoomed by dragging
    bool firstEndClipped;        // the last projected segment's start lay beyond the near plane
    bool secondEndClipped;       // its end did too (or the whole segment vanished)
};

extern ViewCamera g_Camera;

// The start values: tilt 20, turn 330, perspective with factor 6, eye distance 600, origin 0.
void ResetCamera();

// View ids: the command ids of the six 2D views and of the free projections.
constexpr int16_t kViewTop = 5149;
constexpr int16_t kViewBottom = 5150;
constexpr int16_t kViewLeft = 5151;
constexpr int16_t kViewRight = 5152;
constexpr int16_t kViewFront = 5153;
constexpr int16_t kViewBack = 5154;
constexpr int16_t kViewPerspective = 5155;
constexpr int16_t kViewOrthographic = 5162;
constexpr int16_t kViewPerspectiveFlat = 5179;

// The view the camera shows: one of the six 2D views, 5179 or 5155 in perspective by its factor,
// 5162 for a free orthographic view; 0 without a current design with settings or in perspective
// with any other factor. Angles are compared as nearest integers.
int16_t GetCurrentViewId();
bool IsTwoDView();

// Recomputes the sines and cosines of the two angles and hands the perspective switch and factor
// to the projection.
void SetupViewRotation();

// One point into view space in place: times the zoom with `scaled`, then turned about the
// rotation origin (no perspective divide).
void ProjectPoint(float* x, float* y, float* z, bool scaled);

// Both ends (x, y, z each) into the surface's logical coordinates: scaled, turned, clipped at the
// near plane in the free views (Clip...), and divided by depth with `perspective`.
void ProjectSegment(float* first, float* second, bool perspective);

// Where design points show, for drawers whose segments share their ends: each point is projected
// once, with the camera read once. A segment whose two ends are `inFront` shows between their
// `screen` points exactly where ProjectSegment puts it; any other segment is cut at the eye's near
// plane and must go through ProjectSegment.
struct ShownPoint {
    float screen[2];
    bool inFront;
};
class PointProjector {
  public:
    PointProjector();
    ShownPoint Show(float x, float y, float z) const;

  private:
    bool freeView_;
    bool perspective_;
    float nearPlane_;
};

// The camera's turn of design points as a linear map and an offset: ProjectPoint (scaled) of p is
// linear * p + offset. Taken from four projected points, for callers that project many points.
struct CameraMap {
    float linear[3][3];
    float offset[3];
};
CameraMap CurrentCameraMap();

// Turned x and y are held within +-32000 before the division by depth.
constexpr float kTurnedLimit = 32000.0f;

// The near-plane clip of a turned segment: an end beyond EyeDistance - 1 is moved to it, a segment
// wholly beyond vanishes (all six 0); the two clip flags report it. x and y end within +-32000.
void ClipSegmentToNearPlane(float* x1, float* y1, float* z1, float* x2, float* y2, float* z2);

} // namespace workshop
