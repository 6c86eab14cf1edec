// The framing above the wall height of shaped segments: studs from the top plates up under the
// shaped top, the plates that follow it, and the members of doors and windows that reach above the
// wall height or lie wholly in the gable.
#include <vector>

#include "building/framing/wall_framing.h"
#include "building/framing/wall_framing_segment.h"
#include "building/walls/wall_point_fields.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// The studs beside a gable header too deep for the top start this far (display units) under the
// opening's bottom.
constexpr float kGableHeaderStudDrop = 4.0f;
constexpr float kAnyHeader = -1e30f;

using Members = std::vector<WallMember>;

// A shaped segment being framed above its wall height.
struct TopSegment {
    const WallSegmentFrame& f;
    const DesignSettings* settings;
    float a[3];          // A as a scene point, on its own height: the profile is told from it
    float b[3];
    const std::vector<PlanObject*>& openings;
    Members* out;

    // The elevation (from the framing base) at which a stud at `x` ends under the top.
    float StudEnd(float x) const {
        float at[3];
        SegmentPoint(f, x, 0.0f, false, at);
        const float v = WallTopStudEnd(at, a, b, f.wall, settings, f.a, f.topShape);
        return f.a->Height - (f.fd + f.e0) - v;
    }
};

void AddStudIfRising(const TopSegment& seg, WallMemberRole role, float x, float bottom, float top) {
    if (top > bottom) {
        seg.out->push_back(StudMember(seg.f, role, x, bottom, top));
    }
}

// A cripple from `bottom` up to the top at x, or to the sill of an opening above.
float CrippleTop(const TopSegment& seg, PlanObject* o, float x) {
    float stop = 0.0f;
    const float ceiling = seg.StudEnd(x);
    return CrippleStop(seg.openings, o, x, SearchSpan::Inside, ceiling, seg.f, &stop) ? stop : ceiling;
}

// A king's top: under the top at its own position, or the stop its search position finds.
float KingTop(const TopSegment& seg, PlanObject* o, float kingAt, float searchAt) {
    float stop = 0.0f;
    const float ceiling = seg.StudEnd(kingAt);
    return KingStop(seg.openings, o, searchAt, ceiling, seg.f, &stop) ? stop : ceiling;
}

// Whether the header fits under the top at the opening's middle with room to spare.
bool HeaderFitsUnderTop(const TopSegment& seg, PlanObject* o, const OpeningEdges& e) {
    return seg.StudEnd(OpeningRecordOf(o)->offset) - e.top > e.hd;
}

void AddHeaderCripples(const TopSegment& seg, PlanObject* o, const OpeningEdges& e) {
    const WallSegmentFrame& f = seg.f;
    for (float x = 0.0f; x < f.L; x += f.s) {
        if (e.left + f.t < x && x < e.right - 2.0f * f.t) {
            seg.out->push_back(StudMember(f, WallMemberRole::HeaderCripple, x, e.headerTop, CrippleTop(seg, o, x)));
        }
    }
}

// A door or window wholly above the wall height: framed as below it, standing on the wall
// height's plates and ending under the top.
void FrameGableOpening(const TopSegment& seg, PlanObject* o) {
    const WallSegmentFrame& f = seg.f;
    const std::vector<PlanObject*>& all = seg.openings;
    const OpeningEdges e = EdgesOf(o, f);
    const float t = f.t, H = f.H;
    if (f.lb) {
        const float leftJack = e.left - t;
        seg.out->push_back(StudMember(f, WallMemberRole::Jack, leftJack,
                                      SupportBelow(all, o, leftJack, SearchSpan::KingSide, H, H, f), e.top));
        AddStudIfRising(seg, WallMemberRole::JackCripple, leftJack, e.top + e.hd, CrippleTop(seg, o, leftJack));
        seg.out->push_back(StudMember(f, WallMemberRole::Jack, e.right,
                                      SupportBelow(all, o, e.right, SearchSpan::KingSide, H, H, f), e.top));
        AddStudIfRising(seg, WallMemberRole::JackCripple, e.right, e.top + e.hd, CrippleTop(seg, o, e.right));
        if (e.bottom > 0.0f) {
            seg.out->push_back(StudMember(f, WallMemberRole::SillStud, e.left,
                                          SupportBelow(all, o, e.left, SearchSpan::KingSide, H, H, f), e.bottom - t));
            seg.out->push_back(StudMember(f, WallMemberRole::SillStud, e.right - t,
                                          SupportBelow(all, o, e.right - t, SearchSpan::Inside, H, H, f),
                                          e.bottom - t));
        }
    }
    const float kingAt[2] = {f.lb ? e.left - 2.0f * t : e.left - t, f.lb ? e.right + t : e.right};
    const float searchAt[2] = {e.left - t, e.right};
    for (int side = 0; side < 2; side++) {
        seg.out->push_back(StudMember(f, WallMemberRole::King, kingAt[side], KingSupport(all, o, searchAt[side], H, H, f),
                                      KingTop(seg, o, kingAt[side], searchAt[side])));
    }
    if (e.bottom > 0.0f) {
        seg.out->push_back(PlateMember(f, WallMemberRole::Sill, e.left, e.right, e.bottom - t));
    }
    seg.out->push_back(HeaderMember(f, f.lb ? e.left - t : e.left, f.lb ? e.right + t : e.right, e.top, e.hd));
    if (e.bottom > 0.0f) {
        for (float x = 0.0f; x < f.L; x += f.s) {
            if (e.left + t < x && x < e.right - 2.0f * t) {
                seg.out->push_back(StudMember(f, WallMemberRole::SillCripple, x,
                                              SupportBelow(all, o, x, SearchSpan::Inside, H, H, f), e.bottom - t));
            }
        }
    }
    if (HeaderFitsUnderTop(seg, o, e)) {
        AddHeaderCripples(seg, o, e);
    } else if (!f.lb) {
        const float from = e.bottom - kGableHeaderStudDrop;
        seg.out->push_back(StudMember(f, WallMemberRole::HeaderStud, e.left - t, from, e.headerTop));
        seg.out->push_back(StudMember(f, WallMemberRole::HeaderStud, e.right, from, e.headerTop));
    }
}

// A door or window below the wall height whose header reaches above it: the members over the jacks
// and the kings carried on up under the top.
void ExtendOpeningAboveHeight(const TopSegment& seg, PlanObject* o) {
    const WallSegmentFrame& f = seg.f;
    const OpeningEdges e = EdgesOf(o, f);
    const float t = f.t;
    if (f.lb) {
        AddStudIfRising(seg, WallMemberRole::JackCripple, e.left - t, e.headerTop, CrippleTop(seg, o, e.left - t));
        AddStudIfRising(seg, WallMemberRole::JackCripple, e.right, e.headerTop, CrippleTop(seg, o, e.right));
    }
    const float kingAt[2] = {f.lb ? e.left - 2.0f * t : e.left - t, f.lb ? e.right + t : e.right};
    const float searchAt[2] = {e.left - t, e.right};
    const float start = f.lb ? f.H : e.headerTop;
    for (int side = 0; side < 2; side++) {
        seg.out->push_back(StudMember(f, WallMemberRole::King, kingAt[side],
                                      KingSupport(seg.openings, o, searchAt[side], start, kAnyHeader, f),
                                      KingTop(seg, o, kingAt[side], searchAt[side])));
    }
    if (HeaderFitsUnderTop(seg, o, e)) {
        AddHeaderCripples(seg, o, e);
    }
}

// A shaped segment of a wall with members: its openings above the wall height, the gable studs
// clear of them, and the plates along the top.
void FrameShapedOpeningSegment(const TopSegment& seg) {
    const WallSegmentFrame& f = seg.f;
    for (PlanObject* o : seg.openings) {
        const OpeningEdges e = EdgesOf(o, f);
        if (e.bottom >= f.H) {
            FrameGableOpening(seg, o);
        } else if (e.headerTop > f.H) {
            ExtendOpeningAboveHeight(seg, o);
        }
    }
    for (float x = 0.0f; x < f.L - f.t; x += f.s) {
        bool clear = true;
        for (PlanObject* q : seg.openings) {
            const OpeningEdges e = EdgesOf(q, f);
            if (e.headerTop > f.H && InOpeningZone(e, x, f)) {
                clear = false;
                break;
            }
        }
        if (clear) {
            seg.out->push_back(StudMember(f, WallMemberRole::GableStud, x, f.H, seg.StudEnd(x)));
        }
    }
    seg.out->push_back(StudMember(f, WallMemberRole::GableStud, f.L - f.t, f.H, seg.StudEnd(f.L - f.t)));
}

} // namespace

void BuildTopStudRow(const float* start, const float* end, const float* profileStart, const float* profileEnd,
                     float base, PlanObject* wall, const DesignSettings* settings, bool firstStud, bool lastStud,
                     PathPoint* segment, int32_t topShape, std::vector<WallMember>* out) {
    if (!start || !end || !profileStart || !profileEnd || !wall || !settings || !segment || !out) {
        return;
    }
    float L = 0.0f;
    const float theta = VectorAngleAndLength(start[0], start[2], end[0], end[2], &L);
    L = Distance2D(start[0], start[2], end[0], end[2]);
    const float s = WallStudSpacing(wall, settings);
    const float t = PlanUnitsToDisplay(2.0f, settings, false);
    const auto stud = [&](float x) {
        WallMember m = {};
        m.role = WallMemberRole::GableStud;
        m.shape = WallMemberShape::Stud;
        m.theta = theta;
        m.along = m.alongEnd = x;
        float dx = 0.0f, dy = 0.0f;
        PolarOffset(theta, x, &dx, &dy);
        m.from[0] = m.to[0] = start[0] + dx;
        m.from[2] = m.to[2] = start[2] + dy;
        m.from[1] = base;
        m.to[1] = WallTopStudEnd(m.from, profileStart, profileEnd, wall, settings, segment, topShape);
        // Elevations from the row's start, which lies on the framing base.
        m.bottom = start[1] - m.from[1];
        m.top = start[1] - m.to[1];
        out->push_back(m);
    };
    const int n = s > 0.0f ? (int)(L / s + 0.5f) : 0;
    if (firstStud) {
        stud(0.0f);
    }
    for (int i = 1; i < n; i++) {
        stud((float)i * s);
    }
    if (lastStud) {
        stud(L - t);
    }
}

void LayoutWallTopFraming(PlanObject* wall, std::vector<WallFramingBatch>* batches) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!batches || !settings || !WallFramingPossible(wall)) {
        return;
    }
    const bool withChildren = wall->FirstChild != nullptr;
    if (!withChildren && wall->PointCount < 2) {
        return;
    }
    const float firstDepth = wall->FirstPoint ? SegmentFloorDepth(wall, wall->FirstPoint, settings) : 0.0f;
    for (PathPoint* a = wall->FirstPoint; a; a = a->Next) {
        PathPoint* b = FramedSegmentEnd(wall, a);
        if (!b) {
            break;
        }
        if (!SegmentIsFramed(a) || WallTopStyle(a) == 0) {
            continue;
        }
        const float fd = withChildren ? SegmentFloorDepth(wall, a, settings) : firstDepth;
        const WallSegmentFrame f = MakeSegmentFrame(wall, a, b, fd, settings);
        WallFramingBatch batch = {a, true, {}};
        const std::vector<PlanObject*> openings = withChildren ? SegmentOpenings(wall, a) : std::vector<PlanObject*>();
        const TopSegment seg = {f, settings, {a->X, a->Height, a->Y}, {b->X, b->Height, b->Y}, openings, &batch.members};
        if (withChildren) {
            FrameShapedOpeningSegment(seg);
        } else {
            float start[3], end[3];
            SegmentPoint(f, 0.0f, 0.0f, false, start);
            SegmentPoint(f, f.L, 0.0f, true, end);
            BuildTopStudRow(start, end, seg.a, seg.b, start[1] - f.H, wall, settings, true, true, a, f.topShape,
                            &batch.members);
        }
        BuildWallTopPlates(seg.a, seg.b, wall, settings, a, &batch.members);
        batches->push_back(std::move(batch));
    }
}
