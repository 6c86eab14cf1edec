// The plan geometry of roof skeletons: points with a height above the eaves, rays that rise at a
// slope (eave edges and the bisectors of corners), tolerant comparisons, and where two such rays
// meet. Plan positions are (x, z); angles are radians measured as atan2(dz, dx).
#pragma once
#include <cstdint>

// One absolute tolerance for coordinates, distances, heights and angles alike.
constexpr double SkeletonTolerance = 0.00005;

// Stands for "no point": every coordinate the largest finite double.
constexpr double kSkeletonInfinity = 1.7976931348623157e308;

struct SkeletonPoint {
    double x;
    double y;  // height above the eaves
    double z;
};

enum SkeletonRayKind : uint8_t {
    kEaveRay = 0,    // lies in the plane of the eaves
    kSlopedRay = 1,  // rises, as a corner's bisector does
};

// A half-line from its origin. Its line is the whole line through it. Made only by the functions
// below, which also keep the direction's cosine and sine and the rise per unit run, so that the
// many meetings a skeleton tries cost no trigonometry.
struct SkeletonRay {
    uint8_t kind;          // SkeletonRayKind
    double angle;          // plan direction, in (-pi, pi]
    double slope;          // angle of rise in radians; -1 for a ray built without one
    SkeletonPoint origin;  // with its height
    double dirX;           // cos(angle)
    double dirZ;           // sin(angle)
    double rise;           // |tan(slope)|
};

bool NearlyEqual(double a, double b);
bool NotEqual(double a, double b);
bool ClearlyLess(double a, double b);
bool LessOrNear(double a, double b);
bool ClearlyGreater(double a, double b);
bool GreaterOrNear(double a, double b);

// atan2(sin a, cos a): the angle brought into (-pi, pi].
double NormalizeSkeletonAngle(double a);
// Both angles normalised, then compared exactly: -pi and pi differ.
bool AnglesEqual(double a, double b);
// The same range by whole turns, equal to NormalizeSkeletonAngle but for rounding, for angles
// within a few turns; for comparisons that forgive the tolerance.
double WrapSkeletonAngle(double a);

SkeletonPoint InfiniteSkeletonPoint();
bool IsInfinitePoint(const SkeletonPoint& p);
// Equal in plan: x and z within the tolerance; the height is not compared.
bool SamePlanPosition(const SkeletonPoint& a, const SkeletonPoint& b);
// Horizontal distance; every distance of the skeleton ignores heights.
double PlanDistance(const SkeletonPoint& a, const SkeletonPoint& b);
// Plan direction from a to b.
double PlanDirection(const SkeletonPoint& from, const SkeletonPoint& to);

// A ray from `origin` (its height kept) towards `target`, or with a given angle.
SkeletonRay RayTowards(const SkeletonPoint& origin, const SkeletonPoint& target, double slope, uint8_t kind);
SkeletonRay RayWithAngle(const SkeletonPoint& origin, double angle, double slope, uint8_t kind);
// Same origin and slope, turned half round, sloped.
SkeletonRay ReversedRay(const SkeletonRay& ray);

// The point is the origin, or lies in the ray's direction from it (angles near pi and -pi are not
// matched across the seam).
bool IsPointOnRay(const SkeletonRay& ray, const SkeletonPoint& p);
// Same or opposite directions.
bool AreParallel(const SkeletonRay& a, const SkeletonRay& b);
// Each origin lies on the other ray and the origins differ: the rays run head-on along one line.
// A sloped `a` must also rise at no slope to count.
bool AreRaysOpposed(const SkeletonRay& a, const SkeletonRay& b);
// Horizontal distance from the point to the ray's line.
double DistanceToLine(const SkeletonRay& ray, const SkeletonPoint& p);

// Where the two rays meet (the infinite point when they do not). Rays running head-on meet where
// their heights agree; two eave rays head-on meet halfway.
SkeletonPoint IntersectRays(const SkeletonRay& a, const SkeletonRay& b);
// The same for the rays' whole lines; rays pointing away from each other along one line meet as
// head-on rays would.
SkeletonPoint IntersectSkeletonLines(const SkeletonRay& a, const SkeletonRay& b);

// The sloped bisector of the corner `corner` between the edge from `previous` (rising at
// `previousSlope`) and its own edge towards `next` (rising at `ownSlope`). It points into the turn
// from the direction towards the previous point counter-clockwise to the direction towards the
// next one, and leans towards the steeper edge so that it runs where both roof planes reach the
// same height.
SkeletonRay ComputeBisector(const SkeletonPoint& corner, const SkeletonPoint& previous, double previousSlope,
                            const SkeletonPoint& next, double ownSlope);
