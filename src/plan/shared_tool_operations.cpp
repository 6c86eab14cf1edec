// Sweeps, rectangles and the regeneration of every wall.
#include "plan/shared_tool_operations.h"

#include <algorithm>

#include "core/layers.h"
#include "core/needs_walls.h"
#include "core/plan_object.h"
#include "core/plane_geometry.h"

namespace {

// Turns a drag around a centre into arc sweeps and door swings, orders rectangle corners, and
// regenerates the walls of one layer or of a chain of layers. Both angle functions share
// TurnDegrees and differ only in how they shift its [0, 360) result.
constexpr float kPi = 3.14159265f;
constexpr float kDegreesPerRadian = 57.2957795f;

// The two directions, each taken into (-pi, pi], apart in degrees and brought into [0, 360).
float TurnDegrees(float centreX, float centreZ, float currentX, float currentZ, float startAngle) {
    float length;
    float a = VectorAngleAndLength(centreX, centreZ, currentX, currentZ, &length);
    if (a > kPi) {
        a -= 2 * kPi;
    }
    if (startAngle > kPi) {
        startAngle -= 2 * kPi;
    }
    // A start of 350 degrees has become -10 by now, so a cursor at 10 gives 20; a start of 10 with
    // the cursor at 350 gives -20, which wraps to 340.
    float sweep = (a - startAngle) * kDegreesPerRadian;
    if (sweep < 0.0f) {
        sweep += 360.0f;
    }
    return sweep;
}

} // namespace

float ArcSweepDegrees(float centreX, float centreZ, float currentX, float currentZ, float startAngle,
                      bool shiftAtPress) {
    const float sweep = TurnDegrees(centreX, centreZ, currentX, currentZ, startAngle);
    return shiftAtPress ? sweep - 360.0f : sweep;
}

float DoorSwingDegrees(float centreX, float centreZ, float currentX, float currentZ, float startAngle) {
    const float swing = TurnDegrees(centreX, centreZ, currentX, currentZ, startAngle) - 360.0f;
    // A turn of 200 gives -160 and is kept; a turn of 100 gives -260 and becomes 90. Results are
    // therefore 90 or lie in [-180, 0).
    return swing < -180.0f ? 90.0f : swing;
}

void NormalizeRect16(RECT* rect, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    if (!rect) {
        return;
    }
    rect->left = std::min(x1, x2);
    rect->top = std::min(y1, y2);
    rect->right = std::max(x1, x2);
    rect->bottom = std::max(y1, y2);
}

void RegenerateFloorWalls(Layer* floor) {
    if (!floor || !floor->Visible) {
        return;
    }
    for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
        RegenerateWall(obj);
    }
}

void RegenerateAllWalls(Layer* firstFloor) {
    for (Layer* floor = firstFloor; floor; floor = floor->Next) {
        RegenerateFloorWalls(floor);
    }
}
