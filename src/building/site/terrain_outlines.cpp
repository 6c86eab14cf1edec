// Terrain cut-away outlines and the plan segment tests under them.
#include "building/site/terrain_outlines.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/curve_flattening.h"
#include "core/geometry/extents.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/segment_crossing.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

// Gathers the closed plan outlines where the terrain is cut away and classifies terrain cells
// against them. BuildFloorOutlines collects room regions and excavations into one linked list,
// turns them all the same way and drops the overlapped ones; ClipOutlineAgainstBoxes then takes
// such a list for one cell. Both rest on PointInOutline for containment and SegmentsCross for
// edges, and the checks of a single object's outline use SegmentsCross too. Each outline owns its
// points, so a list has to be freed with FreeOutlineList.
constexpr float kEmptyLow = 32000.0f;
constexpr float kEmptyHigh = -32000.0f;
constexpr float kPointTolerance = 2.0f;
constexpr float kEndTolerance = 0.01f;

// Twice the signed area by the shoelace formula: the square (0,0), (1,0), (1,1), (0,1) sums to +2,
// the same points in reverse order to -2. The products are summed in double because their
// differences can be small beside the products themselves.
float OrientationSum(const OutlinePolygon* o) {
    double sum = 0.0;
    for (int32_t i = 0; i < o->count; i++) {
        const float* a = &o->points[2 * i];
        const float* b = &o->points[2 * ((i + 1) % o->count)];
        sum += (double)a[0] * b[1] - (double)a[1] * b[0];
    }
    return (float)sum;
}

void ReverseOutline(OutlinePolygon* o) {
    for (int32_t i = 0, j = o->count - 1; i < j; i++, j--) {
        for (int k = 0; k < 2; k++) {
            const float t = o->points[2 * i + k];
            o->points[2 * i + k] = o->points[2 * j + k];
            o->points[2 * j + k] = t;
        }
    }
}

bool InBox(const float* q, float x1, float z1, float x2, float z2, float grow) {
    const float lx = (x1 < x2 ? x1 : x2) - grow, hx = (x1 < x2 ? x2 : x1) + grow;
    const float lz = (z1 < z2 ? z1 : z2) - grow, hz = (z1 < z2 ? z2 : z1) + grow;
    return q[0] >= lx && q[0] <= hx && q[1] >= lz && q[1] <= hz;
}

// Compared per axis, so the tolerance is a square of 0.01 around the point and not a circle.
bool NearPoint(const float* a, const float* b) {
    return std::fabs(a[0] - b[0]) <= kEndTolerance && std::fabs(a[1] - b[1]) <= kEndTolerance;
}

// The object's points as (x, z) pairs.
std::vector<float> ObjectPoints(const PlanObject* object) {
    std::vector<float> points;
    for (const PathPoint* p = object->FirstPoint; p; p = p->Next) {
        points.push_back(p->X);
        points.push_back(p->Y);
    }
    return points;
}

// Appends an outline with a copy of `count` points; false when memory runs out.
bool AppendOutline(OutlinePolygon** head, const float* points, int32_t count) {
    OutlinePolygon* o = CreateOutlinePolygon();
    if (!o) {
        return false;
    }
    o->points = static_cast<float*>(AllocRecord(sizeof(float) * 2 * (size_t)count, "OutlinePoints"));
    if (!o->points) {
        FreeRecord(o);
        return false;
    }
    memcpy(o->points, points, sizeof(float) * 2 * (size_t)count);
    o->count = count;
    if (!*head) {
        *head = o;
        return true;
    }
    // Walking to the tail keeps the outlines in the order they were added, which decides the order
    // in which DropOverlappedOutlines looks at them.
    OutlinePolygon* last = *head;
    while (last->next) {
        last = last->next;
    }
    last->next = o;
    o->prev = last;
    return true;
}

// The object must be simple both along its own segments and across the closing one, because the
// even-odd test and the area give no useful answer for an outline that crosses itself.
bool IsCutOutline(const PlanObject* object) {
    return object->Kind == ObjectKind::GeneratedMesh && object->PointCount > 2 && !OutlineSelfIntersects(object) &&
           ClosingSegmentIsClear(object);
}

void AddExcavation(OutlinePolygon** head, const PlanObject* object) {
    if (IsCutOutline(object)) {
        const std::vector<float> points = ObjectPoints(object);
        AppendOutline(head, points.data(), (int32_t)points.size() / 2);
    }
}

} // namespace

OutlinePolygon* CreateOutlinePolygon() {
    return static_cast<OutlinePolygon*>(AllocRecord(sizeof(OutlinePolygon), "OutlinePolygon"));
}

// Frees from the given record onward and never looks at prev, so a single record must be unlinked
// and its next cleared before it is passed here.
void FreeOutlineList(OutlinePolygon* list) {
    while (list) {
        OutlinePolygon* next = list->next;
        FreeRecord(list->points);
        FreeRecord(list);
        list = next;
    }
}

void OrientOutlineNegative(OutlinePolygon* outline) {
    // A sum of exactly 0, an outline without area, is reversed here but left alone by
    // OrientOutlinePositive.
    if (outline && OrientationSum(outline) >= 0.0f) {
        ReverseOutline(outline);
    }
}

void OrientOutlinePositive(OutlinePolygon* outline) {
    if (outline && OrientationSum(outline) < 0.0f) {
        ReverseOutline(outline);
    }
}

float OutlineArea(const OutlinePolygon* outline) {
    return outline ? std::fabs(OrientationSum(outline)) / 2.0f : 0.0f;
}

void OutlineBounds(const OutlinePolygon* outline, float* bounds) {
    // The bounds start inverted so that the first point sets all four. Without points they stay
    // inverted, and the box test in ClipOutlineAgainstBoxes then rejects the outline.
    bounds[0] = bounds[1] = kEmptyLow;
    bounds[2] = bounds[3] = kEmptyHigh;
    for (int32_t i = 0; outline && i < outline->count; i++) {
        const float x = outline->points[2 * i], z = outline->points[2 * i + 1];
        bounds[0] = x < bounds[0] ? x : bounds[0];
        bounds[1] = z < bounds[1] ? z : bounds[1];
        bounds[2] = x > bounds[2] ? x : bounds[2];
        bounds[3] = z > bounds[3] ? z : bounds[3];
    }
}

// Counts the edges that a ray from q towards +x meets; an odd count means inside. In the square
// 0..10, q = (5,5) meets only the side x = 10 and is inside. Points on the border are split: those
// on the sides x = 0 and z = 0 come out as outside, those within the sides x = 10 and z = 10 as
// inside.
bool PointInOutline(const float* q, const float* points, int32_t count) {
    bool inside = false;
    for (int32_t i = 0; i < count; i++) {
        const float* a = &points[2 * i];
        const float* b = &points[2 * ((i + 1) % count)];
        const float low = a[1] < b[1] ? a[1] : b[1], high = a[1] < b[1] ? b[1] : a[1];
        // The range is open at the low end and closed at the high end, so a corner where the
        // outline passes through the ray's height counts once, not twice. Horizontal edges are
        // passed over, which also keeps the division below from having a zero divisor.
        if (!(low < q[1] && q[1] <= high) || q[0] > (a[0] > b[0] ? a[0] : b[0]) || a[1] == b[1]) {
            continue;
        }
        if (a[0] == b[0] || q[0] <= (q[1] - a[1]) * (b[0] - a[0]) / (b[1] - a[1]) + a[0]) {
            inside = !inside;
        }
    }
    return inside;
}

bool OutlineInsideOutline(const OutlinePolygon* a, const OutlinePolygon* b) {
    for (int32_t i = 0; i < a->count; i++) {
        if (!PointInOutline(&a->points[2 * i], b->points, b->count)) {
            return false;
        }
    }
    // An outline without points passes the loop untested, yet lies in nothing.
    return a->count > 0;
}

bool OutlinesOverlap(const OutlinePolygon* b, const OutlinePolygon* a) {
    // Containment needs its own test, since an outline wholly within another crosses none of its
    // edges.
    if (OutlineInsideOutline(b, a) || OutlineInsideOutline(a, b)) {
        return true;
    }
    for (int32_t i = 0; i < b->count; i++) {
        const float* b1 = &b->points[2 * i];
        const float* b2 = &b->points[2 * ((i + 1) % b->count)];
        for (int32_t j = 0; j < a->count; j++) {
            if (SegmentsCross(b1, b2, &a->points[2 * j], &a->points[2 * ((j + 1) % a->count)], nullptr)) {
                return true;
            }
        }
    }
    return false;
}

// Only a strictly larger outline drops another, so two of equal area both stay. The order matters,
// as a dropped outline no longer counts: if B overlaps both a larger C and a smaller A, the order
// A, B, C drops A and then B, while B, A, C drops B first and keeps A unless C overlaps it too.
OutlinePolygon* DropOverlappedOutlines(OutlinePolygon* list) {
    OutlinePolygon* a = list;
    while (a) {
        // Taken before the record may be freed below.
        OutlinePolygon* next = a->next;
        bool dropped = false;
        for (OutlinePolygon* b = list; b && !dropped; b = b->next) {
            dropped = b != a && OutlineArea(b) > OutlineArea(a) && OutlinesOverlap(b, a);
        }
        if (dropped) {
            if (a->prev) {
                a->prev->next = a->next;
            } else {
                list = a->next;
            }
            if (a->next) {
                a->next->prev = a->prev;
            }
            // Cut off from the rest, or FreeOutlineList would free every outline after it as well.
            a->next = nullptr;
            FreeOutlineList(a);
        }
        a = next;
    }
    return list;
}

// Tests the grown box and not the distance to the line: for (0,0)-(10,10) the point (0,10) is
// accepted too.
bool PointOnSegment(const float* p1, const float* p2, const float* q) {
    return InBox(q, p1[0], p1[1], p2[0], p2[1], kPointTolerance);
}

// Intersects the two endless lines and accepts the point only if it lies in the boxes of both
// segments. The cheap box test comes first, and `at` is written only when the result is true.
bool SegmentsCross(const float* p1, const float* p2, const float* p3, const float* p4, float* at) {
    if (!SegmentBoxesOverlap(p1, p2, p3, p4)) {
        return false;
    }
    float q[2];
    IntersectLines(p1[0], p1[1], p2[0], p2[1], p3[0], p3[1], p4[0], p4[1], &q[0], &q[1]);
    // Written as a negated "less than" so that a NaN coordinate also counts as no crossing.
    if (!(q[0] < 30000.0f && q[1] < 30000.0f) || !PointInSegmentBoxes(p1, p2, p3, p4, q)) {
        return false;
    }
    if (at) {
        at[0] = q[0], at[1] = q[1];
    }
    return true;
}

namespace {

// Whether p-next crosses a segment of the outline `pts` other than segment `skip` (the one starting
// at p), away from the points the two share as neighbours.
bool CrossesOtherSegment(const float* p, const float* next, const std::vector<float>& pts, int32_t skip) {
    const int32_t n = (int32_t)pts.size() / 2;
    for (int32_t j = 0; j < n; j++) {
        if (j == skip) {
            continue;
        }
        const float* c = &pts[2 * j];
        const float* d = &pts[2 * ((j + 1) % n)];
        float q[2];
        if (!SegmentsCross(p, next, c, d, q)) {
            continue;
        }
        // Neighbouring segments meet at their shared points; those meetings do not count.
        if (NearPoint(q, p) || NearPoint(q, c) || NearPoint(q, next) || NearPoint(d, p) || NearPoint(c, next)) {
            continue;
        }
        return true;
    }
    return false;
}

} // namespace

bool SegmentCrossesOutline(const float* p, const float* next, const PlanObject* object) {
    if (!object) {
        return false;
    }
    const std::vector<float> pts = ObjectPoints(object);
    // With no point at p the skip index stays -1 and every segment is tested. The match is exact,
    // so p should hold the coordinates of one of the object's points; the first match wins.
    int32_t skip = -1;
    for (int32_t i = 0; i < (int32_t)pts.size() / 2 && skip < 0; i++) {
        skip = pts[2 * i] == p[0] && pts[2 * i + 1] == p[1] ? i : -1;
    }
    return CrossesOtherSegment(p, next, pts, skip);
}

bool OutlineSelfIntersects(const PlanObject* object) {
    // With three points each pair of segments are neighbours, whose meetings do not count.
    if (!object || object->PointCount < 4) {
        return false;
    }
    const std::vector<float> pts = ObjectPoints(object);
    const int32_t n = (int32_t)pts.size() / 2;
    for (int32_t i = 0; i < n; i++) {
        if (CrossesOtherSegment(&pts[2 * i], &pts[2 * ((i + 1) % n)], pts, i)) {
            return true;
        }
    }
    return false;
}

bool ClosingSegmentIsClear(const PlanObject* object) {
    if (!object || object->PointCount < 3) {
        return true;
    }
    const std::vector<float> pts = ObjectPoints(object);
    const int32_t n = (int32_t)pts.size() / 2;
    const float* first = &pts[0];
    const float* last = &pts[2 * (n - 1)];
    // Stops one short of the last point, so the closing segment is not tested against itself.
    for (int32_t j = 0; j + 1 < n; j++) {
        const float* c = &pts[2 * j];
        const float* d = &pts[2 * (j + 1)];
        float q[2];
        if (SegmentsCross(first, last, c, d, q) && !NearPoint(q, first) && !NearPoint(q, c) && !NearPoint(q, last) &&
            !NearPoint(q, d)) {
            return false;
        }
    }
    return true;
}

OutlinePolygon* FlattenedObjectOutline(const PlanObject* object) {
    if (!object) {
        return nullptr;
    }
    // The curves are flattened on a bare copy of the points, so the object keeps its own.
    PlanObject copy = {};
    // Marked closed whatever the object says, as an outline always runs back to its first point.
    copy.Closed = 1;
    const float noOffset[2] = {0.0f, 0.0f};
    CopyPathPoints(object, &copy, noOffset, 0);
    FlattenObjectCurves(&copy);
    // The coordinates are copied out before the points of the bare copy are freed.
    const std::vector<float> points = ObjectPoints(&copy);
    FreePathPoints(&copy);
    OutlinePolygon* outline = nullptr;
    if (points.empty()) {
        return nullptr;
    }
    AppendOutline(&outline, points.data(), (int32_t)points.size() / 2);
    return outline;
}

bool ObjectOutlinesOverlap(const PlanObject* a, const PlanObject* b) {
    if (!g_App.currentDocument || !a || !b || !RangesOverlap2D(a->Extent3D, b->Extent3D)) {
        return false;
    }
    OutlinePolygon* outlineA = FlattenedObjectOutline(a);
    OutlinePolygon* outlineB = FlattenedObjectOutline(b);
    // An outline that could not be made counts as no overlap; freeing null is harmless.
    const bool overlap = outlineA && outlineB && OutlinesOverlap(outlineA, outlineB);
    FreeOutlineList(outlineA);
    FreeOutlineList(outlineB);
    return overlap;
}

OutlinePolygon* BuildFloorOutlines() {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return nullptr;
    }
    OutlinePolygon* head = nullptr;
    Layer* first = FindLayerByName(kFirstFloorName);
    if (first && first->Rooms) {
        const RoomSet* set = first->Rooms;
        for (int32_t r = 0; r < set->regionCount; r++) {
            const Room& region = set->regions[r];
            if (!region.outermost || region.pointIndexCount <= 2) {
                continue;
            }
            std::vector<float> points;
            for (int32_t i = 0; i < region.pointIndexCount; i++) {
                const int32_t index = region.pointIndices[i];
                // Indices outside the point table are skipped, so the size is checked again below:
                // three indices with one bad leave 4 floats, two points, and the region is left
                // out.
                if (index >= 0 && index < set->pointCount) {
                    points.push_back(set->points[index].x);
                    points.push_back(set->points[index].z);
                }
            }
            if (points.size() > 4) {
                AppendOutline(&head, points.data(), (int32_t)points.size() / 2);
            }
        }
    }
    // Starts at the first floor, so layers before it add nothing, and without that floor the list
    // stays empty. Members are followed one level deep.
    for (Layer* layer = first; layer; layer = layer->Next) {
        for (const PlanObject* object = layer->FirstObject; object; object = object->Next) {
            AddExcavation(&head, object);
            for (const PlanObject* child = object->FirstChild; child; child = child->Next) {
                AddExcavation(&head, child);
            }
        }
    }
    for (OutlinePolygon* o = head; o; o = o->next) {
        OrientOutlineNegative(o);
    }
    return DropOverlappedOutlines(head);
}

// An outline around the whole cell ends the search at once; one that only touches the cell sets
// the result, and the search goes on because a later outline may still contain the cell. *inside
// is therefore 0 whenever a new outline is begun.
bool ClipOutlineAgainstBoxes(const float corners[4][2], uint8_t* inside, const OutlinePolygon* list) {
    *inside = 0;
    bool result = false;
    const float x1 = corners[0][0] < corners[2][0] ? corners[0][0] : corners[2][0];
    const float x2 = corners[0][0] < corners[2][0] ? corners[2][0] : corners[0][0];
    const float z1 = corners[0][1] < corners[1][1] ? corners[0][1] : corners[1][1];
    const float z2 = corners[0][1] < corners[1][1] ? corners[1][1] : corners[0][1];
    // The cell's edges c1-c2, c2-c4, c4-c3, c3-c1.
    const int edges[4][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
    for (const OutlinePolygon* o = list; o; o = o->next) {
        float b[4];
        OutlineBounds(o, b);
        if (x1 > b[2] || b[0] > x2 || z1 > b[3] || b[1] > z2) {
            continue;
        }
        // A cell of 0..10 both ways in a square outline of -5..15 passes this and the corner test,
        // and nothing below takes the 1 back.
        if (x1 >= b[0] && x2 <= b[2] && z1 >= b[1] && z2 <= b[3]) {
            bool all = true;
            for (int k = 0; k < 4 && all; k++) {
                all = PointInOutline(corners[k], o->points, o->count);
            }
            if (all) {
                *inside = 1;
                result = true;
            }
        }
        // A corner of the outline in the cell means its border runs there, even when all four cell
        // corners are inside, as with a narrow notch.
        for (int32_t i = 0; i < o->count; i++) {
            const float* q = &o->points[2 * i];
            if (q[0] >= x1 && q[0] <= x2 && q[1] >= z1 && q[1] <= z2) {
                *inside = 0;
                result = true;
                break;
            }
        }
        // Catches an outline that passes through without a corner on either side: a strip x 3..6,
        // z -5..15 over the cell 0..10 has no point in the cell and holds none of its corners, but
        // its long sides cross the cell's edges.
        bool crossed = false;
        for (int e = 0; e < 4 && !crossed; e++) {
            for (int32_t i = 0; i < o->count && !crossed; i++) {
                crossed = SegmentsCross(corners[edges[e][0]], corners[edges[e][1]], &o->points[2 * i],
                                        &o->points[2 * ((i + 1) % o->count)], nullptr);
            }
        }
        if (crossed) {
            *inside = 0;
            result = true;
        }
        if (*inside) {
            return true;
        }
    }
    return result;
}
