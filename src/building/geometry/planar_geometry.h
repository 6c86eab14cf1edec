// Points, boxes, polylines and rings in double precision for the face finder, and the exact
// orientation predicates every one of its angular decisions goes through. Points are compared
// without tolerance; x grows to the right and y upward, so "left" and "counter-clockwise" have
// their usual mathematical sense here.
#pragma once
#include <cstdint>
#include <vector>

struct PlanarPoint {
    double x;
    double y;
};

// minX > maxX marks the empty box; the empty box is (0, 0, -1, -1).
struct PlanarBounds {
    double minX;
    double minY;
    double maxX;
    double maxY;
};

PlanarBounds EmptyPlanarBounds();
// The box of the two x values and the two y values, each pair put in order.
PlanarBounds MakePlanarBounds(double x1, double x2, double y1, double y2);
inline bool IsEmptyBounds(const PlanarBounds& box) {
    return box.maxX < box.minX;
}

using PlanarPointList = std::vector<PlanarPoint>;

// An open or closed run of points. It keeps the box of its points once asked for it.
class PlanarPolyline {
  public:
    // A segment from a to b.
    PlanarPolyline(const PlanarPoint& a, const PlanarPoint& b);
    // A copy of the points, in order.
    explicit PlanarPolyline(const PlanarPointList& points);
    virtual ~PlanarPolyline();
    PlanarPolyline(const PlanarPolyline&) = delete;
    PlanarPolyline& operator=(const PlanarPolyline&) = delete;

    // A new box owned by the caller: the empty box without points, else the extremes of the points.
    virtual PlanarBounds* ComputeBounds() const;
    virtual bool IsValid() const;
    virtual bool IsEmpty() const;
    // True when the first and last points are equal; a polyline without points counts as closed.
    virtual bool IsClosed() const;
    virtual int32_t PointCount() const;
    // A copy of the point; (0, 0) for an index outside the list.
    virtual PlanarPoint PointAt(int32_t index) const;
    // A copy of all points, owned by the caller.
    virtual PlanarPointList* CopyPoints() const;
    // The box, computed on the first call and kept (lent).
    virtual const PlanarBounds* Bounds();

  protected:
    PlanarPointList points_;
    PlanarBounds* bounds_ = nullptr;
    bool ownsBounds_ = false;
};

// A closed polyline; the rings of the face finder.
class PlanarRing : public PlanarPolyline {
  public:
    explicit PlanarRing(const PlanarPointList& points);
    ~PlanarRing() override;
};

bool PointsEqual(const PlanarPoint& p, const PlanarPoint& q);
// -1, 0 or 1, by y first and then x.
int ComparePlanarPoints(const PlanarPoint& p, const PlanarPoint& q);
bool PlanarPointLess(const PlanarPoint& p, const PlanarPoint& q);

// True for a ring without points, and for a closed ring of more than three points.
bool IsValidRing(const PlanarRing& ring);

// The sign (+1, -1 or 0) of a*d - b*c, exact for every finite input: neither product is formed.
int DeterminantSign(double a, double b, double c, double d);

// +1 when p -> q -> r turns left (counter-clockwise), -1 when it turns right, 0 when collinear.
int PointOrientation(const PlanarPoint& p, const PlanarPoint& q, const PlanarPoint& r);

// Whether a closed list (the first point repeated at the end) runs counter-clockwise, decided at
// its top point; points repeated next to the top point are looked past.
bool IsRingCounterClockwise(const PlanarPointList& points);

// The points without repeats of their neighbours and without the closing repeat of the first.
PlanarPointList MakeSimplePolygon(const PlanarPointList& points);
