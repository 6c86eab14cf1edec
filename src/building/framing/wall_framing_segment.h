// What the wall framing knows of one segment while it lays it out: its sizes in display units, its
// doors and windows in order along it, the searches for what a member stands on or stops under,
// and the makers of laid-out members. Shared by the framing below and above the wall height.
#pragma once
#include <cstdint>
#include <vector>

#include "building/framing/wall_framing.h"

struct DesignSettings;
struct OpeningRecord;
struct PathPoint;
struct PlanObject;

// One segment A -> B. Elevations are counted from the framing base, fd + e0 above A's height.
struct WallSegmentFrame {
    PlanObject* wall;
    PathPoint* a;
    PathPoint* b;
    float t;             // member thickness
    float s;             // stud spacing
    float fd;            // floor depth of the segment's room
    float e0;            // segment elevation
    float H;             // wall height
    bool lb;             // load-bearing
    int32_t topShape;
    float theta;         // direction A -> B
    float L;             // plan length
};

// True when the wall can be framed at all: an open design with settings, and the wall on a layer
// with a room set (the floor depths come from it).
bool WallFramingPossible(const PlanObject* wall);

// The wall's stud spacing in display units: its own, or the design's when the wall's is under 6
// inches.
float WallStudSpacing(const PlanObject* wall, const DesignSettings* settings);

// False for a Concrete, Block or Foam segment, which has no members.
bool SegmentIsFramed(const PathPoint* a);

// The point after `a` along the wall, the first again after the last of a closed wall.
PathPoint* FramedSegmentEnd(const PlanObject* wall, PathPoint* a);

// The floor depth (display units) of the room that holds the segment starting at `a`; 0 when none.
float SegmentFloorDepth(const PlanObject* wall, const PathPoint* a, const DesignSettings* settings);

// Everything of the segment A -> B but its floor depth, which the caller chooses.
WallSegmentFrame MakeSegmentFrame(PlanObject* wall, PathPoint* a, PathPoint* b, float fd,
                                  const DesignSettings* settings);

// The segment's doors and windows by left edge, equal edges in the order of the wall's members.
std::vector<PlanObject*> SegmentOpenings(const PlanObject* wall, const PathPoint* a);

// An opening's edges and levels (display units), read afresh each time since a fixed-proportion
// window's height is written during the build.
struct OpeningEdges {
    float left;
    float right;
    float bottom;
    float top;
    float hd;            // header depth by the segment's load-bearing rule
    float headerTop;
};
OpeningEdges EdgesOf(PlanObject* opening, const WallSegmentFrame& f);

// Where a member searches for an opening above or below it: strictly inside the opening, or
// inside it widened one thickness to the left (where a king stands).
enum class SearchSpan : uint8_t { Inside, KingSide };

// Supports below: the highest header top under O's bottom among the openings whose span holds x,
// else `floor`. Only headers above `over` count (the framing above the wall height counts only
// headers above it). Jacks and sill members take the later of equal header tops, kings (span
// KingSide) the earlier; both give the same elevation.
float SupportBelow(const std::vector<PlanObject*>& openings, PlanObject* o, float x, SearchSpan span, float floor,
                   float over, const WallSegmentFrame& f);
float KingSupport(const std::vector<PlanObject*>& openings, PlanObject* o, float x, float floor, float over,
                  const WallSegmentFrame& f);

// Stops above, starting at `ceiling`: an opening over O (its bottom above O's top plus its own
// header depth) whose span holds x lowers the stop to a thickness under its bottom. Cripples take
// an opening whose bottom less a thickness is at or under the stop, kings one whose bottom is. True
// when an opening stopped the member, with the stop in `stop`.
bool CrippleStop(const std::vector<PlanObject*>& openings, PlanObject* o, float x, SearchSpan span, float ceiling,
                 const WallSegmentFrame& f, float* stop);
bool KingStop(const std::vector<PlanObject*>& openings, PlanObject* o, float x, float ceiling,
              const WallSegmentFrame& f, float* stop);

// True when x lies strictly inside the zone the studs of the row leave to an opening's own
// members: from two thicknesses left of it to half a thickness right of it, or three and one and a
// half on a load-bearing segment.
bool InOpeningZone(const OpeningEdges& q, float x, const WallSegmentFrame& f);

// The scene point at `along` on the segment's line, `elevation` above the framing base, on A's
// height (B's with `atB`).
void SegmentPoint(const WallSegmentFrame& f, float along, float elevation, bool atB, float* out);

// Members laid out on the segment. The plate's second end lies on B when `toB`.
WallMember PlateMember(const WallSegmentFrame& f, WallMemberRole role, float from, float to, float elevation,
                       bool toB = false);
WallMember StudMember(const WallSegmentFrame& f, WallMemberRole role, float along, float bottom, float top);
WallMember HeaderMember(const WallSegmentFrame& f, float from, float to, float low, float depth);

// Whether the estimate counts a member as scrap below the wall height: all but the main studs and
// the kings, which are whole studs too.
bool IsScrapBelowTop(WallMemberRole role);
