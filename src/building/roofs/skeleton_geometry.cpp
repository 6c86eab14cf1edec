// Rays, tolerant comparisons and ray meetings of the roof skeleton.
#include "building/roofs/skeleton_geometry.h"
#include "core/geometry/angles.h"

#include <cmath>

namespace {

SkeletonPoint PlanPoint(double x, double z) {
    return {x, 0.0, z};
}

// A direction that differs from another by no more than the tolerance (in radians) has a cross
// product no larger than this share of its length; a cheap test that rules most pairs out before
// their angles are compared.
constexpr double kDirectionSlack = SkeletonTolerance * 1.2;
// A direction this close to a ray's (in radians, as a share of the length) is within the tolerance
// of it whatever the rounding of the angles; so is its angle, unless the ray points near the seam
// at pi, where a direction just across it has an angle a whole turn away.
constexpr double kSureOnRay = 1e-9;
constexpr double kAwayFromSeam = 3.0;

SkeletonRay MakeRay(uint8_t kind, double angle, double dirX, double dirZ, double slope, const SkeletonPoint& origin) {
    SkeletonRay ray;
    ray.kind = kind;
    ray.angle = angle;
    ray.slope = slope;
    ray.origin = origin;
    ray.dirX = dirX;
    ray.dirZ = dirZ;
    ray.rise = std::fabs(std::tan(slope));
    return ray;
}

// Where two sloped rays running head-on along one line meet: the place where both reach the same
// height, each rising at its own slope. A ray in the eave plane does not rise, so two rays of
// which one lies in it meet halfway.
SkeletonPoint MeetHeadOn(const SkeletonRay& a, const SkeletonRay& b) {
    const SkeletonPoint& ao = a.origin;
    const SkeletonPoint& bo = b.origin;
    if (a.kind == kEaveRay || b.kind == kEaveRay) {
        return PlanPoint((ao.x + bo.x) / 2, (ao.z + bo.z) / 2);
    }
    double k = a.rise / b.rise + 1;
    if (NearlyEqual(ao.y, bo.y)) {
        return PlanPoint(ao.x + (bo.x - ao.x) / k, ao.z + (bo.z - ao.z) / k);
    }
    if (ClearlyLess(ao.y, bo.y)) {
        // a first climbs to b's height, then both rise together.
        double m = (bo.y - ao.y) / a.rise;
        double ux = ao.x + m * a.dirX;
        double uz = ao.z + m * a.dirZ;
        return PlanPoint(ux + (bo.x - ux) / k, uz + (bo.z - uz) / k);
    }
    double l = (ao.y - bo.y) / b.rise;
    double ux = bo.x + l * b.dirX;
    double uz = bo.z + l * b.dirZ;
    return PlanPoint(ao.x + (ux - ao.x) / k, ao.z + (uz - ao.z) / k);
}

// The first cases both intersections share; false when neither applies.
bool MeetBySpecialCase(const SkeletonRay& a, const SkeletonRay& b, SkeletonPoint* meeting) {
    if (SamePlanPosition(a.origin, b.origin)) {
        *meeting = a.origin;
        return true;
    }
    bool bOnA = IsPointOnRay(a, b.origin);
    bool aOnB = IsPointOnRay(b, a.origin);
    if (bOnA && aOnB) {
        *meeting = MeetHeadOn(a, b);
        return true;
    }
    if (bOnA) {
        *meeting = b.origin;
        return true;
    }
    if (aOnB) {
        *meeting = a.origin;
        return true;
    }
    return false;
}

// The crossing parameters of the two lines along a (s) and against b (r); false when the lines
// are too nearly parallel to cross.
bool CrossLines(const SkeletonRay& a, const SkeletonRay& b, double* s, double* r) {
    double den = a.dirX * b.dirZ - b.dirX * a.dirZ;
    if (NearlyEqual(den, 0)) {
        return false;
    }
    *s = ((a.origin.z - b.origin.z) * b.dirX - (a.origin.x - b.origin.x) * b.dirZ) / den;
    *r = ((b.origin.z - a.origin.z) * a.dirX - (b.origin.x - a.origin.x) * a.dirZ) / den;
    return true;
}

SkeletonPoint AlongRay(const SkeletonRay& a, double s) {
    return PlanPoint(a.origin.x + s * a.dirX, a.origin.z + s * a.dirZ);
}

} // namespace

bool NearlyEqual(double a, double b) {
    return a - b < SkeletonTolerance && b - a < SkeletonTolerance;
}

bool NotEqual(double a, double b) {
    return !NearlyEqual(a, b);
}

bool ClearlyLess(double a, double b) {
    return a < b && !NearlyEqual(a, b);
}

bool LessOrNear(double a, double b) {
    return a < b || NearlyEqual(a, b);
}

bool ClearlyGreater(double a, double b) {
    return a > b && !NearlyEqual(a, b);
}

bool GreaterOrNear(double a, double b) {
    return a > b || NearlyEqual(a, b);
}

double NormalizeSkeletonAngle(double a) {
    return std::atan2(std::sin(a), std::cos(a));
}

bool AnglesEqual(double a, double b) {
    return NormalizeSkeletonAngle(a) == NormalizeSkeletonAngle(b);
}

double WrapSkeletonAngle(double a) {
    while (a > kPi) {
        a -= 2 * kPi;
    }
    while (a <= -kPi) {
        a += 2 * kPi;
    }
    return a;
}

SkeletonPoint InfiniteSkeletonPoint() {
    return {kSkeletonInfinity, kSkeletonInfinity, kSkeletonInfinity};
}

bool IsInfinitePoint(const SkeletonPoint& p) {
    return p.x == kSkeletonInfinity && p.z == kSkeletonInfinity;
}

bool SamePlanPosition(const SkeletonPoint& a, const SkeletonPoint& b) {
    return NearlyEqual(a.x, b.x) && NearlyEqual(a.z, b.z);
}

double PlanDistance(const SkeletonPoint& a, const SkeletonPoint& b) {
    double dx = b.x - a.x;
    double dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

double PlanDirection(const SkeletonPoint& from, const SkeletonPoint& to) {
    return std::atan2(to.z - from.z, to.x - from.x);
}

SkeletonRay RayTowards(const SkeletonPoint& origin, const SkeletonPoint& target, double slope, uint8_t kind) {
    double dx = target.x - origin.x;
    double dz = target.z - origin.z;
    double length = std::sqrt(dx * dx + dz * dz);
    // atan2 already answers in the normalised range; a target on the origin looks along +x.
    double angle = std::atan2(dz, dx);
    if (length > 0) {
        return MakeRay(kind, angle, dx / length, dz / length, slope, origin);
    }
    return MakeRay(kind, angle, std::cos(angle), std::sin(angle), slope, origin);
}

SkeletonRay RayWithAngle(const SkeletonPoint& origin, double angle, double slope, uint8_t kind) {
    double normalised = NormalizeSkeletonAngle(angle);
    return MakeRay(kind, normalised, std::cos(normalised), std::sin(normalised), slope, origin);
}

SkeletonRay ReversedRay(const SkeletonRay& ray) {
    SkeletonRay reversed = ray;
    reversed.kind = kSlopedRay;
    reversed.angle = WrapSkeletonAngle(ray.angle + kPi);
    reversed.dirX = -ray.dirX;
    reversed.dirZ = -ray.dirZ;
    return reversed;
}

bool IsPointOnRay(const SkeletonRay& ray, const SkeletonPoint& p) {
    if (SamePlanPosition(ray.origin, p)) {
        return true;
    }
    double dx = p.x - ray.origin.x;
    double dz = p.z - ray.origin.z;
    double ahead = ray.dirX * dx + ray.dirZ * dz;
    double aside = ray.dirX * dz - ray.dirZ * dx;
    const double lengthSquared = dx * dx + dz * dz;
    if (ahead <= 0 || aside * aside > kDirectionSlack * kDirectionSlack * lengthSquared) {
        return false;
    }
    // Squarely on the ray and away from the seam at pi: the angles agree without comparing them.
    if (aside * aside <= kSureOnRay * kSureOnRay * lengthSquared && std::fabs(ray.angle) < kAwayFromSeam) {
        return true;
    }
    return NearlyEqual(std::atan2(dz, dx), ray.angle);
}

bool AreParallel(const SkeletonRay& a, const SkeletonRay& b) {
    double cross = a.dirX * b.dirZ - a.dirZ * b.dirX;
    if (std::fabs(cross) > kDirectionSlack) {
        return false;
    }
    return NearlyEqual(b.angle, a.angle) || NearlyEqual(b.angle, WrapSkeletonAngle(a.angle + kPi));
}

bool AreRaysOpposed(const SkeletonRay& a, const SkeletonRay& b) {
    if (!IsPointOnRay(a, b.origin) || !IsPointOnRay(b, a.origin) || SamePlanPosition(a.origin, b.origin)) {
        return false;
    }
    return a.kind != kSlopedRay || NearlyEqual(a.slope, 0);
}

double DistanceToLine(const SkeletonRay& ray, const SkeletonPoint& p) {
    return std::fabs(ray.dirZ * (p.x - ray.origin.x) - ray.dirX * (p.z - ray.origin.z));
}

SkeletonPoint IntersectRays(const SkeletonRay& a, const SkeletonRay& b) {
    SkeletonPoint meeting;
    if (MeetBySpecialCase(a, b, &meeting)) {
        return meeting;
    }
    double s = 0;
    double r = 0;
    if (AreParallel(a, b) || !CrossLines(a, b, &s, &r)) {
        return InfiniteSkeletonPoint();
    }
    // Both must meet ahead of their origins: along a (s >= 0) and along b (r <= 0).
    if (ClearlyLess(s, 0) || ClearlyGreater(r, 0)) {
        return InfiniteSkeletonPoint();
    }
    return AlongRay(a, s);
}

SkeletonPoint IntersectSkeletonLines(const SkeletonRay& a, const SkeletonRay& b) {
    SkeletonPoint meeting;
    if (MeetBySpecialCase(a, b, &meeting)) {
        return meeting;
    }
    if (AreParallel(a, b)) {
        return InfiniteSkeletonPoint();
    }
    if (IsPointOnRay(ReversedRay(a), b.origin) && IsPointOnRay(ReversedRay(b), a.origin)) {
        return MeetHeadOn(a, b);
    }
    double s = 0;
    double r = 0;
    if (!CrossLines(a, b, &s, &r)) {
        return InfiniteSkeletonPoint();
    }
    return AlongRay(a, s);
}

SkeletonRay ComputeBisector(const SkeletonPoint& corner, const SkeletonPoint& previous, double previousSlope,
                            const SkeletonPoint& next, double ownSlope) {
    double a = PlanDirection(corner, previous);
    double b = PlanDirection(corner, next);
    double delta = b - a;
    double tanPrevious = std::fabs(std::tan(previousSlope));
    double k = tanPrevious / std::fabs(std::tan(ownSlope));
    // A straight corner between edges of equal slope divides by an exact zero: the quotient is an
    // infinity with the sign of sin(delta) and the bisector stands at right angles to the edges.
    double theta = a + std::atan(std::sin(delta) / (k + std::cos(delta)));
    double slope = std::atan(tanPrevious * std::sin(theta - a));
    theta = NormalizeSkeletonAngle(theta);
    if (ClearlyGreater(a, b)) {
        a -= 2 * kPi;
    }
    if (ClearlyGreater(theta, b)) {
        theta -= 2 * kPi;
    }
    if (ClearlyGreater(b - theta, b - a)) {
        theta += kPi;
    }
    return RayWithAngle(corner, theta, slope, kSlopedRay);
}
