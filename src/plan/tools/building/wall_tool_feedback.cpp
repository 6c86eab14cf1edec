// The wall tool's rubber band.
#include "plan/tools/building/wall_tool_feedback.h"

#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/plan_primitives.h"

namespace {

constexpr float kDimensionOffset = 5.0f;
constexpr int16_t kFeedbackStyle = 1;

constexpr float kWindowMargin = 4.0f;
constexpr float kGapMargin = 1.0f;

COLORREF ColourOf(const RGB16& c) {
    // Scales 16-bit channels to 8 bits: 65535 / 257 is 255 and 0 stays 0, so both ends of the
    // range are exact.
    return RGB(c.Red / 257, c.Green / 257, c.Blue / 257);
}

} // namespace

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
    // The backward angle is half a turn from the forward one, so forward + 90 and back - 90
    // degrees point to the same side. Corners 0 and 1 therefore run along one side and 2 and 3
    // return along the other, which keeps the polygon from crossing itself.
    const struct {
        float x, y, angle;
    } ends[4] = {{x1, y1, forward + kQuarterTurnF},
                 {x2, y2, back - kQuarterTurnF},
                 {x2, y2, back + kQuarterTurnF},
                 {x1, y1, forward - kQuarterTurnF}};
    for (int i = 0; i < 4; i++) {
        float dx, dy;
        PolarOffset(ends[i].angle, half, &dx, &dy);
        corners[i][0] = ends[i].x + dx;
        corners[i][1] = 0.0f;
        corners[i][2] = ends[i].y + dy;
    }
    POINT polygon[4];
    // When either side cannot be projected, neither the band nor its dimension is drawn.
    if (!ProjectPlanSegment(corners[0], corners[1], &polygon[0], &polygon[1]) ||
        !ProjectPlanSegment(corners[2], corners[3], &polygon[2], &polygon[3])) {
        return;
    }
    HBRUSH brush = CreateSolidBrush(kToolFeedbackColour);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    Polygon(dc, polygon, 4);
    // The old objects go back into the context first, because GDI objects must not be deleted
    // while they are selected.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
    const float a[2] = {x1, y1};
    const float b[2] = {x2, y2};
    // Drawn after the band so that the filled polygon does not cover it.
    DrawDimensionBetweenPoints(dc, a, b, a, b, side, kDimensionOffset, kFeedbackStyle, 0, 0.0f, 0, nullptr);
}

void DrawOpeningFeedback(HDC dc, const PlanObject* wall, float x1, float z1, float x2, float z2, int16_t ownerKind) {
    const DesignSettings* s = CurrentDesignSettings();
    if (!dc || !wall || !s) {
        return;
    }
    // On a wall 10 thick in display units the reach is 5 + 4 = 9 to each side for a window, 5 + 1
    // = 6 for the open gap and 5 for a door or another kind.
    const float margin = ownerKind == ObjectKind::Window ? kWindowMargin : ownerKind == kOpenGapFeedback ? kGapMargin : 0.0f;
    // The wall's width is stored in plan units, while the span and the margins are in display
    // units, so it is converted before they are added.
    const float reach = PlanUnitsToDisplay(wall->LineWidth, s, false) / 2 + margin;
    float length;
    const float along = VectorAngleAndLength(x1, z1, x2, z2, &length);
    float dx, dy;
    PolarOffset(along + kQuarterTurnF, reach, &dx, &dy);
    // Corners: the first end on either side, then the second end, as a quad in order.
    float corners[4][3] = {{x1 + dx, 0, z1 + dy}, {x1 - dx, 0, z1 - dy}, {x2 - dx, 0, z2 - dy}, {x2 + dx, 0, z2 + dy}};
    POINT quad[4];
    // Each projected pair is one end across the wall, not a side along it; the gap drawing below
    // relies on this when it strokes 0 to 1 and 2 to 3.
    if (!ProjectPlanSegment(corners[0], corners[1], &quad[0], &quad[1]) ||
        !ProjectPlanSegment(corners[2], corners[3], &quad[2], &quad[3])) {
        return;
    }
    const bool gap = ownerKind == kOpenGapFeedback;
    HBRUSH brush = CreateSolidBrush(gap ? ColourOf(s->BackgroundColor) : kToolFeedbackColour);
    // The null pen leaves the gap's fill without an outline, so the wall's two sides look open. It
    // is a stock object, which is why only the other pen is deleted at the end.
    HPEN pen = gap ? (HPEN)GetStockObject(NULL_PEN) : CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    Polygon(dc, quad, 4);
    if (gap) {
        // The two ends across the wall: the open gap of the swing choice.
        HPEN black = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
        SelectObject(dc, black);
        MoveToEx(dc, quad[0].x, quad[0].y, nullptr);
        LineTo(dc, quad[1].x, quad[1].y);
        MoveToEx(dc, quad[2].x, quad[2].y, nullptr);
        LineTo(dc, quad[3].x, quad[3].y);
        // Takes the black pen out of the context so that it can be deleted; the original pen is
        // still held in oldPen and goes back below.
        SelectObject(dc, pen);
        DeleteObject(black);
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    if (!gap) {
        DeleteObject(pen);
    }
    DeleteObject(brush);
    if (ownerKind == ObjectKind::Door) {
        float a[3] = {x1, 0, z1};
        float b[3] = {x2, 0, z2};
        POINT ends[2];
        // The span itself is projected separately, since the quad holds only the corners on either
        // side of it.
        if (ProjectPlanSegment(a, b, &ends[0], &ends[1])) {
            HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
            HGDIOBJ previous = SelectObject(dc, dotted);
            // With a transparent background the spaces between the dots show the fill beneath
            // instead of the context's background colour. The former mode is put back afterwards.
            const int mode = SetBkMode(dc, TRANSPARENT);
            MoveToEx(dc, ends[0].x, ends[0].y, nullptr);
            LineTo(dc, ends[1].x, ends[1].y);
            SetBkMode(dc, mode);
            SelectObject(dc, previous);
            DeleteObject(dotted);
        }
    }
}
