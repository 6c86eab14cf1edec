// The clearances of a dragged wall segment, the band of a wall segment and the wire box of an
// extent.
#include <initializer_list>

#include "building/rooms/quick_room_blocks.h"
#include "plan/dimensions/clearance_dimensions.h"

#include "building/walls/wall_dimensions.h"
#include "core/app/app_state.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/view_projection.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/selection/selection_feedback.h"
#include "plan/view/plan_drawing_context.h"

// Measures the free space on both sides of a wall segment and shows it as reversible dimensions,
// and draws the band of a segment and the box of an extent into a caller's context.
// ShowWallTemporaryDimensions casts a ray to each side and keeps the ends of what it drew in this
// array, row 0 for side 1 and row 1 for side 0. EraseWallTemporaryDimensions draws the same lines
// again to remove them, then clears the rows. It must therefore run before the next showing, which
// overwrites the ends without removing the old lines.
float g_WallClearanceDimensions[2][4] = {{-32000.0f, -32000.0f, -32000.0f, -32000.0f},
                                         {-32000.0f, -32000.0f, -32000.0f, -32000.0f}};

namespace {

constexpr float kHalfPi = 1.5707963f;
constexpr float kRayLength = 32000.0f;
// A clearance of exactly this or less is not shown.
constexpr float kLeastClearance = 10.0f;
// Lies below the ray length, so a ray that met nothing, still 32000 long, is told apart from a
// measured clearance.
constexpr float kNoWall = 30000.0f;
constexpr float kForgotten = -32000.0f;

// Null without a current document, so callers can test the document and its settings at once.
const DesignSettings* Settings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

// One coordinate above -30000 is enough, as a cleared row holds -32000 in all four.
bool Present(const float* dimension) {
    for (int i = 0; i < 4; ++i) {
        if (dimension[i] > -30000.0f) {
            return true;
        }
    }
    return false;
}

void Forget(float* dimension) {
    for (int i = 0; i < 4; ++i) {
        dimension[i] = kForgotten;
    }
}

// One clearance dimension on a fresh context of the plan window, drawn in the temporary mode that
// makes a second drawing take it away.
void DrawClearance(HDC dc, const float* dimension, bool omitSecondWitness) {
    const float a[2] = {dimension[0], dimension[1]};
    const float b[2] = {dimension[2], dimension[3]};
    // Selects the temporary pen and text colours. Drawing and erasing must use the same ones,
    // because a reversible line goes away only when it is drawn again with the same pen. The mode
    // is set back to 0 at the end, not to its earlier value.
    g_App.temporaryDimensionMode = 1;
    // The points serve both as direction and as measured ends, with offset 0, so the line runs
    // right between them. The feedback argument of 1 makes the drawing reversible; omitting the
    // second witness drops the short cross line at b.
    DrawDimensionLine(dc, a, b, a, b, 1, 0.0f, 1, omitSecondWitness ? 1 : 0, 0.0f, 0, nullptr, 0, 0);
    g_App.temporaryDimensionMode = 0;
}

int32_t Whole(float value) {
    return (int32_t)(value + 0.5f);
}

// Compares after rounding to whole numbers: 99.6 and 100.4 both give 100 and count as flat, while
// 100.4 and 100.6 give 100 and 101 and do not. The values must fit in 16 bits.
bool Collapsed(float low, float high) {
    return (int16_t)(low + 0.5f) == (int16_t)(high + 0.5f);
}

} // namespace

// When an argument or the document is refused, `end` and `angle` are left as they were, so a
// caller must give them values first. Any side other than 1 counts as the minus side.
void CastWallClearanceRay(PlanObject* wall, PathPoint* pointA, PathPoint* pointB, const float* foot, float* end,
                          int16_t side, float* angle, float segmentAngle) {
    const Document* doc = g_App.currentDocument;
    if (!wall || !pointA || !pointB || !foot || !end || !angle || !doc || !doc->settings || !doc->activeLayer ||
        wall->Kind != ObjectKind::Wall) {
        return;
    }
    *angle = segmentAngle + (side == 1 ? kHalfPi : -kHalfPi);
    // The end is set to the full length before the search, which cuts it back. From foot (100,
    // 200) with segment angle 0, side 1 starts with an end at about (100, 32200).
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(*angle, kRayLength, &dx, &dy);
    end[0] = foot[0] + dx;
    end[1] = foot[1] + dy;
    FindWallAcrossRay(foot, end, doc->activeLayer, pointA, pointB);
}

void ShowWallTemporaryDimensions(PlanObject* wall, PathPoint* pointA, PathPoint* pointB, int32_t windowX,
                                 int32_t windowY) {
    HWND view = PlanViewWindow();
    if (!wall || !pointA || !pointB || !g_App.currentDocument || !view || wall->Kind != ObjectKind::Wall ||
        !Settings() || !pointA->Selected || !pointB->Selected) {
        return;
    }
    float cx = 0.0f, ch = 0.0f, cy = 0.0f;
    // The position comes back as x, height and y; the height is not used, since clearances are
    // measured in the plan.
    SnapCursorToPlan(windowX, windowY, &cx, &ch, &cy, 0, nullptr, 1);
    float length = 0.0f;
    const float segmentAngle = VectorAngleAndLength(pointA->X, pointA->Y, pointB->X, pointB->Y, &length);
    float foot[2] = {cx, cy};
    PerpendicularFoot(pointA->X, pointA->Y, pointB->X, pointB->Y, cx, cy, &foot[0], &foot[1]);
    bool firstShown = false;
    // Side 1 must come first, because side 0 leaves out a witness line only if side 1 has drawn
    // it.
    for (int16_t side : {int16_t(1), int16_t(0)}) {
        // Starting at the foot makes a refused ray a clearance of 0, which the range test below
        // drops.
        float end[2] = {foot[0], foot[1]};
        float angle = 0.0f;
        CastWallClearanceRay(wall, pointA, pointB, foot, end, side, &angle, segmentAngle);
        const float clearance = Distance2D(foot[0], foot[1], end[0], end[1]);
        // Written as a negated range so that a distance that is not a number is skipped too. A
        // clearance of 250 is shown; 10 and 32000 are not.
        if (!(clearance < kNoWall && clearance > kLeastClearance)) {
            continue;
        }
        // Without a context the side is skipped before its row is filled, so erasing will not draw
        // a line that was never shown.
        HDC dc = GetDC(view);
        if (!dc) {
            continue;
        }
        ForgetShownFeedback();
        float* dimension = g_WallClearanceDimensions[side == 1 ? 0 : 1];
        // The far side runs from the wall to the foot, whose witness line the near side drew.
        if (side == 1) {
            dimension[0] = foot[0], dimension[1] = foot[1], dimension[2] = end[0], dimension[3] = end[1];
        } else {
            dimension[0] = end[0], dimension[1] = end[1], dimension[2] = foot[0], dimension[3] = foot[1];
        }
        // Both dimensions run the same way and share the cross line at the foot. Drawn a second
        // time in reversible mode, that line would vanish.
        DrawClearance(dc, dimension, side == 0 && firstShown);
        ReleaseDC(view, dc);
        firstShown = firstShown || side == 1;
    }
}

// Works only while the window still shows what was drawn, in the same projection; otherwise
// drawing again would leave new lines instead of removing old ones. A second call in a row finds
// the cleared rows and draws nothing.
void EraseWallTemporaryDimensions() {
    HWND view = PlanViewWindow();
    if (!view) {
        return;
    }
    bool erasedFirst = false;
    for (int i = 0; i < 2; ++i) {
        float* dimension = g_WallClearanceDimensions[i];
        if (!Present(dimension)) {
            continue;
        }
        HDC dc = GetDC(view);
        // The row is kept in this case, so a later call can still remove the dimension.
        if (!dc) {
            continue;
        }
        ForgetShownFeedback();
        // Follows the same rule as the showing: the shared cross line is left out only if row 0
        // was there. If row 1 was shown alone, it drew that line itself and must remove it too.
        DrawClearance(dc, dimension, i == 1 && erasedFirst);
        ReleaseDC(view, dc);
        Forget(dimension);
        erasedFirst = erasedFirst || i == 0;
    }
}

void DrawWallSegmentBand(HDC dc, PlanObject* wall, PathPoint* pointA, PathPoint* pointB, const RGB16* colour) {
    const DesignSettings* settings = Settings();
    if (!dc || !wall || !pointA || !pointB || !colour || !settings || wall->Kind != ObjectKind::Wall) {
        return;
    }
    // Half of the thickness goes to each side of the line between the points.
    const float half = PlanUnitsToDisplay(wall->LineWidth, settings, false) / 2.0f;
    float length = 0.0f;
    const float forward = VectorAngleAndLength(pointA->X, pointA->Y, pointB->X, pointB->Y, &length);
    const float backward = VectorAngleAndLength(pointB->X, pointB->Y, pointA->X, pointA->Y, &length);
    // The corners go round the band in order; any other order could make the outline cross itself.
    // The backward direction is the forward one turned by 180 degrees, so with forward 0 the first
    // two corners both lie at 90 degrees, on the same side of the wall.
    const struct {
        const PathPoint* point;
        float angle;
    } kCorners[4] = {{pointA, forward + kHalfPi}, {pointB, backward - kHalfPi}, {pointB, backward + kHalfPi},
                     {pointA, forward - kHalfPi}};
    POINT corners[4];
    for (int i = 0; i < 4; ++i) {
        float dx = 0.0f, dy = 0.0f;
        PolarOffset(kCorners[i].angle, half, &dx, &dy);
        float p[3] = {kCorners[i].point->X + dx, 0.0f, kCorners[i].point->Y + dy};
        // Goes in as x, height 0 and y; afterwards the drawn position is in the first two
        // elements.
        ProjectSegment(p, nullptr, g_App.perspectiveFlag != 0);
        corners[i] = {Whole(p[0]), Whole(p[1])};
    }
    HBRUSH brush = CreateSolidBrush(PlanDeviceColour(*colour));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ previousBrush = brush ? SelectObject(dc, brush) : nullptr;
    HGDIOBJ previousPen = pen ? SelectObject(dc, pen) : nullptr;
    Polygon(dc, corners, 4);
    // The earlier pen goes back first, because a GDI object must not be deleted while it is
    // selected.
    if (pen) {
        SelectObject(dc, previousPen);
        DeleteObject(pen);
    }
    if (brush) {
        SelectObject(dc, previousBrush);
        DeleteObject(brush);
    }
    // Drawn after the band so that the handles lie on top of it.
    for (const PathPoint* end : {pointA, pointB}) {
        if (end->Selected) {
            DrawPointHandleImage(dc, end->X, 0.0f, end->Y, 1);
        }
    }
}

void DrawExtentWireBox(HDC dc, const float* extent, const PlanObject* obj) {
    if (!dc || !extent || !obj) {
        return;
    }
    const bool quickStart = g_App.currentDocument && g_App.currentDocument->viewModeFlag;
    RGB16 colour = {0, 0, 0};
    if (quickStart) {
        GetRoomBlockColor(obj->Material, &colour);
    }
    HPEN pen = CreatePen(PS_DOT, 1, PlanDeviceColour(colour));
    HGDIOBJ previousPen = pen ? SelectObject(dc, pen) : nullptr;
    // The gaps of a dotted pen are filled with the background colour unless the mode is
    // transparent. The old mode is kept only in the case where it is changed.
    const int previousMode = quickStart ? SetBkMode(dc, TRANSPARENT) : 0;
    const float h0 = extent[0], x0 = extent[1], y0 = extent[2], h1 = extent[3], x1 = extent[4], y1 = extent[5];
    const bool top = GetViewDirectionCommand() == IDM_TOP_VIEW;
    const bool flatX = Collapsed(x0, x1), flatHeight = Collapsed(h0, h1), flatY = Collapsed(y0, y1);
    // Tested first, so an extent flat in height and also in x or y still gets the flat rectangle.
    // From the top the height cannot be seen, so the base is enough.
    if (flatHeight || top) {
        const float base[4][3] = {{x0, h0, y0}, {x1, h0, y0}, {x1, h0, y1}, {x0, h0, y1}};
        DrawPlanLoop(dc, base);
    } else if (flatX || flatY) {
        // Upright over the diagonal; the flat axis keeps its minimum at both ends.
        const float farX = flatX ? x0 : x1, farY = flatY ? y0 : y1;
        const float upright[4][3] = {{x0, h0, y0}, {farX, h0, farY}, {farX, h1, farY}, {x0, h1, y0}};
        DrawPlanLoop(dc, upright);
    } else {
        DrawExtentEdges(dc, extent);
    }
    if (quickStart) {
        SetBkMode(dc, previousMode);
    }
    if (pen) {
        SelectObject(dc, previousPen);
        DeleteObject(pen);
    }
}
