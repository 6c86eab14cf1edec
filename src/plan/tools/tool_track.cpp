// The press record of the plan tools and the state the press handling and the phases share.
#include "plan/tools/tool_track.h"

#include <cstring>

#include "core/geometry/plane_geometry.h"

ToolTrack toolTrack;
HitRecord pressHit;
uint8_t tabCyclingEnabled = 1;
uint8_t dragLoopActive;
float angleAnchor[3];
ToolPressState g_ToolPress;

PressGeometry CopyPressGeometry() {
    PressGeometry copy;
    std::memcpy(copy.pressPoint, toolTrack.pressPoint, sizeof copy.pressPoint);
    std::memcpy(copy.currentPoint, toolTrack.currentPoint, sizeof copy.currentPoint);
    std::memcpy(copy.pivot, toolTrack.pivot, sizeof copy.pivot);
    copy.startAngle = toolTrack.startAngle;
    copy.currentAngle = toolTrack.currentAngle;
    return copy;
}

float AngleFromPivot(float x, float y) {
    float length = 0.0f;
    return VectorAngleAndLength(toolTrack.pivot[0], toolTrack.pivot[1], x, y, &length);
}
