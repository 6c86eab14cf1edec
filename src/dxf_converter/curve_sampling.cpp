/*
 * Turns curves into runs of points by stepping evenly through an angle or a parameter, both ends
 * included. Arcs and ellipses share one step rule, and a bulge is first worked out as a centre,
 * radius and angles and then sampled as an arc. Splines have a step count of their own, taken from
 * their number of spans. The functions keep no state between calls, and a spline whose data do not
 * fit together gives an empty result that the caller can test for.
 */
#include "dxf_converter/curve_sampling.h"

#include <algorithm>
#include <cmath>

namespace dxf_converter {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr double kStepDegrees = 5.0;
constexpr int kSplineStepsPerSpan = 8;
constexpr int kMostSplinePoints = 4000;

// The 1e-9 keeps rounding from adding a step: 90 degrees gives 18 steps even when the division
// lands a hair above 18. A zero sweep still gets one step, so callers can divide by the result.
int StepsFor(double sweepDegrees) {
    return std::max(1, (int)std::ceil(std::fabs(sweepDegrees) / kStepDegrees - 1e-9));
}

} // namespace

bool Near(Point a, Point b) {
    return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9;
}

std::vector<Point> SampleArc(Point centre, double radius, double startDegrees, double sweepDegrees) {
    const int steps = StepsFor(sweepDegrees);
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        const double a = (startDegrees + sweepDegrees * i / steps) * kDegree;
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return points;
}

std::vector<Point> SampleBulge(Point from, Point to, double bulge) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double chord = std::sqrt(dx * dx + dy * dy);
    // Both zeros would end up as divisors below, the bulge through the tangent of its angle.
    if (bulge == 0.0 || chord == 0.0) {
        return {from, to};
    }
    // From (0, 0) to (2, 0) with bulge 0.41421 the angle is 90 degrees, the offset 1 and the
    // centre (1, 1).
    const double angle = 4.0 * std::atan(bulge);
    // The centre lies on the chord's perpendicular, to the left for a counter-clockwise arc.
    const double offset = chord / 2.0 / std::tan(angle / 2.0);
    const Point centre = {(from.x + to.x) / 2.0 - dy / chord * offset, (from.y + to.y) / 2.0 + dx / chord * offset};
    const double radius = std::sqrt((from.x - centre.x) * (from.x - centre.x) + (from.y - centre.y) * (from.y - centre.y));
    const double start = std::atan2(from.y - centre.y, from.x - centre.x) / kDegree;
    std::vector<Point> points = SampleArc(centre, radius, start, angle / kDegree);
    // The given ends replace the computed ones, so that neighbouring segments meet without a
    // rounding gap.
    points.front() = from;
    points.back() = to;
    return points;
}

std::vector<Point> SampleEllipse(Point centre, Point major, double ratio, double start, double end) {
    const Point minor = {-major.y * ratio, major.x * ratio};
    const int steps = StepsFor((end - start) / kDegree);
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        const double t = start + (end - start) * i / steps;
        const double c = std::cos(t), s = std::sin(t);
        points.push_back({centre.x + major.x * c + minor.x * s, centre.y + major.y * c + minor.y * s});
    }
    return points;
}

std::vector<Point> SampleSpline(const SplineData& spline) {
    const int p = spline.degree;
    const int n = (int)spline.control.size();
    std::vector<Point> points;
    if (p < 1 || n <= p || (int)spline.knots.size() != n + p + 1) {
        return points;
    }
    const bool rational = (int)spline.weights.size() == n;
    const std::vector<double>& u = spline.knots;
    const double first = u[p], last = u[n];
    if (!(last > first)) {
        return points;
    }
    const int steps = std::min(kMostSplinePoints, (n - p) * kSplineStepsPerSpan);
    std::vector<double> wx(p + 1), wy(p + 1), ww(p + 1);
    for (int step = 0; step <= steps; ++step) {
        const double t = step == steps ? last : first + (last - first) * step / steps;
        int span = p;
        // Stopping at n - 1 puts the curve's very end, where t equals the last knot, into the last
        // span instead of past it.
        while (span < n - 1 && t >= u[span + 1]) {
            ++span;
        }
        // De Boor's triangle on the span's p + 1 control points, weighted when rational.
        for (int j = 0; j <= p; ++j) {
            const int k = span - p + j;
            const double w = rational ? spline.weights[k] : 1.0;
            wx[j] = spline.control[k].x * w;
            wy[j] = spline.control[k].y * w;
            ww[j] = w;
        }
        for (int r = 1; r <= p; ++r) {
            // j runs downwards because each value needs its left neighbour from the round before,
            // not yet overwritten.
            for (int j = p; j >= r; --j) {
                const int k = span - p + j;
                const double denominator = u[k + p - r + 1] - u[k];
                // Repeated knots make the denominator 0; alpha 0 then takes the left neighbour
                // instead of dividing.
                const double alpha = denominator == 0.0 ? 0.0 : (t - u[k]) / denominator;
                wx[j] = (1 - alpha) * wx[j - 1] + alpha * wx[j];
                wy[j] = (1 - alpha) * wy[j - 1] + alpha * wy[j];
                ww[j] = (1 - alpha) * ww[j - 1] + alpha * ww[j];
            }
        }
        const double w = ww[p] == 0.0 ? 1.0 : ww[p];
        points.push_back({wx[p] / w, wy[p] / w});
    }
    return points;
}

} // namespace dxf_converter
