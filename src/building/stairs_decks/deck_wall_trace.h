// Deck outlines taken from a wall: the rectangle a drag out from a wall segment spans, the outline
// that follows the wall wherever it turns inside that rectangle, and the wall points a click on a
// wall corner pulls into an outline being entered. Plain geometry in display units; nothing here
// draws or links anything.
#pragma once
#include <cstdint>
#include <vector>

struct DesignSettings;
struct PathPoint;
struct PlanObject;

// The rectangle of a drag from the press point S on a wall segment A-B to the cursor C: O is S
// carried `depth` away from the wall on the cursor's side, and the corners lie `halfWidth` either
// way along the wall from S and O (SL, OL towards A; SR, OR towards B). Points are (x, y).
struct DeckTraceFrame {
    float angle;        // of A->B, radians
    float side;         // -pi/2 or +pi/2: the deck lies in direction angle + side
    float depth, halfWidth;
    float s[2], o[2], sl[2], sr[2], ol[2], orr[2];
};
DeckTraceFrame DeckTraceFrameOf(const float* press, const float* cursor, const float* a, const float* b);

// What a traced outline point is: on the wall (no rail, no skirting, no post), an open corner, or
// an open point where the deck leaves the wall's line (rail and skirting but no post).
enum class DeckTraceEdge : uint8_t { Wall, Open, OpenNoPost };
struct DeckTracePoint {
    float x, y;
    DeckTraceEdge edge;
};

// The outline of the deck the frame spans against `wall` pressed on its segment a-b (a's
// successor in the ring of the wall's points): from the left end, along the wall where it lies
// inside the rectangle, to the right end; its closing side runs along the outer side. Empty for a
// wall of fewer than 2 points or segment points not on it.
std::vector<DeckTracePoint> TraceDeckOutline(const PlanObject* wall, const PathPoint* a, const PathPoint* b,
                                             const DeckTraceFrame& frame);

// The side flags of a deck point: 0 on the wall; elsewhere the handrail (1) and skirting (4) bits
// as the design includes them, and a post (0x20) unless `post` is clear.
int32_t DeckSideFlags(const DesignSettings* settings, bool wallPoint, bool post);
// Gives the outline's last point those flags. Nothing for nulls or an outline without points.
void MarkDeckSide(const DesignSettings* settings, PlanObject* outline, bool wallPoint, bool post = true);

// The Custom Deck Wall Trace's end of a drag along the wall: S' is the press carried onto the wall
// line at its distance from A; the end E lies |S' C| from S' towards B (`towardsB`) or towards A,
// on the side of S' the cursor is.
struct DeckTraceDirection {
    float start[2], end[2];
    bool towardsB;
};
DeckTraceDirection DeckTraceDirectionOf(const float* press, const float* cursor, const float* a, const float* b);

// The wall points a click on the traced wall pulls into a deck outline being entered, in the
// order they are appended: walking the wall forward from the pressed segment's first point up to
// and with `clicked`, or backward from that first point up to and with `partner`; the walk passes
// from the last point to the first (and back) as around a closed wall. A click on the first point
// itself beyond where the outline began (forward), or short of it (backward), pulls in nothing,
// as does a missing argument. `outlineStart` is the (x, y) of the outline's first point; `click`
// the clicked position.
std::vector<const PathPoint*> WallPointsToTrace(const PlanObject* wall, const PathPoint* first, const PathPoint* second,
                                                bool forward, const float* click, const PathPoint* clicked,
                                                const PathPoint* partner, const float* outlineStart);
