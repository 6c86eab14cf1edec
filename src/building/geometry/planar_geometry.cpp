// Planar points, boxes, polylines and the exact orientation predicates of the face finder.
#include "building/geometry/planar_geometry.h"

#include <cmath>
#include <utility>

PlanarBounds EmptyPlanarBounds() {
    return PlanarBounds{0.0, 0.0, -1.0, -1.0};
}

// The arguments come as the x pair and then the y pair, not point by point; either order within a
// pair works.
PlanarBounds MakePlanarBounds(double x1, double x2, double y1, double y2) {
    PlanarBounds box;
    box.minX = x1 < x2 ? x1 : x2;
    box.maxX = x1 < x2 ? x2 : x1;
    box.minY = y1 < y2 ? y1 : y2;
    box.maxY = y1 < y2 ? y2 : y1;
    return box;
}

PlanarPolyline::PlanarPolyline(const PlanarPoint& a, const PlanarPoint& b) : points_{a, b} {}

PlanarPolyline::PlanarPolyline(const PlanarPointList& points) : points_(points) {}

PlanarPolyline::~PlanarPolyline() {
    // Only a box made by Bounds sets this flag, so the delete pairs with the new in ComputeBounds.
    if (ownsBounds_) {
        delete bounds_;
    }
}

// Allocates a new box on each call, which the caller must own; Bounds keeps it for the polyline's
// lifetime.
PlanarBounds* PlanarPolyline::ComputeBounds() const {
    if (points_.empty()) {
        return new PlanarBounds(EmptyPlanarBounds());
    }
    double minX = points_[0].x, maxX = points_[0].x;
    double minY = points_[0].y, maxY = points_[0].y;
    for (size_t i = 1; i < points_.size(); i++) {
        minX = std::fmin(minX, points_[i].x);
        maxX = std::fmax(maxX, points_[i].x);
        minY = std::fmin(minY, points_[i].y);
        maxY = std::fmax(maxY, points_[i].y);
    }
    return new PlanarBounds(MakePlanarBounds(minX, maxX, minY, maxY));
}

bool PlanarPolyline::IsValid() const {
    return true;
}

bool PlanarPolyline::IsEmpty() const {
    return points_.empty();
}

// An empty polyline counts as closed, because PointAt answers both out-of-range reads with the
// origin.
bool PlanarPolyline::IsClosed() const {
    return PointsEqual(PointAt(0), PointAt(PointCount() - 1));
}

int32_t PlanarPolyline::PointCount() const {
    return (int32_t)points_.size();
}

PlanarPoint PlanarPolyline::PointAt(int32_t index) const {
    // The unsigned cast turns a negative index into a huge one, so a single comparison rejects
    // both ends.
    if ((uint32_t)index >= (uint32_t)points_.size()) {
        return PlanarPoint{0.0, 0.0};
    }
    return points_[(size_t)index];
}

PlanarPointList* PlanarPolyline::CopyPoints() const {
    return new PlanarPointList(points_);
}

// Computed on first use and cached. The pointer stays the polyline's own and dies with it.
const PlanarBounds* PlanarPolyline::Bounds() {
    if (!bounds_) {
        bounds_ = ComputeBounds();
        ownsBounds_ = true;
    }
    return bounds_;
}

PlanarRing::PlanarRing(const PlanarPointList& points) : PlanarPolyline(points) {}

PlanarRing::~PlanarRing() = default;

bool PointsEqual(const PlanarPoint& p, const PlanarPoint& q) {
    return p.x == q.x && p.y == q.y;
}

// Orders by y first, then x, so (5, 1) comes before (0, 2). The vertex map relies on this order,
// and without a tolerance points that differ by the smallest step become separate vertices.
int ComparePlanarPoints(const PlanarPoint& p, const PlanarPoint& q) {
    if (p.y < q.y) {
        return -1;
    }
    if (p.y > q.y) {
        return 1;
    }
    if (p.x < q.x) {
        return -1;
    }
    return p.x > q.x ? 1 : 0;
}

bool PlanarPointLess(const PlanarPoint& p, const PlanarPoint& q) {
    return ComparePlanarPoints(p, q) < 0;
}

bool IsValidRing(const PlanarRing& ring) {
    if (ring.IsEmpty()) {
        return true;
    }
    // Counts the closing point and any repeats: the plain triangle A B C A has four points.
    // Self-crossing is not tested.
    return ring.IsClosed() && ring.PointCount() > 3;
}

namespace {

bool SameSign(double u, double v) {
    return (u > 0.0) == (v > 0.0);
}

} // namespace

// The rows (a, b) and (c, d) are reduced by whole multiples of one another, as in Euclid's
// algorithm, until the sign can be read off; every subtraction keeps the determinant or flips its
// sign (tracked in s), and no product of two inputs is ever rounded.
int DeterminantSign(double a, double b, double c, double d) {
    // With a * d zero only -(b * c) is left: a = 0, b = 2, c = 3 gives -1.
    if (a == 0.0 || d == 0.0) {
        if (b == 0.0 || c == 0.0) {
            return 0;
        }
        return SameSign(b, c) ? -1 : 1;
    }
    // Here b * c is zero and a * d is not. Past this test all four entries are non-zero, so the
    // strict comparisons below need no zero case.
    if (b == 0.0 || c == 0.0) {
        return SameSign(a, d) ? 1 : -1;
    }
    int s = 1;
    // The second column becomes positive with b <= d.
    if (b > 0.0) {
        if (d > 0.0) {
            if (b > d) {
                std::swap(a, c);
                std::swap(b, d);
                s = -s;
            }
        } else if (b <= -d) {
            c = -c;
            d = -d;
            s = -s;
        } else {
            // Exchanging the rows and negating one of them flips the sign twice, so s stays.
            const double a0 = a, b0 = b;
            a = -c;
            b = -d;
            c = a0;
            d = b0;
        }
    } else if (d > 0.0) {
        if (-b <= d) {
            a = -a;
            b = -b;
            s = -s;
        } else {
            const double a0 = a, b0 = b;
            a = c;
            b = d;
            c = -a0;
            d = -b0;
        }
    } else if (b >= d) {
        a = -a;
        b = -b;
        c = -c;
        d = -d;
    } else {
        const double a0 = a, b0 = b;
        a = -c;
        b = -d;
        c = -a0;
        d = -b0;
        s = -s;
    }
    // Then the first column: 0 < a <= c.
    if (a > 0.0) {
        // With 0 < b <= d, a negative c makes both terms of a * d - b * c add up, and a > c makes
        // a * d the larger one.
        if (c < 0.0 || a > c) {
            return s;
        }
    } else {
        if (c > 0.0 || a < c) {
            return -s;
        }
        a = -a;
        c = -c;
        s = -s;
    }
    // Each half pass takes whole multiples of one row from the other and leaves at most half of
    // the row subtracted, so the entries keep shrinking. For (2, 1, 3, 2): k = 1 leaves c = 1, d =
    // 1; the complement step makes c = 1, d = 0 and s = -1; d == 0 then returns -s = 1, matching 4
    // - 3.
    for (;;) {
        double k = std::floor(c / a);
        c -= k * a;
        d -= k * b;
        if (d < 0.0) {
            return -s;
        }
        // The subtraction left c < a, so d > b makes a * d exceed b * c.
        if (d > b) {
            return s;
        }
        if (a > c + c) {
            if (b < d + d) {
                return s;
            }
        } else {
            if (b > d + d) {
                return -s;
            }
            // Both remainders are at least half of their column, so the row is replaced by its
            // complement to the first row, which negates the determinant.
            c = a - c;
            d = b - d;
            s = -s;
        }
        if (d == 0.0) {
            return c == 0.0 ? 0 : -s;
        }
        if (c == 0.0) {
            return s;
        }
        // The same step with the rows' roles exchanged, which is why every returned sign is the
        // opposite of its counterpart above.
        k = std::floor(a / c);
        a -= k * c;
        b -= k * d;
        if (b < 0.0) {
            return s;
        }
        if (b > d) {
            return -s;
        }
        if (c > a + a) {
            if (d < b + b) {
                return -s;
            }
        } else {
            if (d > b + b) {
                return s;
            }
            a = c - a;
            b = d - b;
            s = -s;
        }
        if (b == 0.0) {
            return a == 0.0 ? 0 : s;
        }
        if (a == 0.0) {
            return -s;
        }
    }
}

// Returns 1 when the path p, q, r turns left, -1 when it turns right and 0 when it runs straight:
// (0, 0), (1, 0), (1, 1) gives 1.
int PointOrientation(const PlanarPoint& p, const PlanarPoint& q, const PlanarPoint& r) {
    return DeterminantSign(q.x - p.x, q.y - p.y, r.x - q.x, r.y - q.y);
}

// Reads the direction from the turn at the highest point, where a simple ring is always convex or
// flat. The list must repeat its first point at the end.
bool IsRingCounterClockwise(const PlanarPointList& points) {
    const int32_t n = (int32_t)points.size();
    if (n < 2) {
        return false;
    }
    int32_t top = 0;
    for (int32_t i = 1; i < n; i++) {
        if (points[(size_t)i].y > points[(size_t)top].y) {
            top = i;
        }
    }
    const PlanarPoint& topPoint = points[(size_t)top];
    int32_t before = top;
    // Steps over copies of the top point, since RingPoints lists each point twice and a
    // zero-length side has no direction.
    do {
        before = before == 0 ? n - 1 : before - 1;
    } while (before != top && PointsEqual(points[(size_t)before], topPoint));
    // The forward walk skips the closing repeat of the first point; the step count keeps a list that
    // is not closed from circling for ever.
    int32_t after = top;
    int32_t steps = 0;
    do {
        after = (after + 1) % (n - 1);
    } while (after != top && ++steps < n && PointsEqual(points[(size_t)after], topPoint));
    const PlanarPoint& b = points[(size_t)before];
    const PlanarPoint& a = points[(size_t)after];
    // No distinct neighbours, or a spike that goes up and straight back, gives no turn to judge.
    if (PointsEqual(b, topPoint) || PointsEqual(a, topPoint) || PointsEqual(b, a)) {
        return false;
    }
    const int s = PointOrientation(b, topPoint, a);
    if (s != 0) {
        return s > 0;
    }
    // The top lies inside a flat stretch; walking it from right to left means counter-clockwise,
    // as with before at x = 2 and after at x = 0.
    return b.x > a.x;
}

PlanarPointList MakeSimplePolygon(const PlanarPointList& points) {
    PlanarPointList simple;
    if (points.empty()) {
        return simple;
    }
    simple.push_back(points[0]);
    // A B B C C A becomes A B C A here, and dropping the closing point below leaves A B C.
    for (size_t i = 1; i < points.size(); i++) {
        if (!PointsEqual(points[i], points[i - 1])) {
            simple.push_back(points[i]);
        }
    }
    // A list whose points are all equal ends up empty, as its one kept point is removed too.
    if (PointsEqual(points.front(), points.back())) {
        simple.pop_back();
    }
    return simple;
}
