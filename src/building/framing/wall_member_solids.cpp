// Plates, studs and headers as four-faced boxes of the framing view.
#include "building/framing/wall_member_solids.h"

#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_scene_framing.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

constexpr float kMemberThickness = 2.0f;     // inches

struct P3 {
    float v[3];
};

// `p` moved `across` in plan toward the left (-) or right (+) of `theta`, and raised by `rise`.
P3 Offset(const float* p, float theta, float across, float rise) {
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(theta + (across < 0.0f ? -kPiF / 2.0f : kPiF / 2.0f), across < 0.0f ? -across : across, &dx, &dy);
    return P3{{p[0] + dx, p[1] - rise, p[2] + dy}};
}

bool Ready(const float* a, const float* b, const PlanObject* wall) {
    return a && b && wall && CurrentDesignSettings();
}

// A box along p1..p2 from `low` up by `depth`, 2w wide, faces: lower, side at -w, side at +w, upper.
void LongBox(const float* p1, const float* p2, float low, float depth, PlanObject* wall, PathPoint* segment,
             bool header) {
    float length = 0.0f;
    const float theta = VectorAngleAndLength(p1[0], p1[2], p2[0], p2[2], &length);
    const float w = wall->LineWidth;
    const P3 aM = Offset(p1, theta, -w, low), aP = Offset(p1, theta, w, low);
    const P3 bM = Offset(p2, theta, -w, low), bP = Offset(p2, theta, w, low);
    const P3 aMu = Offset(p1, theta, -w, low + depth), aPu = Offset(p1, theta, w, low + depth);
    const P3 bMu = Offset(p2, theta, -w, low + depth), bPu = Offset(p2, theta, w, low + depth);
    const P3* faces[4][4] = {
        {&aM, &aP, &bP, &bM},
        {&aM, &aMu, &bMu, &bM},
        {&aP, &aPu, &bPu, &bP},
        {&aMu, &aPu, &bPu, &bMu},
    };
    for (const auto& f : faces) {
        if (header) {
            // The side quad maps its grain along p0..p1: hand it the corners along the member first.
            AddFramingSideQuad(f[0]->v, f[3]->v, f[2]->v, f[1]->v, wall, segment);
        } else {
            AddFramingQuad(f[0]->v, f[1]->v, f[2]->v, f[3]->v, wall, segment, false);
        }
    }
}

} // namespace

void BuildPlateMember(const float* p1, const float* p2, PlanObject* wall, PathPoint* segment) {
    if (!Ready(p1, p2, wall)) {
        return;
    }
    LongBox(p1, p2, 0.0f, PlanUnitsToDisplay(kMemberThickness, CurrentDesignSettings(), false), wall, segment, false);
}

void BuildHeaderMember(const float* p1, const float* p2, float low, float depth, PlanObject* wall, PathPoint* segment) {
    if (!Ready(p1, p2, wall)) {
        return;
    }
    LongBox(p1, p2, low, depth, wall, segment, true);
}

void BuildStudMember(float theta, const float* bottom, const float* top, PlanObject* wall, PathPoint* segment) {
    if (!Ready(bottom, top, wall)) {
        return;
    }
    const float t = PlanUnitsToDisplay(kMemberThickness, CurrentDesignSettings(), false);
    const float w = wall->LineWidth;
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(theta, t, &dx, &dy);
    const float bottom2[3] = {bottom[0] + dx, bottom[1], bottom[2] + dy};
    const float top2[3] = {top[0] + dx, top[1], top[2] + dy};
    // Corners: at the position and one thickness on, each at -w and +w, low and high.
    const P3 lM = Offset(bottom, theta, -w, 0.0f), lP = Offset(bottom, theta, w, 0.0f);
    const P3 hM = Offset(top, theta, -w, 0.0f), hP = Offset(top, theta, w, 0.0f);
    const P3 lM2 = Offset(bottom2, theta, -w, 0.0f), lP2 = Offset(bottom2, theta, w, 0.0f);
    const P3 hM2 = Offset(top2, theta, -w, 0.0f), hP2 = Offset(top2, theta, w, 0.0f);
    const P3* faces[4][4] = {
        {&lM, &hM, &hP, &lP},
        {&lM, &hM, &hM2, &lM2},
        {&lP, &hP, &hP2, &lP2},
        {&lM2, &hM2, &hP2, &lP2},
    };
    for (const auto& f : faces) {
        AddFramingQuad(f[0]->v, f[1]->v, f[2]->v, f[3]->v, wall, segment, true);
    }
}
