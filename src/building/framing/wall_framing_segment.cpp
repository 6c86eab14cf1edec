// A wall segment as the framing lays it out: sizes, openings, searches and member makers.
#include "building/framing/wall_framing_segment.h"

#include <algorithm>

#include "building/framing/framing_builders.h"
#include "building/rooms/room_queries.h"
#include "building/walls/wall_point_fields.h"
#include "core/app/app_state.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"

namespace {

// BuildStudRow converts the same 2 inches on its own, so the two values must change together.
constexpr float kMemberThickness = 2.0f;     // inches
constexpr float kLeastStudSpacing = 6.0f;    // inches; closer spacings take the design's

// Whether the top shape reads its wall height from the second height when that is the lower.
bool HeightFromLowerOfTwo(int32_t shape) {
    switch (shape) {
    case 1: case 4: case 5: case 6: case 7: case 9: case 11:
        return true;
    default:
        return false;
    }
}

// Both ends are exclusive. For an opening 40..76 with t 2, x = 40 is outside with Inside but
// within the KingSide span, which begins just past 38; x = 76 is outside in both.
bool InSpan(const OpeningEdges& q, float x, SearchSpan span, float t) {
    const float left = span == SearchSpan::KingSide ? q.left - t : q.left;
    return left < x && x < q.right;
}

// The highest header top under O's bottom (and above `over`) among the openings whose span holds
// x, else `floor`. Which of equal header tops carries the member (the later or the earlier in
// the list) leaves the elevation the same.
float HighestHeaderUnder(const std::vector<PlanObject*>& openings, PlanObject* o, float x, SearchSpan span,
                         float floor, float over, bool laterOfEqual, const WallSegmentFrame& f) {
    const float under = EdgesOf(o, f).bottom;
    bool found = false;
    float support = floor;
    for (PlanObject* q : openings) {
        const OpeningEdges e = EdgesOf(q, f);
        // A header that ends exactly at O's bottom does not count. O drops out of its own search,
        // since its header top is not below its bottom as long as height and header depth are not
        // negative.
        if (!InSpan(e, x, span, f.t) || !(e.headerTop < under) || !(e.headerTop > over)) {
            continue;
        }
        // The first match replaces `floor` even if it is lower; after that the higher one wins.
        // With header tops of 30 and 44 under a bottom of 60 the support is 44.
        if (!found || e.headerTop > support || (laterOfEqual && e.headerTop == support)) {
            support = e.headerTop;
            found = true;
        }
    }
    return support;
}

// The stop a thickness under the lowest opening over O whose span holds x; an opening counts while
// its bottom less `reach` is at or under the stop found so far.
bool LowestOpeningOver(const std::vector<PlanObject*>& openings, PlanObject* o, float x, SearchSpan span,
                       float ceiling, float reach, const WallSegmentFrame& f, float* stop) {
    const float oTop = EdgesOf(o, f).top;
    bool found = false;
    float c = ceiling;
    for (PlanObject* q : openings) {
        const OpeningEdges e = EdgesOf(q, f);
        // The gap over O is measured with the header depth of the opening being tested, not with
        // O's. With O's top at 50 and a depth of 6, that opening's bottom must be above 56.
        if (InSpan(e, x, span, f.t) && oTop + e.hd < e.bottom && e.bottom - reach <= c) {
            // The stop tightens as the list is read. From a ceiling of 96 with t 2, a bottom at 80
            // sets it to 78 and one at 60 then sets it to 58; in the reverse order 80 no longer
            // passes and 58 stands.
            c = e.bottom - f.t;
            found = true;
        }
    }
    *stop = c;
    return found;
}

} // namespace

// Tests the wall before its layer and the layer before its rooms, so a null at one of these steps
// gives false.
bool WallFramingPossible(const PlanObject* wall) {
    const Document* doc = g_App.currentDocument;
    return wall && doc && doc->settings && wall->Layer && wall->Layer->Rooms;
}

float WallStudSpacing(const PlanObject* wall, const DesignSettings* settings) {
    float inches = wall->Params[1];
    // Written as a negation so that a value that is not a number also falls back to the design's
    // spacing. A wall with 5 takes the design's, one with 6 keeps its own.
    if (!(inches >= kLeastStudSpacing)) {
        inches = settings->StudSpacing;
    }
    return PlanUnitsToDisplay(inches, settings, false);
}

bool SegmentIsFramed(const PathPoint* a) {
    const uint32_t flags = (uint32_t)a->FramingFlags;
    // One of the three flags is enough to leave the segment without members.
    return !(flags & (FramingFlag::Concrete | FramingFlag::Block | FramingFlag::Foam));
}

PathPoint* FramedSegmentEnd(const PlanObject* wall, PathPoint* a) {
    if (a->Next) {
        return a->Next;
    }
    // A closed wall of a single point gives null rather than a segment from the point to itself.
    return wall->Closed && wall->FirstPoint != a ? wall->FirstPoint : nullptr;
}

float SegmentFloorDepth(const PlanObject* wall, const PathPoint* a, const DesignSettings* settings) {
    RoomSet* rooms = wall->Layer ? wall->Layer->Rooms : nullptr;
    if (!rooms) {
        return 0.0f;
    }
    // The room set returns the depth in plan units; it is converted here so that it can be added
    // to the other sizes of the frame.
    return PlanUnitsToDisplay(GetRoomFloorDepth(rooms, WallSegmentKey(a)), settings, false);
}

WallSegmentFrame MakeSegmentFrame(PlanObject* wall, PathPoint* a, PathPoint* b, float fd,
                                  const DesignSettings* settings) {
    WallSegmentFrame f = {};
    f.wall = wall;
    f.a = a;
    f.b = b;
    f.t = PlanUnitsToDisplay(kMemberThickness, settings, false);
    f.s = WallStudSpacing(wall, settings);
    f.fd = fd;
    f.e0 = PlanUnitsToDisplay(WallBaseElevation(a), settings, false);
    // Set before H, which depends on the shape.
    f.topShape = WallTopStyle(a);
    const float base = WallHeightAt(a);
    const float second = WallHeight2(a);
    // With heights 96 and 84, a shape from the list gives 84 and another shape 96. If the second
    // height is 100, the first is used in both cases.
    f.H = PlanUnitsToDisplay(HeightFromLowerOfTwo(f.topShape) && second <= base ? second : base, settings, false);
    f.lb = ((uint32_t)a->FramingFlags & FramingFlag::LoadBearing) != 0;
    f.theta = VectorAngleAndLength(a->X, a->Y, b->X, b->Y, &f.L);
    // Replaces the length that the angle call stored, so L is Distance2D's value, as in
    // BuildStudRow.
    f.L = Distance2D(a->X, a->Y, b->X, b->Y);
    return f;
}

std::vector<PlanObject*> SegmentOpenings(const PlanObject* wall, const PathPoint* a) {
    std::vector<PlanObject*> openings;
    for (PlanObject* child = wall->FirstChild; child; child = child->Next) {
        if (child->Kind != ObjectKind::Door && child->Kind != ObjectKind::Window) {
            continue;
        }
        const OpeningRecord* r = OpeningRecordOf(child);
        // Openings without a record are left out here, which lets the sort below and EdgesOf read
        // the record without a check.
        if (r && r->segmentStart == a) {
            openings.push_back(child);
        }
    }
    // The stable sort keeps openings with equal left edges in the order of the wall's members.
    std::stable_sort(openings.begin(), openings.end(), [](PlanObject* x, PlanObject* y) {
        const OpeningRecord* rx = OpeningRecordOf(x);
        const OpeningRecord* ry = OpeningRecordOf(y);
        // The offset is the opening's middle, so half the width is taken off: an offset of 58 and
        // a width of 36 give a left edge of 40.
        return rx->offset - rx->width / 2.0f < ry->offset - ry->width / 2.0f;
    });
    return openings;
}

// Needs an opening that has a record, as those from SegmentOpenings do. The record's own values
// are taken as they stand; the header depth alone is converted.
OpeningEdges EdgesOf(PlanObject* opening, const WallSegmentFrame& f) {
    const OpeningRecord* r = OpeningRecordOf(opening);
    const DesignSettings* settings = CurrentDesignSettings();
    OpeningEdges e = {};
    e.left = r->offset - r->width / 2.0f;
    e.right = r->offset + r->width / 2.0f;
    e.bottom = r->elevation;
    e.top = r->elevation + r->height;
    e.hd = PlanUnitsToDisplay(HeaderDepthForWidth(r->width, f.lb ? 1 : 0), settings, false);
    // For an elevation of 36, a height of 48 and a header 6 deep, the top is 84 and the header top
    // 90.
    e.headerTop = e.top + e.hd;
    return e;
}

float SupportBelow(const std::vector<PlanObject*>& openings, PlanObject* o, float x, SearchSpan span, float floor,
                   float over, const WallSegmentFrame& f) {
    return HighestHeaderUnder(openings, o, x, span, floor, over, true, f);
}

float KingSupport(const std::vector<PlanObject*>& openings, PlanObject* o, float x, float floor, float over,
                  const WallSegmentFrame& f) {
    return HighestHeaderUnder(openings, o, x, SearchSpan::KingSide, floor, over, false, f);
}

bool CrippleStop(const std::vector<PlanObject*>& openings, PlanObject* o, float x, SearchSpan span, float ceiling,
                 const WallSegmentFrame& f, float* stop) {
    // The reach of a thickness lets an opening slightly lower than the last match still count.
    // With t 2 and bottoms of 80 and then 79, the stop goes from 78 to 77.
    return LowestOpeningOver(openings, o, x, span, ceiling, f.t, f, stop);
}

bool KingStop(const std::vector<PlanObject*>& openings, PlanObject* o, float x, float ceiling,
              const WallSegmentFrame& f, float* stop) {
    // Without a reach the bottom itself must be at or under the stop, so with bottoms of 80 and
    // then 79 the stop stays at 78.
    return LowestOpeningOver(openings, o, x, SearchSpan::KingSide, ceiling, 0.0f, f, stop);
}

bool InOpeningZone(const OpeningEdges& q, float x, const WallSegmentFrame& f) {
    // The left limit leaves room for a row stud beside the king. For a left edge of 40 and t 2 it
    // is 36, where a stud ends at 38 and the king begins; with jacks it is 34, and the king begins
    // at 36.
    const float left = q.left - (f.lb ? 3.0f : 2.0f) * f.t;
    const float right = q.right + (f.lb ? 1.5f : 0.5f) * f.t;
    return left < x && x < right;
}

void SegmentPoint(const WallSegmentFrame& f, float along, float elevation, bool atB, float* out) {
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(f.theta, along, &dx, &dy);
    // `atB` changes the height alone; the plan position is measured from A in both cases.
    const float height = atB ? f.b->Height : f.a->Height;
    out[0] = f.a->X + dx;
    // The vertical grows downward, so lifting a point subtracts. With a height of 0, a floor depth
    // of 12 and no segment elevation, elevation 94 lands at -106.
    out[1] = height - (f.fd + f.e0) - elevation;
    out[2] = f.a->Y + dy;
}

WallMember PlateMember(const WallSegmentFrame& f, WallMemberRole role, float from, float to, float elevation,
                       bool toB) {
    WallMember m = {};
    m.role = role;
    m.shape = WallMemberShape::Plate;
    m.theta = f.theta;
    m.along = from;
    m.alongEnd = to;
    // Both ends have the same elevation even when `toB` makes the plate slope, because an
    // elevation is counted from the base at its own end.
    m.bottom = m.top = elevation;
    SegmentPoint(f, from, elevation, false, m.from);
    SegmentPoint(f, to, elevation, toB, m.to);
    return m;
}

WallMember StudMember(const WallSegmentFrame& f, WallMemberRole role, float along, float bottom, float top) {
    WallMember m = {};
    m.role = role;
    m.shape = WallMemberShape::Stud;
    m.theta = f.theta;
    m.along = m.alongEnd = along;
    m.bottom = bottom;
    m.top = top;
    // Both ends use A's height and the same place along the segment, so the stud is upright and
    // its length is `top` less `bottom`.
    SegmentPoint(f, along, bottom, false, m.from);
    SegmentPoint(f, along, top, false, m.to);
    return m;
}

WallMember HeaderMember(const WallSegmentFrame& f, float from, float to, float low, float depth) {
    WallMember m = {};
    m.role = WallMemberRole::Header;
    m.shape = WallMemberShape::Header;
    m.theta = f.theta;
    m.along = from;
    m.alongEnd = to;
    m.low = low;
    m.depth = depth;
    m.bottom = low;
    m.top = low + depth;
    // The points stay on the framing base and `low` and `depth` carry the vertical extent. Putting
    // `low` into the points as well would raise the header twice, since building and reporting
    // both apply it.
    SegmentPoint(f, from, 0.0f, false, m.from);
    SegmentPoint(f, to, 0.0f, false, m.to);
    return m;
}

// Jacks and sill studs count as scrap although they are laid out as studs. SetScrap asks this for
// batches below the wall height; in gable batches the answer makes no difference.
bool IsScrapBelowTop(WallMemberRole role) {
    return role != WallMemberRole::Stud && role != WallMemberRole::King;
}
