// The press record of the plan tools and the state the press handling and the phases share.
#include "plan/tools/tool_track.h"

#include <cstring>

#include "core/geometry/plane_geometry.h"

ToolTrack g_ToolTrack;
HitRecord g_PressHit;
uint8_t g_TabCyclingEnabled = 1;
uint8_t g_DragLoopActive;
float g_AngleAnchor[3];
ToolPressState g_ToolPress;

PressGeometry CopyPressGeometry() {
    PressGeometry copy;
    std::memcpy(copy.pressPoint, g_ToolTrack.pressPoint, sizeof copy.pressPoint);
    std::memcpy(copy.currentPoint, g_ToolTrack.currentPoint, sizeof copy.currentPoint);
    std::memcpy(copy.pivot, g_ToolTrack.pivot, sizeof copy.pivot);
    copy.startAngle = g_ToolTrack.startAngle;
    copy.currentAngle = g_ToolTrack.currentAngle;
    return copy;
}

float AngleFromPivot(float x, float y) {
    float length = 0.0f;
    return VectorAngleAndLength(g_ToolTrack.pivot[0], g_ToolTrack.pivot[1], x, y, &length);
}
