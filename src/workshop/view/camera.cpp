// The shared view camera, its view ids and the projection of design points.
#include "workshop/view/camera.h"

#include <cmath>

#include "core/geometry/angles.h"
#include "core/view/view_projection.h"
#include "workshop/model/document.h"

namespace workshop {

// Turns design points into view space and then into the surface's logical coordinates, using the
// angles, eye distance and origin held in g_Camera. A segment passes through ProjectPoint for each
// end, then the near-plane clip, then the depth divide; PointProjector takes single points the
// same way, and CurrentCameraMap condenses ProjectPoint into a matrix and an offset. They work
// from stored sines and cosines, so SetupViewRotation has to run after an angle changes. The clip
// flags in g_Camera stay set from one segment to the next until a caller clears them.
ViewCamera g_Camera = {};

namespace {

constexpr float kLogicalLimit = kTurnedLimit;

// Cutting x + 0.5 toward zero suits wrapped angles: a turn of 359.5 is stored as -0.5 and compares
// as 0, while 359.0 still compares as 359.
bool AnglesAre(int tilt, int turn) {
    return NearestInteger(g_Camera.ViewTilt) == tilt && NearestInteger(g_Camera.ViewTurn) == turn;
}

struct TwoDView {
    int16_t id;
    int tilt;
    int turn;
};

constexpr TwoDView kTwoDViews[] = {
    {kViewTop, 90, 0}, {kViewBottom, 270, 0}, {kViewLeft, 0, 270},
    {kViewRight, 0, 90}, {kViewFront, 0, 0},  {kViewBack, 0, 180},
};

// Values inside the limit pass unchanged, and so does a NaN, since both comparisons fail for it.
float Clamp(float value) {
    return value < -kLogicalLimit ? -kLogicalLimit : (value > kLogicalLimit ? kLogicalLimit : value);
}

// Moves the end (x, y, z) along the segment toward (ox, oy, oz) to the near plane.
void MoveEndToPlane(float* x, float* y, float* z, float ox, float oy, float oz, float nearPlane) {
    const float dz = *z - oz;
    // The share of the way from the fixed end to the plane. With z 700, oz 500 and the plane at
    // 599, t is (200 - 101) / 200 = 0.495. dz can't be zero, because the caller passes ends on
    // different sides of the plane.
    const float t = (dz - (*z - nearPlane)) / dz;
    *x = ox + t * (*x - ox);
    *y = oy + t * (*y - oy);
    *z = nearPlane;
}

// Runs ResetCamera during static initialization. Initializers in other source files may run
// earlier and would then see the zeroed camera.
struct StartValues {
    StartValues() { ResetCamera(); }
} g_StartValues;

} // namespace

void ResetCamera() {
    // Clears what the lines below don't set: the rotation origin, the drag flag and both clip
    // flags.
    g_Camera = ViewCamera{};
    g_Camera.ViewTilt = 20.0f;
    g_Camera.ViewTurn = 330.0f;
    g_Camera.PerspectiveView = true;
    g_Camera.PerspectiveFactor = 6.0f;
    g_Camera.EyeDistance = 600.0f;
    // Filled here as well, so points can be projected after a reset without a call to
    // SetupViewRotation.
    g_Camera.cosTilt = std::cos(g_Camera.ViewTilt * kRadiansPerDegreeF);
    g_Camera.sinTilt = std::sin(g_Camera.ViewTilt * kRadiansPerDegreeF);
    g_Camera.cosTurn = std::cos(g_Camera.ViewTurn * kRadiansPerDegreeF);
    g_Camera.sinTurn = std::sin(g_Camera.ViewTurn * kRadiansPerDegreeF);
}

int16_t GetCurrentViewId() {
    if (!CurrentSettings()) {
        return 0;
    }
    // The angles count only without perspective: a perspective camera at tilt 90 and turn 0 is not
    // reported as the top view.
    if (!g_Camera.PerspectiveView) {
        for (const TwoDView& view : kTwoDViews) {
            if (AnglesAre(view.tilt, view.turn)) {
                return view.id;
            }
        }
        return kViewOrthographic;
    }
    // Exact comparison works because 1 and 6 are stored as literals that a float holds exactly; a
    // factor of 1.5 falls through to 0.
    if (g_Camera.PerspectiveFactor == 1.0f) {
        return kViewPerspectiveFlat;
    }
    if (g_Camera.PerspectiveFactor == 6.0f) {
        return kViewPerspective;
    }
    return 0;
}

bool IsTwoDView() {
    const int16_t id = GetCurrentViewId();
    // Relies on the six 2D ids being consecutive, from 5149 to 5154.
    return id >= kViewTop && id <= kViewBack;
}

void SetupViewRotation() {
    g_Camera.cosTilt = std::cos(g_Camera.ViewTilt * kRadiansPerDegreeF);
    g_Camera.sinTilt = std::sin(g_Camera.ViewTilt * kRadiansPerDegreeF);
    g_Camera.cosTurn = std::cos(g_Camera.ViewTurn * kRadiansPerDegreeF);
    g_Camera.sinTurn = std::sin(g_Camera.ViewTurn * kRadiansPerDegreeF);
}

void ProjectPoint(float* x, float* y, float* z, bool scaled) {
    if (!x || !y || !z) {
        return;
    }
    // The zoom comes before the turn because RotationOrigin is already in zoomed units. A caller
    // passing false must supply zoomed coordinates itself.
    if (scaled) {
        *x = ScaleFloatByPrintScale(*x);
        *y = ScaleFloatByPrintScale(*y);
        *z = ScaleFloatByPrintScale(*z);
    }
    const ViewCamera& c = g_Camera;
    // The design model's turn of a point reads the perspective switch and factor from its own
    // projection record.
    g_ViewProjection.Perspective = c.PerspectiveView ? 1 : 0;
    // Copied for each point, so a new switch or factor takes effect at once, whereas new angles
    // wait for SetupViewRotation.
    g_ViewProjection.PerspectiveScale = c.PerspectiveFactor;
    WorldToView(x, y, z, c.cosTilt, c.sinTilt, c.cosTurn, c.sinTurn, c.RotationOrigin[0], c.RotationOrigin[1],
                c.RotationOrigin[2]);
}

void ClipSegmentToNearPlane(float* x1, float* y1, float* z1, float* x2, float* y2, float* z2) {
    const int16_t view = GetCurrentViewId();
    // Id 0 belongs here too: it covers a perspective camera whose factor is neither 1 nor 6.
    const bool freeView = view == 0 || view == kViewPerspective || view == kViewOrthographic ||
                          view == kViewPerspectiveFlat;
    if (freeView) {
        // One unit short of the eye, so a cut end keeps some depth before it; an eye distance of
        // 600 gives a plane at 599.
        const float nearPlane = g_Camera.EyeDistance - 1.0f;
        const bool firstBeyond = *z1 > nearPlane;
        const bool secondBeyond = *z2 > nearPlane;
        if (firstBeyond) {
            g_Camera.firstEndClipped = true;
        }
        // Both flags together mean the segment vanished; one alone means that end was moved.
        if (firstBeyond && secondBeyond) {
            *x1 = *y1 = *z1 = *x2 = *y2 = *z2 = 0.0f;
            g_Camera.secondEndClipped = true;
        } else if (firstBeyond) {
            MoveEndToPlane(x1, y1, z1, *x2, *y2, *z2, nearPlane);
        } else if (secondBeyond) {
            g_Camera.secondEndClipped = true;
            MoveEndToPlane(x2, y2, z2, *x1, *y1, *z1, nearPlane);
        }
    }
    *x1 = Clamp(*x1);
    *y1 = Clamp(*y1);
    *x2 = Clamp(*x2);
    *y2 = Clamp(*y2);
}

void ProjectSegment(float* first, float* second, bool perspective) {
    if (!first || !second) {
        return;
    }
    ProjectPoint(&first[0], &first[1], &first[2], true);
    ProjectPoint(&second[0], &second[1], &second[2], true);
    ClipSegmentToNearPlane(&first[0], &first[1], &first[2], &second[0], &second[1], &second[2]);
    // A vanished segment is all zeros and has nothing to divide. Flags left over from earlier
    // segments would skip the divide for a visible one, so callers clear both beforehand.
    if (perspective && !(g_Camera.firstEndClipped && g_Camera.secondEndClipped)) {
        PerspectiveDivide(&first[0], &first[1], &first[2], g_Camera.EyeDistance, 0, 0, 0);
        PerspectiveDivide(&second[0], &second[1], &second[2], g_Camera.EyeDistance, 0, 0, 0);
    }
}

// The switches and the plane are fixed here, but Show still reads the angles, origin and eye
// distance from g_Camera. Make a new projector after the camera changes.
PointProjector::PointProjector()
    : freeView_(!IsTwoDView()), perspective_(g_Camera.PerspectiveView), nearPlane_(g_Camera.EyeDistance - 1.0f) {}

ShownPoint PointProjector::Show(float x, float y, float z) const {
    ProjectPoint(&x, &y, &z, true);
    ShownPoint shown = {};
    // As ClipSegmentToNearPlane sees an end: only the free views have a near plane.
    shown.inFront = !freeView_ || z <= nearPlane_;
    // Clamped before the divide, in the same order as ProjectSegment, so shared ends land on the
    // same spot.
    x = Clamp(x);
    y = Clamp(y);
    if (perspective_) {
        PerspectiveDivide(&x, &y, &z, g_Camera.EyeDistance, 0, 0, 0);
    }
    shown.screen[0] = x;
    shown.screen[1] = y;
    return shown;
}

CameraMap CurrentCameraMap() {
    CameraMap map = {};
    float o[3] = {0.0f, 0.0f, 0.0f};
    ProjectPoint(&o[0], &o[1], &o[2], true);
    for (int axis = 0; axis < 3; axis++) {
        float p[3] = {0.0f, 0.0f, 0.0f};
        p[axis] = 1.0f;
        ProjectPoint(&p[0], &p[1], &p[2], true);
        for (int row = 0; row < 3; row++) {
            // ProjectPoint without the divide is linear plus an offset, so the image of a unit
            // vector less the image of the origin is one column of the matrix. The map goes stale
            // once the zoom, angles or origin change.
            map.linear[row][axis] = p[row] - o[row];
        }
    }
    for (int row = 0; row < 3; row++) {
        map.offset[row] = o[row];
    }
    return map;
}

} // namespace workshop
