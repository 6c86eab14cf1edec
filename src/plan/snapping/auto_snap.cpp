// The auto-snap engine: the candidates that replace a cursor point (the hit chain and the snap
// modes' own snaps, nearby object centres, wall ends, midpoints and lines, laser alignment), the
// snap squares cached in wall points, the snap mode with its TAB cycling, and the marker, label
// and guides that show what was found.
#include "plan/snapping/auto_snap.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/unset_value.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/geometry/curves.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/point_in_polygon.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_table.h"
#include "core/needs/needs_images.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/object_display.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "plan/dimensions/clearance_dimensions.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/selection/selection_feedback.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"

// Replaces a raw cursor point by a nearby candidate and records what was found. SnapAtHit works
// from a hit test's result, SnapToNearbyObjectCentre from object extents, and both write
// g_SnapHit; SnapToWalls fills a record of the caller's and relies on squares cached earlier in
// the points by CacheWallSnapRects. Alignment moves each axis on its own and leaves the matched
// points in globals, which DrawSnapGuides reads together with the two flags. The centre, wall and
// alignment searches run only while g_App.snapMode is kNoSnap, while the other modes act through
// SnapAtHit.
SnapHit g_SnapHit;
// The second segment under the cursor, which SnapToIntersection crosses with the first; without a
// segment hit here no intersection is found.
HitRecord g_SecondHit;
// The alignment functions set the flags they are handed by pointer, whereas the points below are
// written directly.
uint8_t g_XAlignActive, g_YAlignActive;
// Each holds x, height and y of the point aligned with. A point outlives the alignment that set
// it, so it means something only while its flag is set.
float g_XAlignPoint[3], g_YAlignPoint[3];
// While its object is not null, SnapByMode records no other base, so the first one found is kept
// until it is cleared.
PerpendicularBase g_PerpendicularBase;

namespace {

// Marks a square that does not exist, such as the midpoint square after the last point of an open
// outline.
constexpr float kUnsetRectValue = -1000000.0f;
constexpr float kBest = 1000000.0f;
constexpr int kLargeMarkerSide = 100;
constexpr int kSnapButtonCount = 9;

// The slots of a point's run-time values that hold its two snap squares.
constexpr int kSnapRectSlot = 0;
// Each square takes four floats (least x, least y, greatest x, greatest y), so the point's own
// square fills slots 0 to 3 and the midpoint's fills 4 to 7.
constexpr int kMidSnapRectSlot = 4;

struct Context {
    Document* doc;
    DesignSettings* settings;
};

// Returns false and leaves the context untouched when no document is open or it has no settings,
// so the pointers may be used only after a true result.
bool CurrentContext(Context* context) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return false;
    }
    *context = {doc, doc->settings};
    return true;
}

// S: the snap radius in window pixels (12 for a stored 0 or below).
int SnapRadiusPixels() {
    return HitTolerance();
}

// r: the snap radius in plan units.
float SnapRadiusPlan() {
    // The pixel radius goes through the print scale, so r changes with that scale, and squares
    // cached with an older r keep their old size.
    return UnscaleFloatByPrintScale((float)SnapRadiusPixels());
}

float Whole(float value) {
    return (float)(int32_t)(value + 0.5f);
}

void Project(float x, float height, float y, float* out) {
    // Works on a copy because ProjectSegment writes the projected point over its input.
    float p[3] = {x, height, y};
    ProjectSegment(p, nullptr, g_ViewProjection.Perspective != 0);
    out[0] = p[0];
    out[1] = p[1];
}

// A window point back into plan units (x, y).
void WindowToPlan(float wx, float wy, float* x, float* y) {
    const ViewProjection& v = g_ViewProjection;
    float px = wx, ph = wy, py = 0.0f;
    ViewToWorld(&px, &ph, &py, v.CosPitch, v.SinPitch, v.CosYaw, v.SinYaw, v.EyeX, v.EyeHeight, v.EyeY);
    *x = UnscaleFloatByPrintScale(px);
    *y = UnscaleFloatByPrintScale(py);
}

// The hit chain and the centre search fill g_SnapHit through here. A failed snap does not touch
// it, so an earlier result stays there unless the caller clears it.
void SetSnap(int16_t kind, PlanObject* obj, PathPoint* point, PathPoint* next, float x, float y, float height) {
    g_SnapHit.hit = 1;
    g_SnapHit.kind = kind;
    g_SnapHit.object = obj;
    g_SnapHit.point = point;
    g_SnapHit.nextPoint = next;
    g_SnapHit.x = x;
    g_SnapHit.y = y;
    g_SnapHit.height = height;
}

// Objects whose segments the hit chain never takes: cabinets, library objects, groups, and the
// drawn details inside groups.
bool RefusesChain(const PlanObject* obj) {
    if (!obj) {
        return true;
    }
    return obj->Kind == ObjectKind::Cabinet || obj->Kind == ObjectKind::LibraryObject ||
           obj->Kind == ObjectKind::Group || (obj->Kind == ObjectKind::DetailObject && obj->Parent);
}

bool IsStraight(const PathPoint* a, const PathPoint* b) {
    return IsStraightSpan(a, b);
}

// True when (x, y) lies in the boxes of both segments, each widened by 2 on every side.
bool InBothBoxes(const float* a1, const float* a2, const float* b1, const float* b2, float x, float y) {
    // The crossing of two lines may lie beyond either segment, so both boxes must hold it. The
    // margin of 2 keeps a level or upright segment's box from having no thickness: for (0, 0) to
    // (100, 0), y may run from -2 to 2.
    auto inBox = [x, y](const float* p, const float* q) {
        const float minX = (p[0] < q[0] ? p[0] : q[0]) - 2.0f, maxX = (p[0] < q[0] ? q[0] : p[0]) + 2.0f;
        const float minY = (p[1] < q[1] ? p[1] : q[1]) - 2.0f, maxY = (p[1] < q[1] ? q[1] : p[1]) + 2.0f;
        return x >= minX && x <= maxX && y >= minY && y <= maxY;
    };
    return inBox(a1, a2) && inBox(b1, b2);
}

bool IsSegmentHit(const HitRecord* hit) {
    return hit && hit->hit && hit->onSegment && hit->point && hit->nextPoint;
}

// The intersection of the two segments under the cursor (hit and g_SecondHit).
bool SnapToIntersection(const HitRecord* hit, int32_t wx, int32_t wy, float* x, float* y) {
    if (!IsSegmentHit(hit) || !IsSegmentHit(&g_SecondHit) || RefusesChain(hit->object) ||
        RefusesChain(g_SecondHit.object)) {
        return false;
    }
    const PathPoint *a1 = hit->point, *a2 = hit->nextPoint, *b1 = g_SecondHit.point,
                    *b2 = g_SecondHit.nextPoint;
    float ix = kNoIntersection, iy = kNoIntersection;
    if (IsStraight(a1, a2) && IsStraight(b1, b2)) {
        IntersectLines(a1->X, a1->Y, a2->X, a2->Y, b1->X, b1->Y, b2->X, b2->Y, &ix, &iy);
        const float p1[2] = {a1->X, a1->Y}, p2[2] = {a2->X, a2->Y}, q1[2] = {b1->X, b1->Y}, q2[2] = {b2->X, b2->Y};
        if (!InBothBoxes(p1, p2, q1, q2, ix, iy)) {
            return false;
        }
        float w[2];
        // The boxes are tested in plan units but nearness is judged in window pixels, so the reach
        // on screen does not depend on the scale.
        Project(ix, 0.0f, iy, w);
        if (!(Distance2D(w[0], w[1], (float)wx, (float)wy) < (float)SnapRadiusPixels())) {
            return false;
        }
    } else {
        // A curve is met on the chords the hit tests found, in window units.
        const float* p1 = hit->chordStart;
        const float* p2 = hit->chordEnd;
        const float* q1 = g_SecondHit.chordStart;
        const float* q2 = g_SecondHit.chordEnd;
        float wxI = kNoIntersection, wyI = kNoIntersection;
        IntersectLines(p1[0], p1[1], p2[0], p2[1], q1[0], q1[1], q2[0], q2[1], &wxI, &wyI);
        if (!InBothBoxes(p1, p2, q1, q2, wxI, wyI)) {
            return false;
        }
        WindowToPlan(wxI, wyI, &ix, &iy);
    }
    *x = ix;
    *y = iy;
    SetSnap(kSnapIntersection, hit->object, nullptr, nullptr, ix, iy, 0.0f);
    return true;
}

// The middle of the segment hit: within r of the cursor, or (`always`) wherever it lies.
bool SnapToSegmentCentre(const HitRecord* hit, float* x, float* y, bool always) {
    if (!hit || !hit->hit || !hit->point || !hit->nextPoint || RefusesChain(hit->object) ||
        (!always && !hit->onSegment)) {
        return false;
    }
    float mx = 0.0f, mh = 0.0f, my = 0.0f;
    EvaluateCurvePoint(hit->point, hit->nextPoint, 0.5f, &mx, &mh, &my);
    const float r = SnapRadiusPlan();
    // The cursor must lie in a square, not a circle: with r 6 and the middle at (50, 20), a cursor
    // at (55, 25) snaps although it is about 7 away.
    if (!always && !(std::fabs(*x - mx) <= r && std::fabs(*y - my) <= r)) {
        return false;
    }
    *x = mx;
    *y = my;
    SetSnap(kSnapMidpoint, hit->object, hit->point, hit->nextPoint, mx, my, 0.0f);
    return true;
}

// The point hit, or the spot of the segment hit (a segment only when `segmentsAllowed`).
bool SnapOnSegment(const HitRecord* hit, int32_t wx, int32_t wy, float* x, float* y, bool segmentsAllowed) {
    if (!hit || !hit->hit || RefusesChain(hit->object)) {
        return false;
    }
    // A point hit wins over the segment and does not depend on segmentsAllowed. Both point fields
    // receive the same point, so the record names no segment.
    if (hit->onPoint && hit->point) {
        *x = hit->point->X;
        *y = hit->point->Y;
        SetSnap(kSnapEndpoint, hit->object, hit->point, hit->point, *x, *y, 0.0f);
        return true;
    }
    if (!hit->onSegment || !hit->point || !hit->nextPoint || !segmentsAllowed) {
        return false;
    }
    float sx, sy;
    if (IsStraight(hit->point, hit->nextPoint)) {
        // For a straight segment chordStart is read as the plan spot itself, x in element 0 and y
        // in element 2, so nothing has to be converted back from the window.
        sx = hit->chordStart[0];
        sy = hit->chordStart[2];
    } else {
        const float* a = hit->chordStart;
        const float* b = hit->chordEnd;
        float length = 0.0f;
        // Drops a perpendicular from the cursor onto the chord: a quarter turn added to the
        // chord's direction gives the second line. The 10 only places another point on that line;
        // its size does not alter the crossing.
        const float across = VectorAngleAndLength(a[0], a[1], b[0], b[1], &length) + 1.5707963f;
        float dx = 0.0f, dy = 0.0f;
        PolarOffset(across, 10.0f, &dx, &dy);
        float fx = kNoIntersection, fy = kNoIntersection;
        IntersectLines(a[0], a[1], b[0], b[1], (float)wx, (float)wy, (float)wx + dx, (float)wy + dy, &fx, &fy);
        const float minX = a[0] < b[0] ? a[0] : b[0], maxX = a[0] < b[0] ? b[0] : a[0];
        const float minY = a[1] < b[1] ? a[1] : b[1], maxY = a[1] < b[1] ? b[1] : a[1];
        // The foot may fall past either end of the chord; then the cursor is not beside this piece
        // and nothing is snapped.
        if (fx < minX || fx > maxX || fy < minY || fy > maxY) {
            return false;
        }
        WindowToPlan(fx, fy, &sx, &sy);
    }
    *x = sx;
    *y = sy;
    SetSnap(kSnapOnSegment, hit->object, hit->point, hit->nextPoint, sx, sy, 0.0f);
    return true;
}

// The extent (lowest height, least x, least y, highest height, greatest x, greatest y) of the
// object the hit names, or of its outermost group.
const float* HitExtent(const HitRecord* hit) {
    // Going up to the outermost group makes any member give the centre and corners of the whole
    // group.
    const PlanObject* root = GetRootObject(hit->object);
    return root ? root->Extent3D : nullptr;
}

// The snaps of the modes 501 to 508, chosen with a snap button: each does what its button says
// whenever the hit test found something.
bool SnapByMode(const HitRecord* hit, int32_t wx, int32_t wy, int16_t mode, float* x, float* y) {
    switch (mode) {
    case kEndpointSnap: {
        // Handles 1 to 4 are read as the corners of Bounds2D from top left round to bottom left,
        // in the order of the table: handle 3 gives right and bottom.
        if (hit->onHandle && hit->handleIndex >= 1 && hit->handleIndex <= 4 && hit->object) {
            const float* b = hit->object->Bounds2D;   // top, left, bottom, right
            const float corners[4][2] = {{b[1], b[0]}, {b[3], b[0]}, {b[3], b[2]}, {b[1], b[2]}};
            *x = corners[hit->handleIndex - 1][0];
            *y = corners[hit->handleIndex - 1][1];
            SetSnap(kSnapEndpoint, hit->object, nullptr, nullptr, *x, *y, 0.0f);
            return true;
        }
        PathPoint* point = hit->point;
        if (!point) {
            return false;
        }
        // On a segment, the end nearer the cursor in the window wins; at equal distances the first
        // end stays.
        if (hit->onSegment && hit->nextPoint) {
            float a[2], b[2];
            Project(hit->point->X, hit->point->Height, hit->point->Y, a);
            Project(hit->nextPoint->X, hit->nextPoint->Height, hit->nextPoint->Y, b);
            if (Distance2D(b[0], b[1], (float)wx, (float)wy) < Distance2D(a[0], a[1], (float)wx, (float)wy)) {
                point = hit->nextPoint;
            }
        }
        *x = point->X;
        *y = point->Y;
        SetSnap(kSnapEndpoint, hit->object, point, point, *x, *y, 0.0f);
        return true;
    }
    case kSegmentCenterSnap:
        return SnapToSegmentCentre(hit, x, y, true);
    case kObjectCenterSnap: {
        const float* e = HitExtent(hit);
        if (!e) {
            return false;
        }
        *x = (e[1] + e[4]) / 2.0f;
        *y = (e[2] + e[5]) / 2.0f;
        SetSnap(kSnapCenter, hit->object, nullptr, nullptr, *x, *y, 0.0f);
        return true;
    }
    case kObjectCornerSnap: {
        const float* e = HitExtent(hit);
        if (!e) {
            return false;
        }
        // The cursor's side of the projected centre picks each coordinate on its own. With an
        // extent of x 0 to 40 and y 0 to 20, a cursor left of and below the centre in the window
        // takes x 0 and y 20.
        float centre[2];
        Project((e[1] + e[4]) / 2.0f, 0.0f, (e[2] + e[5]) / 2.0f, centre);
        *x = (float)wx < centre[0] ? e[1] : e[4];
        *y = (float)wy < centre[1] ? e[2] : e[5];
        SetSnap(kSnapEndpoint, hit->object, nullptr, nullptr, *x, *y, 0.0f);
        return true;
    }
    case kIntersectionSnap:
        return SnapToIntersection(hit, wx, wy, x, y);
    case kPerpendicularSnap: {
        // Records the base of the perpendicular the line tool then draws; the cursor stays.
        if (g_PerpendicularBase.object || !hit->point) {
            return false;
        }
        PathPoint* first = hit->point;
        PathPoint* second = hit->nextPoint;
        // With the cursor on a point, the segment that goes with it serves only if it is straight;
        // a curved one is dropped and no base is recorded.
        if (hit->onPoint && second && !IsStraight(first, second)) {
            second = nullptr;
        }
        if (second) {
            g_PerpendicularBase = {hit->object, first, second};
        }
        // The result is false even after a base was recorded, so SnapAtHit goes on to the
        // automatic kinds.
        return false;
    }
    case kSegmentOffsetSnap: {
        const DesignSettings* settings = CurrentDesignSettings();
        if (!settings || !hit->point || !hit->nextPoint || !IsStraight(hit->point, hit->nextPoint)) {
            return false;
        }
        float a[2], b[2];
        Project(hit->point->X, hit->point->Height, hit->point->Y, a);
        Project(hit->nextPoint->X, hit->nextPoint->Height, hit->nextPoint->Y, b);
        // The offset is measured from the end nearer the cursor. On a segment from (0, 0) to (100,
        // 0) with a converted offset of 12, a cursor near the second end gives (88, 0).
        const bool fromSecond =
            Distance2D(b[0], b[1], (float)wx, (float)wy) < Distance2D(a[0], a[1], (float)wx, (float)wy);
        const PathPoint* from = fromSecond ? hit->nextPoint : hit->point;
        const PathPoint* to = fromSecond ? hit->point : hit->nextPoint;
        float length = 0.0f;
        const float angle = VectorAngleAndLength(from->X, from->Y, to->X, to->Y, &length);
        float dx = 0.0f, dy = 0.0f;
        PolarOffset(angle, PlanUnitsToDisplay(settings->SnapOffset, settings, false), &dx, &dy);
        *x = from->X + dx;
        *y = from->Y + dy;
        SetSnap(kSnapOnSegment, hit->object, hit->point, hit->nextPoint, *x, *y, 0.0f);
        return true;
    }
    case kOnSegmentSnap:
        return SnapOnSegment(hit, wx, wy, x, y, true);
    default:
        return false;
    }
}

bool IsShown(const PlanObject* obj, uint32_t plans) {
    return IsObjectInPlanMask(obj, plans);
}

bool IsWallShown(const PlanObject* wall, uint32_t plans) {
    // With either of the two lowest bits of `plans` set, every object passes whatever its own bits
    // are. Align uses this test for other kinds than walls too.
    return (wall->PlanBits & plans) != 0 || (plans & 0x3) != 0;
}

bool WithinWidened(float value, float low, float high, float r) {
    return value >= low - r && value <= high + r;
}

bool RectHolds(const float* rect, float x, float y) {
    // A square that was never filled in or is marked absent holds nothing. For the others the
    // edges count as inside.
    if (IsUnset(rect[1]) || rect[1] == kUnsetRectValue) {
        return false;
    }
    return x >= rect[0] && x <= rect[2] && y >= rect[1] && y <= rect[3];
}

// The point the outline closes back to after `p`, or null at the end of an open outline.
PathPoint* Following(const PlanObject* obj, PathPoint* p) {
    // The only point of a closed outline has no follower, since it would otherwise close back onto
    // itself.
    return p->Next ? p->Next : (obj->Closed && p != obj->FirstPoint ? obj->FirstPoint : nullptr);
}

void FillSquare(float* rect, float x, float y, float r) {
    // The corners are rounded to whole units, and SnapToWalls rounds the cursor the same way
    // before testing it against them.
    rect[0] = Whole(x - r);
    rect[1] = Whole(y - r);
    rect[2] = Whole(x + r);
    rect[3] = Whole(y + r);
}

void CacheObjectSnapRects(PlanObject* obj, float r) {
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        FillSquare(p->RunTimeValues + kSnapRectSlot, p->X, p->Y, r);
        float* mid = p->RunTimeValues + kMidSnapRectSlot;
        if (PathPoint* q = Following(obj, p)) {
            // SnapToWalls computes the same average when this square holds the cursor, so the two
            // must be changed together.
            FillSquare(mid, (p->X + q->X) / 2.0f, (p->Y + q->Y) / 2.0f, r);
        } else {
            // Written out so that a square left from a time when this point had a follower is not
            // taken for a current one.
            mid[0] = mid[1] = mid[2] = mid[3] = kUnsetRectValue;
        }
    }
}

// The anchor a drag slides along walls from: the press's start point, for the select tool the
// anchor its snapping measures from.
const float* DragAnchor() {
    return g_App.currentToolId == kSelectObjectsTool ? g_AngleAnchor : g_ToolTrack.startPoint;
}

// The band around the segment from a to b in window units: sides r from the segment, ends r inside
// each end point.
void SegmentBand(const PathPoint* a, const PathPoint* b, float r, float* band) {
    float length = 0.0f;
    const float angle = VectorAngleAndLength(a->X, a->Y, b->X, b->Y, &length);
    float ux = 0.0f, uy = 0.0f, nx = 0.0f, ny = 0.0f;
    PolarOffset(angle, r, &ux, &uy);
    PolarOffset(angle + 1.5707963f, r, &nx, &ny);
    // The corners go round in order so that InBand can test them as a polygon. For (0, 0) to (100,
    // 0) with r 5 the band covers x 5 to 95 and y -5 to 5 before projection, leaving the ends to
    // the endpoint squares.
    const float corners[4][2] = {{a->X + ux + nx, a->Y + uy + ny},
                                 {b->X - ux + nx, b->Y - uy + ny},
                                 {b->X - ux - nx, b->Y - uy - ny},
                                 {a->X + ux - nx, a->Y + uy - ny}};
    for (int i = 0; i < 4; ++i) {
        Project(corners[i][0], 0.0f, corners[i][1], band + 2 * i);
    }
}

bool InBand(const float* band, float x, float y) {
    float w[2];
    Project(x, 0.0f, y, w);
    return PointInPolygon(w, band, 4) != 0;
}

float Degrees(float radians) {
    return radians * kDegreesPerRadianF;
}

void ClearSnapResult(SnapHit* result) {
    // The kind is left as it was, so a reader must look at `hit` first.
    result->hit = 0;
    result->object = nullptr;
    result->point = result->nextPoint = nullptr;
    result->x = result->y = result->height = 0.0f;
}

// None lets the search go on to the next segment. Snapped and Refused both end SnapToWalls,
// Refused with a cleared result and the cursor unmoved.
enum class SegmentSnap { None, Snapped, Refused };

// (c) of the wall snap: the line of the segment from a to b.
SegmentSnap SnapToWallSegment(PlanObject* wall, PathPoint* a, PathPoint* b, float* x, float* height, float* y,
                              float cx, float cy, float r, const DesignSettings* settings, SnapHit* result) {
    const float minX = a->X < b->X ? a->X : b->X, maxX = a->X < b->X ? b->X : a->X;
    const float minY = a->Y < b->Y ? a->Y : b->Y, maxY = a->Y < b->Y ? b->Y : a->Y;
    // This cheap test with the rounded cursor goes first and spares most distant segments the
    // projections that the band needs.
    if (!WithinWidened(cx, minX, maxX, r) || !WithinWidened(cy, minY, maxY, r)) {
        return SegmentSnap::None;
    }
    float band[8];
    SegmentBand(a, b, r, band);
    if (!InBand(band, *x, *y)) {
        return SegmentSnap::None;
    }
    float sx = kNoIntersection, sy = kNoIntersection;
    const float* anchor = DragAnchor();
    // Within 2 units of the anchor the drag has no usable direction, so the foot of the
    // perpendicular is taken, as when nothing is dragged.
    if (!g_App.toolDragging || Distance2D(*x, *y, anchor[0], anchor[2]) <= 2.0f) {
        PerpendicularFoot(a->X, a->Y, b->X, b->Y, *x, *y, &sx, &sy);
    } else {
        // Dragging along a wall: where the drag's line from its anchor meets the wall, unless the
        // drag runs nearly along the wall.
        float length = 0.0f;
        const float wallDegrees = Degrees(VectorAngleAndLength(a->X, a->Y, b->X, b->Y, &length));
        const float dragDegrees = Degrees(VectorAngleAndLength(*x, *y, anchor[0], anchor[2], &length));
        const float difference = std::fabs(wallDegrees - dragDegrees);
        // Refuses a drag within 10 degrees of the wall's direction or within 5 of its reverse.
        // With the wall at 0 degrees, drag lines at 8, 178 and 355 are refused, while those at 90
        // and 172 go on to the crossing.
        if (!(difference > 10.0f && difference < 350.0f) || (difference >= 175.0f && difference <= 185.0f)) {
            return SegmentSnap::Refused;
        }
        IntersectLines(a->X, a->Y, b->X, b->Y, *x, *y, anchor[0], anchor[2], &sx, &sy);
        // Even at a fair angle the crossing can lie far along the wall's line, so it must fall in
        // the same band as the cursor.
        if (!InBand(band, sx, sy)) {
            return SegmentSnap::Refused;
        }
    }
    // Rounding comes after the band test; the rounded point is what both the cursor and the result
    // receive.
    if (settings->SnapToGrid) {
        float h = 0.0f;
        RoundToGrid(settings, &sx, &h, &sy);
    }
    *x = sx;
    *y = sy;
    *height = a->Height;
    result->hit = 1;
    result->kind = kSnapOnSegment;
    result->object = wall;
    result->point = a;
    result->nextPoint = b;
    result->x = sx;
    result->y = sy;
    result->height = a->Height;
    return SegmentSnap::Snapped;
}

// The tools that snap to object centres even right beside their press point: the foundation pier
// and the symbol tools.
bool PlacesAtCentres(int16_t tool) {
    return ToolInSet(tool, kPlacesAtCentresSet);
}

bool IsWallTool(int16_t tool) {
    return tool == kWallTool || tool == kWallToolB || tool == kCurvedWallTool;
}

bool PressHitIsWall() {
    return g_PressHit.object && g_PressHit.object->Kind == ObjectKind::Wall;
}

// The laser alignment of both forms: `dragging` lets single points count wherever they lie and
// the pressed object's points count outside the view.
bool Align(HitRecord* hit, float* x, float* y, uint8_t* xFlag, uint8_t* yFlag, bool dragging) {
    // Needs both flags cleared by the caller: it only sets them, and its final return value is
    // read from them.
    Context c;
    if (!CurrentContext(&c) || !c.doc->activeLayer) {
        return false;
    }
    const int16_t tool = g_App.currentToolId;
    const float r = SnapRadiusPlan();
    if (dragging && !PlacesAtCentres(tool) &&
        Distance2D(*x, *y, g_ToolTrack.startPoint[0], g_ToolTrack.startPoint[2]) <
            (float)SnapRadiusPixels()) {
        return false;
    }
    // While walls are drawn or a wall is dragged with the select tool, only other walls' points
    // and the wall's own are candidates.
    const bool wallsOnly = IsWallTool(tool) || (tool == kSelectObjectsTool && hit && hit->object &&
                                                hit->object->Kind == ObjectKind::Wall);
    // Without a plan view every point counts as visible.
    float view[4] = {-kBest, -kBest, kBest, kBest};   // top, left, bottom, right
    GetVisiblePlanRect(&view[0], &view[1], &view[2], &view[3]);
    // Distances are measured from the original cursor, because *x and *y change while the loop
    // runs.
    const float cx = *x, cy = *y;
    float bestDx = kBest, bestDyForX = kBest, bestDy = kBest, bestDxForY = kBest;
    for (PlanObject* obj = c.doc->activeLayer->FirstObject; obj; obj = obj->Next) {
        const int16_t kind = obj->Kind;
        if (kind == ObjectKind::Plant || kind == ObjectKind::RotatedText || kind == ObjectKind::MultiLineText ||
            (wallsOnly && kind != ObjectKind::Wall) || !IsWallShown(obj, c.settings->VisiblePlans)) {
            continue;
        }
        const float* e = obj->Extent3D;
        // One axis is enough, since a guide lines up x or y alone and the object may lie far off
        // along the other.
        const bool nearby = WithinWidened(cx, e[1], e[4], r) || WithinWidened(cy, e[2], e[5], r);
        if (!nearby && !(dragging && obj->PointCount == 1)) {
            continue;
        }
        const bool pressed = dragging && obj == g_PressHit.object;
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            if (!pressed && (p->X < view[1] || p->X > view[3] || p->Y < view[0] || p->Y > view[2])) {
                continue;
            }
            const float dx = std::fabs(p->X - cx), dy = std::fabs(p->Y - cy);
            // The first point within r is taken. After that a point must be at most about 0.01
            // farther across and strictly nearer along the guide: with dx 3 and dy 40 held, dx
            // 3.005 and dy 25 takes over, while dx 1 and dy 60 does not.
            if (dx <= r && dx < bestDx + 0.01f && dy < bestDyForX) {
                bestDx = dx, bestDyForX = dy;
                *x = p->X;
                g_XAlignPoint[0] = p->X, g_XAlignPoint[1] = p->Height, g_XAlignPoint[2] = p->Y;
                *xFlag = 1;
            }
            // The contest for y is kept apart from that for x, so the two coordinates can come
            // from two different points.
            if (dy <= r && dy < bestDy + 0.01f && dx < bestDxForY) {
                bestDy = dy, bestDxForY = dx;
                *y = p->Y;
                g_YAlignPoint[0] = p->X, g_YAlignPoint[1] = p->Height, g_YAlignPoint[2] = p->Y;
                *yFlag = 1;
            }
        }
    }
    return *xFlag || *yFlag;
}

// Laser alignment works in mode 500 on the plan, with the option on and neither Shift nor Ctrl held
// (the modifiers are read afresh).
bool LaserAlignmentAllowed() {
    Context c;
    ReadModifierKeys();
    return CurrentContext(&c) && !c.doc->viewModeFlag && c.settings->LaserAlignment &&
           !c.settings->ElevationViewShown && g_App.snapMode == kNoSnap &&
           !(g_ToolModifiers & (kShiftModifier | kCtrlModifier));
}

const char* SnapKindWord(int16_t kind) {
    // The words are looked up with GetLocalizedString before they are drawn. Kinds without a word
    // give null, and DrawSnapLabel then draws nothing.
    switch (kind) {
    case kSnapEndpoint: return "endpoint";
    case kSnapCenter: return "center";
    case kSnapOnSegment: return "on";
    case kSnapMidpoint: return "midpoint";
    case kSnapIntersection: return "intersection";
    default: return nullptr;
    }
}

// A snap button of the pane `steps` siblings away (forward for a positive count).
HWND SiblingButton(HWND button, int steps) {
    // Ends with null as soon as the chain of siblings runs out, so callers must test the result.
    // Zero steps give the button itself.
    for (int i = 0; button && i < (steps < 0 ? -steps : steps); ++i) {
        button = GetWindow(button, steps < 0 ? GW_HWNDPREV : GW_HWNDNEXT);
    }
    return button;
}

// The dotted guide to an aligned point, with the two faces of a wall drawn alongside for the wall
// tools and the select tool dragging a wall.
void DrawGuide(HDC dc, const float* from, const float* to, bool alongX, bool withFaces, float halfThickness) {
    // Projects copies, because `from` and `to` are needed again in plan units for the faces below.
    float a[3] = {from[0], from[1], from[2]}, b[3] = {to[0], to[1], to[2]};
    ProjectSegment(a, b, g_App.perspectiveFlag != 0);
    // Width 0 gives a pen one pixel wide under any mapping, and the dotted style needs such a thin
    // pen. If it cannot be made, the line is drawn with the pen already selected.
    HPEN dotted = CreatePen(PS_DOT, 0, RGB(0, 185, 238));
    HGDIOBJ previous = dotted ? SelectObject(dc, dotted) : nullptr;
    MoveToEx(dc, (int)(a[0] + 0.5f), (int)(a[1] + 0.5f), nullptr);
    LineTo(dc, (int)(b[0] + 0.5f), (int)(b[1] + 0.5f));
    if (dotted) {
        // The old pen goes back first, because a pen must not be deleted while it is selected into
        // a device context.
        SelectObject(dc, previous);
        DeleteObject(dotted);
    }
    if (!withFaces) {
        return;
    }
    HPEN faces = CreatePen(PS_SOLID, 0, RGB(180, 215, 224));
    previous = faces ? SelectObject(dc, faces) : nullptr;
    for (float side : {-halfThickness, halfThickness}) {
        // A guide for x runs along y, so its faces are shifted in x by half the thickness to each
        // side; a guide for y shifts them in y. The shift is made before projection and so follows
        // the scale of the view.
        float p[3] = {from[0] + (alongX ? side : 0.0f), from[1], from[2] + (alongX ? 0.0f : side)};
        float q[3] = {to[0] + (alongX ? side : 0.0f), to[1], to[2] + (alongX ? 0.0f : side)};
        ProjectSegment(p, q, g_App.perspectiveFlag != 0);
        MoveToEx(dc, (int)(p[0] + 0.5f), (int)(p[1] + 0.5f), nullptr);
        LineTo(dc, (int)(q[0] + 0.5f), (int)(q[1] + 0.5f));
    }
    if (faces) {
        SelectObject(dc, previous);
        DeleteObject(faces);
    }
}

} // namespace

namespace {

bool ReadSnapRect(const PathPoint* point, int slot, int32_t* rect) {
    if (!point || !rect) {
        return false;
    }
    const float* r = point->RunTimeValues + slot;
    // The rectangle is left untouched when the square is unset or absent, so the result must be
    // checked before it is read.
    if (IsUnset(r[1]) || r[1] == kUnsetRectValue) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        rect[i] = (int32_t)r[i];
    }
    return true;
}

} // namespace

bool PointSnapRect(const PathPoint* point, int32_t* rect) {
    return ReadSnapRect(point, kSnapRectSlot, rect);
}

bool PointMidSnapRect(const PathPoint* point, int32_t* rect) {
    return ReadSnapRect(point, kMidSnapRectSlot, rect);
}

namespace {

// Counts the open holds. Rebuilding waits until the count is back at zero, so nested holds need
// one release each.
int g_SnapRectHolds = 0;
// Remembers that a rebuild was asked for during a hold; without such a request the last release
// does no work.
bool g_SnapRectsPending = false;

void CacheActiveLayerSnapRects() {
    Context c;
    if (!CurrentContext(&c) || !c.doc->activeLayer) {
        return;
    }
    const float r = SnapRadiusPlan();
    const bool quickStart = c.doc->viewModeFlag != 0;
    for (PlanObject* obj = c.doc->activeLayer->FirstObject; obj; obj = obj->Next) {
        // These are the kinds SnapToWalls looks at: walls in either view, detail objects only
        // while viewModeFlag is set.
        if (obj->Kind == ObjectKind::Wall || (quickStart && obj->Kind == ObjectKind::DetailObject)) {
            CacheObjectSnapRects(obj, r);
        }
    }
}

} // namespace

// Meant to bracket a batch of changes: with one hold, thirty calls of CacheWallSnapRects and one
// release, the layer is walked once instead of thirty times.
void HoldWallSnapRects() {
    g_SnapRectHolds++;
}

void ReleaseWallSnapRects() {
    // A release without a hold is ignored, which keeps the count from going negative and
    // cancelling a later hold.
    if (g_SnapRectHolds == 0) {
        return;
    }
    if (--g_SnapRectHolds == 0 && g_SnapRectsPending) {
        g_SnapRectsPending = false;
        CacheActiveLayerSnapRects();
    }
}

// Neither argument is used: the squares of the whole active layer are made again on each call.
// During a hold the request is only remembered.
void CacheWallSnapRects(const PlanObject*, const float*) {
    if (g_SnapRectHolds > 0) {
        g_SnapRectsPending = true;
        return;
    }
    CacheActiveLayerSnapRects();
}

bool SnapAtHit(HitRecord* hit, int32_t windowX, int32_t windowY, int16_t snapMode, Layer* firstLayer, float* x,
               float* y) {
    Context c;
    if (!hit || !x || !y || !firstLayer || !CurrentContext(&c) || !hit->hit || !hit->object) {
        return false;
    }
    // A chosen mode is tried first, yet a mode that finds nothing does not end the search: the
    // automatic kinds switched on in SnapKinds still get their turn.
    if (snapMode > kNoSnap && snapMode <= kOnSegmentSnap && SnapByMode(hit, windowX, windowY, snapMode, x, y)) {
        return true;
    }
    const uint32_t flags = c.settings->SnapKinds;
    // The order decides between candidates: an intersection beats the segment's middle, and both
    // beat an endpoint or a plain spot on the segment.
    if ((flags & kAutoSnapIntersections) && SnapToIntersection(hit, windowX, windowY, x, y)) {
        return true;
    }
    if ((flags & kAutoSnapSegmentCenter) && SnapToSegmentCentre(hit, x, y, false)) {
        return true;
    }
    // In an elevation the chain stops here, so the automatic snaps there are intersections and
    // middles only.
    if (c.settings->ElevationViewShown) {
        return false;
    }
    // The flag governs segments only; a point that was hit is snapped to even with it off.
    return SnapOnSegment(hit, windowX, windowY, x, y, (flags & kAutoSnapOnSegment) != 0);
}

bool SnapToNearbyObjectCentre(int32_t windowX, int32_t windowY, float* x, float* y) {
    Context c;
    if (!x || !y || !CurrentContext(&c) || !c.doc->activeLayer || g_App.snapMode != kNoSnap || c.doc->viewModeFlag ||
        c.settings->ElevationViewShown || !(c.settings->SnapKinds & kAutoSnapObjectCenter)) {
        return false;
    }
    // A drag that has not yet left the radius around its press point takes no centre, except with
    // the tools that place at centres.
    if (g_App.toolDragging && !PlacesAtCentres(g_App.currentToolId) &&
        Distance2D(*x, *y, g_ToolTrack.startPoint[0], g_ToolTrack.startPoint[2]) < SnapRadiusPlan()) {
        return false;
    }
    const float radius = (float)SnapRadiusPixels();
    for (PlanObject* obj = c.doc->activeLayer->FirstObject; obj; obj = obj->Next) {
        const int16_t kind = obj->Kind;
        if (kind == ObjectKind::Wall || kind == ObjectKind::RotatedText || kind == ObjectKind::MultiLineText ||
            !IsShown(obj, c.settings->VisiblePlans)) {
            continue;
        }
        // Apart from groups, an object must be a closed outline of at least three points to offer
        // a centre.
        if (kind != ObjectKind::Group && (obj->PointCount < 3 || !obj->Closed)) {
            continue;
        }
        const float* e = obj->Extent3D;
        const float centreX = (e[1] + e[4]) / 2.0f, centreY = (e[2] + e[5]) / 2.0f;
        float w[2];
        Project(centreX, 0.0f, centreY, w);
        // The first object in layer order within the radius wins, even if a later one is nearer.
        if (Distance2D(w[0], w[1], (float)windowX, (float)windowY) < radius) {
            *x = centreX;
            *y = centreY;
            SetSnap(kSnapCenter, obj, nullptr, nullptr, centreX, centreY, 0.0f);
            return true;
        }
    }
    return false;
}

void SnapToWalls(float* x, float* height, float* y, SnapHit* result) {
    Context c;
    // When one of these conditions fails, the result record is left as the caller passed it and is
    // not cleared.
    if (!x || !height || !y || !result || !CurrentContext(&c) || !c.doc->activeLayer || g_App.snapMode != kNoSnap ||
        !c.settings->AutoSnap || c.settings->ElevationViewShown) {
        return;
    }
    ClearSnapResult(result);
    // The rounded cursor is for the cached squares and the extent tests; the band test in
    // SnapToWallSegment uses the exact one.
    const float cx = Whole(*x), cy = Whole(*y);
    const float r = SnapRadiusPlan();
    const bool quickStart = c.doc->viewModeFlag != 0;
    // The first match in list order ends the search, and candidates are not compared by distance.
    for (PlanObject* obj = c.doc->activeLayer->FirstObject; obj; obj = obj->Next) {
        const float* e = obj->Extent3D;
        // A wall whose band outline is not made yet has no extent to sort it out by.
        const bool nearby = e[1] > e[4] || WithinWidened(cx, e[1], e[4], r) || WithinWidened(cy, e[2], e[5], r);
        if (quickStart && obj->Kind == ObjectKind::DetailObject && nearby) {
            if (IsObjectSelected(obj)) {
                for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
                    if (RectHolds(p->RunTimeValues + kSnapRectSlot, cx, cy)) {
                        *x = p->X, *y = p->Y, *height = p->Height;
                        *result = {1, kSnapEndpoint, obj, p, nullptr, p->X, p->Y, p->Height};
                        return;
                    }
                }
            }
            // The cursor keeps its place here: the hit only tells which object's extent holds it,
            // and DrawSnapIndicator draws no marker for this kind.
            if (cx >= e[1] && cx <= e[4] && cy >= e[2] && cy <= e[5]) {
                *result = {1, kSnapInside, obj, nullptr, nullptr, *x, *y, 0.0f};
                return;
            }
            continue;
        }
        if (obj->Kind != ObjectKind::Wall || !IsWallShown(obj, c.settings->VisiblePlans) || !nearby) {
            continue;
        }
        // For each point the order is its own square, the square of the middle, then the line. The
        // band of the line stops r short of the next point, which leaves a cursor close to that
        // point for its own square in the next round.
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            PathPoint* q = Following(obj, p);
            if (RectHolds(p->RunTimeValues + kSnapRectSlot, cx, cy)) {
                *x = p->X, *y = p->Y, *height = p->Height;
                *result = {1, kSnapEndpoint, obj, p, nullptr, p->X, p->Y, p->Height};
                return;
            }
            if (RectHolds(p->RunTimeValues + kMidSnapRectSlot, cx, cy)) {
                // The last point of an open outline has its middle square marked absent, so
                // falling back to the first point serves closed outlines.
                const PathPoint* other = p->Next ? p->Next : obj->FirstPoint;
                *x = (p->X + other->X) / 2.0f, *y = (p->Y + other->Y) / 2.0f, *height = p->Height;
                *result = {1, kSnapMidpoint, obj, p, const_cast<PathPoint*>(other), *x, *y, p->Height};
                return;
            }
            if (!q) {
                continue;
            }
            const SegmentSnap s = SnapToWallSegment(obj, p, q, x, height, y, cx, cy, r, c.settings, result);
            if (s == SegmentSnap::Snapped) {
                return;
            }
            // A drag nearly along this wall, or one meeting it outside the band, gives up at once
            // instead of trying the remaining walls.
            if (s == SegmentSnap::Refused) {
                ClearSnapResult(result);
                return;
            }
        }
    }
}

bool AlignToPoints(HitRecord* hit, float* x, float* height, float* y, uint8_t* xFlag, uint8_t* yFlag) {
    if (!x || !height || !y || !xFlag || !yFlag) {
        return false;
    }
    *xFlag = 0;
    *yFlag = 0;
    if (g_App.toolDragging) {
        return AlignToPointsWhileDragging(hit, x, height, y, xFlag, yFlag);
    }
    // The flags are cleared before this check, so a refusal also switches off an alignment left in
    // them by an earlier call.
    if (!LaserAlignmentAllowed()) {
        return false;
    }
    return Align(hit, x, y, xFlag, yFlag, false);
}

bool AlignToPointsWhileDragging(HitRecord* hit, float* x, float* height, float* y, uint8_t* xFlag, uint8_t* yFlag) {
    if (!x || !height || !y || !xFlag || !yFlag) {
        return false;
    }
    *xFlag = 0;
    *yFlag = 0;
    if (!LaserAlignmentAllowed()) {
        return false;
    }
    return Align(hit, x, y, xFlag, yFlag, true);
}

void GetVisiblePlanRect(float* top, float* left, float* bottom, float* right) {
    // On failure the outputs keep the values they came with; Align counts on this when it presets
    // limits that let every point pass.
    HWND view = PlanViewWindow();
    if (!top || !left || !bottom || !right || !view || !CurrentDesignSettings()) {
        return;
    }
    RECT client = {};
    GetClientRect(view, &client);
    if (HDC dc = GetDC(view)) {
        // The client size is in device units, so both corners go through the view's mapping first.
        // The cast works because a RECT is laid out as two points: left, top, then right, bottom.
        DPtoLP(dc, reinterpret_cast<POINT*>(&client), 2);
        ReleaseDC(view, dc);
    }
    float x1, y1, x2, y2;
    // The projection may turn an axis round, so the corners are sorted into least and greatest
    // before they are returned.
    WindowToPlan((float)client.left, (float)client.top, &x1, &y1);
    WindowToPlan((float)client.right, (float)client.bottom, &x2, &y2);
    *top = y1 < y2 ? y1 : y2;
    *bottom = y1 < y2 ? y2 : y1;
    *left = x1 < x2 ? x1 : x2;
    *right = x1 < x2 ? x2 : x1;
}

bool CycleSnapMode() {
    HWND current = CurrentSnapButton();
    if (!current || !g_TabCyclingEnabled) {
        return false;
    }
    const bool back = (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
    int16_t mode = g_App.snapMode;
    HWND target;
    // Mode and button move in step. Shift+Tab goes one back, but from kNoSnap it jumps eight
    // buttons forward to kOnSegmentSnap; Tab goes one forward, and from kOnSegmentSnap eight back
    // to kNoSnap.
    if (back) {
        mode = mode <= kNoSnap ? kOnSegmentSnap : (int16_t)(mode - 1);
        target = mode == kOnSegmentSnap ? SiblingButton(current, kSnapButtonCount - 1)
                                        : GetWindow(current, GW_HWNDPREV);
    } else {
        mode = mode >= kOnSegmentSnap ? kNoSnap : (int16_t)(mode + 1);
        target = mode == kNoSnap ? SiblingButton(current, -(kSnapButtonCount - 1)) : GetWindow(current, GW_HWNDNEXT);
    }
    // The mode changes only once its button is found, so a failed step leaves both mode and button
    // as they were.
    if (!target) {
        return false;
    }
    g_App.snapMode = mode;
    SetCurrentSnapButton(target);
    return true;
}

bool HandleSnapTabKey() {
    if (!CurrentSnapButton()) {
        return false;
    }
    MSG msg;
    if (!PeekMouseClick(&msg)) {
        return false;
    }
    // CycleSnapMode stands last so that it runs only for a pressed Tab; a Tab that cannot cycle is
    // reported as not handled.
    return msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && CycleSnapMode();
}

void ResetSnapMode() {
    // A locked mode survives the reset, except kReferencePointSnap, which is given up even when
    // locked.
    if (g_App.snapMode == kNoSnap || (g_App.snapLocked && g_App.snapMode != kReferencePointSnap)) {
        return;
    }
    HWND current = CurrentSnapButton();
    HWND last = current;
    // The first button is found from the end: to the last sibling, then eight back. This relies on
    // the nine snap buttons being the last children of their pane.
    while (last && GetWindow(last, GW_HWNDNEXT)) {
        last = GetWindow(last, GW_HWNDNEXT);
    }
    // The mode is reset even when no button is found, for instance when there is no current one.
    g_App.snapMode = kNoSnap;
    if (HWND first = SiblingButton(last, -(kSnapButtonCount - 1))) {
        SetCurrentSnapButton(first);
    }
}

void DrawSnapLabel(HDC dc, int16_t kind, int32_t x, int32_t y) {
    const char* word = SnapKindWord(kind);
    if (!dc || !word) {
        return;
    }
    HFONT font = CreateFontA(14, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0x34, "Arial");
    HGDIOBJ previousFont = font ? SelectObject(dc, font) : nullptr;
    // The device context belongs to the caller, so background mode, alignment and font are all put
    // back after the text.
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const UINT previousAlign = SetTextAlign(dc, TA_LEFT | TA_TOP);
    const char* text = GetLocalizedString(word);
    TextOutA(dc, x, y, text, (int)strlen(text));
    SetTextAlign(dc, previousAlign);
    SetBkMode(dc, previousMode);
    if (font) {
        SelectObject(dc, previousFont);
        DeleteObject(font);
    }
}

void DrawSnapIndicator(const SnapHit* hit) {
    Context c;
    if (!hit || !hit->hit || !CurrentContext(&c) || c.doc->viewModeFlag || c.settings->ElevationViewShown ||
        hit->kind == kSnapInside) {
        return;
    }
    HWND view = PlanViewWindow();
    HDC dc = GetPlanDC(view);
    if (!dc) {
        return;
    }
    // The marker spans the snap radius to each side: a radius of 12 gives a side of 24, and a
    // point at window x 200 puts the left edge at 188. The large pictures start at a radius of 51,
    // with side 102.
    const int side = 2 * SnapRadiusPixels();
    float p[2];
    Project(hit->x, hit->height, hit->y, p);
    const int left = (int)(p[0] - (float)side / 2.0f + 0.5f), top = (int)(p[1] - (float)side / 2.0f + 0.5f);
    const bool large = side > kLargeMarkerSide;
    const char* picture = nullptr;
    if (hit->kind == kSnapOnSegment) {
        if (hit->object && hit->point && hit->nextPoint) {
            // The select tool outside its drag loop gets the first band colour; a drag with it, or
            // any other tool, gets the second.
            const bool quiet = g_App.currentToolId == kSelectObjectsTool && !g_DragLoopActive;
            const RGB16 colour = quiet ? RGB16{65535, 49344, 0} : RGB16{21845, 55769, 65535};
            DrawWallSegmentBand(dc, hit->object, hit->point, hit->nextPoint, &colour);
        }
        picture = large ? "SLLG.dat" : "SL.dat";
    } else {
        picture = large ? "SCLLG.dat" : "SCL.dat";
    }
    char path[MAX_PATH];
    // If no path is found, only the picture is left out; the band and the label are still drawn.
    if (InstalledPicturePath(picture, path, sizeof path)) {
        DrawImageFileKeepAspect(dc, left, top, side, side, path, 0, 1);
    }
    DrawSnapLabel(dc, hit->kind, (int32_t)((float)left + 15.5f), (int32_t)((float)top - 15.5f));
    ReleasePlanDC(view, dc);
}

void DrawSnapGuides(float x, float height, float y) {
    Context c;
    if (!CurrentContext(&c) || g_App.snapMode != kNoSnap || !(g_XAlignActive || g_YAlignActive)) {
        return;
    }
    HWND view = PlanViewWindow();
    HDC dc = GetPlanDC(view);
    if (!dc) {
        return;
    }
    const int16_t tool = g_App.currentToolId;
    const bool faces = IsWallTool(tool) || (tool == kSelectObjectsTool && PressHitIsWall());
    // The thickness comes from the settings, not from the wall being dragged, so the faces show
    // the width set there.
    const float half = PlanUnitsToDisplay(c.settings->WallThickness, c.settings, false) / 2.0f;
    const float cursor[3] = {x, height, y};
    // Both guides can appear at once, each running from the cursor to its own aligned point.
    if (g_XAlignActive) {
        DrawGuide(dc, cursor, g_XAlignPoint, true, faces, half);
    }
    if (g_YAlignActive) {
        DrawGuide(dc, cursor, g_YAlignPoint, false, faces, half);
    }
    ReleasePlanDC(view, dc);
}
