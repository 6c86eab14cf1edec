// Deck outlines traced along walls.
#include "building/stairs_decks/deck_wall_trace.h"

#include <cmath>
#include <cstdlib>

#include "building/site/terrain_outlines.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// Turns a press on a wall and the cursor's place into the outline of a deck standing against that
// wall. DeckTraceFrameOf makes a rectangle from the two positions, and TraceDeckOutline lays the
// wall's points out as a ring and lets Tracer fit the rectangle's left end, then its right end, to
// it. DeckTraceDirectionOf and WallPointsToTrace serve another way of tracing, which follows the
// wall itself from a press to a later click. DeckSideFlags and MarkDeckSide give the outline's
// sides their railing, skirting and post flags.
constexpr float kHalfPi = 1.5707963267948966f;
constexpr float kPi = 3.14159265358979f;
// How far either side of the press the cursor's side of the wall is judged.
constexpr float kSideProbe = 10.0f;
// A crossing found this close to a segment's far end (whole units, each axis) is the wall's own
// corner, not a place where the deck's side meets the wall again.
constexpr int kCornerBox = 2;

constexpr int32_t kHandrailFlag = 1;
constexpr int32_t kSkirtingFlag = 4;
constexpr int32_t kPostFlag = 0x20;

void Offset(const float* from, float angle, float length, float* out) {
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(angle, length, &dx, &dy);
    out[0] = from[0] + dx;
    out[1] = from[1] + dy;
}

float Distance(const float* a, const float* b) {
    return Distance2D(a[0], a[1], b[0], b[1]);
}

// The wall's points as a ring.
struct Ring {
    std::vector<const PathPoint*> points;
    // Indexes of the pressed segment's ends; -1 means the point was not found on the wall, which
    // TraceDeckOutline refuses before a Tracer is made.
    int a = -1, b = -1;

    int Size() const { return (int)points.size(); }
    int Next(int i) const { return (i + 1) % Size(); }
    // Adding Size() - 1 rather than subtracting 1 keeps the index from going negative: with 4
    // points, Prev(0) is 3 % 4 = 3.
    int Prev(int i) const { return (i + Size() - 1) % Size(); }
    void At(int i, float* out) const { out[0] = points[i]->X, out[1] = points[i]->Y; }
};

// Where the lines p1-p2 and q1-q2 cross; false for parallel lines.
bool CrossLines(const float* p1, const float* p2, const float* q1, const float* q2, float* at) {
    IntersectLines(p1[0], p1[1], p2[0], p2[1], q1[0], q1[1], q2[0], q2[1], &at[0], &at[1]);
    // A crossing with either coordinate at 30000 or more counts as none, the same as parallel
    // lines.
    return at[0] < 30000.0f && at[1] < 30000.0f;
}

// Whether the segment p1-p2 (or, with `line`, the line through them) crosses the ring's segment
// s-s+1 within it.
bool CrossesSegment(const Ring& ring, int s, const float* p1, const float* p2, bool line, float* at) {
    float w1[2], w2[2];
    ring.At(s, w1);
    ring.At(ring.Next(s), w2);
    if (!CrossLines(p1, p2, w1, w2, at) || !PointOnSegment(w1, w2, at)) {
        return false;
    }
    // With `line` the crossing may lie beyond p1 or p2, which lets a deck side be lengthened until
    // it reaches the wall.
    return line || PointOnSegment(p1, p2, at);
}

bool NearCorner(const float* q, const float* corner) {
    // Coordinates are cut to whole numbers before they are compared, so the real reach varies:
    // 10.9 against 12.99 is 10 against 12 and near, while 10.9 against 13.0 is 10 against 13 and
    // not.
    return std::abs((int)q[0] - (int)corner[0]) <= kCornerBox && std::abs((int)q[1] - (int)corner[1]) <= kCornerBox;
}

class Tracer {
public:
    Tracer(const Ring& ring, const DeckTraceFrame& f) : ring_(ring), f_(f) {}

    std::vector<DeckTracePoint> Run() {
        // The order matters: both append to out_, whose points follow one another round the
        // outline, and the last point closes to the first along the outer side.
        LeftEnd();
        RightEnd();
        return out_;
    }

private:
    // The segments met walking backward from A (ending at A first), before the one that starts at
    // `stop`; -1 when none crosses. The result is the index of the segment's start.
    template <typename Test> int WalkBackward(int stop, Test test) const {
        int end = ring_.a;
        // Stopping at A's own index leaves out just the pressed segment, which the callers test
        // separately. The count ends the walk after one lap if `stop` is not met.
        for (int n = 0; n < ring_.Size(); n++, end = ring_.Prev(end)) {
            const int start = ring_.Prev(end);
            if (start == stop) {
                break;
            }
            if (test(start)) {
                return start;
            }
        }
        return -1;
    }
    // The segments met walking forward from B, before the one that starts at `stop`.
    template <typename Test> int WalkForward(int stop, Test test) const {
        int start = ring_.b;
        for (int n = 0; n < ring_.Size() && start != stop; n++, start = ring_.Next(start)) {
            if (test(start)) {
                return start;
            }
        }
        return -1;
    }

    void Add(const float* p, DeckTraceEdge edge) { out_.push_back({p[0], p[1], edge}); }
    void AddWallPoint(int i) {
        float p[2];
        ring_.At(i, p);
        Add(p, DeckTraceEdge::Wall);
    }
    // The wall's points from `from` forward up to `to`, both included.
    void AddWallRun(int from, int to) {
        for (int i = from, n = 0; n < ring_.Size(); i = ring_.Next(i), n++) {
            AddWallPoint(i);
            if (i == to) {
                break;
            }
        }
    }

    // Left means towards A. The first case that fits wins, and a point's edge kind describes the
    // side that leaves it. With A (0,0), B (100,0) and outer corner (30,30), and no wall across
    // the outer side, this adds (30,30) as Open and then (30,0) as Wall. The tests write q even
    // when they fail, but a walk returns at its first success, so q is then the accepted crossing.
    void LeftEnd() {
        float a[2], b[2], q[2];
        ring_.At(ring_.a, a);
        ring_.At(ring_.b, b);
        // The outer side's left half meets the wall: the deck starts where it does.
        int s = WalkBackward(ring_.a, [&](int i) { return CrossesSegment(ring_, i, f_.ol, f_.o, false, q); });
        if (s >= 0) {
            Add(q, DeckTraceEdge::Wall);
            // The crossing lies between s and its successor, so the wall's points start at the
            // successor; if that is A itself, the run is one point.
            AddWallRun(ring_.Next(s), ring_.a);
            return;
        }
        Add(f_.ol, DeckTraceEdge::Open);
        // The left side comes back to the pressed segment, or to the wall behind A.
        if (CrossLines(f_.ol, f_.sl, a, b, q)) {
            if (PointOnSegment(a, b, q)) {
                Add(q, DeckTraceEdge::Wall);
                return;
            }
            s = WalkBackward(ring_.a, [&](int i) { return CrossesSegment(ring_, i, f_.ol, f_.sl, true, q); });
            if (s >= 0) {
                Add(q, DeckTraceEdge::Wall);
                AddWallRun(ring_.Next(s), ring_.a);
                return;
            }
        }
        // The wall turns away before the left side: the deck's wall side meets it farther on.
        s = WalkForward(ring_.a, [&](int i) {
            return CrossesSegment(ring_, i, f_.sl, f_.s, false, q) && !NearCorner(q, a);
        });
        Add(f_.sl, DeckTraceEdge::Open);
        if (s >= 0) {
            Add(q, DeckTraceEdge::Wall);
            AddWallRun(ring_.Next(s), ring_.a);
            return;
        }
        Add(a, DeckTraceEdge::Wall);
    }

    // Mirrors LeftEnd but adds the wall's points first and the outer corner last, because the
    // outline arrives here along the wall. With the outer corner at (70,30), LeftEnd's example
    // goes on with (70,0) as OpenNoPost and (70,30) as Open.
    void RightEnd() {
        float a[2], b[2], q[2];
        ring_.At(ring_.a, a);
        ring_.At(ring_.b, b);
        int s = WalkForward(ring_.a, [&](int i) { return CrossesSegment(ring_, i, f_.orr, f_.o, false, q); });
        if (s >= 0) {
            AddWallRun(ring_.b, s);
            Add(q, DeckTraceEdge::Open);
            return;
        }
        if (CrossLines(f_.orr, f_.sr, a, b, q)) {
            if (PointOnSegment(a, b, q)) {
                Add(q, DeckTraceEdge::OpenNoPost);
                Add(f_.orr, DeckTraceEdge::Open);
                return;
            }
            s = WalkForward(ring_.a, [&](int i) { return CrossesSegment(ring_, i, f_.orr, f_.sr, true, q); });
            if (s >= 0) {
                AddWallRun(ring_.b, s);
                Add(q, DeckTraceEdge::OpenNoPost);
                Add(f_.orr, DeckTraceEdge::Open);
                return;
            }
        }
        // The search goes back from A, so of several crossings the one farthest round from B wins
        // and the run takes in the most wall. The outer side's search above goes forward from B
        // and takes the shortest run instead.
        s = WalkBackward(ring_.b, [&](int i) {
            return CrossesSegment(ring_, i, f_.sr, f_.s, false, q) && !NearCorner(q, b);
        });
        if (s >= 0) {
            AddWallRun(ring_.b, s);
            Add(q, DeckTraceEdge::Open);
        } else {
            Add(b, DeckTraceEdge::OpenNoPost);
        }
        Add(f_.sr, DeckTraceEdge::Open);
        Add(f_.orr, DeckTraceEdge::Open);
    }

    const Ring& ring_;
    const DeckTraceFrame& f_;
    std::vector<DeckTracePoint> out_;
};

} // namespace

// The cursor ends up at an outer corner and the press in the middle of the wall side. For A (0,0),
// B (100,0), press (50,0) and cursor (70,30), depth is 30 and halfWidth 20, so the corners are
// (30,0), (70,0), (30,30) and (70,30).
DeckTraceFrame DeckTraceFrameOf(const float* press, const float* cursor, const float* a, const float* b) {
    DeckTraceFrame f = {};
    float length = 0.0f;
    f.angle = VectorAngleAndLength(a[0], a[1], b[0], b[1], &length);
    f.s[0] = press[0], f.s[1] = press[1];
    float plus[2], minus[2];
    Offset(f.s, f.angle + kHalfPi, kSideProbe, plus);
    Offset(f.s, f.angle - kHalfPi, kSideProbe, minus);
    // Comparing distances to two probes picks the side without relying on the wall's direction; a
    // cursor exactly on the wall's line gets the minus side.
    f.side = Distance(cursor, minus) <= Distance(cursor, plus) ? -kHalfPi : kHalfPi;

    float along[2], across[2], foot[2];
    Offset(f.s, f.angle, kSideProbe, along);
    Offset(f.s, f.angle + kHalfPi, kSideProbe, across);
    float cursorAlong[2], cursorAcross[2];
    Offset(cursor, f.angle, kSideProbe, cursorAlong);
    Offset(cursor, f.angle + kHalfPi, kSideProbe, cursorAcross);
    IntersectLines(f.s[0], f.s[1], along[0], along[1], cursor[0], cursor[1], cursorAcross[0], cursorAcross[1],
                   &foot[0], &foot[1]);
    f.depth = Distance(cursor, foot);
    IntersectLines(f.s[0], f.s[1], across[0], across[1], cursor[0], cursor[1], cursorAlong[0], cursorAlong[1],
                   &foot[0], &foot[1]);
    f.halfWidth = Distance(cursor, foot);
    // A cursor on the wall's line or straight out from the press would flatten the rectangle, and
    // its sides would have no direction to cross the wall with.
    if (f.depth == 0.0f) {
        f.depth = 1.0f;
    }
    if (f.halfWidth == 0.0f) {
        f.halfWidth = 1.0f;
    }

    Offset(f.s, f.angle + f.side, f.depth, f.o);
    Offset(f.s, f.angle + kPi, f.halfWidth, f.sl);
    Offset(f.s, f.angle, f.halfWidth, f.sr);
    Offset(f.o, f.angle + kPi, f.halfWidth, f.ol);
    Offset(f.o, f.angle, f.halfWidth, f.orr);
    return f;
}

std::vector<DeckTracePoint> TraceDeckOutline(const PlanObject* wall, const PathPoint* a, const PathPoint* b,
                                             const DeckTraceFrame& frame) {
    Ring ring;
    if (!wall || !a || !b) {
        return {};
    }
    for (const PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        if (p == a) {
            ring.a = ring.Size();
        }
        if (p == b) {
            ring.b = ring.Size();
        }
        ring.points.push_back(p);
    }
    // The last point is joined to the first without regard to whether the wall is closed. A and B
    // are matched by address, so they must be the wall's own points, not copies.
    if (ring.Size() < 2 || ring.a < 0 || ring.b < 0 || ring.a == ring.b) {
        return {};
    }
    return Tracer(ring, frame).Run();
}

// The bits are independent: railings and a post without skirting give 1 + 0x20 = 0x21. A wall
// point gets 0 even when `post` is set.
int32_t DeckSideFlags(const DesignSettings* settings, bool wallPoint, bool post) {
    if (wallPoint || !settings) {
        return 0;
    }
    int32_t flags = 0;
    if (settings->DeckHandrails) {
        flags |= kHandrailFlag;
    }
    if (settings->DeckSkirting) {
        flags |= kSkirtingFlag;
    }
    if (post) {
        flags |= kPostFlag;
    }
    return flags;
}

void MarkDeckSide(const DesignSettings* settings, PlanObject* outline, bool wallPoint, bool post) {
    if (!settings || !outline || !outline->FirstPoint) {
        return;
    }
    PathPoint* last = outline->FirstPoint;
    while (last->Next) {
        last = last->Next;
    }
    // A side's flags live on the point it starts from, so this is called after that point is
    // appended; earlier flags there are replaced.
    last->SegmentFlags = DeckSideFlags(settings, wallPoint, post);
}

// The press is carried onto the wall's line by its distance from A. With A (0,0), B (100,0), press
// (30,0) and cursor (60,40), the cursor is 50 away, so the trace runs towards B and ends at
// (80,0). The end is not held within the segment.
DeckTraceDirection DeckTraceDirectionOf(const float* press, const float* cursor, const float* a, const float* b) {
    DeckTraceDirection d = {};
    float length = 0.0f;
    const float angle = VectorAngleAndLength(a[0], a[1], b[0], b[1], &length);
    Offset(a, angle, Distance(a, press), d.start);
    float back[2], ahead[2];
    Offset(d.start, angle + kPi, kSideProbe, back);
    Offset(d.start, angle, kSideProbe, ahead);
    d.towardsB = !(Distance(cursor, back) <= Distance(cursor, ahead));
    float reach = Distance(d.start, cursor);
    if (reach == 0.0f) {
        reach = 1.0f;
    }
    Offset(d.start, d.towardsB ? angle : angle + kPi, reach, d.end);
    return d;
}

// Going forward collects from the point after `first` to `clicked`; going backward, from `first`
// to `partner`. On a wall P0 to P3 with first P0, clicked P2 and partner P3, that is P1, P2
// forward and P0, P3 backward.
std::vector<const PathPoint*> WallPointsToTrace(const PlanObject* wall, const PathPoint* first, const PathPoint* second,
                                                bool forward, const float* click, const PathPoint* clicked,
                                                const PathPoint* partner, const float* outlineStart) {
    std::vector<const PathPoint*> out;
    if (!wall || !wall->FirstPoint || !first || !second || !click || !clicked || !partner || !outlineStart) {
        return out;
    }
    if (clicked == first) {
        const float toClick = Distance2D(first->X, first->Y, click[0], click[1]);
        const float toStart = Distance2D(first->X, first->Y, outlineStart[0], outlineStart[1]);
        // Press and click share a segment and the click lies ahead in the tracing direction, so no
        // corner comes between them. A click behind the start goes on to the walk round the wall.
        if (forward ? toClick > toStart : toClick < toStart) {
            return out;
        }
    }
    int32_t count = 0;
    const PathPoint* last = wall->FirstPoint;
    for (const PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        count++;
        last = p;
    }
    const PathPoint* stop = forward ? clicked : partner;
    const PathPoint* p = forward ? first->Next : first;
    for (int32_t n = 0; n < count; n++) {
        if (!p) {
            // Running off either end of the list carries on at the other; `count` limits the walk
            // to one lap.
            p = forward ? wall->FirstPoint : last;
        }
        out.push_back(p);
        if (p == stop) {
            return out;
        }
        p = forward ? p->Next : p->Prev;
    }
    // The point was not on the wall: nothing is traced rather than the whole wall.
    out.clear();
    return out;
}
