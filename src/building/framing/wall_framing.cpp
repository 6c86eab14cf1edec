// The framing of wall segments up to their wall height: plates, the stud row and the members
// around doors and windows; and the one builder that either shows or counts a wall's members.
#include "building/framing/wall_framing.h"

#include <utility>
#include <vector>

#include "building/framing/framing_builders.h"
#include "building/framing/framing_reports.h"
#include "building/framing/wall_framing_segment.h"
#include "building/framing/wall_member_solids.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// A wall that lies on the Landscape plan alone is not part of the building.
constexpr int32_t kLandscapePlanOnly = 0x80;
// The studs beside a header that does not fit under the top plate start this far (display units)
// above the opening's bottom.
constexpr float kHeaderStudRise = 4.0f;

using Members = std::vector<WallMember>;

// The underside of the top plates: one plate, or two on a load-bearing segment.
float PlateUnderside(const WallSegmentFrame& f) {
    // With H at 96 and a thickness of 2 this gives 94, or 92 under the doubled plate. Studs and
    // cripples that meet no opening above end here.
    return f.H - (f.lb ? 2.0f : 1.0f) * f.t;
}

// A plate's elevation is that of its lower edge, so H - t puts the upper face of the top board
// exactly at the wall height. `toB` goes to both boards, which keeps the two parallel when the
// ends of the segment differ in height.
void AddTopPlates(const WallSegmentFrame& f, float from, float to, bool toB, Members* out) {
    if (f.lb) {
        out->push_back(PlateMember(f, WallMemberRole::TopPlate, from, to, f.H - 2.0f * f.t, toB));
    }
    out->push_back(PlateMember(f, WallMemberRole::TopPlate, from, to, f.H - f.t, toB));
}

// A wall without doors, windows or other members: plates along the whole segment and a plain row
// of studs.
void FrameSimpleSegment(const WallSegmentFrame& f, const DesignSettings* settings, Members* out) {
    // With `toB` the far end takes B's height, so the plate follows a segment whose two points lie
    // at different heights.
    out->push_back(PlateMember(f, WallMemberRole::BottomPlate, 0.0f, f.L, 0.0f, true));
    AddTopPlates(f, 0.0f, f.L, true, out);
    float start[3], end[3];
    SegmentPoint(f, 0.0f, 0.0f, false, start);
    SegmentPoint(f, f.L, 0.0f, true, end);
    const float base = start[1];
    // The row takes vertical values, which grow downward, so elevations are subtracted from
    // `base`: with base 0, t 2 and an underside of 94 the studs run from -2 to -94. BuildStudRow
    // reads the plan position of `end` but not its height, so these studs keep A's level.
    BuildStudRow(start, end, base - f.t, base - PlateUnderside(f), f.wall, f.a, settings, true, true, out);
}

// One stud at `x` from `bottom` to `top`, left out when it would not rise.
void AddRisingStud(const WallSegmentFrame& f, WallMemberRole role, float x, float bottom, float top, Members* out) {
    // Equal ends count as not rising, so a header that reaches exactly to the stop leaves no stud
    // of zero length.
    if (top > bottom) {
        out->push_back(StudMember(f, role, x, bottom, top));
    }
}

// The members of one door or window below the wall height; `plateEnd` is where the bottom plate
// laid so far ends and moves to the opening's outer right edge.
void FrameOpening(const WallSegmentFrame& f, const std::vector<PlanObject*>& openings, PlanObject* o,
                  float* plateEnd, Members* out) {
    // This has to come before EdgesOf, which derives the top and the header top from the record's
    // height.
    ApplyFixedProportionHeight(o);
    const OpeningEdges e = EdgesOf(o, f);
    // On a shaped top such an opening belongs to the framing above the wall height. Returning here
    // leaves `plateEnd` as it was, so the next piece of bottom plate runs on beneath the opening.
    // On a flat top the opening is still laid out below, but without kings.
    if (e.bottom >= f.H && f.topShape != 0) {
        return;
    }
    const float t = f.t;
    const float underside = PlateUnderside(f);
    // The searches upward start from the wall height. A cripple is still stopped by an opening
    // whose bottom lies up to a thickness above it, a king by one whose bottom is at H or lower.
    const float noCeiling = f.H;
    // Far below real elevations, so the lower limit of the support searches excludes no header.
    const float anyHeader = -1e30f;
    // The stop searches write this even when they find nothing, and it then holds the wall height.
    // That is why their result is tested and the plates' underside taken instead.
    float stop = 0.0f;
    if (f.lb) {
        // Jacks carry the header; the cripples over them fill up to the top plate or the sill of
        // an opening above.
        const float leftJack = e.left - t;
        // A jack stands on the bottom plate, whose upper face is at t, or on the header of an
        // opening below it, and ends at the underside of its own header.
        out->push_back(StudMember(f, WallMemberRole::Jack, leftJack, SupportBelow(openings, o, leftJack,
                                  SearchSpan::Inside, t, anyHeader, f), e.top));
        // The left jack stands outside the opening's left edge, so its search uses the span
        // widened to that side; the right jack searches at the right edge itself.
        const float leftTop = CrippleStop(openings, o, leftJack, SearchSpan::KingSide, noCeiling, f, &stop) ? stop
                                                                                                        : underside;
        AddRisingStud(f, WallMemberRole::JackCripple, leftJack, e.top + e.hd, leftTop, out);
        // A stud's position is its edge nearer the segment start, so the right jack begins at the
        // opening's edge while the left one is set back a thickness.
        out->push_back(StudMember(f, WallMemberRole::Jack, e.right, SupportBelow(openings, o, e.right,
                                  SearchSpan::Inside, t, anyHeader, f), e.top));
        const float rightTop = CrippleStop(openings, o, e.right, SearchSpan::Inside, noCeiling, f, &stop) ? stop
                                                                                                      : underside;
        AddRisingStud(f, WallMemberRole::JackCripple, e.right, e.top + e.hd, rightTop, out);
        // An opening that starts at the framing base has no sill and so nothing to carry. The sill
        // studs stand just inside the two edges, against the jacks, and end at the sill's
        // underside, a thickness below the opening.
        if (e.bottom > 0.0f) {
            out->push_back(StudMember(f, WallMemberRole::SillStud, e.left,
                                      SupportBelow(openings, o, e.left, SearchSpan::Inside, t, anyHeader, f),
                                      e.bottom - t));
            out->push_back(StudMember(f, WallMemberRole::SillStud, e.right - t,
                                      SupportBelow(openings, o, e.right - t, SearchSpan::Inside, t, anyHeader, f),
                                      e.bottom - t));
        }
    }
    if (e.bottom < f.H) {
        // On a load-bearing segment the jacks fill the thickness beside the opening and the kings
        // move out by one more. With edges 40 and 76 and t 2, the jacks are at 38 and 76 and the
        // kings at 36 and 78; without jacks the kings are at 38 and 76.
        const float kingAt[2] = {f.lb ? e.left - 2.0f * t : e.left - t, f.lb ? e.right + t : e.right};
        // The searches use the places next to the opening even when jacks push the kings further
        // out, so the kings' ends do not depend on that shift.
        const float searchAt[2] = {e.left - t, e.right};
        for (int side = 0; side < 2; side++) {
            const float bottom = KingSupport(openings, o, searchAt[side], t, anyHeader, f);
            const float top = KingStop(openings, o, searchAt[side], noCeiling, f, &stop) ? stop : underside;
            out->push_back(StudMember(f, WallMemberRole::King, kingAt[side], bottom, top));
        }
    }
    if (e.bottom > 0.0f) {
        out->push_back(PlateMember(f, WallMemberRole::Sill, e.left, e.right, e.bottom - t));
    }
    const float outerRight = f.lb ? e.right + t : e.right;
    // The bottom plate is laid in pieces that meet at outer right edges. Without load-bearing,
    // openings at 40..76 and 120..156 give 0..76 and 76..156, and FrameOpeningSegment adds the
    // rest up to the segment's end. This relies on the openings coming in order along the segment.
    out->push_back(PlateMember(f, WallMemberRole::BottomPlate, *plateEnd, outerRight, 0.0f));
    *plateEnd = outerRight;
    const float outerLeft = f.lb ? e.left - t : e.left;
    // On a load-bearing segment the header reaches over both jacks and rests on them; otherwise it
    // fills the gap between the kings.
    out->push_back(HeaderMember(f, outerLeft, outerRight, e.top, e.hd));
    if (e.bottom > 0.0f) {
        // Counting from the segment's start rather than from the opening keeps the cripples on the
        // same grid as the stud row.
        for (float x = 0.0f; x < f.L; x += f.s) {
            // The limits keep cripples clear of the studs at the opening's edges. For an opening
            // 40..76 with t 2 and a spacing of 16, x must lie between 42 and 72, which leaves 48
            // and 64.
            if (e.left + t < x && x < e.right - 2.0f * t) {
                out->push_back(StudMember(f, WallMemberRole::SillCripple, x,
                                          SupportBelow(openings, o, x, SearchSpan::Inside, t, anyHeader, f),
                                          e.bottom - t));
            }
        }
    }
    // True when the header ends below the wall height. With H 96, an opening top of 84 and a
    // header 6 deep, 12 > 6 holds and the cripples start at 90; a header 12 deep fails the test.
    // In that case a segment without jacks gets a stud at either side of the header instead.
    if (f.H - e.top > e.hd) {
        for (float x = 0.0f; x < f.L; x += f.s) {
            if (e.left + t < x && x < e.right - 2.0f * t) {
                const float top = CrippleStop(openings, o, x, SearchSpan::Inside, noCeiling, f, &stop) ? stop
                                                                                                 : underside;
                out->push_back(StudMember(f, WallMemberRole::HeaderCripple, x, e.headerTop, top));
            }
        }
    } else if (!f.lb) {
        out->push_back(StudMember(f, WallMemberRole::HeaderStud, e.left - t, e.bottom + kHeaderStudRise, e.headerTop));
        out->push_back(StudMember(f, WallMemberRole::HeaderStud, e.right, e.bottom + kHeaderStudRise, e.headerTop));
    }
}

// A segment of a wall with members: each door and window framed, top plates cut around headers
// that reach through them, and the row of studs clear of the openings.
void FrameOpeningSegment(const WallSegmentFrame& f, Members* out) {
    // The list is in order of left edges, which the bottom plate pieces and the cuts in the top
    // plates both depend on.
    const std::vector<PlanObject*> openings = SegmentOpenings(f.wall, f.a);
    float plateEnd = 0.0f;
    for (PlanObject* o : openings) {
        FrameOpening(f, openings, o, &plateEnd, out);
    }
    float pieceStart = 0.0f;
    for (PlanObject* o : openings) {
        const OpeningEdges e = EdgesOf(o, f);
        // A header ending exactly at the wall height does not cut the plates. One reaching 100 on
        // a wall of 96, over an opening 40..76 with t 2, ends the piece at 38 and starts the next
        // at 78.
        if (e.bottom < f.H && e.headerTop > f.H) {
            AddTopPlates(f, pieceStart, e.left - f.t, false, out);
            pieceStart = e.right + f.t;
        }
    }
    // Without a cut this is the whole length. The last piece takes B's height at its far end,
    // while pieces ending at an opening stay on A's.
    AddTopPlates(f, pieceStart, f.L, true, out);
    out->push_back(PlateMember(f, WallMemberRole::BottomPlate, plateEnd, f.L, 0.0f, true));
    const float underside = PlateUnderside(f);
    // The grid stops short of L - t because the end stud is placed there separately. With L 144,
    // spacing 16 and t 2, studs fall at 0 to 128 and then at 142.
    for (float x = 0.0f; x < f.L - f.t; x += f.s) {
        bool clear = true;
        for (PlanObject* q : openings) {
            const OpeningEdges e = EdgesOf(q, f);
            // An opening that starts at or above the wall height does not interrupt the row below
            // it.
            if (e.bottom < f.H && InOpeningZone(e, x, f)) {
                clear = false;
                break;
            }
        }
        if (clear) {
            out->push_back(StudMember(f, WallMemberRole::Stud, x, f.t, underside));
        }
    }
    // The end stud is laid without the test for openings.
    out->push_back(StudMember(f, WallMemberRole::Stud, f.L - f.t, f.t, underside));
}

// The plan bits are compared as a whole, so a wall with this bit and others set is still framed.
// WallFramingPossible goes first because it also rejects a null wall.
bool WallIsFramed(const PlanObject* wall) {
    return WallFramingPossible(wall) && wall->PlanBits != kLandscapePlanOnly;
}

// Runs after the layout and before reporting, which passes the flag on. In a gable batch the role
// does not matter: its members are scrap.
void SetScrap(std::vector<WallFramingBatch>* batches) {
    for (WallFramingBatch& batch : *batches) {
        for (WallMember& m : batch.members) {
            m.scrap = batch.gable || IsScrapBelowTop(m.role);
        }
    }
}

void ReportMember(const FramingReportSink* sink, const WallMember& m, PlanObject* wall, PathPoint* segment,
                  bool gable) {
    // A sink may leave either callback empty; the members that would go to it are then not
    // reported.
    auto report = gable ? sink->addStudRunLength : sink->addWallStudRunLength;
    if (!report) {
        return;
    }
    float from[3] = {m.from[0], m.from[1], m.from[2]};
    float to[3] = {m.to[0], m.to[1], m.to[2]};
    // A header's points lie on the framing base, so they are raised to its lower elevation, by
    // subtraction since the vertical grows downward. The work is done on copies to leave the
    // laid-out member unchanged.
    if (m.shape == WallMemberShape::Header) {
        from[1] -= m.low;
        to[1] -= m.low;
    }
    report(from, to, wall, segment, m.scrap);
}

void BuildMember(const WallMember& m, PlanObject* wall, PathPoint* segment) {
    switch (m.shape) {
    case WallMemberShape::Plate:
        BuildPlateMember(m.from, m.to, wall, segment);
        break;
    case WallMemberShape::Stud:
        BuildStudMember(m.theta, m.from, m.to, wall, segment);
        break;
    case WallMemberShape::Header:
        BuildHeaderMember(m.from, m.to, m.low, m.depth, wall, segment);
        break;
    }
}

// Builds the members as solids, or, while a sink is installed, reports them and closes each
// segment's scrap and each gable top with the sink's board estimate.
void EmitWallFraming(PlanObject* wall, const std::vector<WallFramingBatch>& batches) {
    const FramingReportSink* sink = CurrentFramingReportSink();
    for (const WallFramingBatch& batch : batches) {
        if (!sink) {
            for (const WallMember& m : batch.members) {
                BuildMember(m, wall, batch.segment);
            }
            continue;
        }
        // A gable's studs are counted on their own; the segment's scrap waits meanwhile.
        const float kept = StudRunLength;
        if (batch.gable) {
            StudRunLength = 0.0f;
        }
        for (const WallMember& m : batch.members) {
            ReportMember(sink, m, wall, batch.segment, batch.gable);
        }
        // Called for batches without members too, so a segment that is not framed is closed like
        // the others.
        if (sink->estimateGableStuds) {
            sink->estimateGableStuds(wall, batch.segment, batch.gable);
        }
        // A wall batch leaves 0 for the next segment; a gable batch puts back the length set aside
        // before it.
        StudRunLength = batch.gable ? kept : 0.0f;
    }
}

} // namespace

// Doors and null openings return false before the style is looked at.
bool ApplyFixedProportionHeight(PlanObject* opening) {
    OpeningRecord* r = opening ? OpeningRecordOf(opening) : nullptr;
    if (!r || opening->Kind != ObjectKind::Window) {
        return false;
    }
    float share = 0.0f;
    switch (r->style) {
    case 601: case 618: case 624: case 625:
        share = 0.5f;
        break;
    case 602:
        share = 0.25f;
        break;
    case 609: case 610: case 616: case 617: case 620: case 621: case 622: case 623:
        share = 1.0f;
        break;
    default:
        return false;
    }
    // The width is not changed, so repeating the call gives the same height: a width of 36 becomes
    // 18, 9 or 36 depending on the share.
    r->height = r->width * share;
    return true;
}

void BuildStudRow(const float* start, const float* end, float bottom, float top, PlanObject* wall,
                  PathPoint* segment, const DesignSettings* settings, bool firstStud, bool lastStud,
                  std::vector<WallMember>* out) {
    // If anything is missing, nothing is appended and `out` keeps what it held.
    if (!start || !end || !wall || !segment || !settings || !out) {
        return;
    }
    // Only part of the frame is filled: `b`, H and the depths stay zero, so the row places its own
    // points instead of using SegmentPoint.
    WallSegmentFrame f = {};
    f.wall = wall;
    f.a = segment;
    // Has to equal the member thickness used by MakeSegmentFrame, or the last stud would not line
    // up with the end of the plates.
    f.t = PlanUnitsToDisplay(2.0f, settings, false);
    f.s = WallStudSpacing(wall, settings);
    f.theta = VectorAngleAndLength(start[0], start[2], end[0], end[2], &f.L);
    f.L = Distance2D(start[0], start[2], end[0], end[2]);
    const float base = start[1];
    const auto stud = [&](float x) {
        WallMember m = {};
        m.role = WallMemberRole::Stud;
        m.shape = WallMemberShape::Stud;
        m.theta = f.theta;
        m.along = m.alongEnd = x;
        // Turns the vertical values back into elevations for readers of the layout: base 0 and
        // bottom -2 give 2.
        m.bottom = base - bottom;
        m.top = base - top;
        float dx = 0.0f, dy = 0.0f;
        PolarOffset(f.theta, x, &dx, &dy);
        m.from[0] = m.to[0] = start[0] + dx;
        m.from[2] = m.to[2] = start[2] + dy;
        m.from[1] = bottom;
        m.to[1] = top;
        out->push_back(m);
    };
    // Rounding decides whether a stud fits before the end one. At spacing 16 a length of 150 gives
    // n = 9 and studs up to 128; 153 gives n = 10 and one more at 144. A spacing that is not above
    // 0 leaves just the first and last studs.
    const int n = f.s > 0.0f ? (int)(f.L / f.s + 0.5f) : 0;
    if (firstStud) {
        stud(0.0f);
    }
    for (int i = 1; i < n; i++) {
        stud((float)i * f.s);
    }
    if (lastStud) {
        stud(f.L - f.t);
    }
}

std::vector<WallFramingBatch> LayoutWallFraming(PlanObject* wall) {
    std::vector<WallFramingBatch> batches;
    const DesignSettings* settings = CurrentDesignSettings();
    if (!WallIsFramed(wall) || !settings) {
        return batches;
    }
    // A child of whatever kind selects the layout with openings; if none of them is a door or
    // window on the segment, that layout yields plates and a full row of studs.
    const bool withChildren = wall->FirstChild != nullptr;
    if (!withChildren && wall->PointCount < 2) {
        return batches;
    }
    // Without children the first segment's room gives every segment its floor depth.
    const float firstDepth = wall->FirstPoint ? SegmentFloorDepth(wall, wall->FirstPoint, settings) : 0.0f;
    for (PathPoint* a = wall->FirstPoint; a; a = a->Next) {
        PathPoint* b = FramedSegmentEnd(wall, a);
        // The last point of an open wall starts no segment, which ends the walk.
        if (!b) {
            break;
        }
        WallFramingBatch batch = {a, false, {}};
        if (SegmentIsFramed(a)) {
            const float fd = withChildren ? SegmentFloorDepth(wall, a, settings) : firstDepth;
            const WallSegmentFrame f = MakeSegmentFrame(wall, a, b, fd, settings);
            if (withChildren) {
                FrameOpeningSegment(f, &batch.members);
            } else {
                FrameSimpleSegment(f, settings, &batch.members);
            }
        }
        // Pushed even when the segment is not framed, so the batches match the segments walked and
        // the sink can close them one by one.
        batches.push_back(std::move(batch));
    }
    // The shaped tops are added after the segments below them, and the scrap flags are set once
    // both are in the list.
    LayoutWallTopFraming(wall, &batches);
    SetScrap(&batches);
    return batches;
}

void BuildWallFraming(PlanObject* wall) {
    // Clears the running length so that nothing left from an earlier wall enters this wall's first
    // segment.
    StudRunLength = 0.0f;
    EmitWallFraming(wall, LayoutWallFraming(wall));
}

// Lays out the shaped tops alone and leaves the running length without a reset, unlike
// BuildWallFraming.
void BuildWallTopFraming(PlanObject* wall) {
    std::vector<WallFramingBatch> batches;
    LayoutWallTopFraming(wall, &batches);
    SetScrap(&batches);
    EmitWallFraming(wall, batches);
}
