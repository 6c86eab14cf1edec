// The automatic dimensions of a floor's wall perimeters, partitions and free walls, with the
// callouts of their doors and windows.
#include "plan/dimensions/room_dimensions.h"

#include <vector>

#include "building/rooms/room_geometry.h"
#include "building/rooms/room_lookups.h"
#include "building/rooms/room_queries.h"
#include "building/rooms/room_sets.h"
#include "building/walls/wall_point_fields.h"
#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "plan/dimensions/room_callouts.h"
#include "plan/drawing/plan_primitives.h"

namespace {

constexpr float kAngleSlack = 0.005f;
constexpr float kExtremeSlack = 0.005f;
constexpr float kRayLength = 32000.0f;
// Openings whose centres lie closer than this take turns for the sides of their callouts.
constexpr float kCalloutSpacing = 48.0f;
constexpr int32_t kAutoDimensionsOff = 1;
constexpr int32_t kCalloutsOff = 2;

enum Side { kAbove = 0, kBelow = 1, kLeftSide = 2, kRightSide = 3 };

// The axis a side's dimension lines stand on (0 x, 1 z) and the sign of its outward direction.
int SideAxis(int side) {
    return side == kAbove || side == kBelow ? 1 : 0;
}
float SideSign(int side) {
    return side == kAbove || side == kLeftSide ? -1.0f : 1.0f;
}

float WallSideAngle(const WallSide* w) {
    float length = 0.0f;
    return VectorAngleAndLength(w->startX, w->startZ, w->endX, w->endZ, &length);
}

bool Near(float a, float b) {
    return a - b < kAngleSlack && b - a < kAngleSlack;
}

bool RunsAlongX(const WallSide* w) {
    const float a = WallSideAngle(w);
    return Near(a, 0.0f) || Near(a, kPiF) || Near(a, 2.0f * kPiF);
}

bool RunsAlongZ(const WallSide* w) {
    const float a = WallSideAngle(w);
    return Near(a, kQuarterTurnF) || Near(a, 3.0f * kQuarterTurnF);
}

// A wall that runs with the side (along x for the sides above and below), and one that runs across.
bool RunsWith(int side, const WallSide* w) {
    return SideAxis(side) == 1 ? RunsAlongX(w) : RunsAlongZ(w);
}
bool RunsAcross(int side, const WallSide* w) {
    return SideAxis(side) == 1 ? RunsAlongZ(w) : RunsAlongX(w);
}

struct Opening {
    PlanObject* obj;
    const OpeningRecord* record;
};

// The doors and windows of the wall on the segment that starts at `start`, by their offset along it
// (equal offsets in the order the wall holds them).
std::vector<Opening> OpeningsOnSegment(PlanObject* wall, const PathPoint* start) {
    std::vector<Opening> chain;
    for (PlanObject* child = wall->FirstChild; child; child = child->Next) {
        if (child->Kind != ObjectKind::Door && child->Kind != ObjectKind::Window) {
            continue;
        }
        const OpeningRecord* record = OpeningRecordOf(child);
        if (!record || record->segmentStart != start) {
            continue;
        }
        auto at = chain.begin();
        while (at != chain.end() && at->record->offset <= record->offset) {
            ++at;
        }
        chain.insert(at, {child, record});
    }
    return chain;
}

// The side the callout of an opening goes to: its own, or the other when it has to make room for the
// callout before it (closer than 48 and that one not moved over itself).
bool NextStagger(bool stagger, bool hasPredecessor, float spacing) {
    return spacing >= kCalloutSpacing ? false : hasPredecessor && !stagger;
}

bool FaceLine(RoomSet* set, const WallSide* w, float* f1, float* f2) {
    return w && GetWallSideFaceLine(set, w, &f1[0], &f1[1], &f2[0], &f2[1]);
}

void Copy(const float* from, float* to) {
    to[0] = from[0];
    to[1] = from[1];
}

float Distance(const float* a, const float* b) {
    return Distance2D(a[0], a[1], b[0], b[1]);
}

// One outer perimeter being dimensioned.
class PerimeterDimensions {
  public:
    PerimeterDimensions(HDC dc, RoomSet* set, const Room* region, const DesignSettings* settings)
        : dc_(dc), set_(set), region_(region), settings_(settings), n_(region->pointIndexCount),
          done_((size_t)(n_ > 0 ? n_ : 0), 0), positive_(RoomWindingPositive(set, region)) {}

    void Draw() {
        for (int side = kAbove; side <= kRightSide; side++) {
            int32_t a = 0, b = 0;
            SideExtremes(side, &a, &b);
            float pa[2], pb[2], fa[2], fb[2];
            Point(a, pa);
            Point(b, pb);
            OverallFacePoints(a, b, pa, pb, fa, fb);
            MoveOut(side, fa, kExtensionGap);
            MoveOut(side, fb, kExtensionGap);
            if (settings_->AutoDimensions) {
                float la[2], lb[2];
                OntoLine(side, kOverallLineDistance, fa, la);
                OntoLine(side, kOverallLineDistance, fb, lb);
                DrawDimensionSpan(dc_, la, lb, la, lb);
                DrawExtensionLine(dc_, fa, la);
                DrawExtensionLine(dc_, fb, lb);
            }
            DrawSideString(a, b, side);
        }
        for (int32_t i = 0; i < n_; i++) {
            if (done_[(size_t)i]) {
                continue;
            }
            if (WallSide* w = EdgeSide(i, i + 1)) {
                DrawWallSideDimensions(w);
            }
        }
    }

  private:
    int32_t Wrap(int32_t i) const { return ((i % n_) + n_) % n_; }

    void Point(int32_t i, float* xz) const {
        GetRoomPoint(set_, region_->pointIndices[Wrap(i)], &xz[0], &xz[1]);
    }

    // The wall side of the outline run from point i to point j.
    WallSide* EdgeSide(int32_t i, int32_t j) const {
        return FindWallSideOfSpan(set_, region_->pointIndices[Wrap(i)], region_->pointIndices[Wrap(j)]);
    }

    float LinePosition(int side, float distance) const {
        const float* b = region_->bounds;
        switch (side) {
        case kAbove: return b[0] - distance;
        case kBelow: return b[2] + distance;
        case kLeftSide: return b[1] - distance;
        default: return b[3] + distance;
        }
    }

    void OntoLine(int side, float distance, const float* from, float* to) const {
        Copy(from, to);
        to[SideAxis(side)] = LinePosition(side, distance);
    }

    static void MoveOut(int side, float* point, float amount) { point[SideAxis(side)] += SideSign(side) * amount; }

    // The points a side's dimensions run between (outline indices), as the table of sides gives
    // them: the extremes along the side, ties going to the point nearer the side.
    void SideExtremes(int side, int32_t* from, int32_t* to) const {
        // For each side: the axis along it, and whether the walk starts at its least end.
        const int along = SideAxis(side) == 1 ? 0 : 1;
        const float across = side == kAbove || side == kLeftSide ? -1.0f : 1.0f;
        const float startSign = side == kAbove || side == kRightSide ? -1.0f : 1.0f;
        *from = Extreme(along, startSign, 1 - along, across);
        *to = Extreme(along, -startSign, 1 - along, across);
    }

    // The index of the point most extreme along `axis` in the direction `sign`, ties broken toward
    // `tieSign` along `tieAxis`; the first of the outline's points keeps its place unless beaten by
    // more than 0.005.
    int32_t Extreme(int axis, float sign, int tieAxis, float tieSign) const {
        int32_t best = 0;
        float bp[2];
        Point(0, bp);
        for (int32_t i = 1; i < n_; i++) {
            float p[2];
            Point(i, p);
            const float gain = sign * (p[axis] - bp[axis]);
            const float tieGain = tieSign * (p[tieAxis] - bp[tieAxis]);
            if (gain > kExtremeSlack || (gain > -kExtremeSlack && tieGain > kExtremeSlack)) {
                best = i;
                Copy(p, bp);
            }
        }
        return best;
    }

    // The end of the face line of the wall side nearer to `to`: its first end only when strictly
    // nearer.
    static void NearerEnd(const float* f1, const float* f2, const float* to, float* out) {
        Copy(Distance(f1, to) < Distance(f2, to) ? f1 : f2, out);
    }

    // The ends a dimension from outline point i to point j measures: the face line of the one wall
    // segment the run follows, else the face-line ends of its first and last edges nearest the
    // points, else the points themselves (an edge whose wall has no face line keeps its point).
    void SpanFacePoints(int32_t i, int32_t j, const float* a, const float* b, float* fa, float* fb) {
        FacePoints(i, j, i, j - 1, a, b, fa, fb);
    }

    // As SpanFacePoints, for an overall dimension: where the outline winds the other way its walk
    // runs from j to i, and the edges met at i and j are the one entering i and the one leaving j.
    void OverallFacePoints(int32_t i, int32_t j, const float* a, const float* b, float* fa, float* fb) {
        if (positive_) {
            FacePoints(i, j, i, j - 1, a, b, fa, fb);
        } else {
            FacePoints(j, i, i - 1, j, a, b, fa, fb);
        }
    }

    // The face points of a run walked from `from` to `to`, whose end edges start at outline points
    // `firstEdge` (the one met at a) and `lastEdge` (the one met at b).
    void FacePoints(int32_t from, int32_t to, int32_t firstEdge, int32_t lastEdge, const float* a, const float* b,
                    float* fa, float* fb) {
        Copy(a, fa);
        Copy(b, fb);
        int32_t key = -1;
        float f1[2], f2[2];
        if (IsOneWallSpan(set_, region_, from, to, &key) && key != -1 &&
            FaceLine(set_, FindWallSide(set_, key), f1, f2)) {
            Copy(f1, fa);
            Copy(f2, fb);
            return;
        }
        if (FaceLine(set_, EdgeSide(firstEdge, firstEdge + 1), f1, f2)) {
            NearerEnd(f1, f2, a, fa);
        }
        if (FaceLine(set_, EdgeSide(lastEdge, lastEdge + 1), f1, f2)) {
            NearerEnd(f1, f2, b, fb);
        }
    }

    void MarkDone(int32_t from, int32_t to) {
        for (int32_t e = from; Wrap(e) != Wrap(to); e++) {
            done_[(size_t)Wrap(e)] = 1;
        }
    }

    // The string of one side: a side that is one wall gets only its openings located (its overall
    // dimension gives its length); otherwise every break vertex seen from the side is dimensioned
    // from the one before.
    void DrawSideString(int32_t start, int32_t end, int side) {
        if (!positive_) {
            const int32_t swap = start;
            start = end;
            end = swap;
        }
        int32_t key = -1;
        if (IsOneWallSpan(set_, region_, start, end, &key)) {
            WallSide* w = EdgeSide(start, end);
            if (w && RunsWith(side, w)) {
                MarkDone(start, end);
                DimensionOpeningsAlongSide(w, side, kStringLineDistance);
            }
            return;
        }
        int32_t b = start;
        for (int32_t d = Wrap(start + 1);; d = Wrap(d + 1)) {
            if (IsVertexVisibleFromSide(set_, region_, side, start, end, d)) {
                if (Wrap(b + 1) == d) {
                    DrawStringEdge(b, d, start, end, side);
                } else {
                    DrawStringSpan(b, d, start, end, side);
                }
                b = d;
            }
            if (d == Wrap(end)) {
                break;
            }
        }
    }

    // One edge of a string: its length projected on the string line (unless it runs across the
    // side), its openings or, slanted, its true length alongside it, and the extension line at its end.
    void DrawStringEdge(int32_t b, int32_t d, int32_t start, int32_t end, int side) {
        WallSide* w = EdgeSide(b, d);
        if (!w) {
            return;
        }
        const float ws[2] = {w->startX, w->startZ}, we[2] = {w->endX, w->endZ};
        float fa[2], fb[2];
        SpanFacePoints(b, d, ws, we, fa, fb);
        MoveOut(side, fa, kExtensionGap);
        MoveOut(side, fb, kExtensionGap);
        if (!RunsAcross(side, w)) {
            done_[(size_t)Wrap(b)] = 1;
            if (settings_->AutoDimensions) {
                float la[2], lb[2];
                OntoLine(side, kStringLineDistance, fa, la);
                OntoLine(side, kStringLineDistance, fb, lb);
                DrawDimensionSpan(dc_, la, lb, la, lb);
            }
            if (RunsWith(side, w)) {
                DimensionOpeningsAlongSide(w, side, kEdgeOpeningsDistance);
            } else {
                DrawWallSideDimensions(w);
            }
        }
        if (settings_->AutoDimensions) {
            const int32_t dPoint = region_->pointIndices[Wrap(d)];
            DrawStringExtensionLine(start, end, d, side, dPoint == w->startPoint ? fa : fb);
        }
    }

    // A span over hidden vertices: measured straight across; its edges get their own dimensions.
    void DrawStringSpan(int32_t b, int32_t d, int32_t start, int32_t end, int side) {
        float pb[2], pd[2], fa[2], fb[2];
        Point(b, pb);
        Point(d, pd);
        SpanFacePoints(b, d, pb, pd, fa, fb);
        if (EdgeSide(d - 1, d)) {
            MoveOut(side, fb, kExtensionGap);
            if (settings_->AutoDimensions) {
                DrawStringExtensionLine(start, end, d, side, fb);
            }
        }
        if (settings_->AutoDimensions) {
            float la[2], lb[2];
            OntoLine(side, kStringLineDistance, fa, la);
            OntoLine(side, kStringLineDistance, fb, lb);
            DrawDimensionSpan(dc_, la, lb, la, lb);
        }
    }

    // The extension line of a string break at vertex v, from the face point out to the string line;
    // none at the string's ends, nor where the wall meeting v across the side leads outward anyway.
    void DrawStringExtensionLine(int32_t start, int32_t end, int32_t v, int side, const float* face) {
        if (Wrap(v) == Wrap(start) || Wrap(v) == Wrap(end)) {
            return;
        }
        WallSide* entering = EdgeSide(v - 1, v);
        WallSide* leaving = EdgeSide(v, v + 1);
        if (!entering || !leaving) {
            return;
        }
        float pv[2], other[2];
        Point(v, pv);
        const int axis = SideAxis(side);
        const float sign = SideSign(side);
        if (RunsAcross(side, entering)) {
            Point(v - 1, other);
            if (sign * (other[axis] - pv[axis]) > 0.0f) {
                return;
            }
        } else if (RunsAcross(side, leaving)) {
            Point(v + 1, other);
            if (sign * (other[axis] - pv[axis]) > 0.0f) {
                return;
            }
        }
        float to[2];
        OntoLine(side, kStringLineDistance, face, to);
        DrawExtensionLine(dc_, face, to);
    }

    // The location dimensions and callouts of the doors and windows of one wall segment on a side,
    // measured along the side's line at `distance` from the segment's face start.
    void DimensionOpeningsAlongSide(const WallSide* w, int side, float distance) {
        PlanObject* wall = FindWallBySerial(set_, w->wallSerial);
        PathPoint* start = FindWallPointById(wall, w->startPointId);
        float f1[2], f2[2];
        if (!start || !FaceLine(set_, w, f1, f2)) {
            return;
        }
        float length = 0.0f;
        const float a = VectorAngleAndLength(f1[0], f1[1], f2[0], f2[1], &length);
        const bool dimensions = settings_->AutoDimensions && !(start->SegmentFlags & kAutoDimensionsOff);
        const bool callouts = !(start->SegmentFlags & kCalloutsOff);
        const float clearance = wall->LineWidth + 5.0f;
        float previous[2];
        Copy(f1, previous);
        bool stagger = false;
        const std::vector<Opening> openings = OpeningsOnSegment(wall, start);
        for (size_t k = 0; k < openings.size(); k++) {
            float centre[2];
            PolarOffset(a, openings[k].record->offset, &centre[0], &centre[1]);
            centre[0] += start->X;
            centre[1] += start->Y;
            if (dimensions) {
                float la[2], lb[2], from[2];
                OntoLine(side, distance, previous, la);
                OntoLine(side, distance, centre, lb);
                DrawDimensionSpan(dc_, f1, f2, la, lb);
                Copy(centre, from);
                MoveOut(side, from, clearance);
                DrawExtensionLine(dc_, from, lb);
            }
            const float spacing = Distance(previous, centre);
            Copy(centre, previous);
            if (callouts) {
                stagger = NextStagger(stagger, k > 0, spacing);
                float probe[2];
                PolarOffset(a + kQuarterTurnF, 2.0f, &probe[0], &probe[1]);
                const bool inside = PointInRoom(centre[0] + probe[0], centre[1] + probe[1], set_, region_);
                DrawOpeningCallout(dc_, openings[k].record, f1, f2, centre, inside != stagger, clearance);
            }
        }
        if (dimensions) {
            float la[2], lb[2];
            OntoLine(side, distance, previous, la);
            OntoLine(side, distance, f2, lb);
            DrawDimensionSpan(dc_, f1, f2, la, lb);
        }
    }

    void DrawWallSideDimensions(const WallSide* w) {
        PlanObject* wall = FindWallBySerial(set_, w->wallSerial);
        PathPoint* start = FindWallPointById(wall, w->startPointId);
        PathPoint* end = FindWallPointById(wall, w->endPointId);
        if (start && end) {
            DrawWallSegmentDimensions(dc_, set_, wall, start, end);
        }
    }

    HDC dc_;
    RoomSet* set_;
    const Room* region_;
    const DesignSettings* settings_;
    int32_t n_;
    std::vector<uint8_t> done_;
    bool positive_;
};

// Every segment of every wall of the floor that is no edge of an outer perimeter.
void DrawFreeWallDimensions(HDC dc, Layer* floor, RoomSet* set) {
    for (PlanObject* wall = floor->FirstObject; wall; wall = wall->Next) {
        if (wall->Kind != ObjectKind::Wall) {
            continue;
        }
        for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
            PathPoint* next = p->Next ? p->Next : (wall->Closed && p != wall->FirstPoint ? wall->FirstPoint : nullptr);
            if (!next) {
                break;
            }
            int32_t region = -1;
            if (FindRegionOfKey(set, WallSegmentKey(p), &region)) {
                continue;
            }
            if ((p->SegmentFlags & (kAutoDimensionsOff | kCalloutsOff)) == (kAutoDimensionsOff | kCalloutsOff)) {
                continue;
            }
            DrawWallSegmentDimensions(dc, set, wall, p, next);
        }
    }
}

} // namespace

bool IsOneWallSpan(RoomSet* set, const Room* region, int32_t i, int32_t j, int32_t* key) {
    *key = -1;
    const int32_t n = region ? region->pointIndexCount : 0;
    if (!set || n < 2) {
        return false;
    }
    auto wrap = [n](int32_t k) { return ((k % n) + n) % n; };
    auto segmentKey = [&](int32_t k) {
        const RoomSegment* s = FindRoomSegment(set, region->pointIndices[wrap(k)], region->pointIndices[wrap(k + 1)]);
        return s ? s->segmentKey : -1;
    };
    const int32_t first = segmentKey(i);
    if (wrap(i + 1) == wrap(j) || first == -1) {
        *key = first;
        return true;
    }
    for (int32_t e = wrap(i + 1); e != wrap(j); e = wrap(e + 1)) {
        const RoomSegment* s = FindRoomSegment(set, region->pointIndices[e], region->pointIndices[wrap(e + 1)]);
        if (s && s->segmentKey != first) {
            return false;
        }
    }
    *key = first;
    return true;
}

bool IsVertexVisibleFromSide(const RoomSet* set, const Room* region, int side, int32_t start, int32_t end,
                             int32_t vertex) {
    const int32_t n = region ? region->pointIndexCount : 0;
    if (!set || n < 2) {
        return true;
    }
    auto wrap = [n](int32_t k) { return ((k % n) + n) % n; };
    auto point = [&](int32_t k, float* xz) { GetRoomPoint(set, region->pointIndices[wrap(k)], &xz[0], &xz[1]); };
    float v[2], reach[2];
    point(vertex, v);
    Copy(v, reach);
    reach[SideAxis(side)] += SideSign(side) * kRayLength;
    for (int32_t e = wrap(start); e != wrap(end); e = wrap(e + 1)) {
        float p[2], q[2], x = 0.0f, z = 0.0f;
        point(e, p);
        point(e + 1, q);
        if (!IntersectRoomLines(v[0], v[1], reach[0], reach[1], p[0], p[1], q[0], q[1], 0.0f, &x, &z)) {
            continue;
        }
        const bool atP = !(x - p[0] >= kAngleSlack || p[0] - x >= kAngleSlack || z - p[1] >= kAngleSlack ||
                           p[1] - z >= kAngleSlack);
        const bool atQ = !(x - q[0] >= kAngleSlack || q[0] - x >= kAngleSlack || z - q[1] >= kAngleSlack ||
                           q[1] - z >= kAngleSlack);
        if (!atP && !atQ) {
            return false;
        }
    }
    return true;
}

void DrawWallSegmentDimensions(HDC dc, RoomSet* set, PlanObject* wall, PathPoint* start, PathPoint* end) {
    const DesignSettings* settings = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (!dc || !settings || !wall || !start || !end) {
        return;
    }
    const WallSide* w = FindWallSideByKeyPair(wall, start->Serial, end->Serial);
    float f1[2], f2[2];
    if (!FaceLine(set, w, f1, f2)) {
        return;
    }
    float length = 0.0f;
    const float a = VectorAngleAndLength(f1[0], f1[1], f2[0], f2[1], &length);
    const float r = wall->LineWidth - 4.0f;
    const bool flipped = InteriorOnFace2(start) != 0;
    const bool dimensions = !(start->SegmentFlags & kAutoDimensionsOff);
    const bool callouts = !(start->SegmentFlags & kCalloutsOff);
    const std::vector<Opening> openings = OpeningsOnSegment(wall, start);
    if (openings.empty()) {
        if (dimensions) {
            DrawWallDimension(dc, f1, f2, f1, f2, !flipped, r + 5.0f, r + 5.0f);
        }
        return;
    }
    if (InteriorSideKnown(start) != 0) {
        // Locations measured on the wall's surface: the face line moves over to the other face.
        float dx = 0.0f, dz = 0.0f;
        PolarOffset(flipped ? a + kQuarterTurnF : a - kQuarterTurnF,
                    PlanUnitsToDisplay(wall->LineWidth / 2.0f, settings, false), &dx, &dz);
        f1[0] += dx, f1[1] += dz;
        f2[0] += dx, f2[1] += dz;
    }
    float previous[2];
    Copy(f1, previous);
    bool stagger = false;
    for (size_t k = 0; k < openings.size(); k++) {
        float centre[2];
        PolarOffset(a, openings[k].record->offset, &centre[0], &centre[1]);
        centre[0] += start->X;
        centre[1] += start->Y;
        if (dimensions) {
            DrawWallDimension(dc, f1, f2, previous, centre, !flipped, r + 5.0f, r + 5.0f);
        }
        const float spacing = Distance(previous, centre);
        Copy(centre, previous);
        if (callouts) {
            stagger = NextStagger(stagger, k > 0, spacing);
            DrawOpeningCallout(dc, openings[k].record, f1, f2, centre, flipped != stagger, r + 5.0f);
        }
    }
    if (dimensions) {
        DrawWallDimension(dc, f1, f2, previous, f2, !flipped, r + 5.0f, r + 5.0f);
        DrawWallDimension(dc, f1, f2, f1, f2, !flipped, r + 25.0f, r + 5.0f);
    }
}

void DrawRoomDimensions(HDC dc, Layer* floor) {
    const DesignSettings* settings = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    RoomSet* set = floor ? floor->Rooms : nullptr;
    if (!dc || !settings || !set) {
        return;
    }
    HDC target = g_App.printMode && g_App.printDC ? g_App.printDC : dc;
    HPEN pen = CreatePen(PS_SOLID, 0, PlanDeviceColour(settings->DimensionColor));
    HGDIOBJ previousPen = pen ? SelectObject(target, pen) : nullptr;
    {
        DimensionFontCache fonts;
        DrawFreeWallDimensions(dc, floor, set);
        for (int32_t i = 0; set->regions && i < set->regionCount; i++) {
            const Room* region = &set->regions[i];
            if (region->outermost && region->pointIndexCount >= 3) {
                PerimeterDimensions(dc, set, region, settings).Draw();
            }
        }
    }
    if (pen) {
        SelectObject(target, previousPen);
        DeleteObject(pen);
    }
}
