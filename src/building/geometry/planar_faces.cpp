// The planar face finder: a map of vertices, edges and pairs of opposite half-edges built from the
// segments, stripped of loose chains and bridges, whose cycles of half-edges are the faces. Every
// angular decision goes through the exact orientation test, so rounding never changes a face.
#include "building/geometry/planar_faces.h"

#include <cmath>
#include <map>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

#include "building/geometry/planar_geometry.h"
#include "building/rooms/room_scan_mode.h"
#include "core/base/memory.h"

namespace {

class HalfEdge;
class FaceRing;

class GraphElement {
  public:
    virtual ~GraphElement() = default;
    virtual bool IsMarked() const { return marked_ != 0; }
    virtual void SetMarked(bool marked) { marked_ = marked ? 1 : 0; }
    virtual bool IsRemoved() const { return removed_ != 0; }
    virtual void SetRemoved(bool removed) { removed_ = removed ? 1 : 0; }

  private:
    uint8_t removed_ = 0;
    uint8_t marked_ = 0;
};

bool EdgeAngleLess(const HalfEdge* a, const HalfEdge* b);

// The half-edges leaving one vertex, in the order they were added until first sorted by angle.
class OutgoingEdgeList {
  public:
    virtual ~OutgoingEdgeList() = default;

    void Add(HalfEdge* edge) {
        edges_.push_back(edge);
        sorted_ = false;
    }

    // Sorted counter-clockwise from +x, once after the last addition. Half-edges that compare equal
    // keep the order they were added in: a half-edge that is less than the first goes to the
    // front, any other moves back past each neighbour it is less than and stops at the first it
    // is not.
    const std::vector<HalfEdge*>& SortedOutgoing() {
        if (!sorted_) {
            for (size_t i = 1; i < edges_.size(); i++) {
                HalfEdge* edge = edges_[i];
                if (EdgeAngleLess(edge, edges_[0])) {
                    for (size_t j = i; j > 0; j--) {
                        edges_[j] = edges_[j - 1];
                    }
                    edges_[0] = edge;
                } else {
                    size_t j = i;
                    while (EdgeAngleLess(edge, edges_[j - 1])) {
                        edges_[j] = edges_[j - 1];
                        j--;
                    }
                    edges_[j] = edge;
                }
            }
            sorted_ = true;
        }
        return edges_;
    }

    // Removed half-edges count too.
    int32_t VertexDegree() const { return (int32_t)edges_.size(); }
    const std::vector<HalfEdge*>& Edges() const { return edges_; }

  private:
    bool sorted_ = false;
    std::vector<HalfEdge*> edges_;
};

class GraphVertex : public GraphElement {
  public:
    explicit GraphVertex(const PlanarPoint& point) : point(point), outgoing(new OutgoingEdgeList) {}
    PlanarPoint point;
    std::unique_ptr<OutgoingEdgeList> outgoing;
};

class GraphEdgeBase : public GraphElement {
  public:
    HalfEdge* halfEdges[2] = {nullptr, nullptr}; // forward, then reverse
};

class GraphEdge : public GraphEdgeBase {
  public:
    explicit GraphEdge(PlanarPolyline* polyline) : polyline(polyline) {}
    PlanarPolyline* polyline;
};

class HalfEdgeBase : public GraphElement {
  public:
    HalfEdgeBase(bool forward, const PlanarPoint& origin, const PlanarPoint& direction, GraphVertex* from,
                 GraphVertex* to)
        : forward(forward ? 1 : 0), origin(origin), direction(direction), originVertex(from),
          destinationVertex(to) {
        const double dx = direction.x - origin.x;
        const double dy = direction.y - origin.y;
        if (dy >= 0.0) {
            quadrant = dx >= 0.0 ? 0 : 1;
        } else {
            quadrant = dx < 0.0 ? 2 : 3;
        }
    }

    // +1 when this half-edge leaves its vertex at a greater angle than `other` (counter-clockwise
    // from +x), -1 at a smaller one, 0 in exactly the same direction.
    int CompareEdgeAngles(const HalfEdgeBase& other) const {
        if (quadrant != other.quadrant) {
            return quadrant > other.quadrant ? 1 : -1;
        }
        return PointOrientation(other.origin, other.direction, direction);
    }

    uint8_t forward;
    int32_t quadrant;
    PlanarPoint origin;
    PlanarPoint direction;
    HalfEdge* twin = nullptr;
    GraphEdge* edge = nullptr;
    GraphVertex* originVertex;
    GraphVertex* destinationVertex;
};

class HalfEdge : public HalfEdgeBase {
  public:
    using HalfEdgeBase::HalfEdgeBase;
    int32_t cycle = -1;
    FaceRing* ring = nullptr;
    HalfEdge* next = nullptr;
};

bool EdgeAngleLess(const HalfEdge* a, const HalfEdge* b) {
    return a->CompareEdgeAngles(*b) < 0;
}

struct PointOrder {
    bool operator()(const PlanarPoint& p, const PlanarPoint& q) const { return PlanarPointLess(p, q); }
};

class VertexIndex {
  public:
    virtual ~VertexIndex() = default;
    std::map<PlanarPoint, GraphVertex*, PointOrder> vertices;
};

// One cycle of half-edges that became a ring, in walking order from the half-edge it started at.
class FaceRing {
  public:
    std::vector<HalfEdge*> halfEdges;

    // The points of each half-edge's polyline, head to tail: every point twice in a row, and the
    // first point again at the end.
    const PlanarPointList& RingPoints() {
        if (!points_) {
            points_.reset(new PlanarPointList);
            for (HalfEdge* e : halfEdges) {
                const PlanarPolyline* line = e->edge->polyline;
                const int32_t count = line->PointCount();
                for (int32_t i = 0; i < count; i++) {
                    points_->push_back(line->PointAt(e->forward ? i : count - 1 - i));
                }
            }
        }
        return *points_;
    }

    PlanarRing& RingCurve() {
        if (!ring_) {
            ring_.reset(new PlanarRing(RingPoints()));
        }
        return *ring_;
    }

    bool HasValidRing() { return IsValidRing(RingCurve()); }

    PlanarPointList OutputPolygon() { return MakeSimplePolygon(RingPoints()); }

  private:
    std::unique_ptr<PlanarRing> ring_;
    std::unique_ptr<PlanarPointList> points_;
};

class PlanarMapBase {
  public:
    virtual ~PlanarMapBase() = default;
    std::vector<GraphEdge*> edges;    // in insertion order
    std::vector<HalfEdge*> halfEdges; // forward then reverse, per inserted polyline
    VertexIndex index;
};

class PlanarMap : public PlanarMapBase {
  public:
    ~PlanarMap() override = default;

    void InsertCurve(PlanarPolyline* polyline) {
        if (polyline->PointCount() < 2) {
            return;
        }
        const PlanarPoint a = polyline->PointAt(0);
        const PlanarPoint b = polyline->PointAt(1);
        GraphVertex* from = FindOrAddVertex(a);
        GraphVertex* to = FindOrAddVertex(b);
        HalfEdge* forward = new HalfEdge(true, a, b, from, to);
        ownedHalfEdges_.emplace_back(forward);
        HalfEdge* reverse = new HalfEdge(false, b, a, to, from);
        ownedHalfEdges_.emplace_back(reverse);
        GraphEdge* edge = new GraphEdge(polyline);
        ownedEdges_.emplace_back(edge);
        LinkHalfEdges(edge, forward, reverse);
        edges.push_back(edge);
        halfEdges.push_back(forward);
        halfEdges.push_back(reverse);
    }

    // Loose chains go, from their loose ends inwards, and so does every group of walls that
    // encloses nothing.
    void PruneDanglingEdges() {
        std::vector<GraphVertex*> stack;
        for (const auto& entry : index.vertices) {
            if (entry.second->outgoing->VertexDegree() == 1) {
                stack.push_back(entry.second);
            }
        }
        while (!stack.empty()) {
            GraphVertex* vertex = stack.back();
            stack.pop_back();
            const std::vector<HalfEdge*>& leaving = vertex->outgoing->Edges();
            for (HalfEdge* e : leaving) {
                e->SetRemoved(true);
                e->twin->SetRemoved(true);
            }
            for (HalfEdge* e : leaving) {
                GraphVertex* destination = e->destinationVertex;
                int32_t left = 0;
                for (HalfEdge* d : destination->outgoing->Edges()) {
                    if (!d->IsRemoved()) {
                        left++;
                    }
                }
                if (left == 1) {
                    stack.push_back(destination);
                }
            }
        }
    }

    // Segments with the same cycle on both sides join separate outlines or tie a free-standing
    // group to the outline around it; they bound no face of their own.
    void RemoveBridges() {
        LinkNextEdges();
        NumberCycles();
        for (HalfEdge* e : halfEdges) {
            if (!e->IsRemoved() && e->twin->cycle == e->cycle) {
                e->SetRemoved(true);
                e->twin->SetRemoved(true);
            }
        }
    }

    void BuildRings() {
        LinkNextEdges();
        for (HalfEdge* e : halfEdges) {
            e->cycle = -1;
        }
        std::vector<HalfEdge*> starts = NumberCycles();
        SplitRepeatedVertices(starts);
        for (HalfEdge* e : halfEdges) {
            if (!e->IsRemoved() && !e->ring) {
                CreateRing(e);
            }
        }
    }

    const std::vector<std::unique_ptr<FaceRing>>& Rings() const { return rings_; }

  private:
    GraphVertex* FindOrAddVertex(const PlanarPoint& point) {
        auto found = index.vertices.find(point);
        if (found != index.vertices.end()) {
            return found->second;
        }
        GraphVertex* vertex = new GraphVertex(point);
        ownedVertices_.emplace_back(vertex);
        index.vertices.emplace(point, vertex);
        return vertex;
    }

    static void LinkHalfEdges(GraphEdge* edge, HalfEdge* forward, HalfEdge* reverse) {
        edge->halfEdges[0] = forward;
        edge->halfEdges[1] = reverse;
        forward->edge = edge;
        reverse->edge = edge;
        forward->twin = reverse;
        reverse->twin = forward;
        forward->originVertex->outgoing->Add(forward);
        reverse->originVertex->outgoing->Add(reverse);
    }

    // A walk that arrives along an edge leaves along the next edge counter-clockwise from it, so
    // every cycle keeps its region on its right.
    static void LinkNextAtVertex(GraphVertex* vertex) {
        std::vector<HalfEdge*> kept;
        for (HalfEdge* e : vertex->outgoing->SortedOutgoing()) {
            if (!e->IsRemoved()) {
                kept.push_back(e);
            }
        }
        for (size_t i = 0; i < kept.size(); i++) {
            kept[i]->twin->next = kept[(i + 1) % kept.size()];
        }
    }

    void LinkNextEdges() {
        for (const auto& entry : index.vertices) {
            LinkNextAtVertex(entry.second);
        }
    }

    // The half-edges met following next from `start` until it comes round again. A broken chain
    // stops the walk instead of running on for ever.
    std::vector<HalfEdge*> CollectCycle(HalfEdge* start) const {
        std::vector<HalfEdge*> cycle;
        HalfEdge* e = start;
        do {
            cycle.push_back(e);
            e = e->next;
        } while (e && e != start && cycle.size() <= halfEdges.size());
        return cycle;
    }

    std::vector<HalfEdge*> NumberCycles() {
        std::vector<HalfEdge*> starts;
        int32_t number = 0;
        for (HalfEdge* e : halfEdges) {
            if (e->IsRemoved() || e->cycle != -1) {
                continue;
            }
            number++;
            for (HalfEdge* member : CollectCycle(e)) {
                member->cycle = number;
            }
            starts.push_back(e);
        }
        return starts;
    }

    std::vector<GraphVertex*> FindRepeatedVertices(HalfEdge* start) const {
        std::vector<GraphVertex*> repeated;
        const int32_t c = start->cycle;
        for (HalfEdge* e : CollectCycle(start)) {
            int32_t carrying = 0;
            for (HalfEdge* o : e->originVertex->outgoing->Edges()) {
                if (o->cycle == c) {
                    carrying++;
                }
            }
            if (carrying > 1) {
                repeated.push_back(e->originVertex);
            }
        }
        return repeated;
    }

    // Each half-edge of cycle c arriving at the vertex leaves along the first half-edge of cycle c
    // met after it clockwise, so a cycle that passed the vertex twice falls apart in two.
    static void RelinkAtRepeatedVertex(GraphVertex* vertex, int32_t c) {
        const std::vector<HalfEdge*>& sorted = vertex->outgoing->SortedOutgoing();
        HalfEdge* pending = nullptr;
        HalfEdge* first = nullptr;
        for (size_t i = sorted.size(); i-- > 0;) {
            HalfEdge* o = sorted[i];
            if (o->cycle == c) {
                if (pending) {
                    pending->next = o;
                    pending = nullptr;
                }
                if (!first) {
                    first = o;
                }
            } else if (o->twin->cycle == c) {
                pending = o->twin;
            }
        }
        if (pending) {
            pending->next = first;
        }
    }

    void SplitRepeatedVertices(const std::vector<HalfEdge*>& starts) {
        for (HalfEdge* start : starts) {
            const int32_t c = start->cycle;
            for (GraphVertex* vertex : FindRepeatedVertices(start)) {
                RelinkAtRepeatedVertex(vertex, c);
            }
        }
    }

    void CreateRing(HalfEdge* start) {
        FaceRing* ring = new FaceRing;
        rings_.emplace_back(ring);
        HalfEdge* e = start;
        while (e && !e->ring) {
            ring->halfEdges.push_back(e);
            e->ring = ring;
            e = e->next;
        }
    }

    std::vector<std::unique_ptr<GraphEdge>> ownedEdges_;
    std::vector<std::unique_ptr<HalfEdge>> ownedHalfEdges_;
    std::vector<std::unique_ptr<GraphVertex>> ownedVertices_;
    std::vector<std::unique_ptr<FaceRing>> rings_;
};

class FaceFinder {
  public:
    void AddCurve(PlanarPolyline* polyline) {
        polylines_.emplace_back(polyline);
        if (!map_) {
            map_.reset(new PlanarMap);
        }
        map_->InsertCurve(polyline);
    }

    // The face outlines, handed to the caller.
    std::vector<PlanarPointList> TakeFaces() {
        if (!found_ && map_) {
            FindFaces();
            found_ = true;
        }
        return std::move(output_);
    }

  private:
    void FindFaces() {
        map_->PruneDanglingEdges();
        map_->RemoveBridges();
        map_->BuildRings();
        for (const auto& ring : map_->Rings()) {
            if (!ring->HasValidRing()) {
                continue;
            }
            // A counter-clockwise ring is the outside of a connected group of walls.
            if (IsRingCounterClockwise(ring->RingPoints())) {
                outerRings_.push_back(ring.get());
            } else {
                faceRings_.push_back(ring.get());
            }
        }
        for (FaceRing* ring : faceRings_) {
            output_.push_back(ring->OutputPolygon());
        }
    }

    std::vector<std::unique_ptr<PlanarPolyline>> polylines_;
    std::unique_ptr<PlanarMap> map_;
    std::vector<FaceRing*> outerRings_;
    std::vector<FaceRing*> faceRings_;
    std::vector<PlanarPointList> output_;
    bool found_ = false;
};

constexpr float kSameEnd = 0.005f;

bool Near(float u, float v) {
    return std::fabs(u - v) < kSameEnd;
}

bool Joins(const FaceSegment& s, float x1, float y1, float x2, float y2) {
    return (Near(s.x1, x1) && Near(s.y1, y1) && Near(s.x2, x2) && Near(s.y2, y2)) ||
           (Near(s.x1, x2) && Near(s.y1, y2) && Near(s.x2, x1) && Near(s.y2, y1));
}

// The segments by the whole-unit cell of their first end. A segment within the tolerance of a
// pair has its first end near one of the pair's points, so the cells around both points hold
// every candidate; the lowest matching index is the plain scan's first match.
class SegmentIndex {
  public:
    SegmentIndex(const FaceSegment* segments, int32_t count) : segments_(segments) {
        for (int32_t i = 0; i < count; i++) {
            cells_[Key(Cell(segments[i].x1), Cell(segments[i].y1))].push_back(i);
        }
    }

    int32_t FirstJoining(float x1, float y1, float x2, float y2) const {
        int32_t best = -1;
        Search(x1, y1, x1, y1, x2, y2, &best);
        Search(x2, y2, x1, y1, x2, y2, &best);
        return best;
    }

  private:
    static int64_t Cell(float v) { return (int64_t)std::floor(v); }
    static int64_t Key(int64_t cx, int64_t cy) { return (cx << 32) ^ (cy & 0xFFFFFFFF); }

    // The cells are searched with twice the tolerance, so rounding at a cell border never hides a
    // candidate; the exact test decides.
    void Search(float px, float py, float x1, float y1, float x2, float y2, int32_t* best) const {
        const float margin = 2 * kSameEnd;
        for (int64_t cx = Cell(px - margin); cx <= Cell(px + margin); cx++) {
            for (int64_t cy = Cell(py - margin); cy <= Cell(py + margin); cy++) {
                auto found = cells_.find(Key(cx, cy));
                if (found == cells_.end()) {
                    continue;
                }
                for (int32_t i : found->second) {
                    if ((*best == -1 || i < *best) && Joins(segments_[i], x1, y1, x2, y2)) {
                        *best = i;
                    }
                }
            }
        }
    }

    const FaceSegment* segments_;
    std::unordered_map<int64_t, std::vector<int32_t>> cells_;
};

// Each face edge raises the use count of the first segment joining its two points.
void CountSegmentUse(FaceSegment* segments, int32_t segmentCount, const PlanarFace* faces,
                     int32_t faceCount) {
    std::unique_ptr<SegmentIndex> index;
    if (RoomScansIndexed()) {
        index.reset(new SegmentIndex(segments, segmentCount));
    }
    for (int32_t f = 0; f < faceCount; f++) {
        const PlanarFace& face = faces[f];
        for (int32_t j = 1; j <= face.pointCount; j++) {
            const FacePoint& a = j < face.pointCount ? face.points[j - 1] : face.points[0];
            const FacePoint& b = j < face.pointCount ? face.points[j] : face.points[face.pointCount - 1];
            int32_t found = -1;
            if (index) {
                found = index->FirstJoining(a.x, a.y, b.x, b.y);
            } else {
                for (int32_t i = 0; i < segmentCount; i++) {
                    if (Joins(segments[i], a.x, a.y, b.x, b.y)) {
                        found = i;
                        break;
                    }
                }
            }
            if (found >= 0) {
                segments[found].useCount++;
            }
        }
    }
}

} // namespace

PlanarFace* FindPlanarFaces(FaceSegment* segments, int32_t segmentCount, int32_t* faceCount) {
    if (!segments || segmentCount < 3 || !faceCount) {
        return nullptr;
    }
    *faceCount = 0;
    std::vector<PlanarPointList> polygons;
    try {
        FaceFinder finder;
        for (int32_t i = 0; i < segmentCount; i++) {
            const FaceSegment& s = segments[i];
            finder.AddCurve(new PlanarPolyline(PlanarPoint{s.x1, s.y1}, PlanarPoint{s.x2, s.y2}));
        }
        polygons = finder.TakeFaces();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    const int32_t count = (int32_t)polygons.size();
    *faceCount = count;
    PlanarFace* faces = static_cast<PlanarFace*>(
        AllocRecord(sizeof(PlanarFace) * (size_t)(count > 0 ? count : 1), "PlanarFaces"));
    if (!faces) {
        return nullptr;
    }
    for (int32_t f = 0; f < count; f++) {
        const PlanarPointList& polygon = polygons[(size_t)f];
        if (polygon.empty()) {
            continue;
        }
        faces[f].points =
            static_cast<FacePoint*>(AllocRecord(sizeof(FacePoint) * polygon.size(), "PlanarFacePoints"));
        if (!faces[f].points) {
            continue;
        }
        faces[f].pointCount = (int32_t)polygon.size();
        for (size_t i = 0; i < polygon.size(); i++) {
            faces[f].points[i].x = (float)polygon[i].x;
            faces[f].points[i].y = (float)polygon[i].y;
        }
    }
    CountSegmentUse(segments, segmentCount, faces, count);
    return faces;
}

void FreePlanarFaces(PlanarFace* faces, int32_t faceCount) {
    if (!faces) {
        return;
    }
    for (int32_t f = 0; f < faceCount; f++) {
        FreeRecord(faces[f].points);
    }
    FreeRecord(faces);
}
