// The wall tool's rubber band.
#include "plan/wall_tool_feedback.h"

#include "core/plane_geometry.h"
#include "plan/pending_drawers.h"
#include "plan/plan_primitives.h"

namespace {

constexpr float kHalfPi = 1.57079633f;
constexpr COLORREF kBandColour = RGB(142, 221, 142);
constexpr float kDimensionOffset = 5.0f;
constexpr int16_t kFeedbackStyle = 1;

} // namespace

// Offsets both ends of the centre line by half the thickness to get a four-cornered band, projects
// it, fills it and then adds the dimension. Nothing is drawn if the projection fails.
void DrawWallToolPreview(HDC dc, float x1, float height1, float y1, float x2, float height2, float y2,
                         float thickness, int16_t side) {
    (void)height1;
    (void)height2;
    if (!dc) {
        return;
    }
    float length;
    const float forward = VectorAngleAndLength(x1, y1, x2, y2, &length);
    const float back = VectorAngleAndLength(x2, y2, x1, y1, &length);
    const float half = thickness / 2;
    // The four corners in plan units, each pair taken through the view as one segment.
    float corners[4][3];
    // Listed in order round the band, so the polygon does not cross itself. For (0,0) to (100,0)
    // and thickness 6 the corners are (0,3), (100,3), (100,-3) and (0,-3).
    const struct {
        float x, y, angle;
    } ends[4] = {{x1, y1, forward + kHalfPi}, {x2, y2, back - kHalfPi}, {x2, y2, back + kHalfPi},
                 {x1, y1, forward - kHalfPi}};
    for (int i = 0; i < 4; i++) {
        float dx, dy;
        PolarOffset(ends[i].angle, half, &dx, &dy);
        corners[i][0] = ends[i].x + dx;
        corners[i][1] = 0.0f;
        corners[i][2] = ends[i].y + dy;
    }
    POINT polygon[4];
    // Each call projects one long side. This comes before the brush and pen are created, so the
    // early return has nothing to release.
    if (!ProjectPlanSegment(corners[0], corners[1], &polygon[0], &polygon[1]) ||
        !ProjectPlanSegment(corners[2], corners[3], &polygon[2], &polygon[3])) {
        return;
    }
    HBRUSH brush = CreateSolidBrush(kBandColour);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    Polygon(dc, polygon, 4);
    // The old objects go back first, since GDI objects must not be deleted while selected into a
    // context.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
    // The dimension measures the centre line between the two given points, not an edge of the
    // band.
    const float a[2] = {x1, y1};
    const float b[2] = {x2, y2};
    DrawDimensionBetweenPoints(dc, a, b, side, kDimensionOffset, kFeedbackStyle, nullptr);
}
