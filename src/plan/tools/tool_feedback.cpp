// Wall distance dimensions, sizing cursors, drag rectangles and the line tool's nearest segment.
#include "plan/tools/tool_feedback.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/curves.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_view_state.h"

namespace {

// A ray that meets no wall keeps this length. It is above kNoWallDistance, which is how the
// dimension code tells that there is nothing to measure to.
constexpr float kRayLength = 32000.0f;
constexpr float kLeastDistance = 10.0f;
constexpr float kNoWallDistance = 30000.0f;
constexpr float kAlignGuideClearance = 35.0f;
constexpr int32_t kShiftKey = 4;
constexpr int kChordSamplesPerStep = 5;
constexpr int kChordStepsWithoutDesign = 8;
// Slightly above 1, so that rounding in the repeatedly added step can't drop the sample at the
// curve's end. With 40 steps of 0.025 the next value, 1.025, is already past it.
constexpr float kCurveEnd = 1.01f;

HCURSOR SystemCursor(ResizeCursor cursor) {
    switch (cursor) {
    case ResizeCursor::WestEast: return LoadCursorA(nullptr, IDC_SIZEWE);
    case ResizeCursor::NorthSouth: return LoadCursorA(nullptr, IDC_SIZENS);
    case ResizeCursor::NorthEastSouthWest: return LoadCursorA(nullptr, IDC_SIZENESW);
    case ResizeCursor::NorthWestSouthEast: return LoadCursorA(nullptr, IDC_SIZENWSE);
    default: {
        HCURSOR crosshair = ProgramCursor(kCursorCrosshair);
        return crosshair ? crosshair : LoadCursorA(nullptr, IDC_CROSS);
    }
    }
}


int CountSelectedPoints(const PlanObject* obj) {
    int count = 0;
    for (const PathPoint* p = obj ? obj->FirstPoint : nullptr; p; p = p->Next) {
        count += p->Selected ? 1 : 0;
    }
    return count;
}

// The array holds x, height, y, so the plan distance takes elements 0 and 2 and ignores the
// height.
float PointDistance(const float* a, float x, float y) {
    return Distance2D(a[0], a[2], x, y);
}

} // namespace

HCURSOR PlanMoveCursor() {
    HCURSOR sizeAll = ProgramCursor(kCursorSizeAll);
    return sizeAll ? sizeAll : LoadCursorA(nullptr, IDC_SIZEALL);
}

// Changes the cursor of the window class, which lasts across mouse moves, where SetCursor holds
// only until the window next sets its cursor. A null cursor leaves the class as it was.
void SetPlanClassCursor(HWND view, HCURSOR cursor) {
    if (view && cursor) {
        SetClassLongPtrA(view, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
    }
}

// Casts one ray each way from the point and draws a dimension to the wall it meets. The context
// from GetPlanDC must be given back, so nothing may return between the loop and ReleasePlanDC.
void DrawWallDistanceDimensions(float x, float height, float y, bool xAligned, bool yAligned) {
    (void)height;
    Document* doc = g_App.currentDocument;
    HWND view = PlanViewWindow();
    if (!doc || !doc->settings || !view) {
        return;
    }
    HDC dc = GetPlanDC(view);
    if (!dc) {
        return;
    }
    // Left, right, up and down, in that order; the plan's y grows downward.
    static const struct {
        float baseAngle;
        bool side;
        bool fromStart;   // the dimension runs from the point to the wall
        bool horizontal;
    } kRays[] = {{kQuarterTurnF, true, true, true},
                 {kQuarterTurnF, false, false, true},
                 {0.0f, true, true, false},
                 {0.0f, false, false, false}};
    for (const auto& ray : kRays) {
        // The side adds or takes a quarter turn from the base angle: a quarter-turn base gives a
        // half turn (left) with side true and 0 (right) with side false.
        float end[2];
        float angle;
        CastWallDistanceRay(x, y, end, ray.side, &angle, ray.baseAngle);
        const float length = Distance2D(x, y, end[0], end[1]);
        // Drops rays that met no wall (about 32000 long, over the 30000 limit) and walls too close
        // for a readable dimension.
        if (!(length > kLeastDistance && length < kNoWallDistance)) {
            continue;
        }
        float start[2] = {x, y};
        // Both ends shift together, so the dimension moves off the alignment guide through the
        // point without changing its measured length: up for a horizontal one, left for a vertical
        // one.
        if (ray.horizontal && yAligned) {
            start[1] -= kAlignGuideClearance, end[1] -= kAlignGuideClearance;
        } else if (!ray.horizontal && xAligned) {
            start[0] -= kAlignGuideClearance, end[0] -= kAlignGuideClearance;
        }
        // Swapping the ends for the right and down rays makes both horizontal dimensions run right
        // to left and both vertical ones run bottom to top.
        const float* a = ray.fromStart ? start : end;
        const float* b = ray.fromStart ? end : start;
        DrawDimensionLine(dc, a, b, a, b, 1, 0.0f, 1, 0, 0.0f, 0, nullptr, 0, 0);
    }
    ReleasePlanDC(view, dc);
}

// Writes the ray's far end to `end`, pulled back to the nearest wall of the active layer, and
// returns the ray's direction in radians. Without an open design the end stays at full length.
// `angle` may be null, `end` may not.
float CastWallDistanceRay(float startX, float startY, float* end, bool side, float* angle, float baseAngle) {
    const float direction = baseAngle + (side ? kQuarterTurnF : -kQuarterTurnF);
    float dx, dy;
    PolarOffset(direction, kRayLength, &dx, &dy);
    end[0] = startX + dx;
    end[1] = startY + dy;
    const float start[2] = {startX, startY};
    if (g_App.currentDocument) {
        ClipRayAtNearestWall(start, end, g_App.currentDocument->activeLayer);
    }
    if (angle) {
        *angle = direction;
    }
    return direction;
}

// Shortens the ray in place to the nearest wall segment. The outcome is in `end` alone, which
// stays untouched when no wall is hit; the return value is 0 either way.
int ClipRayAtNearestWall(const float* start, float* end, const Layer* layer) {
    if (!start || !end || !layer) {
        return 0;
    }
    const float length = Distance2D(start[0], start[1], end[0], end[1]);
    float best = kRayLength * 2.0f;
    // `end` is overwritten at each nearer hit, so the tests for later segments need this copy of
    // the original far end.
    const float farEnd[2] = {end[0], end[1]};
    for (const PlanObject* wall = layer->FirstObject; wall; wall = wall->Next) {
        if (wall->Kind != ObjectKind::Wall) {
            continue;
        }
        for (const PathPoint* p = wall->FirstPoint; p; p = p->Next) {
            // The last point of a closed wall pairs with the first one to test the closing
            // segment. An open wall, or one with a single point, ends here.
            const PathPoint* q = p->Next ? p->Next : (wall->Closed && p != wall->FirstPoint ? wall->FirstPoint : nullptr);
            if (!q) {
                break;
            }
            float ix, iy;
            IntersectLines(start[0], start[1], farEnd[0], farEnd[1], p->X, p->Y, q->X, q->Y, &ix, &iy);
            const float fromStart = Distance2D(start[0], start[1], ix, iy);
            const float segment = Distance2D(p->X, p->Y, q->X, q->Y);
            // These distances confine the crossing to the ray and the segment. A crossing 500
            // behind the start of a 32000 ray is 32500 from the far end and fails. On a 300
            // segment, a crossing 50 past one end is 350 from the other, over 301, and fails too.
            // Of equally near walls the first one wins.
            if (fromStart > length + 20.0f || Distance2D(farEnd[0], farEnd[1], ix, iy) > length || fromStart >= best ||
                Distance2D(p->X, p->Y, ix, iy) >= segment + 1.0f || Distance2D(q->X, q->Y, ix, iy) >= segment + 1.0f) {
                continue;
            }
            best = fromStart;
            float unused;
            const float toward = VectorAngleAndLength(start[0], start[1], ix, iy, &unused);
            float dx, dy;
            // The end is kept at least 10 from the start: a wall 3 away gives an end 10 away.
            // `best` still holds the true 3, so later walls are compared with the real distance.
            PolarOffset(toward, fromStart < kLeastDistance ? kLeastDistance : fromStart, &dx, &dy);
            // Offsets under 1 are dropped, so a horizontal or vertical ray stays exactly on its
            // axis despite rounding in the angle.
            end[0] = std::fabs(dx) < 1.0f ? start[0] : start[0] + dx;
            end[1] = std::fabs(dy) < 1.0f ? start[1] : start[1] + dy;
        }
    }
    return 0;
}

// Expects 0 to 360 degrees and does not wrap: anything below 22.5 or above 337.5 is west-east. The
// diagonal bands reach 0.1 further on each side, so an exact 22.5, which the first test refuses,
// becomes north-east to south-west.
ResizeCursor ResizeCursorForDegrees(float a) {
    if (a < 22.5f || a > 337.5f || (a > 157.5f && a < 202.5f)) {
        return ResizeCursor::WestEast;
    }
    if ((a > 67.5f && a < 112.5f) || (a > 247.5f && a < 292.5f)) {
        return ResizeCursor::NorthSouth;
    }
    if ((a > 22.4f && a < 67.6f) || (a > 202.4f && a < 247.6f)) {
        return ResizeCursor::NorthEastSouthWest;
    }
    if ((a > 112.4f && a < 157.6f) || (a > 292.4f && a < 337.6f)) {
        return ResizeCursor::NorthWestSouthEast;
    }
    return ResizeCursor::Crosshair;
}

// Takes radians and sets the cursor at once, without touching the window class. Works only for the
// Select tool and not while snapForFeedback is set.
void SetResizeCursorByAngle(float angle, bool move) {
    if (g_App.currentToolId != kSelectObjectsTool || g_PlanView.snapForFeedback) {
        return;
    }
    SetCursor(move ? PlanMoveCursor() : SystemCursor(ResizeCursorForDegrees(angle * kDegreesPerRadianF)));
}

void SetSegmentResizeCursor(float angle, bool move, const PathPoint* first, const PathPoint* second,
                            const PlanObject* obj) {
    HWND view = PlanViewWindow();
    if (g_PlanView.snapForFeedback || !view) {
        return;
    }
    // A selected point next to the segment means that more than this segment is selected, so the
    // move cursor is shown instead of a push direction.
    const bool neighbourSelected = (first && first->Prev && first->Prev->Selected) ||
                                   (second && second->Next && second->Next->Selected);
    HCURSOR cursor = nullptr;
    if (move || neighbourSelected || CountSelectedPoints(obj) >= 3 || (obj && obj->PointCount == 2)) {
        cursor = PlanMoveCursor();
    } else {
        // The cursor shows the way the segment can be pushed: across its direction.
        float degrees = std::fmod(angle * kDegreesPerRadianF, 360.0f);
        // fmod keeps the sign of its input, so -30 has to become 330 before the bands can be used.
        if (degrees < 0.0f) {
            degrees += 360.0f;
        }
        degrees += 90.0f;
        // A segment at 300 degrees gives 390, wrapped to 30: the north-east to south-west cursor.
        // One at 0 gives 90, north-south.
        if (degrees >= 360.0f) {
            degrees -= 360.0f;
        }
        const ResizeCursor sizing = ResizeCursorForDegrees(degrees);
        if (sizing != ResizeCursor::Crosshair) {
            cursor = SystemCursor(sizing);
        }
    }
    if (cursor) {
        SetClassLongPtrA(view, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
    }
}

// Fills `box` as least y, least x, greatest y, greatest x, and `whole` with the same edges
// rounded. With `centre` the first corner is the middle of the rectangle. Scaling comes first and
// changes only the local copies of the corners.
void DragRectFromCorners(float x1, float y1, float x2, float y2, float* box, RECT* whole, bool scale, bool centre) {
    if (!box || !whole) {
        return;
    }
    if (scale) {
        for (float* v : {&x1, &y1, &x2, &y2}) {
            *v = ScaleFloatByPrintScale(*v);
        }
    }
    box[0] = y1 < y2 ? y1 : y2;
    box[1] = x1 < x2 ? x1 : x2;
    box[2] = y1 < y2 ? y2 : y1;
    box[3] = x1 < x2 ? x2 : x1;
    whole->left = RoundToInt16(box[1]);
    whole->top = RoundToInt16(box[0]);
    whole->right = RoundToInt16(box[3]);
    whole->bottom = RoundToInt16(box[2]);
    if (!centre) {
        return;
    }
    const float dx = std::fabs(x2 - x1), dy = std::fabs(y2 - y1);
    // Measured between rounded corners to keep the whole rectangle symmetric about its rounded
    // centre. From 10.4 to 20.6 this gives 10 and 21, so the left edge is 10 - 11 = -1; rounding
    // the box's own 0.2 would give 0.
    const long wholeDx = std::labs((long)RoundToInt16(x2) - RoundToInt16(x1));
    const long wholeDy = std::labs((long)RoundToInt16(y2) - RoundToInt16(y1));
    // The dragged side is already in place, so only the opposite one moves: from x 100 to 130 the
    // box grows from 100..130 to 70..130.
    if (x2 >= x1) {
        box[1] = x1 - dx;
        whole->left = RoundToInt16(x1) - wholeDx;
    } else {
        box[3] = x1 + dx;
        whole->right = RoundToInt16(x1) + wholeDx;
    }
    if (y2 >= y1) {
        box[0] = y1 - dy;
        whole->top = RoundToInt16(y1) - wholeDy;
    } else {
        box[2] = y1 + dy;
        whole->bottom = RoundToInt16(y1) + wholeDy;
    }
}

void DragRectFromCornersConstrained(int32_t modifiers, float x1, float y1, float x2, float y2, float* box,
                                    RECT* whole, bool scale, bool centre) {
    // With Shift the width sets the height, and the vertical movement only picks the side: corners
    // (0, 0) and (40, -10) give y2 = -40.
    if (modifiers & kShiftKey) {
        const float side = std::fabs(x2 - x1);
        y2 = y2 >= y1 ? y1 + side : y1 - side;
    }
    DragRectFromCorners(x1, y1, x2, y2, box, whole, scale, centre);
}

// Picks the nearest path point, then the nearer of its two neighbours, and returns the pair in
// path order. It measures to points, not to the segments themselves. With no points the outputs
// are left unset, so callers should initialise them.
void FindNearestSegment(const PlanObject* obj, float x, float y, const PathPoint** first, const PathPoint** second) {
    if (!obj || !obj->FirstPoint || !first || !second) {
        return;
    }
    const PathPoint* nearest = obj->FirstPoint;
    float least = Distance2D(nearest->X, nearest->Y, x, y);
    for (const PathPoint* p = obj->FirstPoint->Next; p; p = p->Next) {
        const float distance = Distance2D(p->X, p->Y, x, y);
        if (distance < least) {
            least = distance;
            nearest = p;
        }
    }
    // The path is treated as a ring: the first point's previous is the last point and the last
    // point's next is the first.
    const PathPoint* previous = nearest->Prev ? nearest->Prev : LastPathPoint(obj);
    const PathPoint* next = nearest->Next ? nearest->Next : obj->FirstPoint;
    if (Distance2D(previous->X, previous->Y, x, y) <= Distance2D(next->X, next->Y, x, y)) {
        *first = previous;
        *second = nearest;
    } else {
        *first = nearest;
        *second = next;
    }
}

void NearestChord(PathPoint a, PathPoint b, float x, float y, float* first, float* second) {
    if (!first || !second) {
        return;
    }
    // On a straight span both outputs receive the same perpendicular foot with height 0, so the
    // caller gets a point, not a chord with a direction.
    if (IsStraightSpan(&a, &b)) {
        float fx, fy;
        PerpendicularFoot(a.X, a.Y, b.X, b.Y, x, y, &fx, &fy);
        for (float* out : {first, second}) {
            out[0] = fx, out[1] = 0.0f, out[2] = fy;
        }
        return;
    }
    // Five samples for each of the design's curve segments; without a design with settings, 5 * 8
    // = 40 steps.
    const int steps =
        kChordSamplesPerStep * (g_App.currentDocument && g_App.currentDocument->settings ? CurveSegmentCount()
                                                                                          : kChordStepsWithoutDesign);
    const float step = 1.0f / (float)steps;
    struct Sample {
        float at[3];
    };
    std::vector<Sample> samples;
    for (float t = 0.0f; t <= kCurveEnd; t += step) {
        Sample sample;
        EvaluateCurvePoint(&a, &b, t, &sample.at[0], &sample.at[1], &sample.at[2]);
        samples.push_back(sample);
    }
    const int count = (int)samples.size();
    int nearest = 0;
    for (int i = 1; i < count; ++i) {
        if (PointDistance(samples[i].at, x, y) < PointDistance(samples[nearest].at, x, y)) {
            nearest = i;
        }
    }
    int neighbour;
    if (nearest == 0) {
        neighbour = 1;
    } else if (nearest == count - 1) {
        neighbour = nearest - 1;
    } else {
        neighbour = PointDistance(samples[nearest - 1].at, x, y) <= PointDistance(samples[nearest + 1].at, x, y)
                        ? nearest - 1
                        : nearest + 1;
    }
    // Ordered by index so the chord runs from a towards b whichever sample was nearer: nearest 7
    // with neighbour 6 gives first = 6, second = 7.
    const int lower = nearest < neighbour ? nearest : neighbour;
    const int upper = nearest < neighbour ? neighbour : nearest;
    for (int axis = 0; axis < 3; ++axis) {
        first[axis] = samples[lower].at[axis];
        second[axis] = samples[upper].at[axis];
    }
}
