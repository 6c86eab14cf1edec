// Railing posts, straight railing sections and the balusters of curved railings, for railings,
// stairways and deck edges.
#include "building/stairs_decks/railing_members.h"

#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// Half the side of a post's square, display units.
constexpr float kPostHalfSide = 4.0f;
// Rails are 4 display units wide and 2 thick.
constexpr float kRailHalfWidth = 2.0f;
constexpr float kRailThickness = 2.0f;

// The balusters of one curved railing or deck edge: whether the next is the first, and where the
// one before stands (x, vertical, z), where the rails to the next one start.
struct CurvedBalusterRun {
    bool first = true;
    float previous[3] = {};
};
CurvedBalusterRun g_CurvedRun;

const DesignSettings* OpenDesignSettings() {
    return g_App.currentDocument ? CurrentDesignSettings() : nullptr;
}

// A rail from `a` to `b` ((x, z) each), its underside at the two verticals given; `across` is the
// heading a quarter turn from the rail's.
void BuildRail(PlanObject* owner, const float* a, float verticalA, const float* b, float verticalB,
               const PlanHeading& across, int16_t kind, RGB16 colour, const MemberMaterial& material) {
    float w[2] = {};
    across.Offset(kRailHalfWidth, &w[0], &w[1]);
    const float corners[4][2] = {
        {a[0] - w[0], a[1] - w[1]}, {a[0] + w[0], a[1] + w[1]}, {b[0] + w[0], b[1] + w[1]}, {b[0] - w[0], b[1] - w[1]}};
    const float verticals[4] = {verticalA, verticalA, verticalB, verticalB};
    MemberRing lower = {};
    MemberRing upper = {};
    for (int i = 0; i < 4; i++) {
        lower.Set(i, corners[i], verticals[i]);
        upper.Set(i, corners[i], verticals[i] - kRailThickness);
    }
    if (PlanObject* rail = MakeMemberSolid(owner, lower, upper, kind, kSubkindRailBlock, false)) {
        FinishMember(owner, rail, colour, &material);
    }
}

// A baluster standing at (x, vertical, z); `along` and `across` are the headings of its angle and
// of a quarter turn more.
void BuildBaluster(PlanObject* owner, float x, float vertical, float z, const PlanHeading& along,
                   const PlanHeading& across, float height, RGB16 colour, const MemberMaterial& material) {
    float corners[4][2];
    BalusterFootprint(x, z, along, across, corners);
    MemberRing lower = {};
    MemberRing upper = {};
    for (int i = 0; i < 4; i++) {
        lower.Set(i, corners[i], vertical);
        upper.Set(i, corners[i], vertical - height);
    }
    if (PlanObject* baluster = MakeMemberSolid(owner, lower, upper, ObjectKind::UprightMember, kSubkindBaluster, false)) {
        FinishMember(owner, baluster, colour, &material);
    }
}

// (x, z) of an (x, vertical, z) point.
void PlanOf(const float* point, float* xz) {
    xz[0] = point[0];
    xz[1] = point[2];
}

} // namespace

void BuildRailingPost(const float* foot, float angle, PlanObject* owner, float height, uint8_t baseAtZero,
                      int32_t textureId, RGB16 colour, const int16_t* textureScales, int32_t reflectanceId,
                      int32_t displacementId) {
    const DesignSettings* settings = OpenDesignSettings();
    if (!owner || !foot || !textureScales || !settings || !owner->FirstPoint) {
        return;
    }
    float o1[2] = {};
    float o2[2] = {};
    PolarOffset(angle, kPostHalfSide, &o1[0], &o1[1]);
    PolarOffset(angle + kQuarterTurnF, kPostHalfSide, &o2[0], &o2[1]);
    const float signs[4][2] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    const float top = foot[1] - PlanUnitsToDisplay(height, settings, false);
    MemberRing lower = {};
    MemberRing upper = {};
    for (int i = 0; i < 4; i++) {
        const float corner[2] = {foot[0] + signs[i][0] * o1[0] + signs[i][1] * o2[0],
                                 foot[2] + signs[i][0] * o1[1] + signs[i][1] * o2[1]};
        lower.Set(i, corner, baseAtZero ? 0.0f : foot[1]);
        upper.Set(i, corner, top);
    }
    PlanObject* post = MakeMemberSolid(owner, lower, upper, ObjectKind::UprightMember, kSubkindPost, true);
    if (post) {
        const MemberMaterial material = {textureId, colour, textureScales, reflectanceId, displacementId};
        FinishMember(owner, post, colour, &material);
    }
}

void BuildRailingSection(PlanObject* owner, const RailingSection& section) {
    const float* start = section.start;
    const float* end = section.end;
    const float length = Distance2D(start[0], start[2], end[0], end[2]);
    // A spacing of 0 counts as one display unit, as the railing panel has always taken it; a
    // negative one (typed or damaged) places no baluster rather than walking backwards.
    const float spacing = section.spacing == 0.0f ? 1.0f : section.spacing;
    // Every baluster and both rails of the section share its direction.
    const PlanHeading heading(section.angle);
    const PlanHeading across(section.angle + kQuarterTurnF);
    if (spacing > 0.0f && length / spacing <= kMostBalustersPerRun) {
        int32_t count = (int32_t)(length / spacing + 0.5f);
        if (count < 1) {
            count = 1;
        }
        const float step = length / (float)count;
        for (int32_t i = 0; i <= count; i++) {
            const float along = (float)i * step;
            float dx = 0.0f, dz = 0.0f;
            heading.Offset(along, &dx, &dz);
            float vertical = start[1];
            if (section.balustersOnSlope) {
                vertical = start[1] == end[1] || !(length > 0.0f)
                               ? end[1]
                               : start[1] + (end[1] - start[1]) * along / length;
            }
            BuildBaluster(owner, start[0] + dx, vertical, start[2] + dz, heading, across, section.height,
                          section.baluster.colour, section.baluster);
        }
    }
    float a[2], b[2];
    PlanOf(start, a);
    PlanOf(end, b);
    BuildRail(owner, a, start[1] - section.height, b, end[1] - section.height, across, section.railKind,
              section.rail.colour, section.rail);
    BuildRail(owner, a, start[1], b, end[1], across, section.railKind, section.rail.colour, section.rail);
}

void StartCurvedBalusters() {
    g_CurvedRun.first = true;
}

void PlaceCurvedBaluster(PlanObject* owner, const CurvedBaluster& place) {
    // The baluster and both rails back to the one before share its direction.
    const PlanHeading across(place.angle + kQuarterTurnF);
    if (place.keep) {
        BuildBaluster(owner, place.x, place.vertical, place.z, PlanHeading(place.angle), across, place.height,
                      place.balusterColour, place.baluster);
    }
    const float here[3] = {place.x, place.vertical, place.z};
    if (!g_CurvedRun.first) {
        const float* there = g_CurvedRun.previous;
        float p[2], q[2];
        PlanOf(here, p);
        PlanOf(there, q);
        // The rails run from this baluster back to the one before; the top rail's underside at
        // the baluster tops, the bottom rail on their feet.
        BuildRail(owner, p, here[1] - place.height, q, there[1] - place.height, across, ObjectKind::RunningMember,
                  place.railColour, place.rail);
        BuildRail(owner, p, here[1], q, there[1], across, ObjectKind::RunningMember, place.railColour, place.rail);
    }
    g_CurvedRun.first = false;
    for (int i = 0; i < 3; i++) {
        g_CurvedRun.previous[i] = here[i];
    }
}

void BuildDeckRailingSection(const float* start, const float* end, float angle, PlanObject* owner,
                             float handrailHeight, float balusterSpacing, int32_t balusterTextureId,
                             RGB16 balusterColour, const int16_t* balusterScales, int32_t reflectanceId,
                             int32_t displacementId) {
    const DesignSettings* settings = OpenDesignSettings();
    if (!start || !end || !owner || !balusterScales || !settings) {
        return;
    }
    RailingSection section = {};
    section.start = start;
    section.end = end;
    section.angle = angle;
    section.height = PlanUnitsToDisplay(handrailHeight, settings, false);
    section.spacing = PlanUnitsToDisplay(balusterSpacing, settings, false);
    // A deck's balusters stand level at the start's height, whatever the edge's slope.
    section.balustersOnSlope = false;
    section.baluster = {balusterTextureId, balusterColour, balusterScales, reflectanceId, displacementId};
    section.rail = SlotMaterial(owner, kRailSlot);
    section.railKind = ObjectKind::UprightMember;
    BuildRailingSection(owner, section);
}

void PlaceDeckEdgeBaluster(PlanObject* owner, float x, float vertical, float z, float angle, float height,
                           int32_t balusterTextureId, RGB16 balusterColour, const int16_t* balusterScales,
                           uint8_t keep, int32_t reflectanceId, int32_t displacementId) {
    const DesignSettings* settings = OpenDesignSettings();
    if (!owner || !balusterScales || !settings) {
        return;
    }
    CurvedBaluster place = {};
    place.x = x;
    place.vertical = vertical;
    place.z = z;
    place.angle = angle;
    place.height = PlanUnitsToDisplay(height, settings, false);
    place.keep = keep != 0;
    place.baluster = {balusterTextureId, balusterColour, balusterScales, reflectanceId, displacementId};
    place.rail = SlotMaterial(owner, kRailSlot);
    place.balusterColour = balusterColour;
    place.railColour = place.rail.colour;
    PlaceCurvedBaluster(owner, place);
}

void StartDeckEdgeBalusters() {
    StartCurvedBalusters();
}
