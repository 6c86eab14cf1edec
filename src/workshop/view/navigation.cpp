// The fly-around and zoom steps of the view tools.
#include "workshop/view/navigation.h"

#include "workshop/model/document.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"

namespace workshop {

namespace {

// Turns the mouse moves of a drag into new camera angles, or into a new zoom or view centre.
// OrbitViewBy wraps both angles and refreshes the stored sines and cosines; ZoomViewBy picks its
// branch by the perspective factor and takes its step size from ZoomDivisor.
float WrapOnce(float angle) {
    if (angle < 0.0f) {
        return angle + 360.0f;
    }
    return angle > 359.0f ? angle - 360.0f : angle;
}

} // namespace

void OrbitViewBy(float dx, float dy) {
    g_Camera.ViewTilt = WrapOnce(g_Camera.ViewTilt + dy / 2.0f);
    g_Camera.ViewTurn = WrapOnce(g_Camera.ViewTurn - dx / 2.0f);
    SetupViewRotation();
}

float ZoomDivisor(float zoom) {
    struct Band {
        float below;
        float divisor;
    };
    static constexpr Band kBands[] = {{0.03f, 2000.0f}, {0.05f, 500.0f}, {1.0f, 400.0f},
                                      {2.0f, 300.0f},  {3.0f, 200.0f},  {4.0f, 100.0f}};
    for (const Band& band : kBands) {
        // The first match wins, so the bands must stay in ascending order.
        if (zoom < band.below) {
            return band.divisor;
        }
    }
    return 50.0f;
}

bool ZoomViewBy(float oldY, float newY, float startTurn, const float unzoomedOrigin[3]) {
    DesignSettings* s = CurrentSettings();
    if (!s || oldY == newY) {
        return false;
    }
    if (g_Camera.PerspectiveView && g_Camera.PerspectiveFactor != 1.0f) {
        // The deep perspective does not zoom: the eye walks toward or away from the picture.
        const float d = newY - oldY;
        float* origin = g_Camera.RotationOrigin;
        if (startTurn < 45.0f || startTurn >= 315.0f) {
            origin[2] += d;
        } else if (startTurn >= 135.0f && startTurn < 225.0f) {
            origin[2] -= d;
        } else if (startTurn >= 45.0f && startTurn < 135.0f) {
            origin[0] += d;
        } else {
            origin[0] -= d;
        }
        return true;
    }
    // At zoom 1.0 the divisor is 300, so moving up from 200 to 170 adds 30 / 300 and gives 1.1.
    const float zoom = s->zoom + (oldY - newY) / ZoomDivisor(s->zoom);
    // Written as a negated range so that a NaN is refused as well.
    if (!(zoom > 0.01f && zoom < 10.01f)) {
        return false;
    }
    s->zoom = zoom;
    for (int i = 0; i < 3; i++) {
        // Scaled from the unzoomed origin, so rounding doesn't build up over many steps.
        g_Camera.RotationOrigin[i] = unzoomedOrigin[i] * zoom;
    }
    return true;
}

} // namespace workshop
