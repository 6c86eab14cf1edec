// The framing profile of a shaped wall top: where studs end under it, and the top plates and fill
// studs that follow it. The profile is the framing's own: its corners are whole units, so studs
// and plates line up with the sizes a framer measures, and it is not the 3D top line of the wall.
#include <algorithm>
#include <climits>
#include <cmath>

#include "building/framing/wall_framing.h"
#include "building/framing/wall_framing_segment.h"
#include "building/walls/wall_point_fields.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// Display units a plate dropped under the profile lies below it (its thickness), and the gap left
// over the fill studs.
constexpr float kPlateDrop = 4.0f;
constexpr float kFillStudGap = 2.0f;

// The shape's heights and pitches over a segment of length L; elevations counted from A's height,
// floor depth and segment elevation (E) included.
struct TopInputs {
    float E;
    float L;
    float P1, P2, P3;
    float kA, kB;
};

TopInputs ReadTopInputs(const PlanObject* wall, const PathPoint* a, float length, const DesignSettings* settings) {
    const float E = SegmentFloorDepth(wall, a, settings) + PlanUnitsToDisplay(WallBaseElevation(a), settings, false);
    TopInputs in = {};
    in.E = E;
    in.L = length;
    in.P1 = E + PlanUnitsToDisplay(WallHeightAt(a), settings, false);
    in.P2 = E + PlanUnitsToDisplay(WallHeight2(a), settings, false);
    in.P3 = E + PlanUnitsToDisplay(WallHeight3(a), settings, false);
    in.kA = WallPitch1(a) / 12.0f;
    in.kB = WallPitch2(a) / 12.0f;
    return in;
}

// A knee reached by a slope of `pitch` climbing `rise`: from A (at rise / pitch) or from B (at
// L + rise / pitch with the sign given). A slope without a pitch never climbs: its knee goes to the
// far end of the segment, leaving a level run, where the division would have no answer.
float KneeFromA(float rise, float pitch, float L) {
    return pitch != 0.0f ? rise / pitch : L;
}
// The same knee for a slope that climbs from before A.
float KneeBeforeA(float rise, float pitch, float L) {
    return pitch != 0.0f ? -rise / pitch : L;
}
float KneeFromB(float L, float signedRise, float pitch) {
    return pitch != 0.0f ? L + signedRise / pitch : 0.0f;
}

// The knees x1 and x2 of the shape, exact.
void Knees(int32_t shape, const TopInputs& in, float* x1, float* x2) {
    *x1 = *x2 = 0.0f;
    switch (shape) {
    case 4:
        *x1 = KneeFromA(in.P3 - in.P1, in.kA, in.L);
        *x2 = KneeFromB(in.L, -(in.P3 - in.P2), in.kB);
        break;
    case 5:
        *x1 = KneeFromA(in.P3 - in.P1, in.kA, in.L);
        *x2 = KneeFromB(in.L, in.P3 - in.P2, in.kB);
        break;
    case 6:
        *x1 = KneeBeforeA(in.P3 - in.P1, in.kA, in.L);
        *x2 = KneeFromB(in.L, -(in.P3 - in.P2), in.kB);
        break;
    case 7:
        *x1 = KneeBeforeA(in.P3 - in.P1, in.kA, in.L);
        *x2 = KneeFromB(in.L, in.P3 - in.P2, in.kB);
        break;
    case 8:
        *x1 = KneeFromB(in.L, -(in.P2 - in.P1), in.kA);
        break;
    case 9: case 11:
        *x1 = KneeFromB(in.L, in.P2 - in.P1, in.kA);
        break;
    case 10:
        *x1 = KneeFromA(in.P2 - in.P1, in.kA, in.L);
        break;
    default:
        break;
    }
}

// The gable's peak: where the slope rising from (0, P1) meets the one rising back from (L, P2).
// Two level slopes never meet; the first then runs on to the end.
void Peak(const TopInputs& in, float* d, float* y) {
    const float k = in.kA + in.kB;
    *d = k != 0.0f ? (in.P2 - in.P1 + in.kB * in.L) / k : in.L;
    *y = in.P1 + in.kA * *d;
}

// A profile corner as the framing keeps it: whole units, within 16 bits (clamped, not wrapped).
int16_t WholeUnits(float value) {
    const float clamped = std::clamp(std::trunc(value), (float)SHRT_MIN, (float)SHRT_MAX);
    return (int16_t)clamped;
}

struct Corner {
    float d;
    float y;
};

// The elevation at distance d of the line through two corners; a vertical edge answers its
// second corner.
float ElevationOn(const Corner& p, const Corner& q, float d) {
    if (q.d == p.d) {
        return q.y;
    }
    return p.y + (q.y - p.y) * (d - p.d) / (q.d - p.d);
}

// How far under the profile studs of the shape end.
float StudEndOffset(int32_t shape) {
    switch (shape) {
    case 3:
        return 4.0f;
    case 4: case 6: case 8: case 10:
        return 3.0f;
    default:
        return 2.0f;
    }
}

// The profile elevation at distance d (display units from A), on the edge the shape gives d.
float ProfileElevation(int32_t shape, const TopInputs& in, float d) {
    float x1 = 0.0f, x2 = 0.0f;
    Knees(shape, in, &x1, &x2);
    const float L = (float)WholeUnits(in.L);
    const float P1 = WholeUnits(in.P1), P2 = WholeUnits(in.P2), P3 = WholeUnits(in.P3);
    const float k1 = std::fabs((float)WholeUnits(x1)), k2 = std::fabs((float)WholeUnits(x2));
    const float n1 = WholeUnits(x1), n2 = WholeUnits(x2);
    switch (shape) {
    case 1: {
        float pd = 0.0f, py = 0.0f;
        Peak(in, &pd, &py);
        const Corner peak = {(float)WholeUnits(pd), (float)WholeUnits(py)};
        return d < pd ? ElevationOn({0.0f, P1}, peak, d) : ElevationOn(peak, {L, P2}, d);
    }
    case 2: {
        const Corner end = {L, (float)WholeUnits(in.P1 + in.kA * in.L)};
        // At or past the end only the end's vertical edge is left: the stud takes the end's height.
        return d < in.L ? ElevationOn({0.0f, P1}, end, d) : end.y;
    }
    case 3: {
        const Corner start = {0.0f, (float)WholeUnits(in.P1 + in.kA * in.L)};
        return d < in.L ? ElevationOn(start, {L, P1}, d) : P1;
    }
    case 4: case 5:
        if (d < k1) {
            return ElevationOn({0.0f, P1}, {n1, P3}, d);
        }
        if (d >= k2) {
            return ElevationOn({n2, P3}, {L, P2}, d);
        }
        return P3;
    case 6:
        return d < k2 ? P3 : ElevationOn({n2, P3}, {L, P2}, d);
    case 8:
        return d < k1 ? P2 : ElevationOn({n1, P2}, {L, P1}, d);
    case 10:
        return d < k1 ? ElevationOn({0.0f, P1}, {n1, P2}, d) : P2;
    case 7:
        return P3;
    case 9: case 11:
        return P2;
    default:
        return 0.0f;
    }
}

// Plates and fill studs are laid in segment coordinates: distance from A along its line, and
// elevation counted as the profile counts it (from A's height).
struct TopLayout {
    const float* start;
    float E;             // elevations of members are told from the framing base, E above A
    float theta;
    PathPoint* segment;
    std::vector<WallMember>* out;
    float s;
};

void TopPoint(const TopLayout& lay, float d, float y, float* out) {
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(lay.theta, d, &dx, &dy);
    out[0] = lay.start[0] + dx;
    out[1] = lay.start[1] - y;
    out[2] = lay.start[2] + dy;
}

void AddRakePlate(const TopLayout& lay, Corner p, Corner q) {
    WallMember m = {};
    m.role = WallMemberRole::RakePlate;
    m.shape = WallMemberShape::Plate;
    m.theta = lay.theta;
    m.along = p.d;
    m.alongEnd = q.d;
    m.bottom = p.y - lay.E;
    m.top = q.y - lay.E;
    TopPoint(lay, p.d, p.y, m.from);
    TopPoint(lay, q.d, q.y, m.to);
    lay.out->push_back(m);
}

void AddFillStud(const TopLayout& lay, float d, float bottom, float top) {
    WallMember m = {};
    m.role = WallMemberRole::FillStud;
    m.shape = WallMemberShape::Stud;
    m.theta = lay.theta;
    m.along = m.alongEnd = d;
    m.bottom = bottom - lay.E;
    m.top = top - lay.E;
    TopPoint(lay, d, bottom, m.from);
    TopPoint(lay, d, top, m.to);
    lay.out->push_back(m);
}

// Fill studs from `from` one spacing at a time in `direction` (+1 or -1), while their distance from
// it is less than the plan length of the line p..q, each from `rise` over the line up to `top`.
// The length counts only as far as the line reaches from `from` in that direction: a sloped plate
// that ends short of the segment's end (its knee inside the segment) has nothing beyond to fill.
void AddFillStuds(const TopLayout& lay, float from, int direction, Corner p, Corner q, float rise, float top) {
    const float length = std::max((p.d - from) * (float)direction, (q.d - from) * (float)direction);
    if (!(lay.s > 0.0f)) {
        return;
    }
    for (float gone = lay.s; gone < length; gone += lay.s) {
        const float d = from + (float)direction * gone;
        AddFillStud(lay, d, ElevationOn(p, q, d) + rise, top);
    }
}

} // namespace

float WallTopStudEnd(const float* at, const float* start, const float* end, PlanObject* wall,
                     const DesignSettings* settings, PathPoint* segment, int32_t topShape) {
    if (!at || !start || !end || !wall || !settings || !segment || !WallFramingPossible(wall)) {
        return 0.0f;
    }
    const float d = std::max(0.0f, Distance2D(start[0], start[2], at[0], at[2]));
    const TopInputs in = ReadTopInputs(wall, segment, Distance2D(start[0], start[2], end[0], end[2]), settings);
    return start[1] - ProfileElevation(topShape, in, d) + StudEndOffset(topShape);
}

void BuildWallTopPlates(const float* start, const float* end, PlanObject* wall, const DesignSettings* settings,
                        PathPoint* segment, std::vector<WallMember>* out) {
    if (!start || !end || !wall || !settings || !segment || !out) {
        return;
    }
    const int32_t shape = WallTopStyle(segment);
    if (shape < 1 || shape > 11) {
        return;
    }
    float L = 0.0f;
    const float theta = VectorAngleAndLength(start[0], start[2], end[0], end[2], &L);
    L = Distance2D(start[0], start[2], end[0], end[2]);
    const TopInputs in = ReadTopInputs(wall, segment, L, settings);
    float x1 = 0.0f, x2 = 0.0f;
    Knees(shape, in, &x1, &x2);
    const TopLayout lay = {start, in.E, theta, segment, out, WallStudSpacing(wall, settings)};
    const float P1 = in.P1, P2 = in.P2, P3 = in.P3, drop = kPlateDrop;
    switch (shape) {
    case 1: {
        float pd = 0.0f, py = 0.0f;
        Peak(in, &pd, &py);
        AddRakePlate(lay, {0.0f, P1 - drop}, {pd, py - drop});
        AddRakePlate(lay, {L, P2 - drop}, {pd, py - drop});
        break;
    }
    case 2:
        AddRakePlate(lay, {0.0f, P1 - drop}, {L, P1 + in.kA * L - drop});
        break;
    case 3:
        AddRakePlate(lay, {L, P1 - drop}, {0.0f, P1 + in.kA * L - drop});
        break;
    case 4: case 5:
        AddRakePlate(lay, {0.0f, P1 - drop}, {x1, P3 - drop});
        AddRakePlate(lay, {x1, P3 - drop}, {x2, P3 - drop});
        AddRakePlate(lay, {x2, P3 - drop}, {L, P2 - drop});
        if (shape == 5) {
            AddFillStuds(lay, L, 1, {x2, P3 - drop}, {L, P2 - drop}, drop, P3 - kFillStudGap);
        }
        break;
    case 6: case 7:
        AddRakePlate(lay, {0.0f, P1}, {x1 + drop, P3 - drop});
        AddRakePlate(lay, {x1 + drop, P3 - drop}, {x2 + drop, P3 - drop});
        AddRakePlate(lay, {x2 + drop, P3 - drop}, {L, P2 - drop});
        if (shape == 7) {
            AddFillStuds(lay, L, 1, {x2 + drop, P3 - drop}, {L, P2 - drop}, drop, P3 - kFillStudGap);
        }
        AddFillStuds(lay, 0.0f, -1, {0.0f, P1 - drop}, {x1, P3 - drop}, drop, P3 - kFillStudGap);
        break;
    case 8:
        AddRakePlate(lay, {0.0f, P2 - drop}, {x1, P2 - drop});
        AddRakePlate(lay, {x1, P2 - drop}, {L, P1 - drop});
        break;
    case 9:
        AddRakePlate(lay, {0.0f, P2 - drop}, {x1, P2 - drop});
        AddRakePlate(lay, {x1, P2 - drop}, {L, P1});
        AddFillStuds(lay, L, 1, {x1, P2 - drop}, {L, P1}, drop, P2 - kFillStudGap);
        break;
    case 10:
        AddRakePlate(lay, {0.0f, P1 - drop}, {x1, P2 - drop});
        AddRakePlate(lay, {x1, P2 - drop}, {L, P2 - drop});
        break;
    case 11: {
        const float knee = L + drop - x1;
        AddRakePlate(lay, {0.0f, P1}, {knee, P2 - drop});
        AddRakePlate(lay, {knee, P2 - drop}, {L + drop, P2 - drop});
        AddFillStuds(lay, knee, 1, {0.0f, P1}, {knee, P2 - drop}, 0.0f, P2 - kFillStudGap);
        break;
    }
    default:
        break;
    }
}
