// The parallel member layout of joists, decking boards and roof members, and the geometry it
// works with.
#include "building/framing/framing_layout.h"

#include <algorithm>
#include <cmath>

#include "building/rooms/room_geometry.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/curves.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// Points this far apart keep slanted lines clear of the slope helper's rule that a line under one
// unit wide is vertical. Only directions within about half a degree of vertical still fall under
// it: at 89.5 degrees the width is about 0.87.
constexpr float kLineReach = 100.0f;      // the second point of a member line, from its start
// A horizontal or vertical edge has a box with no height or width, and PointInBox is strict, so
// without this margin such edges would never register a crossing.
constexpr float kEdgeBoxMargin = 0.1f;    // how far beyond an edge's box a crossing still counts
constexpr float kShortestPiece = 1.0f;
// However fine a spacing, a layout stops after this many member lines: a damaged spacing must
// not keep the program busy.
constexpr int kMostMemberLines = 100000;

// The direction in which successive member lines advance. It also decides which start coordinate
// moves, which box edge steps are measured on and which coordinate orders the crossings.
enum class Sweep { Right, Left, Down };

// The second point of the member line through (o, t).
void LineEnd(Sweep sweep, float angle, float o, float t, float* x, float* y) {
    // For the down sweep y is held at t exactly, so rounding in the half-turn's offset cannot tilt
    // the line.
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(angle, kLineReach, &dx, &dy);
    *x = o - dx;
    *y = sweep == Sweep::Down ? t : t - dy;
}

// The crossing of the member line through (o, t) with the horizontal (x sweeps) or vertical
// (down sweep) line through (edgeX, edgeY).
void CrossBoxEdge(Sweep sweep, float angle, float o, float t, float edgeX, float edgeY, float* x, float* y) {
    float ex = 0.0f, ey = 0.0f;
    LineEnd(sweep, angle, o, t, &ex, &ey);
    if (sweep == Sweep::Down) {
        IntersectFramingLines(o, t, ex, ey, edgeX, edgeY, edgeX, edgeY + kLineReach, x, y);
    } else {
        IntersectFramingLines(o, t, ex, ey, edgeX, edgeY, edgeX + kLineReach, edgeY, x, y);
    }
}

struct Crossing {
    float x;
    float y;
    float edgeAngle;
};

} // namespace

// An outline with no points still succeeds and leaves an empty list. Each segment carries both of
// its ends, so interior corners appear twice in a row.
bool CollectOutlineSegments(const PlanObject* obj, std::vector<FramingPoint>* points) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !obj || !points) {
        return false;
    }
    points->clear();
    const PathPoint* first = obj->FirstPoint;
    if (!first) {
        return true;
    }
    int32_t steps = CurveSegmentCount();
    if (g_App.outlineOnlyPass) {
        // Halving one step gives 0, which would divide by zero below, hence the floor of 1.
        steps = std::max(1, steps / 2);
    }
    for (const PathPoint* p = first; p; p = p->Next) {
        const PathPoint* n = p->Next ? p->Next : first;
        if (IsStraightSpan(p, n)) {
            points->push_back({p->X, p->Y});
            points->push_back({n->X, n->Y});
            continue;
        }
        float previousX = p->X, previousY = p->Y;
        const float step = 1.0f / (float)steps;
        // Repeated adding of the step can overshoot 1 slightly. The limit of 1.01 keeps the final
        // sample, without which the curve would stop short of its end point.
        for (float t = step; t <= 1.01f; t += step) {
            float x = 0.0f, height = 0.0f, y = 0.0f;
            EvaluateCurvePoint(p, n, t, &x, &height, &y);
            points->push_back({previousX, previousY});
            points->push_back({x, y});
            previousX = x;
            previousY = y;
        }
    }
    return true;
}

// A null box contains nothing, and a NaN coordinate fails the comparisons.
bool PointInBox(float x, float y, const float* box) {
    return box && box[1] < x && x < box[3] && box[0] < y && y < box[2];
}

// Starts a member line at a corner of the outline's box, cuts it against each edge, keeps the
// inside pieces, then steps on until the line has left the box.
bool LayoutParallelMembers(const std::vector<FramingPoint>& outline, float angleDegrees, float spacingA,
                           float spacingB, std::vector<LayoutPoint>* pieces) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !pieces) {
        return false;
    }
    pieces->clear();
    if (outline.empty() || !(spacingA > 0.0f || spacingB > 0.0f)) {
        return true;
    }
    // Written as a negated comparison so that NaN is replaced as well as zero and negative values.
    if (!(spacingA > 0.0f)) {
        spacingA = spacingB;
    }
    if (!(spacingB > 0.0f)) {
        spacingB = spacingA;
    }
    const float widthA = PlanUnitsToDisplay(spacingA, settings, false);
    const float widthB = PlanUnitsToDisplay(spacingB, settings, false);
    // The inside test of a piece's middle works on the outline as a polygon.
    std::vector<RoomPoint> polygon;
    polygon.reserve(outline.size());
    float minX = outline[0].x, maxX = outline[0].x, minY = outline[0].y, maxY = outline[0].y;
    for (const FramingPoint& p : outline) {
        polygon.push_back({p.x, p.y});
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }

    // One turn at most is added or removed: -90 becomes 270, which the code below folds to 90.
    if (angleDegrees < 0.0f) {
        angleDegrees += 360.0f;
    } else if (angleDegrees > 360.0f) {
        angleDegrees -= 360.0f;
    }
    Sweep sweep = Sweep::Down;
    float o = minX, t = minY;
    if ((angleDegrees > 0.0f && angleDegrees < 180.0f) || (angleDegrees > 180.0f && angleDegrees < 360.0f)) {
        // A line looks the same after a half turn, so 225 degrees is laid out as 45.
        if (angleDegrees > 180.0f) {
            angleDegrees -= 180.0f;
        }
        if (angleDegrees <= 90.0f) {
            sweep = Sweep::Right;
        } else {
            sweep = Sweep::Left;
            o = maxX;
        }
    } else {
        // Members along x, laid from the top of the box down.
        angleDegrees = 180.0f;
    }
    const float angle = angleDegrees * kRadiansPerDegreeF;

    // How far the line moves along the box edge for one spacing: the first line moved sideways by
    // the spacing, where it crosses the edge the sweep follows.
    auto stepFor = [&](float width) {
        // Spacing is measured square to the members but the line moves along the box edge, so
        // slanted members need longer steps: a width of 16 at 30 degrees gives a step of 32.
        float dx = 0.0f, dy = 0.0f;
        PolarOffset(angle - kPiF / 2.0f, width, &dx, &dy);
        float x = 0.0f, y = 0.0f;
        CrossBoxEdge(sweep, angle, o + dx, t + dy, minX, minY, &x, &y);
        switch (sweep) {
        case Sweep::Right:
            return x - minX;
        case Sweep::Left:
            return x - maxX;
        case Sweep::Down:
            break;
        }
        return minY - y;
    };
    // Both steps must be taken before the loop, because stepFor reads o and t by reference and
    // expects them at the starting corner.
    const float steps[2] = {stepFor(widthA), stepFor(widthB)};
    // A zero, negative or non-finite step would never carry the sweep across the box, so the
    // layout ends empty but successful.
    if (!std::isfinite(steps[0]) || !std::isfinite(steps[1]) || !(steps[0] > 0.0f) || !(steps[1] > 0.0f)) {
        return true;
    }

    const size_t count = outline.size();
    std::vector<Crossing> crossings;
    for (int line = 0; line < kMostMemberLines; line++) {
        float ex = 0.0f, ey = 0.0f;
        LineEnd(sweep, angle, o, t, &ex, &ey);
        crossings.clear();
        for (size_t i = 0; i < count; i++) {
            const FramingPoint& a = outline[i];
            // Pairing every neighbour also visits the zero-length joints between segments. These
            // can repeat a crossing at a corner, which the length test below discards.
            const FramingPoint& b = outline[(i + 1) % count];
            float x = 0.0f, y = 0.0f;
            // The result can be ignored: parallel lines report a point far outside any ordinary
            // edge box, so the box test rejects them.
            IntersectFramingLines(o, t, ex, ey, a.x, a.y, b.x, b.y, &x, &y);
            const float box[4] = {std::min(a.y, b.y) - kEdgeBoxMargin, std::min(a.x, b.x) - kEdgeBoxMargin,
                                  std::max(a.y, b.y) + kEdgeBoxMargin, std::max(a.x, b.x) + kEdgeBoxMargin};
            if (PointInBox(x, y, box)) {
                float length = 0.0f;
                crossings.push_back({x, y, VectorAngleAndLength(a.x, a.y, b.x, b.y, &length)});
            }
        }
        if (crossings.size() >= 2) {
            // Along the line: by y for the x sweeps, by x for the down sweep. Equal keys keep
            // their places relative to each other as this exchange leaves them.
            auto key = [&](const Crossing& c) { return sweep == Sweep::Down ? c.x : c.y; };
            // The inner loop deliberately starts at 0. After pass i the first i + 1 entries are in
            // ascending order, so starting at i + 1 with this comparison would sort the other way.
            for (size_t i = 0; i < crossings.size(); i++) {
                for (size_t j = 0; j < crossings.size(); j++) {
                    if (key(crossings[i]) < key(crossings[j])) {
                        std::swap(crossings[i], crossings[j]);
                    }
                }
            }
            bool first = true;
            // Neighbouring crossings are tested one by one instead of being paired off, so a
            // doubled corner cannot shift the pairing. Crossings at 0, 10, 20 and 30 over a notch
            // from 10 to 20 give pieces 0-10 and 20-30.
            for (size_t i = 0; i + 1 < crossings.size(); i++) {
                const Crossing& a = crossings[i];
                const Crossing& b = crossings[i + 1];
                const float d = Distance2D(a.x, a.y, b.x, b.y);
                if (!(d > kShortestPiece)) {
                    continue;
                }
                float dx = 0.0f, dy = 0.0f;
                PolarOffset(angle, d / 2.0f, &dx, &dy);
                // Subtracted as in LineEnd, so the middle lies from a towards b, given the
                // ascending order.
                const float middleX = a.x - dx;
                const float middleY = sweep == Sweep::Down ? a.y : a.y - dy;
                if (!PointInPointList(middleX, middleY, polygon.data(), (int32_t)polygon.size())) {
                    continue;
                }
                pieces->push_back({a.x, a.y, (int16_t)(first ? 1 : 0), a.edgeAngle});
                pieces->push_back({b.x, b.y, 0, b.edgeAngle});
                // Cleared only once a piece is stored, so skipped gaps do not use up the line's
                // first-piece mark.
                first = false;
            }
        }
        // Steps alternate starting with spacingA: widths 12 and 24 put lines at 0, 12, 36 and 48
        // for members along x.
        const float step = steps[line % 2];
        if (sweep == Sweep::Left) {
            o -= step;
        } else if (sweep == Sweep::Right) {
            o += step;
        } else {
            t += step;
        }
        if (sweep == Sweep::Down) {
            // The negated test also stops on NaN. With a box from 0 to 40 and steps of 16, lines
            // fall at 0, 16 and 32.
            if (!(t < maxY)) {
                break;
            }
            continue;
        }
        // A slanted line trails at the maxY edge, so its end is judged there and not by o. In a
        // 100 by 100 box at 45 degrees, o must reach 200 before the far corner is covered.
        float x = 0.0f, y = 0.0f;
        CrossBoxEdge(sweep, angle, o, t, minX, maxY, &x, &y);
        if (sweep == Sweep::Right ? !(x < maxX) : !(x > minX)) {
            break;
        }
    }
    return true;
}

// Treats both lines as endless; callers that need a crossing within a segment must check that
// themselves.
bool IntersectFramingLines(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float* x,
                           float* y) {
    const float m1 = LineSlope(x1, y1, x2, y2);
    const float m2 = LineSlope(x3, y3, x4, y4);
    float cx = 0.0f;
    float cy = 0.0f;
    bool crossing = true;
    const float difference = m1 - m2;
    // Must come before the vertical cases: two vertical lines have equal slopes and would
    // otherwise be intersected using the vertical marker as a real slope.
    if (difference > -0.001f && difference < 0.001f) {
        cx = cy = kParallelFramingLines;
        crossing = false;
    } else if (m1 == kVerticalSlope) {
        cx = x1;
        cy = m2 * x1 + LineIntercept(x3, y3, m2);
    } else if (m2 == kVerticalSlope) {
        cx = x3;
        cy = m1 * x3 + LineIntercept(x1, y1, m1);
    } else {
        // For (0, 0)-(10, 10) and (0, 10)-(10, 0) the slopes are 1 and -1 and the intercepts 0 and
        // 10, so the crossing is (5, 5).
        const float b1 = LineIntercept(x1, y1, m1);
        const float b2 = LineIntercept(x3, y3, m2);
        cx = (b2 - b1) / (m1 - m2);
        cy = m1 * cx + b1;
    }
    if (x) {
        *x = cx;
    }
    if (y) {
        *y = cy;
    }
    return crossing;
}
