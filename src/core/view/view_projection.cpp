// The view projection and its working plane.
#include "core/view/view_projection.h"

#include <windows.h>

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"

namespace {

// Turns design points into view space and back, applies or undoes an optional perspective divide,
// and finds where the settings' view plane lies in that space. The state in g_ViewProjection ties
// this together: the rotation functions take angles and eye point as arguments but read the
// Perspective flag and scale from there, so these must be set first. SetupViewRotation then
// supplies the cosines and sines and derives the working plane. Points of the view plane pass
// through zoom, rotation and divide in the same order as drawn points, so depths solved from the
// plane agree with them.
const DesignSettings* CurrentSettings() {
    const Document* document = g_App.currentDocument;
    return document ? document->settings : nullptr;
}

// Three points of the settings' view plane in display units (x, height, y each), the plan-origin
// coordinate replaced by `level` when one is given.
void ViewPlanePoints(const DesignSettings* s, const float* level, float points[3][3]) {
    // The X and Z bounds span the plane's own two axes, so they land on different design
    // coordinates: x and height in case 1, x and y in case 2, y and height in case 3. The
    // remaining coordinate is the same for all three corners.
    switch (s->ViewPlane) {
    case 1: {
        float y = level ? *level : s->PlanOriginZ;
        float p[3][3] = {{s->BoundsMinX, s->BoundsMinZ, y}, {s->BoundsMaxX, s->BoundsMinZ, y},
                         {s->BoundsMaxX, s->BoundsMaxZ, y}};
        memcpy(points, p, sizeof p);
        break;
    }
    case 2: {
        float h = level ? *level : s->PlanOriginOffset;
        float p[3][3] = {{s->BoundsMinX, h, s->BoundsMinZ}, {s->BoundsMaxX, h, s->BoundsMinZ},
                         {s->BoundsMaxX, h, s->BoundsMaxZ}};
        memcpy(points, p, sizeof p);
        break;
    }
    case 3: {
        float x = level ? *level : s->PlanOriginX;
        float p[3][3] = {{x, s->BoundsMinZ, s->BoundsMinX}, {x, s->BoundsMinZ, s->BoundsMaxX},
                         {x, s->BoundsMaxZ, s->BoundsMaxX}};
        memcpy(points, p, sizeof p);
        break;
    }
    default: {
        // Three corners of a fixed horizontal plane at height 0; neither `level` nor the bounds
        // have an effect here.
        float p[3][3] = {{-100, 0, -100}, {100, 0, -100}, {100, 0, 100}};
        memcpy(points, p, sizeof p);
        return;  // a plane of its own: not in display units, not zoomed
    }
    }
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 3; j++) {
            // The level is zoomed together with the bounds, as ProjectPoint does with a point. The
            // eye point is subtracted later without zoom, so it has to be in zoomed units already.
            points[i][j] = ScaleFloatByPrintScale(points[i][j]);
        }
    }
}

// The view plane through the three points, brought into view space with the given angles.
void ViewPlaneEquation(const DesignSettings* settings, const float* level, float cosPitch, float sinPitch,
                       float cosYaw, float sinYaw, bool perspective, float plane[4]) {
    float p[3][3];
    ViewPlanePoints(settings, level, p);
    const ViewProjection& v = g_ViewProjection;
    for (auto& point : p) {
        WorldToView(&point[0], &point[1], &point[2], cosPitch, sinPitch, cosYaw, sinYaw, v.EyeX, v.EyeHeight, v.EyeY);
        // The divide uses the depth that WorldToView has just written, so it must come second. It
        // maps planes to planes, which is why converting three points is enough.
        if (perspective) {
            PerspectiveDivide(&point[0], &point[1], &point[2], v.EyeDistance, 0, 0, 0);
        }
    }
    PlaneFromPoints(p[0][0], p[0][1], p[0][2], p[1][0], p[1][1], p[1][2], p[2][0], p[2][1], p[2][2], &plane[0],
                    &plane[1], &plane[2], &plane[3]);
}

} // namespace

ViewProjection InitialViewProjection() {
    ViewProjection v = {};
    v.Pitch = 90.0f;
    v.Yaw = 0.0f;
    v.CosPitch = std::cos(v.Pitch * kRadiansPerDegreeF);
    v.SinPitch = std::sin(v.Pitch * kRadiansPerDegreeF);
    v.CosYaw = 1.0f;
    v.SinYaw = 0.0f;
    v.EyeHeight = -96.0f;
    v.EyeDistance = 600.0f;
    v.PerspectiveScale = 6.0f;
    // These values stay until SetupViewRotation runs with a current design; without one it leaves
    // the plane untouched.
    for (float& coefficient : v.WorkingPlane) {
        coefficient = 1.0f;
    }
    return v;
}

ViewProjection g_ViewProjection = InitialViewProjection();

// The cosines and sines go to the caller's pointers, but the plane goes to g_ViewProjection and is
// computed with the eye point stored there. `perspective` decides only on the divide; the scale
// factor follows the stored Perspective flag.
void SetupViewRotation(float pitch, float yaw, float* cosPitch, float* sinPitch, float* cosYaw, float* sinYaw,
                       bool perspective) {
    if (!cosPitch || !sinPitch || !cosYaw || !sinYaw) {
        return;
    }
    *cosPitch = std::cos(pitch * kRadiansPerDegreeF);
    *sinPitch = std::sin(pitch * kRadiansPerDegreeF);
    *cosYaw = std::cos(yaw * kRadiansPerDegreeF);
    *sinYaw = std::sin(yaw * kRadiansPerDegreeF);
    const DesignSettings* settings = CurrentSettings();
    if (settings) {
        ViewPlaneEquation(settings, nullptr, *cosPitch, *sinPitch, *cosYaw, *sinYaw, perspective,
                          g_ViewProjection.WorkingPlane);
    }
}

void WorldToView(float* x, float* height, float* y, float cosPitch, float sinPitch, float cosYaw, float sinYaw,
                 float eyeX, float eyeHeight, float eyeY) {
    if (!x || !height || !y) {
        return;
    }
    float px = *x, ph = *height, py = *y;
    // Scaling point and eye alike scales their difference: with factor 6, a point at 10 and an eye
    // at 4 give 60 - 24 = 36, six times 6.
    if (g_ViewProjection.Perspective) {
        float f = g_ViewProjection.PerspectiveScale;
        px *= f, ph *= f, py *= f;
        eyeX *= f, eyeHeight *= f, eyeY *= f;
    }
    px -= eyeX;
    ph -= eyeHeight;
    py -= eyeY;
    // Yaw turns x and y first, then pitch tilts height against the turned y. At pitch 90, yaw 0
    // and eye (0, -96, 0), the point (10, 5, 20) becomes about (10, 20, -101): plan y is the
    // vertical and greater height means lower depth.
    float turnedX = cosYaw * px - sinYaw * py;
    float m = sinYaw * px + cosYaw * py;
    *x = turnedX;
    *height = cosPitch * ph + sinPitch * m;
    *y = -sinPitch * ph + cosPitch * m;
}

void ViewToWorld(float* x, float* height, float* y, float cosPitch, float sinPitch, float cosYaw, float sinYaw,
                 float eyeX, float eyeHeight, float eyeY) {
    if (!x || !height || !y) {
        return;
    }
    float vx = *x, vertical = *height, depth = *y;
    // The transposed rotation, in reverse order: pitch is undone first, then yaw. The view point
    // (10, 20, -101) of the plan view gives m = 20 and h = 101, and adding eye height -96 returns
    // height 5.
    float m = sinPitch * vertical + cosPitch * depth;
    float h = cosPitch * vertical - sinPitch * depth;
    float px = cosYaw * vx + sinYaw * m;
    float py = cosYaw * m - sinYaw * vx;
    // The factor is removed before the unscaled eye point is added back, so PerspectiveScale must
    // not be 0. Zoom and perspective divide are not undone here.
    if (g_ViewProjection.Perspective) {
        float f = g_ViewProjection.PerspectiveScale;
        px /= f, h /= f, py /= f;
    }
    *x = px + eyeX;
    *height = h + eyeHeight;
    *y = py + eyeY;
}

void ProjectPoint(float* x, float* height, float* y, float cosPitch, float sinPitch, float cosYaw, float sinYaw,
                  float eyeX, float eyeHeight, float eyeY, bool scale) {
    if (!x || !height || !y) {
        return;
    }
    if (scale) {
        // The zoom is looked up once for the three values; without one the factor is 1, which
        // leaves each value as it is.
        const float zoom = ScaleFloatByPrintScale(1.0f);
        *x *= zoom;
        *height *= zoom;
        *y *= zoom;
    }
    WorldToView(x, height, y, cosPitch, sinPitch, cosYaw, sinYaw, eyeX, eyeHeight, eyeY);
}

void ProjectSegment(float* first, float* second, bool perspective) {
    const ViewProjection& v = g_ViewProjection;
    for (float* point : {first, second}) {
        if (!point) {
            continue;
        }
        ProjectPoint(&point[0], &point[1], &point[2], v.CosPitch, v.SinPitch, v.CosYaw, v.SinYaw, v.EyeX,
                     v.EyeHeight, v.EyeY, true);
        // Independent of the stored Perspective flag, which has already governed the scaling
        // inside WorldToView.
        if (perspective) {
            PerspectiveDivide(&point[0], &point[1], &point[2], v.EyeDistance, 0, 0, 0);
        }
    }
}

void PerspectiveDivide(float* x, float* y, float* z, float eyeDistance, float dx, float dy, float dz) {
    if (!x || !y || !z) {
        return;
    }
    *x += dx;
    *y += dy;
    *z += dz;
    // With eye distance 600, depth 300 gives w = 0.5 and doubles all three values, while depth
    // -600 gives w = 2 and halves them.
    float w = 1.0f - *z / eyeDistance;
    if (w == 0.0f) {
        w = 0.0001f;
    }
    *x /= w;
    *y /= w;
    *z /= w;
}

void PerspectiveScale(float* x, float* y, float* z, float eyeDistance, float ox, float oy, float oz) {
    if (!x || !y || !z) {
        return;
    }
    // This factor equals the w of the divide. Depth 300 at distance 600 was divided to 600, and
    // 600 / (600 + 600) = 0.5 brings it back to 300. The offsets are subtracted last because the
    // divide added them first.
    float f = eyeDistance / (eyeDistance + *z);
    *x = *x * f - ox;
    *y = *y * f - oy;
    *z = *z * f - oz;
}

// The normal is not normalised, and its sign depends on the point order; PlaneSolveZ cancels both
// by dividing by C. Points (0,0,5), (1,0,5), (1,1,5) give (0, 0, 1, 5), hence z = 5. Points on one
// line give four zeros.
void PlaneFromPoints(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3, float z3,
                     float* a, float* b, float* c, float* d) {
    if (!a || !b || !c || !d) {
        return;
    }
    *a = (y2 - y1) * (z3 - z1) - (z2 - z1) * (y3 - y1);
    *b = -((z3 - z1) * (x2 - x1) - (z2 - z1) * (x3 - x1));
    *c = (y3 - y1) * (x2 - x1) - (y2 - y1) * (x3 - x1);
    *d = x1 * *a + y1 * *b + z1 * *c;
}

float PlaneSolveZ(float x, float y, float a, float b, float c, float d) {
    float z = d - (a * x + b * y);
    // With C at 0 the plane runs parallel to the z axis and has no single z at (x, y); skipping
    // the division keeps the result finite.
    return c != 0.0f ? z / c : z;
}

float PlaneDepthAtViewPoint(float viewX, float viewY, float level) {
    const DesignSettings* settings = CurrentSettings();
    if (!settings) {
        return 0.0f;
    }
    const ViewProjection& v = g_ViewProjection;
    // The level takes the place of the plan-origin coordinate and is zoomed with the other ones.
    float plane[4];
    // The plane goes into a local array, so asking for another level leaves WorkingPlane alone.
    // The stored cosines and sines must match the current view.
    ViewPlaneEquation(settings, &level, v.CosPitch, v.SinPitch, v.CosYaw, v.SinYaw, v.Perspective != 0, plane);
    return PlaneSolveZ(viewX, viewY, plane[0], plane[1], plane[2], plane[3]);
}

int GetViewDirectionCommand() {
    constexpr int kPerspectiveCommand = IDM_CLOSE_PERSPECTIVE_VIEW;
    constexpr int kWidePerspectiveCommand = IDM_PERSPECTIVE_VIEW;
    constexpr int kTurnedViewCommand = IDM_ORTHOGRAPHIC_VIEW;
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return 0;
    }
    const ViewProjection& view = g_ViewProjection;
    // The angles are compared whole, so a view turned by a fraction of a degree still counts.
    const long pitch = lroundf(view.Pitch);
    // Yaw is not wrapped to one turn: 270 matches the left view, but -90 does not.
    const long yaw = lroundf(view.Yaw);
    if (!view.Perspective) {
        // Both angles must match, so looking straight down with a yaw of 90 is reported as a
        // turned view.
        static const struct {
            long pitch, yaw;
            int command;
        } kViews[] = {{90, 0, kPlanViewCommand},  {0, 270, kLeftViewCommand}, {0, 90, kRightViewCommand},
                      {0, 0, kFrontViewCommand}, {0, 180, kBackViewCommand}};
        for (const auto& v : kViews) {
            if (pitch == v.pitch && yaw == v.yaw) {
                return v.command;
            }
        }
        return kTurnedViewCommand;
    }
    if (view.PerspectiveScale == 1.0f) {
        return kPerspectiveCommand;
    }
    return view.PerspectiveScale == 6.0f ? kWidePerspectiveCommand : 0;
}
