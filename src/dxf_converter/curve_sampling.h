// Curves of drawing files turned into points: arcs, polyline bulges, ellipses and splines.
#pragma once
#include <vector>

namespace dxf_converter {

struct Point {
    double x, y;
};

// Points closer than this in both coordinates are one.
bool Near(Point a, Point b);

// An arc of a circle from `startDegrees` through `sweepDegrees` (negative runs clockwise), both
// ends included, in steps of at most 5 degrees.
std::vector<Point> SampleArc(Point centre, double radius, double startDegrees, double sweepDegrees);

// The arc a polyline's bulge makes from `from` to `to`: the bulge is the tangent of a quarter of
// the arc's angle, positive counter-clockwise. Both ends included; just the two for bulge 0.
std::vector<Point> SampleBulge(Point from, Point to, double bulge);

// An ellipse around `centre` with the major axis vector `major` and the minor axis `ratio` times
// as long, from parameter `start` to `end` (radians), both ends included.
std::vector<Point> SampleEllipse(Point centre, Point major, double ratio, double start, double end);

struct SplineData {
    int degree;
    std::vector<double> knots;
    std::vector<Point> control;
    std::vector<double> weights;  // empty, or one per control point
};

// The spline sampled from its first knot span to its last; empty when its degree, knots and
// control points do not fit together.
std::vector<Point> SampleSpline(const SplineData& spline);

} // namespace dxf_converter
