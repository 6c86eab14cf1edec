// Aiming the walk-through eye from the plan.
#include "plan/viewpoint_tool.h"

#include "core/plane_geometry.h"

namespace {

constexpr float kQuarterTurn = 1.57079632679f;
constexpr double kDegreesPerRadian = 57.29577951308232;
// The wedge is this much of the drag wide on either side.
constexpr float kWedgeSpread = 0.6f;

} // namespace

ViewpointAim AimViewpoint(float pressX, float pressY, float currentX, float currentY) {
    ViewpointAim aim = {};
    const float a = VectorAngleAndLength(currentX, currentY, pressX, pressY, &aim.length);
    aim.heading = (float)(a * kDegreesPerRadian + 90.0);
    aim.wedge[0][0] = pressX;
    aim.wedge[0][1] = pressY;
    for (int side = 0; side < 2; side++) {
        float dx = 0.0f, dy = 0.0f;
        PolarOffset(side == 0 ? a + kQuarterTurn : a - kQuarterTurn, kWedgeSpread * aim.length, &dx, &dy);
        aim.wedge[1 + side][0] = currentX + dx;
        aim.wedge[1 + side][1] = currentY + dy;
    }
    return aim;
}
