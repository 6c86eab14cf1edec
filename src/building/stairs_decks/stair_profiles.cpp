// The flat sides of a straight flight, notched along its steps or sloped like a stringer, and the
// underside that closes closed steps between them.
#include <vector>

#include "building/generation/generated_parts.h"
#include "building/stairs_decks/member_solids.h"
#include "building/stairs_decks/stairway_fields.h"
#include "building/stairs_decks/stairway_flights.h"
#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// Display units: the profile stands off the side line, and its notches lie under each tread top.
constexpr float kProfileSetOff = 0.1f;
// The vertical grows downward, so adding this lowers a notch below its tread's top.
constexpr float kNotchUnderTread = 3.0f;

// A deck's step sides take the deck's own texture, scale, line colour and effects; a stairway's
// the material of its first point.
MemberMaterial SideMaterial(const PlanObject* owner) {
    if (owner->Kind == ObjectKind::Deck) {
        return MemberMaterial{owner->Material, owner->LineColour, owner->TextureScales[4], owner->SurfaceMaterials[8],
                              owner->SurfaceMaterials[9]};
    }
    return FirstPointMaterial(owner->FirstPoint);
}

// A closed one-row polygon of the (x, vertical, z) points in the owner's side material, appended
// to its parts.
PlanObject* FlatPart(PlanObject* owner, const std::vector<float>& points) {
    // Three floats make one point: x, vertical, z.
    const int32_t count = (int32_t)(points.size() / 3);
    if (count < 1) {
        return nullptr;
    }
    // The zeros stand in both control arrays, so the polygon's edges stay straight.
    const std::vector<float> straight(points.size(), 0.0f);
    PlanObject* part =
        CreateDetachedPolygon(points.data(), nullptr, straight.data(), straight.data(), count, LayerForParts(owner));
    if (part) {
        const MemberMaterial side = SideMaterial(owner);
        // Passing the part's own line colour back keeps it unchanged; only the points take the
        // side material.
        FinishMember(owner, part, part->LineColour, &side);
    }
    return part;
}

// Points lie flat as triples in drawing order, so xyz[1] is the first point's vertical, which the
// closing step may rewrite.
struct ProfilePoints {
    std::vector<float> xyz;
    void Add(const float* xz, float vertical) { xyz.insert(xyz.end(), {xz[0], vertical, xz[1]}); }
};

// Gives indexed access from the end of the list; the pointers are borrowed and last only as long
// as the part's points.
std::vector<const PathPoint*> PointsOf(const PlanObject* part) {
    std::vector<const PathPoint*> points;
    for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
        points.push_back(p);
    }
    return points;
}

void AddPoint(std::vector<float>* to, const PathPoint* p) {
    to->insert(to->end(), {p->X, p->Height, p->Y});
}

} // namespace

// Draws one side as an outline: up from the flight's foot along the steps, then back along the
// bottom. It reads and advances the shared profileRise, so the order of calls matters.
// closingPoints receives how many points at the outline's end form the bottom edge, which
// BuildStairUnderside needs; it stays 0 on failure or when the bottom is at the base.
PlanObject* BuildStairSideProfile(PlanObject* owner, const float* start, float angle, float run, float rise,
                                  float riseLimit, float base, int32_t steps, int32_t flightIndex, bool bottomAtBase,
                                  int side, int32_t* closingPoints) {
    if (closingPoints) {
        *closingPoints = 0;
    }
    const DesignSettings* settings = g_App.currentDocument ? CurrentDesignSettings() : nullptr;
    if (!owner || !owner->FirstPoint || !start || !settings) {
        return nullptr;
    }
    StairGenerationState& state = g_StairRun;
    const bool deck = owner->Kind == ObjectKind::Deck;
    // A later flight without skirt walls starts a riser lower: its landing stands under it.
    const bool continues = !HasSkirtWalls(owner) && flightIndex > 0;
    // Kept because the loops below advance profileRise, while the bottom edge needs the height the
    // flight started from.
    const float startRise = state.profileRise;
    float d[2] = {};
    PolarOffset(side == 0 ? angle - kQuarterTurnF : angle + kQuarterTurnF, kProfileSetOff, &d[0], &d[1]);
    const float origin[2] = {start[0] + d[0], start[2] + d[1]};
    const PlanHeading along(angle);
    // Each step is measured from the origin, not from the step before, so rounding does not build
    // up.
    const auto stepAt = [&](int32_t i, float* xz) { MovePoint(origin, along, (float)i * run, xz); };
    float bottom[3] = {origin[0], deck ? base : -state.profileRise, origin[1]};
    // Finds where the first flight's sloping bottom meets its level foot: the first step's far
    // line, or the second's with a long stringer base. It must run before profileRise advances:
    // with a rise of 7 from 0, step 2 sees 7 and takes 7 off, giving the starting height again.
    const auto rememberBottom = [&](int32_t i, const float* xz) {
        if (bottomAtBase || flightIndex != 0) {
            return;
        }
        if (i == 1) {
            bottom[0] = xz[0], bottom[2] = xz[1];
            bottom[1] = deck ? base : -state.profileRise;
        } else if (i == 2 && HasLongStringerBase(owner)) {
            bottom[0] = xz[0], bottom[2] = xz[1];
            bottom[1] = -(state.profileRise - rise);
        }
    };
    ProfilePoints points;
    float v = continues ? base + rise : base;
    float t = v;
    float last[2] = {origin[0], origin[1]};
    int32_t built = 0;
    if (!HasSlopedStringers(owner) || deck) {
        for (int32_t i = 1; i <= steps && state.profileRise <= riseLimit; i++) {
            if (i == 1) {
                points.Add(origin, v);
                // The doubled rise cancels the lower start of a continuing flight. With base 0,
                // rise 7 and profileRise 21, both cases reach -28: 0 - 28, or 7 - 35.
                v -= (continues ? 2.0f * rise : rise) + state.profileRise;
            } else {
                v -= rise;
            }
            float here[2];
            stepAt(i, here);
            // Two points at one height make the upright at the previous line and the level run to
            // this one.
            points.Add(last, v + kNotchUnderTread);
            points.Add(here, v + kNotchUnderTread);
            rememberBottom(i, here);
            last[0] = here[0], last[1] = here[1];
            t = v;
            built++;
            state.profileRise += rise;
        }
    } else {
        points.Add(origin, v);
        v -= (continues ? 2.0f * rise : rise) + state.profileRise;
        points.Add(origin, v);
        t = v;
        for (int32_t i = 1; i <= steps && state.profileRise <= riseLimit; i++) {
            t -= rise;
            stepAt(i, last);
            rememberBottom(i, last);
            built++;
            state.profileRise += rise;
        }
        points.Add(last, t);
        // The loop went one riser past the last tread; this brings t to the same value the notched
        // branch leaves.
        t += rise;
    }
    int32_t closing = 0;
    if (!bottomAtBase) {
        points.Add(last, t + rise);
        closing++;
        if (flightIndex == 0) {
            const float corner[2] = {bottom[0], bottom[2]};
            // With two steps or fewer this point would repeat the far one just added: for two
            // steps of 7 from 0, both lie at -7 on the second line.
            if (HasLongStringerBase(owner) && built > 2) {
                points.Add(corner, bottom[1] - rise);
                closing++;
            }
            points.Add(corner, bottom[1]);
            closing++;
            if (!deck) {
                // Moves the outline's first point to the flight's starting height, level with the
                // bottom corner.
                points.xyz[1] = -startRise;
            }
        } else if (!deck) {
            points.xyz[1] = -startRise + rise;
        }
    } else {
        points.Add(last, base);
    }
    // Counts one more riser for the level between flights: three steps of 7 from 0 leave 28, and
    // the next flight's first tread comes at 35.
    state.profileRise += rise;
    PlanObject* profile = FlatPart(owner, points.xyz);
    if (profile && closingPoints) {
        *closingPoints = closing;
    }
    return profile;
}

// Joins the bottom edges of two side profiles by taking the last firstCount points of each, so
// both must keep the point order BuildStairSideProfile gave them.
void BuildStairUnderside(PlanObject* owner, const PlanObject* first, const PlanObject* second, int32_t firstCount,
                         int32_t secondCount, int32_t flightIndex) {
    if (!owner || !first || !second || firstCount != secondCount || firstCount <= 0 ||
        owner->Kind == ObjectKind::Deck || HasSkirtWalls(owner) || ClosedSteps(owner) != 1.0f) {
        return;
    }
    const std::vector<const PathPoint*> a = PointsOf(first);
    const std::vector<const PathPoint*> b = PointsOf(second);
    const size_t n = (size_t)firstCount;
    if (a.size() <= n + 1 || b.size() <= n + 1) {
        return;
    }
    std::vector<float> polygon;
    if (!HasLongStringerBase(owner) || flightIndex != 0 || n < 3) {
        // One closing point means a later flight, whose bottom runs straight from the far end to
        // the outline's first point.
        if (n == 1) {
            if (flightIndex > 0) {
                for (const PathPoint* p : {a.back(), a.front(), b.front(), b.back()}) {
                    AddPoint(&polygon, p);
                }
                FlatPart(owner, polygon);
            }
            return;
        }
        for (size_t i = a.size() - n; i < a.size(); i++) {
            AddPoint(&polygon, a[i]);
        }
        // The second side is read backwards so the ring goes down one side and up the other
        // without crossing itself.
        for (size_t i = 0; i < n; i++) {
            AddPoint(&polygon, b[b.size() - 1 - i]);
        }
        FlatPart(owner, polygon);
        return;
    }
    // A long stringer base: the slope down to the second step, and its upright front apart.
    for (size_t i = a.size() - n; i + 1 < a.size(); i++) {
        AddPoint(&polygon, a[i]);
    }
    // Starting at 1 leaves out the lowest corner, which belongs to the upright front. With n = 3
    // the slope takes the two upper points of each side.
    for (size_t i = 1; i < n; i++) {
        AddPoint(&polygon, b[b.size() - 1 - i]);
    }
    FlatPart(owner, polygon);
    std::vector<float> front;
    for (const PathPoint* p : {a[a.size() - 2], a.back(), b.back(), b[b.size() - 2]}) {
        AddPoint(&front, p);
    }
    FlatPart(owner, front);
}
