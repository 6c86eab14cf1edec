// Roof plane parts: what the design model reads of them.
#include <cmath>

#include "core/needs/needs_building.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/view/view_projection.h"

namespace {
// What a standing part counts as: the steepest pitch a roof takes.
constexpr float kStandingSlope = 1000.0f;
constexpr float kRunOfPitch = 12.0f;
}  // namespace

// The pitch (rise per 12 of run) of the plane through the part's first three points; heights and
// plan lengths are both display units, so no conversion is needed.
float RoofPartSlope(const PlanObject* part) {
    const PathPoint* p = part ? part->FirstPoint : nullptr;
    const PathPoint* q = p ? p->Next : nullptr;
    const PathPoint* r = q ? q->Next : nullptr;
    if (!r) {
        return kRunOfPitch;
    }
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    PlaneFromPoints(p->X, p->Y, p->Height, q->X, q->Y, q->Height, r->X, r->Y, r->Height, &a, &b, &c, &d);
    if (std::fabs(c) < 1e-6f) {
        return kStandingSlope;
    }
    return std::fmin(kRunOfPitch * std::sqrt(a * a + b * b) / std::fabs(c), kStandingSlope);
}
