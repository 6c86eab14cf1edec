// The walk along a stairway's path that places its steps: one placement every step depth of path
// length, the first at the path's first point, until the climb reaches the staircase height. The
// walk only finds the places; a call-back does what a step means to its caller (build the tread,
// side panels and handrail pieces, or count its materials for the cost estimate) and climbs one
// riser for each step it takes.
#pragma once
#include <cstdint>

struct PathPoint;
struct PlanObject;
struct StepWalker;

// Called at every placement with the place (x, height, y in display units; the height is that of
// the start of the path piece the place lies on) and the direction of travel in plan radians (y
// growing downward). The first call of a walk falls on the path's first point.
using StairwayStepHandler = void (*)(StepWalker* walker, PlanObject* stairway, float x, float height, float y,
                                     float direction);

// The state of one walk. The spacing and the distance since the last placement space the steps;
// the climb is shared with the handler, which raises `climbedHeight` by one riser for every step it
// takes (the first placement, which only records the start line, climbs nothing).
struct StepWalker {
    float spacing;               // display units between two placements
    float distance;              // display units walked since the last placement
    bool placed;                 // set by every placement
    float riser;                 // display units climbed by one step
    float climbedHeight;         // display units climbed so far
    bool lastStep;               // one more riser reaches past the total rise
    bool lastPieceOfSegment;     // the piece being walked ends its path segment
    int32_t placementsLeft;      // the walk stops when none are left
    StairwayStepHandler handler;
    void* context;               // the handler's own state
};

// Most placements one walk makes: the first point and the risers of the tallest staircase a
// design can sensibly hold. A walk whose step count came out larger stops here.
constexpr int32_t kMaxStairwayPlacements = 10001;

// Sets the walker for a stairway: spacing and distance both the step depth in display units, so
// that the first placement falls on the path's first point; no climb, no flags, the riser of the
// stairway's step height and the largest placement budget. The handler and its context are the
// caller's to set. False, the walker untouched, unless both are given, a design with settings is
// open and the object is a stairway.
bool InitStepWalker(StepWalker* walker, PlanObject* stairway);

// Walks the path segment from outline point A to the next point B: the segment's curve (straight
// when both of its tangents are zero) is cut into pieces, six for each of the design's curve
// segments (10 pieces without settings), and each piece is handed on to PlaceStepsAlongPiece. The
// walk stops early once the climb has reached `totalRise` or no placements are left. Nothing when
// an argument is missing.
void WalkStairwaySegment(PlanObject* stairway, const PathPoint* a, const PathPoint* b, StepWalker* walker,
                         float totalRise);

// Places the steps that fall on one straight piece of the path from (x0, h0, y0) to (x1, h1, y1):
// while the piece lasts and the climb is below `totalRise`, a placement lies one spacing after the
// previous one (the distance already walked counted); each is handed to the walker's handler at
// the height of the piece's start. `lastStep` is set before a placement after which one more riser
// would pass the total rise. A walker whose spacing is not above zero places nothing.
void PlaceStepsAlongPiece(float x0, float h0, float y0, float x1, float h1, float y1, StepWalker* walker,
                          PlanObject* stairway, float totalRise);
