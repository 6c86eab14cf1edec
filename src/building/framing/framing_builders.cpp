// The framing of floors, floor-joist objects, cut-outs and decks (joists, rim joists and decking
// laid across their outlines), and the header depth table of openings. Roofs are framed in
// roof_framing.cpp.
#include "building/framing/framing_builders.h"

#include <cmath>
#include <vector>

#include "building/framing/framing_layout.h"
#include "building/framing/framing_reports.h"
#include "building/framing/framing_solids.h"
#include "core/geometry/angles.h"
#include "core/geometry/curves.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"

namespace {

constexpr float kLeastJoistSpacing = 6.0f;   // inches; closer joists take the design's spacing
constexpr float kDefaultJoistSpacing = 16.0f;
constexpr float kBoardWidth = 2.0f;          // the width of joists and rim joists
constexpr float kBoardHalfWidth = 2.0f;      // joists are built 4 units thick
constexpr float kDeckingBelowJoistTop = 2.0f; // inches from the deck's height down to its joists
constexpr float kDeckingDrop = 4.0f;         // display units from the deck surface to its boards
constexpr float kDeckingGap = 0.5f;          // inches between decking boards
constexpr float kMetricDeckingGap = 0.3937f; // one centimetre

// How a joist is built: `depth` deep, its lower face `base` above its ends, `halfWidth` to each
// side of its line.
struct JoistSection {
    float depth;
    float base;
    float halfWidth;
};

// A member goes to the sink while one is installed (the estimate counts it); otherwise it is built
// as a board in the framing view.
void EmitJoist(float x1, float h1, float y1, float x2, float h2, float y2, PlanObject* obj,
               const JoistSection& section) {
    const float start[3] = {x1, h1, y1};
    const float end[3] = {x2, h2, y2};
    if (const FramingReportSink* sink = CurrentFramingReportSink()) {
        if (sink->addJoistRunLength) {
            sink->addJoistRunLength(start, end, obj);
        }
        return;
    }
    BuildBoardMember(start, end, obj, section.depth, section.base, section.halfWidth);
}

// A decking board by its two sides' corners: the estimate counts it along its first side.
void EmitDeckBoard(const FramingPoint& startLeft, const FramingPoint& endLeft, const FramingPoint& startRight,
                   const FramingPoint& endRight, float height, PlanObject* deck) {
    const float a[3] = {startLeft.x, height, startLeft.y};
    const float b[3] = {endLeft.x, height, endLeft.y};
    if (const FramingReportSink* sink = CurrentFramingReportSink()) {
        if (sink->addDeckBoardRunLength) {
            sink->addDeckBoardRunLength(a, b, deck);
        }
        return;
    }
    const float c[3] = {startRight.x, height, startRight.y};
    const float d[3] = {endRight.x, height, endRight.y};
    BuildDeckBoard(a, b, c, d, deck);
}

void EndJoistBatch(PlanObject* obj, bool rim) {
    const FramingReportSink* sink = CurrentFramingReportSink();
    if (sink && sink->estimateFloorJoists) {
        sink->estimateFloorJoists(obj, rim);
    }
}

// One joist for every piece the layout cut from the outline, level at height 0.
void LayJoists(PlanObject* obj, const std::vector<FramingPoint>& outline, float angle, float spacing,
               const JoistSection& section) {
    std::vector<LayoutPoint> pieces;
    LayoutParallelMembers(outline, angle, spacing, spacing, &pieces);
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        EmitJoist(pieces[i].x, 0.0f, pieces[i].y, pieces[i + 1].x, 0.0f, pieces[i + 1].y, obj, section);
    }
}

// One rim board along every outline segment at `height`, each past both ends by half its width
// so neighbours overlap at the corners.
void LayRimBoards(PlanObject* obj, const std::vector<FramingPoint>& outline, float height, float depth, float base) {
    const float width = obj->Kind == ObjectKind::Wall ? obj->LineWidth : kBoardWidth;
    for (size_t i = 0; i + 1 < outline.size(); i += 2) {
        const FramingPoint& a = outline[i];
        const FramingPoint& b = outline[i + 1];
        float length = 0.0f;
        const float direction = VectorAngleAndLength(a.x, a.y, b.x, b.y, &length);
        float ex = 0.0f, ey = 0.0f;
        PolarOffset(direction, width / 2.0f, &ex, &ey);
        EmitJoist(a.x - ex, height, a.y - ey, b.x + ex, height, b.y + ey, obj, {depth, base, width});
    }
}

// The corners of the object's outline with curved spans replaced by chords, the closing span of a
// closed object too.
std::vector<FramingPoint> FlattenedCorners(const PlanObject* obj) {
    std::vector<FramingPoint> corners;
    const int32_t steps = CurveSegmentCount();
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        corners.push_back({p->X, p->Y});
        const PathPoint* n = p->Next ? p->Next : (obj->Closed ? obj->FirstPoint : nullptr);
        if (!n || IsStraightSpan(p, n)) {
            continue;
        }
        for (int32_t k = 1; k < steps; k++) {
            float x = 0.0f, height = 0.0f, y = 0.0f;
            EvaluateCurvePoint(p, n, (float)k / (float)steps, &x, &height, &y);
            corners.push_back({x, y});
        }
    }
    return corners;
}

// The corner of a decking board's side at one end: where the side, through `side` along the
// boards, meets the outline edge through `end`; the side point itself when they meet farther
// than 100 from the end.
FramingPoint BoardCorner(const FramingPoint& side, const FramingPoint& end, float edgeAngle, float boardAngle) {
    float ex = 0.0f, ey = 0.0f;
    PolarOffset(edgeAngle, 10.0f, &ex, &ey);
    float bx = 0.0f, by = 0.0f;
    PolarOffset(boardAngle, 100.0f, &bx, &by);
    float x = 0.0f, y = 0.0f;
    IntersectFramingLines(side.x, side.y, side.x + bx, side.y + by, end.x + ex, end.y + ey, end.x - ex, end.y - ey,
                          &x, &y);
    const float box[4] = {end.y - 100.0f, end.x - 100.0f, end.y + 100.0f, end.x + 100.0f};
    return PointInBox(x, y, box) ? FramingPoint{x, y} : side;
}

// An edge direction in degrees folded into [0, 180): a board end cut along either direction of
// an edge is the same cut.
float FoldedEdgeAngle(float radians) {
    float degrees = radians / kRadiansPerDegreeF;
    if (degrees > 179.9f) {
        degrees = degrees < 180.1f ? 0.0f : degrees - 180.0f;
    }
    return degrees * kRadiansPerDegreeF;
}

// The decking boards of a deck, each reported along its first side, its ends cut along the
// outline and drawn in by 2 at both ends. False when the outline has no point.
bool LayDecking(PlanObject* deck, const DesignSettings* settings) {
    const float gap = settings->UnitSystem == kUnitSystemMetric ? kMetricDeckingGap : kDeckingGap;
    const float boardWidth = *FramingValue(deck, 3);
    const float angleDegrees = *FramingValue(deck, 8);
    const float spacing = boardWidth + gap;
    std::vector<FramingPoint> outline;
    CollectOutlineSegments(deck, &outline);
    if (outline.empty()) {
        return false;
    }
    std::vector<LayoutPoint> pieces;
    LayoutParallelMembers(outline, angleDegrees, spacing, spacing, &pieces);
    const float angle = angleDegrees * kRadiansPerDegreeF;
    const float height = (deck->FirstPoint ? deck->FirstPoint->Height : 0.0f) + kDeckingDrop;
    float sx = 0.0f, sy = 0.0f;
    PolarOffset(angle - kPiF / 2.0f, boardWidth, &sx, &sy);
    // The board's two sides run boardWidth to either side of the laid line; both ends are cut
    // along the outline edge they reach and drawn in by 2 so the boards stop short of the rim.
    float gx = 0.0f, gy = 0.0f;
    PolarOffset(angle, 2.0f, &gx, &gy);
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        const FramingPoint start = {pieces[i].x, pieces[i].y};
        const FramingPoint end = {pieces[i + 1].x, pieces[i + 1].y};
        const float startEdge = FoldedEdgeAngle(pieces[i].edgeAngle);
        const float endEdge = FoldedEdgeAngle(pieces[i + 1].edgeAngle);
        FramingPoint startLeft = BoardCorner({start.x - sx, start.y - sy}, start, startEdge, angle);
        FramingPoint endLeft = BoardCorner({end.x - sx, end.y - sy}, end, endEdge, angle);
        FramingPoint startRight = BoardCorner({start.x + sx, start.y + sy}, start, startEdge, angle);
        FramingPoint endRight = BoardCorner({end.x + sx, end.y + sy}, end, endEdge, angle);
        startLeft = {startLeft.x + gx, startLeft.y + gy};
        startRight = {startRight.x + gx, startRight.y + gy};
        endLeft = {endLeft.x - gx, endLeft.y - gy};
        endRight = {endRight.x - gx, endRight.y - gy};
        EmitDeckBoard(startLeft, endLeft, startRight, endRight, height, deck);
    }
    return true;
}

} // namespace

void BuildFloorFraming(PlanObject* obj, bool rim, bool joists, float depth, float base) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !obj) {
        return;
    }
    // An exterior wall of the foundation plan is framed with the foundation.
    if (obj->Subkind == kSubkindExteriorWall && (obj->PlanBits & 1)) {
        return;
    }
    std::vector<FramingPoint> outline;
    CollectOutlineSegments(obj, &outline);
    BoardRunLength = 0.0f;
    if (joists) {
        float* spacing = FramingValue(obj, 1);
        if (!(*spacing >= kLeastJoistSpacing)) {
            const float fallback = settings->FloorFraming.Spacing;
            *spacing = fallback >= kLeastJoistSpacing ? fallback : kDefaultJoistSpacing;
        }
        if (outline.empty()) {
            return;
        }
        LayJoists(obj, outline, *FramingValue(obj, 7), *spacing, {depth, base, kBoardHalfWidth});
    }
    EndJoistBatch(obj, false);
    BoardRunLength = 0.0f;
    if (rim) {
        LayRimBoards(obj, outline, 0.0f, depth, base);
    }
    EndJoistBatch(obj, true);
}

void BuildCutoutFraming(PlanObject* cutout, float depth, float base) {
    if (!cutout || !cutout->FirstPoint || !CurrentDesignSettings()) {
        return;
    }
    std::vector<FramingPoint> outline;
    CollectOutlineSegments(cutout, &outline);
    // Unlike a floor's rim, which stands on the floor, a cut-out's rim hangs at its own outline.
    LayRimBoards(cutout, outline, cutout->FirstPoint->Height, depth, base);
}

void BuildDeckFraming(PlanObject* deck) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !deck) {
        return;
    }
    const uint32_t flags = (uint32_t)deck->FramingFlags;
    // The joists hang from 2 inches under the deck's height, one joist size deep.
    const float joistDepth = PlanUnitsToDisplay(*FramingValue(deck, 2), settings, false);
    const JoistSection section = {
        joistDepth, PlanUnitsToDisplay(deck->Params[0] - kDeckingBelowJoistTop, settings, false) - joistDepth,
        kBoardHalfWidth};
    BoardRunLength = 0.0f;
    if (flags & FramingFlag::Joists) {
        std::vector<FramingPoint> outline;
        CollectOutlineSegments(deck, &outline);
        if (outline.size() > 1) {
            // Closer joists than the least spacing are laid at it; the deck keeps what was typed.
            const float spacing = *FramingValue(deck, 1);
            LayJoists(deck, outline, *FramingValue(deck, 7), spacing >= kLeastJoistSpacing ? spacing : kLeastJoistSpacing,
                      section);
        }
    }
    EndJoistBatch(deck, false);
    BoardRunLength = 0.0f;
    if (flags & FramingFlag::RimJoist) {
        // Rim joists under every edge, the closing one too, set in by 1 from the outline.
        const std::vector<FramingPoint> corners = FlattenedCorners(deck);
        for (size_t i = 0; i < corners.size(); i++) {
            const FramingPoint& a = corners[i];
            const FramingPoint& b = corners[(i + 1) % corners.size()];
            float length = 0.0f;
            const float direction = VectorAngleAndLength(a.x, a.y, b.x, b.y, &length);
            float dx = 0.0f, dy = 0.0f;
            PolarOffset(direction - kPiF / 2.0f, 1.0f, &dx, &dy);
            EmitJoist(a.x + dx, 0.0f, a.y + dy, b.x + dx, 0.0f, b.y + dy, deck, section);
        }
    }
    EndJoistBatch(deck, true);
    const FramingReportSink* sink = CurrentFramingReportSink();
    if (flags & FramingFlag::Decking) {
        BoardRunLength = 0.0f;
        // A deck whose outline gives no edge has nowhere to stand a post either.
        if (!LayDecking(deck, settings)) {
            return;
        }
        if (sink && sink->estimateDeckFlooring) {
            sink->estimateDeckFlooring(deck);
        }
    }
    if (!sink && (flags & FramingFlag::PostPiers)) {
        for (PathPoint* p = deck->FirstPoint; p; p = p->Next) {
            BuildDeckPost(deck, p);
        }
    }
}

namespace {

struct HeaderStep {
    float widthUpTo;             // inches; the bound belongs to this step
    float notLoadBearing;
    float loadBearing;
};

const HeaderStep kHeaderSteps[] = {
    {24.0f, 4.0f, 4.0f},
    {36.0f, 4.0f, 6.0f},
    {48.0f, 6.0f, 8.0f},
    {72.0f, 8.0f, 10.0f},
    {84.0f, 10.0f, 12.0f},
    {96.0f, 12.0f, 14.0f},
};

constexpr float kWidestHeader = 14.0f;
constexpr float kHeaderWithoutDesign = 12.0f;

} // namespace

float HeaderDepthForWidth(float width, uint8_t loadBearing) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings) {
        return kHeaderWithoutDesign;
    }
    const float inches = DisplayUnitsToPlan(width, settings, false);
    for (const HeaderStep& step : kHeaderSteps) {
        if (inches <= step.widthUpTo) {
            return loadBearing ? step.loadBearing : step.notLoadBearing;
        }
    }
    return kWidestHeader;
}
