// Roof framing: rafters or trusses with their ridge, hip, valley, jack and eave boards for the six
// drag-drawn roof shapes, and the members of a freehand roof plane laid across its outline.
#include "building/framing/framing_builders.h"

#include <cmath>
#include <vector>

#include "building/framing/framing_layout.h"
#include "building/framing/framing_reports.h"
#include "building/framing/framing_solids.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"

namespace {

constexpr float kDefaultRafterSize = 10.0f;
constexpr float kLeastSpacing = 6.0f;          // inches between rafters or trusses, at least
constexpr float kRafterHalfWidth = 2.0f;
constexpr float kTrussHalfWidth = 1.8f;         // the members of a truss are thinner than rafters
// However small the spacing, a roof gets no more members per run than this.
constexpr int32_t kMostMembersPerRun = 100000;

enum RoofShape { kHip = 1, kGable = 2, kHipGable = 3, kGableConnector = 4, kHipConnector = 5, kCrossConnector = 6 };

// A framing point: plan x and y, and the scene height (larger values lie lower).
struct V3 {
    float x;
    float h;
    float y;
};

struct Direction {
    float x;
    float y;
};

// The seven points a rafter pair leaves for the boards that follow it.
struct PairRecord {
    V3 a, b, a3, b3, peak, c1, c2;
};

V3 Moved(const V3& p, const Direction& u, float d) {
    return {p.x + u.x * d, p.h, p.y + u.y * d};
}

V3 AtHeight(V3 p, float h) {
    p.h = h;
    return p;
}

float PlanDistance(const V3& a, const V3& b) {
    return Distance2D(a.x, a.y, b.x, b.y);
}

Direction Unit(const V3& from, const V3& to) {
    const float length = PlanDistance(from, to);
    if (!(length > 0.0f)) {
        return {0.0f, 0.0f};
    }
    return {(to.x - from.x) / length, (to.y - from.y) / length};
}

// A count of members: the value rounded, never negative, never beyond what a run can take.
int32_t Count(float value) {
    const float rounded = std::floor(value + 0.5f);
    if (!(rounded > 0.0f)) {
        return 0;
    }
    return rounded > (float)kMostMembersPerRun ? kMostMembersPerRun : (int32_t)rounded;
}

class RoofFramer {
  public:
    // `depth`: the members' depth in display units.
    RoofFramer(PlanObject* roof, const FramingReportSink* sink, float slope, float spacing, bool trusses, float depth)
        : roof_(roof), sink_(sink), slope_(slope), s_(spacing), trusses_(trusses), depth_(depth) {}

    // A board from a to b: reported to the estimate's sink, or built in the framing view.
    void Member(const V3& a, const V3& b) {
        const float start[3] = {a.x, a.h, a.y};
        const float end[3] = {b.x, b.h, b.y};
        if (sink_) {
            if (sink_->addRafterRunLength) {
                sink_->addRafterRunLength(start, end, roof_);
            }
            return;
        }
        BuildRafterMember(start, end, roof_, depth_, thin_ ? kTrussHalfWidth : kRafterHalfWidth);
    }

    // A flat truss web from a to b, its depth laid along `angle` (against it with `flip`).
    void Web(const V3& a, const V3& b, float angle, bool flip) {
        const float start[3] = {a.x, a.h, a.y};
        const float end[3] = {b.x, b.h, b.y};
        if (sink_) {
            if (sink_->addRoofBoardRunLength) {
                sink_->addRoofBoardRunLength(start, end, roof_);
            }
            return;
        }
        BuildTrussWebMember(angle, start, end, roof_, depth_, flip);
    }

    // A pair of rafters from a and b meeting over their middle (at eave height for slope 0: a
    // truss's bottom chord), with the webs of a truss, recorded as the first (1) or last (2) pair.
    void RafterPair(const V3& a, const V3& b, float slope, int record, bool noRafters, bool truss) {
        const float l = PlanDistance(a, b);
        const Direction u = Unit(a, b);
        V3 peak = Moved(a, u, l / 2.0f);
        peak.h = a.h - slope * l / 2.0f;
        if (!noRafters) {
            Member(a, peak);
            Member(b, peak);
        }
        const V3 a3 = Moved(a, u, l / 3.0f);
        const V3 b3 = Moved(b, u, -l / 3.0f);
        const V3 c1 = {a.x + (peak.x - a.x) / 3.0f, a.h + (peak.h - a.h) / 3.0f, a.y + (peak.y - a.y) / 3.0f};
        const V3 c2 = {b.x - (peak.x - a.x) / 3.0f, b.h + (peak.h - a.h) / 3.0f, b.y - (peak.y - a.y) / 3.0f};
        if (truss && !noRafters) {
            float length = 0.0f;
            const float theta = VectorAngleAndLength(a.x, a.y, b.x, b.y, &length);
            thin_ = true;
            Member(c1, a3);
            Web(peak, a3, theta, false);
            Member(c2, b3);
            Web(peak, b3, theta, true);
            thin_ = false;
        }
        if (record == 1) {
            first_ = {a, b, a3, b3, peak, c1, c2};
        } else if (record == 2) {
            last_ = {a, b, a3, b3, peak, c1, c2};
        }
    }

    // A pair of the roof's pitch, and the bottom chord under it when the roof has trusses.
    void Pair(const V3& a, const V3& b, int record) {
        RafterPair(a, b, slope_, record, false, trusses_);
        if (trusses_) {
            RafterPair(a, b, 0.0f, 0, false, false);
        }
    }

    // Pairs laid from a and b along u, `count` of them, the first recorded; the last pair at the
    // far end, recorded. With no pair between, `emptyStart` is made instead of the first.
    template <typename Empty> void PairsAlong(const V3& a, const V3& b, const Direction& u, int32_t count,
                                              Empty emptyStart, const V3& lastA, const V3& lastB) {
        for (int32_t i = 0; i < count; i++) {
            const float d = (float)i * s_;
            Pair(Moved(a, u, d), Moved(b, u, d), i == 0 ? 1 : 0);
        }
        if (count == 0) {
            emptyStart();
        }
        Pair(lastA, lastB, 2);
    }

    // Jack rafters from corner c along u, each reaching across v as far as it lies from the
    // corner; their upper ends follow the hip line from the eaves (p0) up to the first peak over
    // the distance d.
    void Jacks(const V3& c, const Direction& u, const Direction& v, int32_t count, float limit, float d,
               const V3& p0) {
        for (int32_t i = 1; i < count && (float)i * s_ < limit; i++) {
            const float reach = (float)i * s_;
            const V3 start = Moved(c, u, reach);
            V3 end = Moved(start, v, reach);
            end.h = d != 0.0f ? p0.h + (first_.peak.h - p0.h) * reach / d : p0.h;
            Member(start, end);
        }
    }

    // Valley jacks from the valley line: from S = base - i s u (at the height of `top`) two boards
    // across v either way, ending on the line from `top` down to `eave` over `length`.
    void ValleyJacks(const V3& base, const Direction& u, const Direction& v, int32_t count, float limit,
                     const V3& top, const V3& eave, float length) {
        for (int32_t i = 1; i < count && (float)i * s_ < limit; i++) {
            const float reach = (float)i * s_;
            const V3 start = AtHeight(Moved(base, u, -reach), top.h);
            const float h = length != 0.0f ? top.h + (eave.h - top.h) * reach / length : top.h;
            Member(start, AtHeight(Moved(start, v, reach), h));
            Member(start, AtHeight(Moved(start, v, -reach), h));
        }
    }

    void Hip(const V3* p);
    void Gable(const V3* p);
    void HipGable(const V3* p);
    void GableConnector(const V3* p);
    void HipConnector(const V3* p);
    void CrossConnector(const V3* p);

  private:
    PlanObject* roof_;
    const FramingReportSink* sink_;
    float slope_;
    float s_;
    bool trusses_;
    float depth_;
    bool thin_ = false;
    PairRecord first_ = {};
    PairRecord last_ = {};
};

void RoofFramer::Hip(const V3* p) {
    const Direction u01 = Unit(p[0], p[1]), u03 = Unit(p[0], p[3]), u32 = Unit(p[3], p[2]), u30 = Unit(p[3], p[0]);
    const Direction u10 = Unit(p[1], p[0]), u12 = Unit(p[1], p[2]), u23 = Unit(p[2], p[3]), u21 = Unit(p[2], p[1]);
    const float w = PlanDistance(p[0], p[3]);
    const V3 m = Moved(p[0], u03, w / 2.0f);
    const V3 m2 = Moved(p[1], u03, w / 2.0f);
    const V3 q0 = Moved(p[0], u01, w / 2.0f), q3 = Moved(p[3], u01, w / 2.0f);
    const V3 q1 = Moved(p[1], u01, -w / 2.0f), q2 = Moved(p[2], u01, -w / 2.0f);
    PairsAlong(q0, q3, u01, Count((PlanDistance(p[0], p[1]) - w) / s_), [&] {
        RafterPair(q0, q3, slope_, 1, true, trusses_);
        if (trusses_) {
            RafterPair(q0, q3, 0.0f, 0, false, false);
        }
    }, q1, q2);
    const int32_t sides = Count((w + s_) / s_);
    const float sideLimit = PlanDistance(p[0], q0) - s_ / 4.0f;
    Jacks(p[0], u01, u03, sides, sideLimit, w / 2.0f, p[0]);
    Jacks(p[3], u32, u30, sides, sideLimit, w / 2.0f, p[0]);
    Jacks(p[1], u10, u12, sides, sideLimit, w / 2.0f, p[0]);
    Jacks(p[2], u23, u21, sides, sideLimit, w / 2.0f, p[0]);
    const int32_t ends = Count((w / 2.0f + s_) / s_);
    const float endLimit = w / 2.0f - s_ / 4.0f;
    Jacks(p[0], u03, u01, ends, endLimit, w / 2.0f, p[0]);
    Jacks(p[3], u30, u01, ends, endLimit, w / 2.0f, p[0]);
    Jacks(p[1], u12, u10, ends, endLimit, w / 2.0f, p[0]);
    Jacks(p[2], u21, u23, ends, endLimit, w / 2.0f, p[0]);
    const V3 p1 = first_.peak, p2 = last_.peak;
    Member(p1, p2);
    Member(m, p1);
    Member(m2, p2);
    Member(p[0], p1);
    Member(p[3], p1);
    Member(p[1], p2);
    Member(p[2], p2);
    Member(p[0], p[1]);
    Member(p[3], p[2]);
    Member(p[0], p[3]);
    Member(p[1], p[2]);
}

void RoofFramer::Gable(const V3* p) {
    const Direction u01 = Unit(p[0], p[1]);
    PairsAlong(p[0], p[3], u01, Count(PlanDistance(p[0], p[1]) / s_),
               [&] { RafterPair(p[0], p[3], slope_, 1, true, false); }, p[1], p[2]);
    Member(first_.a, last_.a);
    Member(first_.b, last_.b);
    Member(first_.peak, last_.peak);
}

void RoofFramer::HipGable(const V3* p) {
    const Direction u01 = Unit(p[0], p[1]), u03 = Unit(p[0], p[3]), u32 = Unit(p[3], p[2]), u30 = Unit(p[3], p[0]);
    const float w = PlanDistance(p[0], p[3]);
    const V3 m = Moved(p[0], u03, w / 2.0f);
    const V3 q0 = Moved(p[0], u01, w / 2.0f), q3 = Moved(p[3], u01, w / 2.0f);
    PairsAlong(q0, q3, u01, Count((PlanDistance(p[0], p[1]) - w / 2.0f) / s_),
               [&] { RafterPair(q0, q3, slope_, 1, false, false); }, p[1], p[2]);
    const int32_t sides = Count((w + s_) / s_);
    const float sideLimit = PlanDistance(p[0], q0) - s_ / 4.0f;
    Jacks(p[0], u01, u03, sides, sideLimit, w / 2.0f, p[0]);
    Jacks(p[3], u32, u30, sides, sideLimit, w / 2.0f, p[0]);
    const int32_t ends = Count((w / 2.0f + s_) / s_);
    const float endLimit = w / 2.0f - s_ / 4.0f;
    Jacks(p[0], u03, u01, ends, endLimit, w / 2.0f, p[0]);
    Jacks(p[3], u30, u01, ends, endLimit, w / 2.0f, p[0]);
    const V3 p1 = first_.peak, p2 = last_.peak;
    Member(p1, p2);
    Member(m, p1);
    Member(p[0], p1);
    Member(p[3], p1);
    Member(p[0], p[1]);
    Member(p[3], p[2]);
    Member(p[0], p[3]);
}

void RoofFramer::GableConnector(const V3* p) {
    const Direction u10 = Unit(p[1], p[0]), u12 = Unit(p[1], p[2]), u03 = Unit(p[0], p[3]);
    const float w = PlanDistance(p[1], p[2]);
    const V3 v = Moved(Moved(p[0], u12, w / 2.0f), u10, w / 2.0f);
    PairsAlong(p[1], p[2], u10, Count(PlanDistance(p[1], p[0]) / s_),
               [&] { RafterPair(p[1], p[2], slope_, 1, false, false); }, p[0], p[3]);
    const V3 p1 = first_.peak, p2 = last_.peak;
    const float toRidge = PlanDistance(p[0], p2);
    ValleyJacks(v, u10, u03, Count((w + s_) / s_), toRidge - s_ / 4.0f, p2, p[0], toRidge);
    Member(p1, p2);
    Member(AtHeight(v, p2.h), p2);
    Member(p[0], v);
    Member(p[3], v);
    Member(p[1], p[0]);
    Member(p[2], p[3]);
}

void RoofFramer::HipConnector(const V3* p) {
    const Direction u10 = Unit(p[1], p[0]), u12 = Unit(p[1], p[2]), u23 = Unit(p[2], p[3]), u21 = Unit(p[2], p[1]);
    const Direction u03 = Unit(p[0], p[3]);
    const float w = PlanDistance(p[1], p[2]);
    const float length = PlanDistance(p[1], p[0]);
    const V3 m = Moved(p[1], u12, w / 2.0f);
    const V3 v = Moved(Moved(p[0], u12, w / 2.0f), u10, w / 2.0f);
    const V3 q1 = Moved(p[1], u10, w / 2.0f), q2 = Moved(p[2], u10, w / 2.0f);
    const int32_t count = Count((length - w / 2.0f) / s_);
    if (count == 0) {
        RafterPair(q1, q2, slope_, 1, true, false);
        RafterPair(q1, q2, slope_, 2, true, false);
    } else {
        for (int32_t i = 0; i < count; i++) {
            const float d = (float)i * s_;
            Pair(Moved(q1, u10, d), Moved(q2, u10, d), i == 0 ? 1 : 0);
        }
        Pair(p[0], p[3], 2);
    }
    const bool narrow = w < 2.0f * length + 10.0f;
    if (narrow) {
        const int32_t sides = Count((w / 2.0f + s_) / s_);
        Jacks(p[1], u10, u12, sides, w / 2.0f, PlanDistance(p[1], q1), p[0]);
        Jacks(p[2], u23, u21, sides, w / 2.0f, PlanDistance(p[2], q2), p[0]);
    }
    const int32_t ends = Count((w / 2.0f + s_) / s_);
    const float endLimit = w / 2.0f - s_ / 4.0f;
    Jacks(p[1], u12, u10, ends, endLimit, w / 2.0f, p[0]);
    Jacks(p[2], u21, u23, ends, endLimit, w / 2.0f, p[0]);
    const V3 p1 = first_.peak, p2 = last_.peak;
    const float toRidge = PlanDistance(p[0], p2);
    if (narrow) {
        ValleyJacks(v, u10, u03, Count((w + s_) / s_), std::trunc(toRidge), p2, p[0], toRidge);
    } else {
        const int32_t n = Count(length / s_);
        for (int32_t i = 1; i < n && (float)i * s_ < w / 2.0f - s_ / 4.0f; i++) {
            const float reach = (float)i * s_;
            Member(Moved(p[0], u10, -reach), AtHeight(Moved(v, u10, -reach), p2.h));
            Member(Moved(p[3], u23, -reach), AtHeight(Moved(v, u23, -reach), p2.h));
        }
    }
    Member(p1, p2);
    Member(m, p1);
    Member(AtHeight(v, p2.h), p2);
    Member(p[1], p1);
    Member(p[2], p1);
    Member(p[0], v);
    Member(p[3], v);
    Member(p[1], p[0]);
    Member(p[2], p[3]);
    Member(p[1], p[2]);
}

void RoofFramer::CrossConnector(const V3* p) {
    const Direction u01 = Unit(p[0], p[1]), u03 = Unit(p[0], p[3]), u10 = Unit(p[1], p[0]), u12 = Unit(p[1], p[2]);
    const float w = PlanDistance(p[0], p[3]);
    const V3 v0 = Moved(Moved(p[0], u03, w / 2.0f), u01, -w / 2.0f);
    const V3 v1 = Moved(Moved(p[1], u03, w / 2.0f), u01, w / 2.0f);
    PairsAlong(p[0], p[3], u01, Count(PlanDistance(p[0], p[1]) / s_),
               [&] { RafterPair(p[0], p[3], slope_, 1, false, false); }, p[1], p[2]);
    const V3 p1 = first_.peak, p2 = last_.peak;
    const int32_t count = Count((w + s_) / s_);
    const float limit = PlanDistance(p1, v0) - s_ / 4.0f;
    const float firstRun = PlanDistance(p[0], p1);
    const float lastRun = PlanDistance(p[1], p2);
    for (int32_t i = 1; i < count && (float)i * s_ < limit; i++) {
        const float reach = (float)i * s_;
        const V3 start = AtHeight(Moved(v0, u01, reach), p1.h);
        const float h = firstRun != 0.0f ? p1.h + (p[0].h - p1.h) * reach / firstRun : p1.h;
        Member(start, AtHeight(Moved(start, u03, reach), h));
        Member(start, AtHeight(Moved(start, u03, -reach), h));
        const V3 other = AtHeight(Moved(v1, u10, reach), p1.h);
        const float h2 = lastRun != 0.0f ? p2.h + (p[1].h - p2.h) * reach / lastRun : p2.h;
        Member(other, AtHeight(Moved(other, u12, reach), h2));
        Member(other, AtHeight(Moved(other, u12, -reach), h2));
    }
    Member(p1, p2);
    Member(AtHeight(v0, p1.h), p1);
    Member(AtHeight(v1, p2.h), p2);
    Member(p[0], v0);
    Member(p[3], v0);
    Member(p[1], v1);
    Member(p[2], v1);
    Member(p[0], p[1]);
    Member(p[3], p[2]);
}

// False when a point of the roof is not finite, or when one of a drawn roof's four sides has no
// length.
bool HasFramableOutline(const PlanObject* roof) {
    for (const PathPoint* p = roof->FirstPoint; p; p = p->Next) {
        if (!std::isfinite(p->X) || !std::isfinite(p->Y) || !std::isfinite(p->Height)) {
            return false;
        }
    }
    if (roof->Kind != ObjectKind::Roof) {
        return true;
    }
    const PathPoint* corner = roof->FirstPoint;
    for (int i = 0; i < 4 && corner; i++, corner = corner->Next) {
        const PathPoint* next = (i == 3 || !corner->Next) ? roof->FirstPoint : corner->Next;
        if (!(Distance2D(corner->X, corner->Y, next->X, next->Y) > 0.0f)) {
            return false;
        }
    }
    return true;
}

// Which end of a freehand roof its elevation names: 0 its base (lowest point), otherwise its peak.
bool ElevationAtPeak(const PlanObject* roof) {
    return roof->SubOption != 0;
}

// A freehand roof: members laid across the outline in the direction the roof falls, the plane's
// height under each end, and boards along every outline edge, all measured from the roof's base
// (or its peak).
void FrameFreehandRoof(PlanObject* roof, const FramingReportSink* sink) {
    float spacing = *FramingValue(roof, 2);
    if (!(spacing >= kLeastSpacing)) {
        spacing = kLeastSpacing;
    }
    std::vector<FramingPoint> outline;
    if (!CollectOutlineSegments(roof, &outline) || outline.empty()) {
        return;
    }
    const float direction = roof->Params[0];
    std::vector<LayoutPoint> pieces;
    if (!LayoutParallelMembers(outline, direction, spacing, spacing, &pieces) || pieces.empty()) {
        return;
    }
    // The plane rises pitch / 12 for every plan unit along the falling direction.
    const float a = direction * kRadiansPerDegreeF;
    const float slope = roof->LineWidth / 12.0f;
    auto height = [&](float x, float y) { return slope * (x * std::cos(a) - y * std::sin(a)); };
    const bool atPeak = ElevationAtPeak(roof);
    float base = atPeak ? 32000.0f : -32000.0f;
    struct Edge {
        V3 q1, q2;
    };
    std::vector<Edge> edges;
    for (const PathPoint* p = roof->FirstPoint; p; p = p->Next) {
        const PathPoint* n = p->Next ? p->Next : roof->FirstPoint;
        float length = 0.0f;
        const float angle = VectorAngleAndLength(p->X, p->Y, n->X, n->Y, &length);
        float ex = 0.0f, ey = 0.0f;
        PolarOffset(angle, 1.0f, &ex, &ey);
        Edge edge = {{p->X - ex, 0.0f, p->Y - ey}, {n->X + ex, 0.0f, n->Y + ey}};
        edge.q1.h = height(edge.q1.x, edge.q1.y);
        edge.q2.h = height(edge.q2.x, edge.q2.y);
        for (float h : {edge.q1.h, edge.q2.h}) {
            base = atPeak ? std::fmin(base, h) : std::fmax(base, h);
        }
        edges.push_back(edge);
    }
    const DesignSettings* settings = CurrentDesignSettings();
    RoofFramer framer(roof, sink, slope, spacing, false, PlanUnitsToDisplay(*FramingValue(roof, 1), settings, false));
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        const LayoutPoint& s = pieces[i];
        const LayoutPoint& e = pieces[i + 1];
        framer.Member({s.x, height(s.x, s.y) - base, s.y}, {e.x, height(e.x, e.y) - base, e.y});
    }
    for (Edge& edge : edges) {
        edge.q1.h -= base;
        edge.q2.h -= base;
        framer.Member(edge.q1, edge.q2);
    }
}

} // namespace

void BuildRoofFraming(PlanObject* roof) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !roof) {
        return;
    }
    float* rafterSize = FramingValue(roof, 1);
    if (rafterSize && *rafterSize == 0.0f) {
        *rafterSize = kDefaultRafterSize;
    }
    const FramingReportSink* sink = CurrentFramingReportSink();
    // A damaged roof (a point off the plan, or two corners on one spot) would give members of no
    // size or no position: it is shown without framing.
    if (!HasFramableOutline(roof)) {
        return;
    }
    if (roof->Kind == ObjectKind::FreehandRoof) {
        FrameFreehandRoof(roof, sink);
        return;
    }
    if (roof->Kind != ObjectKind::Roof) {
        return;
    }
    V3 p[4];
    const PathPoint* point = roof->FirstPoint;
    for (int i = 0; i < 4; i++, point = point->Next) {
        if (!point) {
            return;
        }
        p[i] = {point->X, point->Height, point->Y};
    }
    const bool trusses = !((uint32_t)roof->FramingFlags & FramingFlag::Rafters);
    float spacing = *FramingValue(roof, trusses ? 3 : 2);
    if (!(spacing >= kLeastSpacing)) {
        spacing = kLeastSpacing;
    }
    RoofFramer framer(roof, sink, roof->LineWidth / 12.0f, PlanUnitsToDisplay(spacing, settings, false), trusses,
                      PlanUnitsToDisplay(*rafterSize, settings, false));
    switch (roof->Material) {
    case kHip:
        framer.Hip(p);
        break;
    case kGable:
        framer.Gable(p);
        break;
    case kHipGable:
        framer.HipGable(p);
        break;
    case kGableConnector:
        framer.GableConnector(p);
        break;
    case kHipConnector:
        framer.HipConnector(p);
        break;
    case kCrossConnector:
        framer.CrossConnector(p);
        break;
    default:
        break;
    }
}
