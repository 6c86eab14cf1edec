// Hit testing: what lies under a window point of the plan view. Plan positions are projected
// into the view and compared in view pixels with a tolerance of S pixels (the design's SnapSens).
#include "plan/selection/hit_testing.h"

#include <cmath>
#include <initializer_list>

#include "core/app/app_state.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/edits/selection_filter.h"
#include "core/geometry/angles.h"
#include "core/geometry/curves.h"
#include "core/geometry/extents.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_elevation_view.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/object_display.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "plan/drawing/plan_primitives.h"

// HitTestFloor counts the objects hit on a floor from the last in its chain backwards and returns
// the one whose number equals this. With 1 the first hit is taken; with 2 that hit is cleared and
// the next object under the press is returned. The count starts again at 1 on each floor.
int16_t g_HitCycleIndex = 1;

namespace {

// Projected coordinates are held to this range on both sides before they become integers, because
// converting a float that does not fit an int32_t is undefined in C++.
constexpr float kScreenLimit = 32767.0f;
// Starting distance of the nearest-chord search in HitTestSegment. A chord whose ends lie farther
// than this from the press is never taken.
constexpr float kNoBest = 32000.0f;
constexpr int kDefaultTolerance = 12;
constexpr int kToleranceWithoutDesign = 5;
// Half the side of a corner handle's square in view pixels. It stays the same at every zoom,
// unlike the quick-start reach below, which HitTestCornerHandle passes through the print scale.
constexpr int kCornerHandleReach = 5;
constexpr int kQuickStartCornerReach = 20;

// While this tool is current the tests change: roofs are not tested themselves, box-hit kinds are
// tested by their outline, curved spans are missed, members are not visited, and a press on an end
// counts as a hit on its segment.
bool ResizeSegmentToolCurrent() {
    return g_App.currentToolId == kResizeSegmentTool;
}

float Clamp(float value) {
    return value > kScreenLimit ? kScreenLimit : value < -kScreenLimit ? -kScreenLimit : value;
}

// A plan point into the view's logical units (x, y), with the perspective divide when the view
// has it.
void Project(float x, float height, float y, float* out) {
    // Points travel as x, height, y, so height sits in the middle. The projection works in place
    // and leaves the view's x and y in the first two elements.
    float p[3] = {x, height, y};
    ProjectSegment(p, nullptr, g_ViewProjection.Perspective != 0);
    out[0] = p[0];
    out[1] = p[1];
}

// Whole window coordinates as the drawing makes them: plus 0.5, truncated toward zero.
int32_t Whole(float value) {
    // This is not rounding to nearest below zero: 10.6 gives 11, but -3.7 becomes -3.2 and then
    // -3. Hit areas have to use the same rule as the drawing, or they would sit a pixel off what
    // is shown. Pass the value through Clamp first when it may be large.
    return (int32_t)(value + 0.5f);
}

// The press point back in plan units (x, y) through the inverse of the view's projection.
void PressInPlan(const HitRecord* record, float* x, float* y) {
    // The cursor enters as a view position with depth 0 and ViewToWorld turns it into world axes
    // in place. The height it yields is dropped, and the other two are divided back out of the
    // print scale to give plan units.
    const ViewProjection& v = g_ViewProjection;
    float px = (float)record->cursorX, ph = (float)record->cursorY, py = 0.0f;
    ViewToWorld(&px, &ph, &py, v.CosPitch, v.SinPitch, v.CosYaw, v.SinYaw, v.EyeX, v.EyeHeight, v.EyeY);
    *x = UnscaleFloatByPrintScale(px);
    *y = UnscaleFloatByPrintScale(py);
}

// The foot of the perpendicular from the press to the straight segment (x1, y1)-(x2, y2): true
// when it lies on the segment, ends included, and within the tolerance of the press in view
// pixels. Beyond an end the segment is not hit, however close the press.
bool FootWithinReach(float x1, float y1, float x2, float y2, const HitRecord* record, int tolerance, float* fx,
                     float* fy) {
    float px, py;
    PressInPlan(record, &px, &py);
    *fx = kNoIntersection, *fy = kNoIntersection;
    // Both outputs start at the sentinel, so when no foot is written, the test below reads that as
    // a miss instead of using a stale position.
    PerpendicularFoot(x1, y1, x2, y2, px, py, fx, fy);
    if (*fx == kNoIntersection && *fy == kNoIntersection) {
        return false;
    }
    // The ends are sorted because a segment may run in either direction. For x from 0 to 100, a
    // foot at 104 is a miss even with a tolerance of 12; a press there can still reach the end
    // through HitTestPointHandle.
    const float minX = x1 < x2 ? x1 : x2, maxX = x1 < x2 ? x2 : x1;
    const float minY = y1 < y2 ? y1 : y2, maxY = y1 < y2 ? y2 : y1;
    if (*fx < minX || *fx > maxX || *fy < minY || *fy > maxY) {
        return false;
    }
    float f[2];
    // The foot is projected back at height 0 and the distance taken in the view, so the tolerance
    // means the same number of pixels at every zoom.
    Project(*fx, 0.0f, *fy, f);
    return Distance2D(f[0], f[1], (float)record->cursorX, (float)record->cursorY) <= (float)tolerance;
}

// The right and bottom edges are outside, as with PtInRect, so a box of zero width or height holds
// nothing. PressInScreenBox compares with closed edges instead and does not use this.
bool BoxHolds(const RECT& box, const HitRecord* record) {
    return record->cursorX >= box.left && record->cursorX < box.right && record->cursorY >= box.top &&
           record->cursorY < box.bottom;
}

// The screen box of two window points grown by S - 1 and "shrunk" by the pen amounts, which are
// minus half a thick pen's width: the box of a thick line grows by half its width.
RECT ChordBox(float ax, float ay, float bx, float by, int tolerance, int16_t xShrink, int16_t yShrink) {
    // With a tolerance of 12, ends at x 100 and 150 give 89 to 161. An xShrink of -3 is negated
    // and so widens that to 86 to 164, of which BoxHolds accepts 86 through 163. The growth is
    // also what gives a level or upright chord an area to hit.
    RECT box = {Whole(ax < bx ? ax : bx), Whole(ay < by ? ay : by), Whole(ax < bx ? bx : ax), Whole(ay < by ? by : ay)};
    InflateRect(&box, tolerance - 1, tolerance - 1);
    InflateRect(&box, -xShrink, -yShrink);
    return box;
}

// The controls are offsets from their points, so all zero means a straight span. What matters is
// the control leaving the first point and the one arriving at the second; a height control alone
// also makes the span curved.
bool IsCurvedSpan(const PathPoint* p1, const PathPoint* p2) {
    for (int axis = 0; axis < 3; ++axis) {
        if (p1->ControlB[axis] != 0.0f || p2->ControlA[axis] != 0.0f) {
            return true;
        }
    }
    return false;
}

// The plain view from above, without perspective: a plan box is a screen box, so an object is
// rejected by its stored extent without projecting corners.
bool IsPlainTopView() {
    // The comparisons are exact: a pitch of 89.9 takes the slower path that projects. Both the
    // FarAway shortcut and the quick branch of PressInScreenBox depend on this, since their
    // arithmetic has no rotation in it.
    const ViewProjection& v = g_ViewProjection;
    return v.Pitch == 90.0f && v.Yaw == 0.0f && !v.Perspective && !g_App.printMode;
}

// A wall whose band outline has not been generated yet reaches half its thickness around its
// points.
void AddWallPointExtent(const PlanObject* wall, float* box) {
    // The box runs minimum x, minimum y, maximum x, maximum y. The thickness is converted to
    // display units before it is halved; without a design it counts as 0 and the points alone make
    // the box.
    const DesignSettings* settings = CurrentDesignSettings();
    const float half = settings ? PlanUnitsToDisplay(wall->LineWidth, settings, false) / 2.0f : 0.0f;
    for (const PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        box[0] = p->X - half < box[0] ? p->X - half : box[0];
        box[1] = p->Y - half < box[1] ? p->Y - half : box[1];
        box[2] = p->X + half > box[2] ? p->X + half : box[2];
        box[3] = p->Y + half > box[3] ? p->Y + half : box[3];
    }
}

// The union of the stored plan extents (x and y) that the object's screen box is made of: its own
// (a wall's through its band outline, or around its points while it has none) and its members'
// (a wall's doors and windows too), except a roof's openings and a group's own.
void AddStoredPlanExtent(const PlanObject* obj, float* box) {
    // KindData may be read as a PlanObject for walls only. For other kinds it holds something
    // else, such as the OpeningRecord of a wall symbol, so the kind has to be checked before the
    // cast.
    const PlanObject* outline = obj->Kind == ObjectKind::Wall ? static_cast<const PlanObject*>(obj->KindData) : obj;
    if (obj->Kind == ObjectKind::Wall && !outline) {
        AddWallPointExtent(obj, box);
    } else if (obj->Kind != ObjectKind::Group) {
        // Extent3D holds minimum height, x, y and then maximum height, x, y. The plan box
        // therefore takes elements 1, 2, 4 and 5, and the heights at 0 and 3 are left out.
        const float* e = outline->Extent3D;
        box[0] = e[1] < box[0] ? e[1] : box[0];
        box[1] = e[2] < box[1] ? e[2] : box[1];
        box[2] = e[4] > box[2] ? e[4] : box[2];
        box[3] = e[5] > box[3] ? e[5] : box[3];
    }
    if (IsRoofKind(obj->Kind)) {
        return;
    }
    // The recursion reaches members of members, so a group nested in a group still contributes its
    // contents although neither group's own extent is used.
    for (const PlanObject* member = obj->FirstChild; member; member = member->Next) {
        AddStoredPlanExtent(member, box);
    }
}

// True when the press point lies in the object's screen box grown by S - 1.
bool PressInScreenBox(const PlanObject* obj, const HitRecord* record, int tolerance) {
    RECT box;
    if (IsPlainTopView()) {
        // The box starts inside out, so the first extent added replaces it. If it is still inside
        // out afterwards, nothing had an extent and the object cannot be hit.
        float plan[4] = {kEmptyBoxMin, kEmptyBoxMin, kEmptyBoxMax, kEmptyBoxMax};
        AddStoredPlanExtent(obj, plan);
        if (plan[0] > plan[2]) {
            return false;
        }
        const int margin = GetObjectPenWidth(obj, 1) / 2;
        // Without rotation or perspective a view position is the plan position times the zoom,
        // less the eye offset. With a zoom of 2 and EyeX of 100, plan x 80 lands on 60.
        // FarAwayTest applies the inverse.
        const float zoom = ScaleFloatByPrintScale(1.0f);
        const ViewProjection& v = g_ViewProjection;
        box = {Whole(Clamp(plan[0] * zoom - v.EyeX)) - margin, Whole(Clamp(plan[1] * zoom - v.EyeY)),
               Whole(Clamp(plan[2] * zoom - v.EyeX)) + margin, Whole(Clamp(plan[3] * zoom - v.EyeY))};
    } else {
        float screen[4];
        SetEmptyScreenBox(screen);
        ExtendExtentsByObjectOffset(obj, 0, screen, 0, 1);
        if (obj->Kind == ObjectKind::Wall) {
            // The offset walk stops at a wall's band outline; its items and, before the outline
            // is made, its points count too.
            float plan[4] = {kEmptyBoxMin, kEmptyBoxMin, kEmptyBoxMax, kEmptyBoxMax};
            if (!obj->KindData) {
                AddWallPointExtent(obj, plan);
            }
            for (const PlanObject* member = obj->FirstChild; member; member = member->Next) {
                ExtendExtentsByObjectOffset(member, 0, screen, 0, 1);
            }
            if (plan[0] <= plan[2]) {
                // All four corners are projected because a turned or perspective view no longer
                // keeps the plan rectangle upright, and two opposite corners would not bound it.
                for (float x : {plan[0], plan[2]}) {
                    for (float y : {plan[1], plan[3]}) {
                        AddProjectedPointToExtent(x, 0.0f, y, screen);
                    }
                }
            }
        }
        if (IsEmptyScreenBox(screen)) {
            return false;
        }
        // The screen extent is stored as top, left, bottom, right, while RECT wants left, top,
        // right, bottom; hence the swapped indexes.
        box = {Whole(Clamp(screen[1])), Whole(Clamp(screen[0])), Whole(Clamp(screen[3])), Whole(Clamp(screen[2]))};
    }
    InflateRect(&box, tolerance - 1, tolerance - 1);
    // The box's own right and bottom edges belong to it here: the extent is a closed range.
    return record->cursorX >= box.left && record->cursorX <= box.right && record->cursorY >= box.top &&
           record->cursorY <= box.bottom;
}

// Seen from above, most objects of a floor lie far from the press: their plan extent, widened by
// the most any handle, pen or tolerance reaches, does not hold the press point in plan units.
// Those are passed over before any other test, so a press costs a comparison per object.
struct FarAway {
    // When false, From rejects nothing and each object goes through the full test. That is the
    // state for a tilted, turned, perspective or printing view and for an unusable zoom.
    bool active;
    float x, y;     // the press in plan units
    float reach;    // the tolerance and the corner handles' reach, in plan units
    float zoom;
    bool From(const PlanObject* obj) const {
        if (!active) {
            return false;
        }
        float plan[4];
        // An object without members that is neither a wall nor a group is bounded by its own
        // extent alone. Reading it directly gives what AddStoredPlanExtent would, without the
        // walk.
        if (!obj->FirstChild && obj->Kind != ObjectKind::Wall && obj->Kind != ObjectKind::Group) {
            const float* e = obj->Extent3D;
            plan[0] = e[1], plan[1] = e[2], plan[2] = e[4], plan[3] = e[5];
        } else {
            plan[0] = plan[1] = kEmptyBoxMin;
            plan[2] = plan[3] = kEmptyBoxMax;
            AddStoredPlanExtent(obj, plan);
        }
        // Half the line width plus one view pixel, in plan units. A width of 4 at a zoom of 2
        // gives 2 + 0.5 = 2.5; the extra pixel absorbs the rounding to whole coordinates.
        const float pen = obj->LineWidth > 0.0f ? obj->LineWidth / 2.0f + 1.0f / zoom : 1.0f / zoom;
        const float margin = reach + pen;
        // An extent that stayed inside out counts as far away, in agreement with PressInScreenBox,
        // which refuses it too.
        return plan[0] > plan[2] || x < plan[0] - margin || x > plan[2] + margin || y < plan[1] - margin ||
               y > plan[3] + margin;
    }
};

// The press is converted once per floor and the result reused for its objects. The empty
// initialiser leaves active false, so both early returns hand back a test that rejects nothing.
FarAway FarAwayTest(const HitRecord* record) {
    FarAway test = {};
    if (!IsPlainTopView()) {
        return test;
    }
    const float zoom = ScaleFloatByPrintScale(1.0f);
    // Written as a negated comparison so that a NaN zoom is caught together with zero and negative
    // ones, before the divisions below.
    if (!(zoom > 0.0f)) {
        return test;
    }
    const ViewProjection& v = g_ViewProjection;
    const int tolerance = HitTolerance();
    // The larger of the pick tolerance and the quick-start corner reach, plus a pixel for
    // rounding. A tolerance of 12 gives 21, one of 30 gives 31.
    const int reach = (tolerance > kQuickStartCornerReach ? tolerance : kQuickStartCornerReach) + 1;
    test.active = true;
    test.zoom = zoom;
    test.x = ((float)record->cursorX + v.EyeX) / zoom;
    test.y = ((float)record->cursorY + v.EyeY) / zoom;
    // The scaled part covers quick-start corner handles, which grow with the print scale, and the
    // unscaled part covers reaches fixed in pixels. Adding them is deliberately generous: too much
    // margin costs a full test, too little would lose a real hit. Any larger handle added later
    // has to be covered here as well.
    test.reach = (float)ScaleIntByPrintScale(reach) / zoom + (float)reach / zoom;
    return test;
}

// A null next marks a hit on the object as a whole rather than on an end of a known segment. With
// a null point the position already in the record is kept.
void SetPointHit(HitRecord* record, PathPoint* point, PathPoint* next, PlanObject* obj) {
    record->onPoint = 1;
    record->onSegment = 0;
    record->point = point;
    record->nextPoint = next;
    record->object = obj;
    if (point) {
        record->hitPosition[0] = point->X;
        record->hitPosition[1] = point->Height;
        record->hitPosition[2] = point->Y;
    }
}

// The hit position is left alone, because HitTestSegment has already written where along the
// segment the press fell.
void SetSegmentHit(HitRecord* record, PathPoint* first, PathPoint* second, PlanObject* obj) {
    record->onPoint = 0;
    record->onSegment = 1;
    record->point = first;
    record->nextPoint = second;
    record->object = obj;
}

// No list, or a count of zero or less, means that every kind passes.
bool PassesKindList(const PlanObject* obj, const int16_t* kinds, int16_t count) {
    if (!kinds || count <= 0) {
        return true;
    }
    for (int16_t i = 0; i < count; ++i) {
        if (kinds[i] == obj->Kind) {
            return true;
        }
    }
    return false;
}

// The pen half widths an outline's hit areas shrink by.
void PenShrink(const PlanObject* obj, int16_t* xShrink, int16_t* yShrink) {
    *xShrink = 0;
    *yShrink = 0;
    HalfWidthOffsets(GetObjectPenWidth(obj, 1), xShrink, yShrink);
}

// A wall symbol standing in a wall: its parts drawn resized to the opening and turned to the wall.
bool HitTestWallSymbolParts(PlanObject* symbol, HitRecord* record, int16_t xShrink, int16_t yShrink) {
    // The opening record supplies the size, the side and the host segment. If it, its segment or
    // the symbol's two points are missing, there is no way to place the parts, so the symbol is
    // missed.
    const OpeningRecord* opening = static_cast<const OpeningRecord*>(symbol->KindData);
    const PathPoint* first = symbol->FirstPoint;
    if (!opening || !first || !first->Next || !opening->segmentStart || !opening->segmentEnd) {
        return false;
    }
    // The bounds are taken over the points of all parts together, so that one scale fits the whole
    // symbol to the opening and the parts keep their places relative to each other.
    float box[4] = {kEmptyBoxMin, kEmptyBoxMin, kEmptyBoxMax, kEmptyBoxMax};
    for (const PlanObject* part = symbol->ComponentParts; part; part = part->Next) {
        for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
            box[0] = p->X < box[0] ? p->X : box[0];
            box[1] = p->Y < box[1] ? p->Y : box[1];
            box[2] = p->X > box[2] ? p->X : box[2];
            box[3] = p->Y > box[3] ? p->Y : box[3];
        }
    }
    const float spanX = box[2] - box[0], spanY = box[3] - box[1];
    // Parts spanning 20 in an opening 30 wide are scaled by 1.5. A symbol with no extent along an
    // axis keeps a scale of 1, which avoids dividing by zero.
    const float scaleX = spanX > 0.0f ? opening->width / spanX : 1.0f;
    const float scaleY = spanY > 0.0f ? opening->height / spanY : 1.0f;
    float length = 0.0f;
    const float wallAngle = VectorAngleAndLength(opening->segmentStart->X, opening->segmentStart->Y,
                                                 opening->segmentEnd->X, opening->segmentEnd->Y, &length);
    // The direction square to the wall, towards the side that flip selects. The parts themselves
    // turn 90 degrees further, so unflipped they follow the wall's angle and flipped they are
    // turned 180 degrees from it.
    const float angle = wallAngle + (opening->flip ? 90.0f : -90.0f) * kRadiansPerDegreeF;
    float cx = (first->X + first->Next->X) / 2.0f, cy = (first->Y + first->Next->Y) / 2.0f;
    // Bath fixtures stand off the wall line by their depth.
    if (symbol->Subkind >= 90 && symbol->Subkind <= 97) {
        float dx = 0.0f, dy = 0.0f;
        PolarOffset(angle, opening->height, &dx, &dy);
        cx += dx;
        cy += dy;
    }
    const float turn = angle + 90.0f * kRadiansPerDegreeF;
    for (const PlanObject* part = symbol->ComponentParts; part; part = part->Next) {
        for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
            // The last point of a closed part joins back to the first. The check for q differing
            // from p below drops the empty segment a closed part of a single point would make.
            const PathPoint* q = p->Next ? p->Next : (part->Closed ? part->FirstPoint : nullptr);
            if (q && q != p &&
                HitTestPlacedSegment(p, q, turn, scaleX, scaleY, cx, cy, record, xShrink, yShrink)) {
                return true;
            }
        }
    }
    return false;
}

// The pairs of an outline of one or several point rows, closing the rows of a closed object,
// and the rungs between corresponding points of neighbouring rows.
bool HitTestOutlineSegments(PlanObject* obj, HitRecord* record, int16_t xShrink, int16_t yShrink) {
    // The rows lie one after another in a single point chain, split evenly: 12 points in 3 rows
    // make 4 per row. One row, or fewer points than rows, is walked as a plain outline.
    const int rows = obj->PointRows > 1 ? obj->PointRows : 1;
    const int perRow = rows > 1 ? obj->PointCount / rows : 0;
    if (rows == 1 || perRow < 1) {
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            PathPoint* q = p->Next ? p->Next : (obj->Closed && p != obj->FirstPoint ? obj->FirstPoint : nullptr);
            if (q && HitTestSegmentEnds(obj, p, q, record, xShrink, yShrink)) {
                return true;
            }
        }
        return false;
    }
    PathPoint* rowStart = obj->FirstPoint;
    for (int row = 0; row < rows && rowStart; ++row) {
        PathPoint* p = rowStart;
        PathPoint* below = rowStart;
        // Stepping perRow points ahead reaches the point in the same column of the next row. From
        // then on p and below advance together, so each rung joins matching points.
        for (int i = 0; i < perRow && below; ++i) {
            below = below->Next;
        }
        for (int i = 0; i < perRow && p; ++i) {
            // The end of a row has to be found by its index, not by a null Next, since the last
            // point of a row links to the first point of the following one.
            PathPoint* q = i + 1 < perRow ? p->Next : (obj->Closed && perRow > 1 ? rowStart : nullptr);
            if (q && HitTestSegmentEnds(obj, p, q, record, xShrink, yShrink)) {
                return true;
            }
            if (row + 1 < rows && below && HitTestSegmentEnds(obj, p, below, record, xShrink, yShrink)) {
                return true;
            }
            p = p->Next;
            below = below ? below->Next : nullptr;
        }
        // The inner loop has moved p just past this row, which is where the next row begins.
        rowStart = p;
    }
    return false;
}

// A filled detail shape is hit anywhere inside the screen polygon its last fill kept.
bool HitTestDetailShapeBody(PlanObject* obj, HitRecord* record) {
    if (obj->Kind != ObjectKind::DetailObject ||
        !((obj->Subkind >= 1 && obj->Subkind <= 9) || obj->Subkind == kSubkindQuickRoomBlock)) {
        return false;
    }
    // The buffer holds x and y pairs of window coordinates. OwnedRecord carries the number of
    // points in the pointer value itself for these shapes, so it must not be dereferenced. Without
    // a polygon, or with fewer than three points, there is no inside to hit.
    const int32_t* polygon = static_cast<const int32_t*>(obj->OwnedBuffer);
    const intptr_t count = reinterpret_cast<intptr_t>(obj->OwnedRecord);
    if (!polygon || count < 3) {
        return false;
    }
    const int32_t press[2] = {record->cursorX, record->cursorY};
    if (!PointInPolygonI(press, polygon, (int32_t)count)) {
        return false;
    }
    // Neither the point nor the segment flag is set here; bodyHit is what tells callers that the
    // press fell inside rather than on the outline.
    record->bodyHit = 1;
    record->object = obj;
    return true;
}

// The filter asked about what a member hit recorded: a refusal turns the hit back into a miss.
bool KeepMemberHit(HitRecord* record) {
    if (IsAllowedBySelectionFilter(record->object)) {
        return true;
    }
    // Clearing matters because the same record goes on to the next candidate, which would
    // otherwise inherit the refused object and its points.
    ClearHitRecord(record);
    return false;
}

bool HitTestMembers(PlanObject* obj, HitRecord* record, uint8_t selectedOnly, const int16_t* kinds, int16_t count) {
    const DesignSettings* settings = CurrentDesignSettings();
    const uint32_t plans = settings ? settings->VisiblePlans : 0;
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        const int16_t kind = member->Kind;
        if (kind == ObjectKind::LibraryObject && member->ComponentParts) {
            bool hit = false;
            // The parts are tested as objects of their own, but the record is then rewritten to
            // name the member and its first point, so callers never receive a part.
            for (PlanObject* part = member->ComponentParts; part && !hit; part = part->Next) {
                hit = HitTestObject(part, record, selectedOnly, kinds, count);
            }
            if (hit) {
                SetPointHit(record, member->FirstPoint, nullptr, member);
                if (KeepMemberHit(record)) {
                    return true;
                }
            }
            return false;
        }
        const bool shown = IsObjectInPlanMask(member, plans);
        bool hit = false;
        if (kind == ObjectKind::Door || kind == ObjectKind::Window || kind == ObjectKind::Accessory) {
            hit = shown && HitTestObject(member, record, selectedOnly, kinds, count);
        } else if (kind == ObjectKind::WallSymbol) {
            hit = shown && HitTestObject(member, record, selectedOnly, kinds, count);
            if (hit) {
                SetPointHit(record, member->FirstPoint, nullptr, member);
                if (KeepMemberHit(record)) {
                    return true;
                }
                continue;
            }
        } else if (kind == ObjectKind::IslandCabinet) {
            hit = shown && HitTestObject(member, record, selectedOnly, kinds, count);
            if (hit) {
                // A hit on an island cabinet is reported as its parent, the object whose members
                // are being walked. The filter below is therefore asked about the parent.
                record->object = obj;
            }
        } else if (kind == ObjectKind::WallCabinet) {
            hit = shown && HitTestObject(member, record, selectedOnly, kinds, count);
            // When a piece inside a cabinet group was hit, the record is moved up to the group and
            // shows its first two points as a segment hit. A record that already names the group
            // keeps the point or segment found.
            if (hit && member->Subkind == kSubkindCabinetGroup && record->object != member) {
                PathPoint* first = member->FirstPoint;
                record->point = first;
                if (first && first->Next) {
                    record->onPoint = 0;
                    record->nextPoint = first->Next;
                    record->onSegment = 1;
                }
                record->object = member;
            }
        } else if (member->Subkind < 172 || member->Subkind > 177) {
            hit = HitTestObject(member, record, selectedOnly, kinds, count);
        }
        if (hit && KeepMemberHit(record)) {
            return true;
        }
    }
    return false;
}

// The eight corners of the extent in the order their handle numbers go.
void ExtentCorner(const float* e, int index, float* corner) {
    // The columns choose the minimum or maximum of x, height and y. Index 2 is {1, 1, 0}: greatest
    // x, greatest height, least y, reported as handle 3. Reordering the rows would renumber the
    // handles for whoever reads handleIndex.
    static const int kPick[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                    {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    corner[0] = kPick[index][0] ? e[4] : e[1];   // x
    corner[1] = kPick[index][1] ? e[3] : e[0];   // height
    corner[2] = kPick[index][2] ? e[5] : e[2];   // y
}

bool HitTestExtentHandles(PlanObject* obj, HitRecord* record) {
    // The lowest number wins where handles overlap. Looking straight down without perspective,
    // corners differing only in height coincide, so 1 hides 4, 2 hides 3, 5 hides 8 and 6 hides 7.
    for (int i = 0; i < 8; ++i) {
        float corner[3];
        ExtentCorner(obj->Extent3D, i, corner);
        if (HitTestCornerHandle(corner[0], corner[1], corner[2], record)) {
            record->onHandle = 1;
            record->handleIndex = (int16_t)(i + 1);
            record->object = obj;
            record->hitPosition[0] = corner[0];
            record->hitPosition[1] = corner[1];
            record->hitPosition[2] = corner[2];
            return true;
        }
    }
    return false;
}

// Topography and pathways are hit as if drawn 1.0 wide, whatever their own width.
struct ThinLineScope {
    // The width is changed on the object itself and put back by the destructor, so leaving the
    // scope by whatever route restores it. Nothing inside the scope should store LineWidth or set
    // it, as the change would be undone. Copying is deleted so that the restore happens once.
    explicit ThinLineScope(PlanObject* obj)
        : obj_(obj->Kind == ObjectKind::Topography || obj->Kind == ObjectKind::Pathway ? obj : nullptr),
          width_(obj->LineWidth) {
        if (obj_) {
            obj_->LineWidth = 1.0f;
        }
    }
    ~ThinLineScope() {
        if (obj_) {
            obj_->LineWidth = width_;
        }
    }
    ThinLineScope(const ThinLineScope&) = delete;
    ThinLineScope& operator=(const ThinLineScope&) = delete;

private:
    PlanObject* obj_;
    float width_;
};

} // namespace

void ClearHitRecord(HitRecord* record) {
    if (!record) {
        return;
    }
    // The cursor position is the input and stays, which lets the record be reused for the next
    // candidate. The chord fields stay as well and mean something only after a new segment hit.
    record->hit = 0;
    record->onPoint = record->onSegment = record->bodyHit = record->onHandle = 0;
    record->handleIndex = 0;
    record->point = record->nextPoint = nullptr;
    record->object = nullptr;
    record->hitPosition[0] = record->hitPosition[1] = record->hitPosition[2] = 0.0f;
}

int HitTolerance() {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings) {
        return kToleranceWithoutDesign;
    }
    // A tolerance of 0 or below would hit nothing at all.
    return settings->PickRadius > 0 ? settings->PickRadius : kDefaultTolerance;
}

bool HitTestFloors(Layer* firstLayer, HitRecord* record, uint8_t selectedOnly, const int16_t* kinds,
                   int16_t kindCount) {
    // The last floor of the chain is tried first and the first hit ends the search, so a later
    // floor takes precedence over an earlier one.
    Layer* last = firstLayer;
    while (last && last->Next) {
        last = last->Next;
    }
    for (Layer* layer = last; layer; layer = layer->Prev) {
        if (HitTestFloor(layer, record, selectedOnly, kinds, kindCount)) {
            return true;
        }
        // The walk ends at the floor it was given even if that one has a Prev. Starting from the
        // middle of a chain therefore tests that floor and those after it.
        if (layer == firstLayer) {
            break;
        }
    }
    return false;
}

bool HitTestFloor(Layer* layer, HitRecord* record, uint8_t selectedOnly, const int16_t* kinds, int16_t kindCount) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!layer || !record || !settings || !layer->Visible || !layer->Active || !layer->FirstObject) {
        return false;
    }
    // Objects are also tried from the end of the chain, so where several overlap the later one is
    // found first.
    PlanObject* last = layer->FirstObject;
    while (last->Next) {
        last = last->Next;
    }
    const FarAway farAway = FarAwayTest(record);
    int count = 1;
    for (PlanObject* obj = last; obj; obj = obj->Prev) {
        // Both the plan mask and the distance test come before any projection; they settle the
        // bulk of a crowded floor cheaply.
        if (!IsObjectInPlanMask(obj, settings->VisiblePlans) || farAway.From(obj) ||
            !IsElevationHitAllowed(obj, layer)) {
            continue;
        }
        bool hit;
        {
            ThinLineScope thin(obj);
            // A selected object offers its corner handles before its outline, so that a press on
            // both takes the handle. In point edit mode they are left out and the points get the
            // press. The kind list and selectedOnly do not apply to handles.
            hit = IsObjectSelected(obj) && !IsPointEditMode(g_App.currentToolId, obj) &&
                  HitTestExtentHandles(obj, record);
            if (!hit) {
                hit = HitTestObject(obj, record, selectedOnly, kinds, kindCount);
            }
        }
        if (!hit) {
            continue;
        }
        // With g_HitCycleIndex at 2, the first hit is cleared and count becomes 2, and the next
        // object hit passes. The record has to be emptied each time so that running out of objects
        // leaves no trace of a skipped hit.
        if (count != g_HitCycleIndex) {
            ClearHitRecord(record);
            ++count;
            continue;
        }
        // The filter is asked about the object in the record, which may be a member or a root
        // rather than obj. A refusal does not advance count, so the next object hit can still take
        // this turn.
        if (!IsAllowedBySelectionFilter(record->object)) {
            ClearHitRecord(record);
            continue;
        }
        return true;
    }
    return false;
}

bool HitTestObject(PlanObject* obj, HitRecord* record, uint8_t selectedOnly, const int16_t* kinds,
                   int16_t kindCount) {
    if (!obj || !record || !CurrentDesignSettings()) {
        return false;
    }
    const bool resize = ResizeSegmentToolCurrent();
    // This decides whether the object's own shape is tested. An object that fails still has its
    // members visited below, which is how a list naming doors finds them inside a wall that is not
    // listed.
    const bool tested = PassesKindList(obj, kinds, kindCount) && !(resize && obj->Kind == ObjectKind::Roof) &&
                        (!selectedOnly || IsObjectSelected(obj));
    if (tested) {
        // A miss here ends the test for the members too, which holds because the screen box takes
        // in their extents. A member kind reaching outside that box could not be found.
        if (!PressInScreenBox(obj, record, HitTolerance())) {
            return false;
        }
        // For these kinds being inside the screen box is already the hit, so no outline is walked.
        // The resize tool needs a segment and goes on to the outline instead.
        if (!resize && IsBoxHitKind(obj)) {
            SetPointHit(record, obj->FirstPoint, nullptr, obj);
            // A wall dimension symbol is dragged by its line, not its ends.
            if (obj->Kind == ObjectKind::WallSymbol && obj->Subkind == kSubkindWallDimension &&
                obj->PointCount == 3) {
                bool onEnd = false;
                for (const PathPoint* p = obj->FirstPoint; p && !onEnd; p = p->Next) {
                    onEnd = HitTestPointHandle(p, record, 0, 0);
                }
                // The point flag set above stays on in both cases; onSegment is what separates a
                // press on the line from one on any of the three points.
                record->onSegment = onEnd ? 0 : 1;
            }
            return true;
        }
        // The outline goes first, so a press near a point or edge of a filled shape reports that
        // part, and the body is the fallback for the rest of its inside.
        if (HitTestOutline(obj, record) || HitTestDetailShapeBody(obj, record)) {
            // An object the selection filter refuses still lets its own items be found: a
            // Ctrl-click may take the door of a wall it does not take.
            if (resize || IsAllowedBySelectionFilter(record->object)) {
                return true;
            }
            ClearHitRecord(record);
        }
    }
    if (resize) {
        return false;
    }
    return HitTestMembers(obj, record, selectedOnly, kinds, kindCount);
}

bool HitTestPointHandle(const PathPoint* point, HitRecord* record, int16_t xShrink, int16_t yShrink) {
    if (!point || !record) {
        return false;
    }
    float p[2];
    Project(point->X, point->Height, point->Y, p);
    const int tolerance = HitTolerance();
    const int32_t x = Whole(Clamp(p[0])), y = Whole(Clamp(p[1]));
    // The square reaches the tolerance to each side: at x 100 with 12 it accepts 88 through 111,
    // and a shrink of -3 widens that to 85 through 114. The point's own height is projected, so in
    // a tilted view the square sits where the point is seen.
    RECT square = {x - tolerance, y - tolerance, x + tolerance, y + tolerance};
    InflateRect(&square, -xShrink, -yShrink);
    return BoxHolds(square, record);
}

bool HitTestCornerHandle(float x, float height, float y, HitRecord* record) {
    if (!record) {
        return false;
    }
    float p[2];
    Project(x, height, y, p);
    const Document* doc = g_App.currentDocument;
    // In a design with viewModeFlag set the handles have the larger reach, scaled with the view;
    // FarAwayTest allows for the same constant.
    const int reach = doc && doc->viewModeFlag ? (int)ScaleIntByPrintScale(kQuickStartCornerReach) : kCornerHandleReach;
    const int32_t cx = Whole(Clamp(p[0])), cy = Whole(Clamp(p[1]));
    const RECT square = {cx - reach, cy - reach, cx + reach, cy + reach};
    return BoxHolds(square, record);
}

bool HitTestSegment(const PathPoint* p1, const PathPoint* p2, HitRecord* record, int16_t xShrink, int16_t yShrink) {
    if (!p1 || !p2 || !record) {
        return false;
    }
    const bool curved = IsCurvedSpan(p1, p2);
    if (curved && ResizeSegmentToolCurrent()) {
        return false;
    }
    const int tolerance = HitTolerance();
    // Four values per axis in the order x, height, y: start, control leaving the start, control
    // arriving at the end, end. CurveBoundingPoints reads this layout and returns the span's
    // bounds in the view.
    float values[12];
    for (int axis = 0; axis < 3; ++axis) {
        values[axis * 4 + 0] = PointCoordinate(p1, axis);
        values[axis * 4 + 1] = p1->ControlB[axis];
        values[axis * 4 + 2] = p2->ControlA[axis];
        values[axis * 4 + 3] = PointCoordinate(p2, axis);
    }
    int32_t bounds[4];
    CurveBoundingPoints(values, bounds);
    RECT box = {bounds[0], bounds[1], bounds[2], bounds[3]};
    InflateRect(&box, tolerance - 1, tolerance - 1);
    InflateRect(&box, -xShrink, -yShrink);
    // For a straight span the box is a cheap first rejection, and the foot of the perpendicular
    // then decides. Both chord ends and the hit position receive that foot in plan units, unlike
    // the curved branch, which stores its chord in view coordinates.
    if (!curved) {
        if (!BoxHolds(box, record)) {
            return false;
        }
        float fx, fy;
        if (!FootWithinReach(p1->X, p1->Y, p2->X, p2->Y, record, tolerance, &fx, &fy)) {
            return false;
        }
        record->chordStart[0] = record->chordEnd[0] = record->hitPosition[0] = fx;
        record->chordStart[1] = record->chordEnd[1] = record->hitPosition[1] = 0.0f;
        record->chordStart[2] = record->chordEnd[2] = record->hitPosition[2] = fy;
        return true;
    }
    const int side = (box.right - box.left) > (box.bottom - box.top) ? box.right - box.left : box.bottom - box.top;
    // One step per 42 pixels of the box's longer side, held between 10 and 180: a side of 840
    // gives 20, one of 300 would give 8 and is raised to 10. More steps follow the curve closer,
    // and the cap bounds the cost when zoomed far in.
    int steps = (int)std::ceil((float)side / 42.0f);
    steps = steps < 10 ? 10 : steps > 180 ? 180 : steps;
    float c[3][4];
    for (int axis = 0; axis < 3; ++axis) {
        // The end point is passed before its control here, so indexes 3 and 2 are swapped compared
        // with the layout of values.
        HermiteCoefficients(values[axis * 4 + 0], values[axis * 4 + 1], values[axis * 4 + 3], values[axis * 4 + 2],
                            &c[axis][0], &c[axis][1], &c[axis][2], &c[axis][3]);
    }
    const float step = 1.0f / (float)steps;
    float best = kNoBest;
    bool hit = false;
    float previousT = 0.0f, previousScreen[2] = {};
    int index = 0;
    // Adding step repeatedly gathers rounding error, so the bound lies one step beyond 1 to keep
    // the sample at the curve's end from being lost. As a result chordEndT can come out past 1.
    for (float t = 0.0f; t < 1.0f + step; t += step, ++index) {
        float sample[3];
        for (int axis = 0; axis < 3; ++axis) {
            sample[axis] = EvalCubic(c[axis][0], c[axis][1], c[axis][2], c[axis][3], t, t * t, t * t * t);
        }
        float screen[2];
        Project(sample[0], sample[1], sample[2], screen);
        screen[0] = Clamp(screen[0]);
        screen[1] = Clamp(screen[1]);
        if (index > 0) {
            const RECT chord = ChordBox(previousScreen[0], previousScreen[1], screen[0], screen[1], tolerance, xShrink,
                                        yShrink);
            const float cx = (float)record->cursorX, cy = (float)record->cursorY;
            const float toStart = Distance2D(cx, cy, previousScreen[0], previousScreen[1]);
            const float toEnd = Distance2D(cx, cy, screen[0], screen[1]);
            // A chord replaces the previous one only if both its ends are at least as near as
            // best, which then becomes the distance to its start. Ends 9 and 4 away set best to 9;
            // the next chord, 4 and 8 away, is taken and sets 4; one starting 8 away is refused.
            if (BoxHolds(chord, record) && toStart <= best && toEnd <= best) {
                record->chordStart[0] = previousScreen[0];
                record->chordStart[1] = previousScreen[1];
                record->chordStart[2] = 0.0f;
                record->chordEnd[0] = screen[0];
                record->chordEnd[1] = screen[1];
                record->chordEnd[2] = 0.0f;
                record->chordStartT = previousT;
                record->chordEndT = t;
                // The position is the sample at the chord's far end, in plan units, not the
                // nearest point on the curve.
                record->hitPosition[0] = sample[0];
                record->hitPosition[1] = sample[1];
                record->hitPosition[2] = sample[2];
                best = toStart;
                hit = true;
            }
        }
        previousScreen[0] = screen[0], previousScreen[1] = screen[1];
        previousT = t;
    }
    return hit;
}

bool HitTestSegmentEnds(PlanObject* obj, PathPoint* p1, PathPoint* p2, HitRecord* record, int16_t xShrink,
                        int16_t yShrink) {
    if (!obj || !p1 || !p2 || !record) {
        return false;
    }
    // The segment is tested even when an end will win, because it fills in the hit position and
    // the chord. The second end is tried only if the first missed, so p1 wins on a span short
    // enough for the two squares to overlap.
    const bool onSegment = HitTestSegment(p1, p2, record, xShrink, yShrink);
    const bool onFirst = HitTestPointHandle(p1, record, xShrink, yShrink);
    const bool onSecond = !onFirst && HitTestPointHandle(p2, record, xShrink, yShrink);
    if (!onSegment && !onFirst && !onSecond) {
        return false;
    }
    // A segment counts if either end is Selectable, but a press on an end needs that very end to
    // be. A press on an end that is not gives a miss, with no falling back to the segment.
    const bool eitherDetectable = p1->Selectable || p2->Selectable;
    if (ResizeSegmentToolCurrent()) {
        if (!eitherDetectable) {
            return false;
        }
        SetSegmentHit(record, p1, p2, obj);
    } else if (onFirst) {
        if (!p1->Selectable) {
            return false;
        }
        SetPointHit(record, p1, p2, obj);
    } else if (onSecond) {
        if (!p2->Selectable) {
            return false;
        }
        // The pressed end goes in as point and the other as nextPoint, so the order is reversed
        // here and callers can rely on point being the one hit.
        SetPointHit(record, p2, p1, obj);
    } else {
        if (!eitherDetectable) {
            return false;
        }
        SetSegmentHit(record, p1, p2, obj);
    }
    // Groups an add-on made are dragged by their segments; an island cabinet's parts stand for it.
    PlanObject* root = GetRootObject(obj);
    if (root && root->Kind == ObjectKind::Group && root->GroupCode != 0) {
        SetSegmentHit(record, p1, p2, record->object);
    } else if (root && root->Kind == ObjectKind::IslandCabinet) {
        record->object = root;
    }
    return true;
}

bool HitTestOutline(PlanObject* obj, HitRecord* record) {
    if (!obj || !record) {
        return false;
    }
    int16_t xShrink, yShrink;
    PenShrink(obj, &xShrink, &yShrink);
    if (obj->Kind == ObjectKind::WallSymbol && obj->ComponentParts) {
        // A symbol in a wall is drawn from parts placed by its opening, so its own points do not
        // show its shape. A miss on the parts is therefore final and the plain outline is not
        // tried. A symbol without a wall as host falls through to the ordinary test.
        const PlanObject* host = obj->Parent ? GetRootObject(obj->Parent) : nullptr;
        if (host && host->Kind == ObjectKind::Wall) {
            if (HitTestWallSymbolParts(obj, record, xShrink, yShrink)) {
                record->object = obj;
                return true;
            }
            return false;
        }
    }
    if (obj->Kind == ObjectKind::Plant) {
        if (HitTestPlant(obj, record, xShrink, yShrink)) {
            SetPointHit(record, obj->FirstPoint, nullptr, obj);
            return true;
        }
        return false;
    }
    if (HitTestOutlineSegments(obj, record, xShrink, yShrink)) {
        return true;
    }
    // The ordinary outline covers just the accessory's stored line along the wall; the sides that
    // stand out from it are computed in HitTestAccessoryOutline and tried second.
    if (obj->Kind == ObjectKind::Accessory && HitTestAccessoryOutline(obj, record, xShrink, yShrink)) {
        SetPointHit(record, obj->FirstPoint, nullptr, obj);
        return true;
    }
    return false;
}

bool HitTestPlanSegment(float x1, float y1, float x2, float y2, HitRecord* record, int16_t xShrink,
                        int16_t yShrink) {
    if (!record) {
        return false;
    }
    const int tolerance = HitTolerance();
    float a[2], b[2];
    Project(x1, 0.0f, y1, a);
    Project(x2, 0.0f, y2, b);
    // The box of the projected ends is checked before the perpendicular is worked out, and both
    // tests must pass. The segment lies at height 0.
    const RECT box = ChordBox(Clamp(a[0]), Clamp(a[1]), Clamp(b[0]), Clamp(b[1]), tolerance, xShrink, yShrink);
    if (!BoxHolds(box, record)) {
        return false;
    }
    float fx, fy;
    if (!FootWithinReach(x1, y1, x2, y2, record, tolerance, &fx, &fy)) {
        return false;
    }
    record->hitPosition[0] = fx;
    record->hitPosition[1] = 0.0f;
    record->hitPosition[2] = fy;
    // The chord receives the projected ends of the whole segment in view coordinates, without the
    // clamping used for the box.
    record->chordStart[0] = a[0], record->chordStart[1] = a[1], record->chordStart[2] = 0.0f;
    record->chordEnd[0] = b[0], record->chordEnd[1] = b[1], record->chordEnd[2] = 0.0f;
    return true;
}

bool HitTestPlacedSegment(const PathPoint* p1, const PathPoint* p2, float angle, float xScale, float yScale,
                          float centreX, float centreY, HitRecord* record, int16_t xShrink, int16_t yShrink) {
    if (!p1 || !p2 || !record) {
        return false;
    }
    // Working on copies leaves the stored points unchanged. HitTestSegment puts no point pointers
    // in the record, so nothing refers to these locals after the return; a test that records its
    // points could not be used here.
    PathPoint a = *p1, b = *p2;
    const float turn = AngleDifference(0.0f, angle);
    for (PathPoint* p : {&a, &b}) {
        // The order matters: the point is moved to the centre, scaled about it along the symbol's
        // own axes, and then turned. Scaling after the turn would stretch along the plan's axes
        // and skew the symbol.
        OffsetPoint(&p->X, &p->Y, centreX, centreY);
        if (xScale != 1.0f || yScale != 1.0f) {
            ScalePointAbout(&p->X, &p->Y, centreX, centreY, xScale, yScale);
            // The controls are offsets, so they are scaled and turned about the origin and not
            // moved; shifting them by the centre would bend the curve.
            for (float* control : {p->ControlA, p->ControlB}) {
                ScalePointAbout(&control[kAxisX], &control[kAxisY], 0.0f, 0.0f, xScale, yScale);
            }
        }
        RotatePointAbout(&p->X, &p->Y, centreX, centreY, turn);
        for (float* control : {p->ControlA, p->ControlB}) {
            RotatePointAbout(&control[kAxisX], &control[kAxisY], 0.0f, 0.0f, turn);
        }
    }
    return HitTestSegment(&a, &b, record, xShrink, yShrink);
}

bool HitTestAccessoryOutline(const PlanObject* accessory, HitRecord* record, int16_t xShrink, int16_t yShrink) {
    const DesignSettings* settings = CurrentDesignSettings();
    const OpeningRecord* opening = accessory ? static_cast<const OpeningRecord*>(accessory->KindData) : nullptr;
    const PathPoint* first = accessory ? accessory->FirstPoint : nullptr;
    if (!settings || !opening || !first || !first->Next || !record) {
        return false;
    }
    const PathPoint* second = first->Next;
    // The record's height is used as how far the accessory stands out from the wall in plan,
    // converted to display units to match the points.
    const float depth = PlanUnitsToDisplay(opening->height, settings, 0);
    float length = 0.0f;
    const float angle = VectorAngleAndLength(first->X, first->Y, second->X, second->Y, &length) +
                        (opening->flip ? 90.0f : -90.0f) * kRadiansPerDegreeF;
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(angle, depth, &dx, &dy);
    const float ax = first->X + dx, ay = first->Y + dy, bx = second->X + dx, by = second->Y + dy;
    // Two sides and the far edge of the rectangle. The fourth side, between the stored points, has
    // already been tried by HitTestOutlineSegments.
    return HitTestPlanSegment(first->X, first->Y, ax, ay, record, xShrink, yShrink) ||
           HitTestPlanSegment(second->X, second->Y, bx, by, record, xShrink, yShrink) ||
           HitTestPlanSegment(ax, ay, bx, by, record, xShrink, yShrink);
}

bool HitTestPlant(const PlanObject* plant, HitRecord* record, int16_t xShrink, int16_t yShrink) {
    const PathPoint* a = plant ? plant->FirstPoint : nullptr;
    const PathPoint* b = a ? a->Next : nullptr;
    const PathPoint* c = b ? b->Next : nullptr;
    if (!c || !record) {
        return false;
    }
    // The first three points are taken as consecutive corners of the plant's box: a and b give the
    // centre's x and the radius, b and c the centre's y. With fewer than three points the plant is
    // missed.
    const float cx = (a->X + b->X) / 2.0f, cy = (b->Y + c->Y) / 2.0f;
    const float radius = (b->X - a->X) / 2.0f;
    // Each line is a full diameter, so six of them, at 0 through 150 degrees, give twelve spokes;
    // 180 would repeat the first.
    for (int degrees = 0; degrees < 180; degrees += 30) {
        float dx = 0.0f, dy = 0.0f;
        PolarOffset((float)degrees * kRadiansPerDegreeF, radius, &dx, &dy);
        if (HitTestPlanSegment(cx - dx, cy - dy, cx + dx, cy + dy, record, xShrink, yShrink)) {
            return true;
        }
    }
    const float inner = 0.8f * radius + 0.5f;
    // A temporary circle of 0.8 of the radius plus 0.5 is tested like a drawn outline: a radius of
    // 10 gives 8.5. It belongs to this function and has to be freed on the way out.
    PlanObject* circle = CreateArcObjectDefaultStep(cx - inner, cy - inner, cx + inner, cy + inner, 0.0f, 360.0f, 0.0f,
                                                    2);
    if (!circle) {
        return false;
    }
    bool hit = false;
    for (PathPoint* p = circle->FirstPoint; p && p->Next && !hit; p = p->Next) {
        hit = HitTestSegmentEnds(circle, p, p->Next, record, xShrink, yShrink);
    }
    // After a hit on the circle the record still points at its points and at the circle itself,
    // which are gone from here on. The caller must overwrite them at once, as HitTestOutline does
    // by calling SetPointHit with the plant.
    FreePlanObject(circle);
    return hit;
}

bool IsBoxHitKind(const PlanObject* obj) {
    if (!obj) {
        return false;
    }
    switch (obj->Kind) {
    case ObjectKind::Object2D:
    case ObjectKind::FoundationPier:
    case ObjectKind::MultiLineText:
    case ObjectKind::Skylight:
    case ObjectKind::EmbeddedWindow:
    case ObjectKind::Dimension:
    case ObjectKind::FramingColumn:
    case 301:
    case ObjectKind::MetafilePicture:
        return true;
    case ObjectKind::WallSymbol:
        // A symbol built of parts is tested by its outline so that a press in the gaps between
        // them misses; without parts its box is all there is to test.
        return obj->ComponentParts == nullptr;
    default:
        return false;
    }
}
