// The wavefront of a roof skeleton: edge events (an edge of the wavefront shrinks to nothing and
// its two ends become one node), split events (a reflex corner runs into an edge across the
// outline and cuts the wavefront in two), the closing triangle, and the face tracing afterwards.
#include "building/roofs/roof_skeleton.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "core/base/memory.h"
#include "core/geometry/angles.h"

struct SkeletonEvent {
    double height;               // kSkeletonInfinity: no event
    SkeletonPoint point;
    SkeletonVertex* left;
    SkeletonVertex* right;
    uint8_t type;                // kEdgeEvent or kSplitEvent
    uint32_t order;              // queuing order: events of nearly one height come out in it
};

namespace {

constexpr uint8_t kEdgeEvent = 0;
constexpr uint8_t kSplitEvent = 1;

// ---- growable lists ------------------------------------------------------------------------------

template <typename T> bool GrowTo(T** items, int32_t* capacity, int32_t needed, const char* tag) {
    if (needed <= *capacity) {
        return true;
    }
    int32_t grown = *capacity < 16 ? 16 : *capacity * 2;
    grown = grown < needed ? needed : grown;
    T* bigger = *items ? static_cast<T*>(ResizeRecord(*items, sizeof(T) * grown))
                       : static_cast<T*>(AllocRecord(sizeof(T) * grown, tag));
    if (!bigger) {
        return false;
    }
    *items = bigger;
    *capacity = grown;
    return true;
}

bool ListVertex(RoofSkeleton* sk, SkeletonVertex* v) {
    if (!GrowTo(&sk->vertices, &sk->vertexCapacity, sk->vertexCount + 1, "SkeletonVertexList")) {
        sk->failed = true;
        FreeRecord(v);
        return false;
    }
    v->id = sk->vertexCount;
    sk->vertices[sk->vertexCount++] = v;
    return true;
}

SkeletonVertex* NewVertex(RoofSkeleton* sk) {
    SkeletonVertex* v = AllocRecordOf<SkeletonVertex>("SkeletonVertex");
    if (!v) {
        sk->failed = true;
        return nullptr;
    }
    v->id = -1;
    return v;
}

void AppendLine(RoofSkeleton* sk, SkeletonLine*** list, int32_t* count, int32_t* capacity, const char* tag,
                SkeletonVertex* lower, SkeletonVertex* higher) {
    SkeletonLine* line = AllocRecordOf<SkeletonLine>("SkeletonLine");
    if (!line || !GrowTo(list, capacity, *count + 1, tag)) {
        FreeRecord(line);
        sk->failed = true;
        return;
    }
    line->index = -1;
    line->lower = lower;
    line->higher = higher;
    (*list)[(*count)++] = line;
}

void AddLine(RoofSkeleton* sk, SkeletonVertex* lower, SkeletonVertex* higher) {
    AppendLine(sk, &sk->lines, &sk->lineCount, &sk->lineCapacity, "SkeletonLineList", lower, higher);
}

void AddEaveEdge(RoofSkeleton* sk, SkeletonVertex* start, SkeletonVertex* end) {
    AppendLine(sk, &sk->eaveEdges, &sk->eaveEdgeCount, &sk->eaveEdgeCapacity, "SkeletonEaveList", start, end);
}

// ---- the event queue: a heap of least height first, nearly equal heights in queuing order ------

bool EventBefore(const SkeletonEvent& a, const SkeletonEvent& b) {
    if (ClearlyLess(a.height, b.height)) {
        return true;
    }
    return !ClearlyGreater(a.height, b.height) && a.order < b.order;
}

void QueueEvent(RoofSkeleton* sk, SkeletonEvent event) {
    if (NearlyEqual(event.height, kSkeletonInfinity) || !std::isfinite(event.height)) {
        return;
    }
    if (!GrowTo(&sk->queue, &sk->queueCapacity, sk->queueCount + 1, "SkeletonEventQueue")) {
        sk->failed = true;
        return;
    }
    event.order = sk->eventsQueued++;
    int32_t at = sk->queueCount++;
    while (at > 0) {
        int32_t parent = (at - 1) / 2;
        if (!EventBefore(event, sk->queue[parent])) {
            break;
        }
        sk->queue[at] = sk->queue[parent];
        at = parent;
    }
    sk->queue[at] = event;
}

SkeletonEvent TakeEvent(RoofSkeleton* sk) {
    SkeletonEvent first = sk->queue[0];
    SkeletonEvent last = sk->queue[--sk->queueCount];
    int32_t at = 0;
    for (;;) {
        int32_t child = 2 * at + 1;
        if (child >= sk->queueCount) {
            break;
        }
        if (child + 1 < sk->queueCount && EventBefore(sk->queue[child + 1], sk->queue[child])) {
            child++;
        }
        if (!EventBefore(sk->queue[child], last)) {
            break;
        }
        sk->queue[at] = sk->queue[child];
        at = child;
    }
    if (sk->queueCount > 0) {
        sk->queue[at] = last;
    }
    return first;
}

// ---- events of one vertex ------------------------------------------------------------------------

// The height of the roof plane standing on the eave line at the point.
double PlaneHeight(const SkeletonRay& eaveLine, const SkeletonPoint& p) {
    return DistanceToLine(eaveLine, p) * eaveLine.rise;
}

bool IsActive(const SkeletonVertex* x) {
    return !x->done && x->next && x->prev;
}

// Where v's axis reaches the roof plane of the edge from e to f; the infinite point when it
// does not.
SkeletonPoint ComputeSplitPoint(const SkeletonVertex* v, const SkeletonVertex* e, const SkeletonVertex* f) {
    SkeletonPoint a = IntersectSkeletonLines(v->rightLine, f->leftLine);
    SkeletonPoint b = IntersectSkeletonLines(v->leftLine, e->rightLine);
    if (!IsInfinitePoint(a) && !IsInfinitePoint(b) && (IsPointOnRay(v->rightLine, a) || IsPointOnRay(v->leftLine, b))) {
        return InfiniteSkeletonPoint();
    }
    SkeletonPoint m = IntersectSkeletonLines(e->rightLine, v->axis);
    if (IsInfinitePoint(m)) {
        return InfiniteSkeletonPoint();
    }
    SkeletonRay r = RayTowards(m, v->position, 0, kSlopedRay);
    // The edge's plane rises along r by its own rise times sin(edge angle - r's angle).
    double riseAlong = e->rightLine.rise * (e->rightLine.dirZ * r.dirX - e->rightLine.dirX * r.dirZ);
    r.slope = std::atan(riseAlong);
    r.rise = std::fabs(riseAlong);
    SkeletonPoint s = IntersectRays(v->axis, r);
    if (IsInfinitePoint(s)) {
        return s;
    }
    s.y = PlaneHeight(v->leftLine, s);
    return s;
}

// The split point when it lies in the wedge the edge e->f sweeps between the axes at its ends.
SkeletonPoint CheckSplitCandidate(const SkeletonVertex* v, const SkeletonVertex* e, const SkeletonVertex* f) {
    if (IsInfinitePoint(IntersectRays(v->axis, e->rightLine)) && IsInfinitePoint(IntersectRays(v->axis, f->leftLine))) {
        return InfiniteSkeletonPoint();
    }
    SkeletonPoint s = ComputeSplitPoint(v, e, f);
    if (IsInfinitePoint(s)) {
        return s;
    }
    double alphaE = WrapSkeletonAngle(e->axis.angle - e->rightLine.angle);
    double alphaF = WrapSkeletonAngle(f->axis.angle - f->leftLine.angle);
    double betaE = WrapSkeletonAngle(PlanDirection(e->position, s) - e->rightLine.angle);
    double betaF = WrapSkeletonAngle(PlanDirection(f->position, s) - f->leftLine.angle);
    bool insideE = (!ClearlyGreater(betaE, 0) && !ClearlyLess(betaE, alphaE)) || AnglesEqual(betaE, 0) ||
                   AnglesEqual(betaE, alphaE);
    bool insideF = (!ClearlyLess(betaF, 0) && !ClearlyGreater(betaF, alphaF)) || AnglesEqual(betaF, 0) ||
                   AnglesEqual(betaF, alphaF);
    return insideE && insideF ? s : InfiniteSkeletonPoint();
}

// The nearest edge of the wavefront that v's axis reaches: its distance (kSkeletonInfinity when
// there is none), the split point and the edge's start.
double FindNearestSplit(const RoofSkeleton* sk, const SkeletonVertex* v, SkeletonPoint* split,
                        SkeletonVertex** edgeStart) {
    double best = kSkeletonInfinity;
    *edgeStart = nullptr;
    *split = InfiniteSkeletonPoint();
    for (int32_t i = 0; i < sk->vertexCount; i++) {
        SkeletonVertex* e = sk->vertices[i];
        if (!IsActive(e) || e == v || e->next == v) {
            continue;
        }
        SkeletonPoint c = CheckSplitCandidate(v, e, e->next);
        if (IsInfinitePoint(c)) {
            continue;
        }
        double d = PlanDistance(c, v->position);
        if (ClearlyLess(d, best)) {
            best = d;
            *edgeStart = e;
            *split = c;
        }
    }
    return best;
}

// True when v's axis meets another vertex's axis, at a height no greater than the split's, where
// that vertex arrives no later: the split would come after the wavefront has changed there.
bool IsSplitPreempted(const RoofSkeleton* sk, const SkeletonVertex* v, const SkeletonPoint& s) {
    for (int32_t i = 0; i < sk->vertexCount; i++) {
        const SkeletonVertex* x = sk->vertices[i];
        if (!IsActive(x) || x == v) {
            continue;
        }
        if (IsPointOnRay(v->axis, x->position) && IsPointOnRay(x->axis, v->position)) {
            continue;
        }
        SkeletonPoint c = IntersectRays(v->axis, x->axis);
        if (IsInfinitePoint(c)) {
            continue;
        }
        double h1 = PlaneHeight(v->leftLine, c);
        if (ClearlyGreater(h1, s.y)) {
            continue;
        }
        double h2 = PlaneHeight(x->leftLine, c);
        if (!ClearlyGreater(h2, h1 + SkeletonTolerance)) {
            return true;
        }
    }
    return false;
}

SkeletonEvent NoEvent() {
    SkeletonEvent event = {};
    event.height = kSkeletonInfinity;
    event.point = InfiniteSkeletonPoint();
    return event;
}

SkeletonEvent ComputeVertexEvent(const RoofSkeleton* sk, SkeletonVertex* v) {
    SkeletonEvent event = NoEvent();
    SkeletonVertex* u = v->prev;
    SkeletonVertex* w = v->next;
    if (!u || !w) {
        return event;
    }
    SkeletonPoint p = AreRaysOpposed(v->axis, u->axis) ? InfiniteSkeletonPoint() : IntersectRays(v->axis, u->axis);
    SkeletonPoint q = AreRaysOpposed(v->axis, w->axis) ? InfiniteSkeletonPoint() : IntersectRays(v->axis, w->axis);
    // A vertical axis rises without moving: the neighbour's climb gives the height.
    bool vertical = NearlyEqual(v->axis.slope, kPi / 2);
    double dp = HUGE_VAL;
    double dq = HUGE_VAL;
    if (!IsInfinitePoint(p)) {
        p.y = vertical ? u->position.y + PlanDistance(p, u->position) * u->axis.rise
                       : v->position.y + PlanDistance(p, v->position) * v->axis.rise;
        dp = PlanDistance(v->position, p);
    }
    if (!IsInfinitePoint(q)) {
        q.y = vertical ? w->position.y + PlanDistance(q, w->position) * w->axis.rise
                       : v->position.y + PlanDistance(q, v->position) * v->axis.rise;
        dq = PlanDistance(v->position, q);
    }

    // Only a reflex or straight corner can run into an edge across the outline.
    double ds = kSkeletonInfinity;
    SkeletonPoint s = InfiniteSkeletonPoint();
    double turn = WrapSkeletonAngle(v->leftLine.angle - v->rightLine.angle);
    if (GreaterOrNear(turn, 0) || NearlyEqual(turn, -kPi)) {
        SkeletonPoint c = IntersectRays(v->leftLine, v->rightLine);
        if (IsInfinitePoint(c) || SamePlanPosition(c, v->position)) {
            SkeletonVertex* edgeStart = nullptr;
            ds = FindNearestSplit(sk, v, &s, &edgeStart);
        }
    }
    if (LessOrNear(ds, dp) && LessOrNear(ds, dq)) {
        event.type = kSplitEvent;
        event.point = s;
        event.left = v;
        event.right = v;
        if (IsSplitPreempted(sk, v, s)) {
            ds = kSkeletonInfinity;
            event.point = InfiniteSkeletonPoint();
        }
    }
    // An edge event wins a tie with a split, and the previous side wins a tie with the next.
    if (LessOrNear(dp, dq) && LessOrNear(dp, ds)) {
        event.type = kEdgeEvent;
        event.point = p;
        event.left = u;
        event.right = v;
    } else if (LessOrNear(dq, dp) && LessOrNear(dq, ds)) {
        event.type = kEdgeEvent;
        event.point = q;
        event.left = v;
        event.right = w;
    }
    event.height = IsInfinitePoint(event.point) ? kSkeletonInfinity : event.point.y;
    return event;
}

void QueueVertexEvent(RoofSkeleton* sk, SkeletonVertex* v) {
    QueueEvent(sk, ComputeVertexEvent(sk, v));
}

// ---- applying events -----------------------------------------------------------------------------

// A node made by an event at P between the edge on L's previous side and the edge on R's next
// side. It moves along the bisector of those two eave lines, rising as their planes do; when the
// lines are parallel it runs level between them (a ridge), or square to them when they are one
// line.
SkeletonVertex* CreateEventVertex(RoofSkeleton* sk, const SkeletonPoint& p, SkeletonVertex* left,
                                  SkeletonVertex* right) {
    SkeletonVertex* n = NewVertex(sk);
    if (!n) {
        return nullptr;
    }
    n->position = p;
    n->leftLine = left->leftLine;
    n->rightLine = right->rightLine;
    n->leftVertex = left;
    n->rightVertex = right;
    double h = PlaneHeight(n->leftLine, p);
    SkeletonPoint c = IntersectRays(n->leftLine, n->rightLine);
    if (!IsInfinitePoint(c)) {
        n->axis = RayTowards(p, c, std::atan(h / PlanDistance(p, c)), kSlopedRay);
        return n;
    }
    c = IntersectSkeletonLines(n->leftLine, n->rightLine);
    if (!IsInfinitePoint(c)) {
        SkeletonRay towards = RayTowards(p, c, std::atan(h / PlanDistance(p, c)), kSlopedRay);
        n->axis = ReversedRay(towards);
        return n;
    }
    const SkeletonPoint& other = n->rightLine.origin;
    if (IsPointOnRay(n->leftLine, other) || IsPointOnRay(ReversedRay(n->leftLine), other)) {
        n->axis = RayWithAngle(p, n->leftLine.angle + kPi / 2, n->leftLine.slope, kSlopedRay);
    } else {
        n->axis = RayWithAngle(p, n->leftLine.angle, 0, kSlopedRay);
    }
    return n;
}

void ApplyEdgeEvent(RoofSkeleton* sk, const SkeletonEvent& event) {
    SkeletonVertex* l = event.left;
    SkeletonVertex* r = event.right;
    SkeletonVertex* n = CreateEventVertex(sk, event.point, l, r);
    if (!n) {
        return;
    }
    n->prev = l->prev;
    n->next = r->next;
    if (!ListVertex(sk, n)) {
        return;
    }
    l->prev->next = n;
    r->next->prev = n;
    l->higher = n;
    r->higher = n;
    l->done = 1;
    r->done = 1;
    QueueVertexEvent(sk, n);
    AddLine(sk, l, n);
    AddLine(sk, r, n);
}

SkeletonVertex* HighestVertex(SkeletonVertex* x) {
    while (x->higher) {
        x = x->higher;
    }
    return x;
}

// A wavefront of two vertices has closed: both are done, joined by one line.
bool CloseIfPair(RoofSkeleton* sk, SkeletonVertex* n) {
    if (n->prev != n->next) {
        return false;
    }
    n->done = 1;
    n->next->done = 1;
    AddLine(sk, n, n->next);
    return true;
}

void ApplySplitEvent(RoofSkeleton* sk, const SkeletonEvent& event) {
    SkeletonVertex* v = event.left;
    SkeletonPoint s;
    SkeletonVertex* e = nullptr;
    FindNearestSplit(sk, v, &s, &e);
    // The wavefront may have moved since the event was queued: it holds only if it still hits.
    if (!e || !SamePlanPosition(s, event.point)) {
        return;
    }
    SkeletonVertex* f = e->next;
    SkeletonVertex* n1 = CreateEventVertex(sk, s, f, v);
    SkeletonVertex* n2 = n1 ? CreateEventVertex(sk, s, v, e) : nullptr;
    if (!n1 || !n2) {
        FreeRecord(n1);
        return;
    }
    v->done = 1;
    SkeletonVertex* before = HighestVertex(e);
    n1->prev = before;
    n1->next = v->next;
    if (!ListVertex(sk, n1)) {
        FreeRecord(n2);
        return;
    }
    before->next = n1;
    v->next->prev = n1;
    v->higher = n1;
    SkeletonVertex* after = HighestVertex(f);
    n2->prev = v->prev;
    n2->next = after;
    if (!ListVertex(sk, n2)) {
        return;
    }
    v->prev->next = n2;
    after->prev = n2;
    v->higher = n2;
    AddLine(sk, v, n1);
    AddLine(sk, n1, n2);
    AddLine(sk, n2, n1);
    for (SkeletonVertex* n : {n1, n2}) {
        if (!CloseIfPair(sk, n)) {
            QueueVertexEvent(sk, n);
        }
    }
}

void ApplyLastTriangle(RoofSkeleton* sk, const SkeletonEvent& event) {
    SkeletonVertex* l = event.left;
    SkeletonVertex* r = event.right;
    SkeletonVertex* x = l->prev;
    l->done = 1;
    r->done = 1;
    x->done = 1;
    SkeletonVertex* m = NewVertex(sk);
    if (!m) {
        return;
    }
    m->done = 1;
    m->position = event.point;
    if (!ListVertex(sk, m)) {
        return;
    }
    AddLine(sk, l, m);
    AddLine(sk, r, m);
    AddLine(sk, x, m);
}

void ClearSkeleton(RoofSkeleton* sk) {
    for (int32_t i = 0; i < sk->vertexCount; i++) {
        FreeRecord(sk->vertices[i]);
    }
    for (int32_t i = 0; i < sk->lineCount; i++) {
        FreeRecord(sk->lines[i]);
    }
    for (int32_t i = 0; i < sk->eaveEdgeCount; i++) {
        FreeRecord(sk->eaveEdges[i]);
    }
    sk->vertexCount = 0;
    sk->lineCount = 0;
    sk->eaveEdgeCount = 0;
    sk->queueCount = 0;
    sk->eventsQueued = 0;
    sk->eaveVertexCount = 0;
    sk->eaveEdgeNumber = 0;
    sk->failed = false;
}

// Drops each corner that repeats the position of the corner before it; returns the new count.
int32_t RemoveRepeatedCorners(EaveContour* contour) {
    if (contour->count <= 0 || !contour->vertices) {
        return 0;
    }
    EaveVertex* v = contour->vertices;
    SkeletonPoint before = v[0].position;
    int32_t kept = 1;
    for (int32_t i = 1; i < contour->count; i++) {
        SkeletonPoint here = v[i].position;
        if (!SamePlanPosition(here, before)) {
            v[kept++] = v[i];
        }
        before = here;
    }
    contour->count = kept;
    return kept;
}

// ---- faces ---------------------------------------------------------------------------------------

bool IsEaveLine(const RoofSkeleton* sk, const SkeletonLine* line) {
    return line->index < sk->eaveEdgeNumber;
}

SkeletonLine* FindEaveLine(const RoofSkeleton* sk, const SkeletonPoint& a, const SkeletonPoint& b) {
    for (int32_t i = 0; i < sk->lineCount; i++) {
        SkeletonLine* line = sk->lines[i];
        if (SamePlanPosition(line->lower->position, a) && SamePlanPosition(line->higher->position, b)) {
            return line;
        }
    }
    return nullptr;
}

// The line ends of the skeleton filed by position in cells a few tolerances wide, so that the lines
// meeting at a node are found among the few filed in and around its cell rather than among all.
class LineEndGrid {
  public:
    explicit LineEndGrid(const RoofSkeleton* sk) {
        for (int32_t i = 0; i < sk->lineCount; i++) {
            const SkeletonLine* line = sk->lines[i];
            cells_[Key(Cell(line->lower->position.x), Cell(line->lower->position.z))].push_back(i);
            cells_[Key(Cell(line->higher->position.x), Cell(line->higher->position.z))].push_back(i);
        }
    }

    // The indices of every line with an end within the tolerance of the point (and a few more),
    // in list order, each once.
    const std::vector<int32_t>& Near(const SkeletonPoint& p) {
        near_.clear();
        const int64_t cx = Cell(p.x), cz = Cell(p.z);
        for (int64_t dx = -1; dx <= 1; dx++) {
            for (int64_t dz = -1; dz <= 1; dz++) {
                auto found = cells_.find(Key(cx + dx, cz + dz));
                if (found != cells_.end()) {
                    near_.insert(near_.end(), found->second.begin(), found->second.end());
                }
            }
        }
        std::sort(near_.begin(), near_.end());
        near_.erase(std::unique(near_.begin(), near_.end()), near_.end());
        return near_;
    }

  private:
    static constexpr double kCellSize = 4 * SkeletonTolerance;
    static int64_t Cell(double v) { return (int64_t)std::floor(v / kCellSize); }
    static int64_t Key(int64_t cx, int64_t cz) { return cx * 1000000007LL + cz; }

    std::unordered_map<int64_t, std::vector<int32_t>> cells_;
    std::vector<int32_t> near_;
};

// The line that continues the face after arriving at `node` along `current`: of the lines with an
// end there, the first turn counter-clockwise from the way back.
SkeletonLine* FindNextFaceLine(const RoofSkeleton* sk, LineEndGrid* grid, const SkeletonLine* current,
                               bool currentUp, const SkeletonPoint& node) {
    const SkeletonPoint& from = currentUp ? current->lower->position : current->higher->position;
    double alpha = PlanDirection(from, node);
    bool fromEave = IsEaveLine(sk, current);
    SkeletonLine* best = nullptr;
    double bestTurn = 0;
    for (int32_t i : grid->Near(node)) {
        SkeletonLine* line = sk->lines[i];
        if (line->index == current->index) {
            continue;
        }
        bool atLower = SamePlanPosition(line->lower->position, node);
        bool atHigher = SamePlanPosition(line->higher->position, node);
        if (!atLower && !atHigher) {
            continue;
        }
        if (IsEaveLine(sk, line) && (fromEave || atHigher)) {
            continue;
        }
        const SkeletonPoint& other = atLower ? line->higher->position : line->lower->position;
        double turn = WrapSkeletonAngle(PlanDirection(node, other) - alpha) + kPi;
        if (!best || ClearlyLess(turn, bestTurn)) {
            best = line;
            bestTurn = turn;
        }
    }
    return best;
}

bool LinkContourFaces(RoofSkeleton* sk, LineEndGrid* grid, const EaveContour& contour) {
    int32_t n = contour.count;
    for (int32_t a = 0; a < n; a++) {
        const SkeletonPoint& pa = contour.vertices[a].position;
        const SkeletonPoint& pb = contour.vertices[(a + 1) % n].position;
        SkeletonLine* current = FindEaveLine(sk, pa, pb);
        if (!current) {
            return false;
        }
        bool up = true;
        SkeletonPoint node = pb;
        bool closed = false;
        // Each line is used at most once in each direction, so a face has fewer steps than that.
        for (int32_t step = 0; step <= 2 * sk->lineCount && !closed; step++) {
            SkeletonLine* next = FindNextFaceLine(sk, grid, current, up, node);
            if (!next) {
                return false;
            }
            SkeletonLine** out = up ? &current->upOut : &current->downOut;
            bool nextUp = SamePlanPosition(next->lower->position, node);
            SkeletonLine** in = nextUp ? &next->upIn : &next->downIn;
            if (*out || *in) {
                return false;
            }
            *out = next;
            *in = current;
            const SkeletonPoint& far = nextUp ? next->higher->position : next->lower->position;
            closed = SamePlanPosition(far, pb);
            node = far;
            current = next;
            up = nextUp;
        }
        if (!closed) {
            return false;
        }
    }
    return true;
}

} // namespace

RoofSkeleton::RoofSkeleton() : queue(nullptr), queueCount(0), queueCapacity(0), eventsQueued(0), vertices(nullptr),
    vertexCount(0), vertexCapacity(0), lines(nullptr), lineCount(0), lineCapacity(0), eaveEdges(nullptr),
    eaveEdgeCount(0), eaveEdgeCapacity(0), eaveVertexCount(0), eaveEdgeNumber(0), failed(false) {}

RoofSkeleton::~RoofSkeleton() {
    ClearSkeleton(this);
    FreeRecord(queue);
    FreeRecord(vertices);
    FreeRecord(lines);
    FreeRecord(eaveEdges);
}

void RunSkeleton(RoofSkeleton* sk, EaveContour* contours, int32_t contourCount) {
    ClearSkeleton(sk);
    for (int32_t c = 0; c < contourCount && !sk->failed; c++) {
        int32_t n = RemoveRepeatedCorners(&contours[c]);
        const EaveVertex* ev = contours[c].vertices;
        int32_t base = sk->vertexCount;
        for (int32_t i = 0; i < n && !sk->failed; i++) {
            const EaveVertex& before = ev[(i + n - 1) % n];
            const EaveVertex& here = ev[i];
            const EaveVertex& after = ev[(i + 1) % n];
            SkeletonVertex* v = NewVertex(sk);
            if (!v) {
                break;
            }
            v->position = here.position;
            v->leftLine = RayTowards(here.position, before.position, before.slope, kEaveRay);
            v->rightLine = RayTowards(here.position, after.position, here.slope, kEaveRay);
            v->axis = ComputeBisector(here.position, before.position, before.slope, after.position, here.slope);
            v->leftVertex = v;
            v->rightVertex = v;
            if (!ListVertex(sk, v)) {
                break;
            }
            if (i > 0) {
                AddEaveEdge(sk, sk->vertices[base + i - 1], v);
            }
        }
        if (n > 0 && !sk->failed) {
            AddEaveEdge(sk, sk->vertices[base + n - 1], sk->vertices[base]);
        }
    }
    sk->eaveVertexCount = sk->vertexCount;
    if (sk->failed || sk->vertexCount <= 2) {
        return;
    }
    int32_t base = 0;
    for (int32_t c = 0; c < contourCount; c++) {
        int32_t n = contours[c].count;
        for (int32_t i = 0; i < n; i++) {
            SkeletonVertex* v = sk->vertices[base + i];
            v->next = sk->vertices[base + (i + 1) % n];
            v->prev = sk->vertices[base + (i + n - 1) % n];
        }
        base += n;
    }
    for (int32_t i = 0; i < sk->eaveVertexCount; i++) {
        QueueVertexEvent(sk, sk->vertices[i]);
    }
    while (sk->queueCount > 0 && !sk->failed) {
        SkeletonEvent event = TakeEvent(sk);
        SkeletonVertex* l = event.left;
        SkeletonVertex* r = event.right;
        if (l->done && r->done) {
            continue;
        }
        if (l->done || r->done) {
            // Stale: the vertex still on the wavefront looks again.
            if (!l->done) {
                QueueVertexEvent(sk, l);
            }
            if (!r->done) {
                QueueVertexEvent(sk, r);
            }
            continue;
        }
        if (event.type == kEdgeEvent) {
            if (r == l->prev->prev || l == r->next->next) {
                ApplyLastTriangle(sk, event);
            } else {
                ApplyEdgeEvent(sk, event);
            }
        } else {
            ApplySplitEvent(sk, event);
        }
    }
}

int32_t FinishSkeleton(RoofSkeleton* sk, const EaveContour* contours, int32_t contourCount) {
    if (sk->failed) {
        return 0;
    }
    // The eave edges lead the line list, the last made first.
    if (!GrowTo(&sk->lines, &sk->lineCapacity, sk->lineCount + sk->eaveEdgeCount, "SkeletonLineList")) {
        sk->failed = true;
        return 0;
    }
    for (int32_t i = sk->lineCount - 1; i >= 0; i--) {
        sk->lines[i + sk->eaveEdgeCount] = sk->lines[i];
    }
    for (int32_t i = 0; i < sk->eaveEdgeCount; i++) {
        sk->lines[i] = sk->eaveEdges[sk->eaveEdgeCount - 1 - i];
    }
    int32_t eaveTotal = sk->eaveEdgeCount;
    sk->lineCount += sk->eaveEdgeCount;
    sk->eaveEdgeCount = 0;

    // Nodes that events made at one place become one; eave corners stay as they are.
    for (int32_t i = sk->eaveVertexCount; i < sk->vertexCount; i++) {
        SkeletonVertex* c = sk->vertices[i];
        int32_t j = i + 1;
        while (j < sk->vertexCount) {
            SkeletonVertex* absorbed = sk->vertices[j];
            if (!SamePlanPosition(absorbed->position, c->position)) {
                j++;
                continue;
            }
            for (int32_t k = 0; k < sk->lineCount; k++) {
                SkeletonLine* line = sk->lines[k];
                if (line->lower->id == absorbed->id) {
                    line->lower = c;
                }
                if (line->higher->id == absorbed->id) {
                    line->higher = c;
                }
            }
            for (int32_t k = j + 1; k < sk->vertexCount; k++) {
                sk->vertices[k - 1] = sk->vertices[k];
            }
            sk->vertexCount--;
            FreeRecord(absorbed);
        }
    }

    int32_t kept = 0;
    int32_t eaveLines = 0;
    for (int32_t i = 0; i < sk->lineCount; i++) {
        SkeletonLine* line = sk->lines[i];
        if (line->lower->id == line->higher->id) {
            FreeRecord(line);
            continue;
        }
        line->index = kept;
        line->upIn = line->upOut = line->downIn = line->downOut = nullptr;
        if (i < eaveTotal) {
            eaveLines++;
        }
        sk->lines[kept++] = line;
    }
    sk->lineCount = kept;
    sk->eaveEdgeNumber = eaveLines;

    LineEndGrid grid(sk);
    for (int32_t c = 0; c < contourCount; c++) {
        if (!LinkContourFaces(sk, &grid, contours[c])) {
            return 0;
        }
    }
    return sk->lineCount;
}

SkeletonPoint* CollectEdgeFace(const RoofSkeleton* sk, const SkeletonPoint& a, const SkeletonPoint& b,
                               int32_t* count) {
    *count = 0;
    SkeletonLine* first = FindEaveLine(sk, a, b);
    if (!first || !first->upIn) {
        return nullptr;
    }
    SkeletonPoint* points =
        static_cast<SkeletonPoint*>(AllocRecord(sizeof(SkeletonPoint) * (sk->lineCount + 1), "SkeletonFace"));
    if (!points) {
        return nullptr;
    }
    int32_t n = 0;
    points[n++] = first->lower->position;
    SkeletonPoint last = first->lower->position;
    // Walk the trace backwards from the eave edge: each line gives the end it was entered by.
    SkeletonLine* line = first->upIn;
    while (line && line != first && n <= sk->lineCount) {
        bool travelledDown = SamePlanPosition(line->lower->position, last);
        last = travelledDown ? line->higher->position : line->lower->position;
        points[n++] = last;
        line = travelledDown ? line->downIn : line->upIn;
    }
    *count = n;
    return points;
}
