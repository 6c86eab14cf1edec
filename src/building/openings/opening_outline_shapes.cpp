// Opening outlines by style. The arcs step down by 10 degrees and take |cos| and |sin| of each
// angle, so every quarter of an arc has its own sign of offset written out in its point.
#include "building/openings/opening_outline_shapes.h"
#include "core/geometry/angles.h"

#include <algorithm>
#include <cmath>

namespace {

enum class ShapeFamily { None, Rectangle, ArchedTop, QuarterArc, ChipCorner, Trapezoid, Triangle, Parallelogram,
                         Octagon, Circle };

ShapeFamily FamilyOf(int16_t style) {
    if ((style >= 500 && style <= 503) || (style >= 508 && style <= 511) || style == 513 || style == 600) {
        return ShapeFamily::Rectangle;
    }
    if ((style >= 504 && style <= 507) || (style >= 601 && style <= 604)) {
        return ShapeFamily::ArchedTop;
    }
    if ((style >= 605 && style <= 610) || style == 624 || style == 625) {
        return ShapeFamily::QuarterArc;
    }
    if (style >= 611 && style <= 613) {
        return ShapeFamily::ChipCorner;
    }
    if (style >= 614 && style <= 617) {
        return ShapeFamily::Trapezoid;
    }
    if (style == 618 || style == 619) {
        return ShapeFamily::Triangle;
    }
    if (style == 620 || style == 621) {
        return ShapeFamily::Parallelogram;
    }
    if (style == 622) {
        return ShapeFamily::Octagon;
    }
    if (style == 623) {
        return ShapeFamily::Circle;
    }
    return ShapeFamily::None;
}

float AbsCos(int degrees) {
    return std::fabs(std::cos(static_cast<float>(degrees) * kRadiansPerDegreeF));
}

float AbsSin(int degrees) {
    return std::fabs(std::sin(static_cast<float>(degrees) * kRadiansPerDegreeF));
}

// A fraction of the width that must not vanish: 1.0 in its place when it comes out as 0.
float NonZero(float value) {
    return value == 0.0f ? 1.0f : value;
}

// The rise of an arched top above the sill: where its arc springs.
float ArchRise(int16_t style, float w, float h) {
    switch (style) {
    case 504:
    case 506:
        return h - w / 2.0f;  // doors: the arc may spring below the sill
    case 505:
    case 507:
        return h - w / 4.0f;
    case 603:
        return w / 4.0f <= h ? h - w / 4.0f : 1.0f;
    case 604:
        return w / 2.0f <= h ? h - w / 2.0f : 1.0f;
    default:
        return 0.0f;  // half round and chord windows stand on the sill
    }
}

float QuarterRise(int16_t style, float w, float h) {
    switch (style) {
    case 605:
    case 606:
        return w <= h ? h - w : 1.0f;
    case 607:
    case 608:
        return w / 2.0f <= h ? h - w / 2.0f : 1.0f;
    default:
        return 0.0f;
    }
}

// The elliptical and chord shapes are arcs squashed to half their height.
float ArcFactor(int16_t style) {
    switch (style) {
    case 505:
    case 507:
    case 602:
    case 603:
    case 607:
    case 608:
    case 624:
    case 625:
        return 0.5f;
    default:
        return 1.0f;
    }
}

void ArchedTop(int16_t style, float w, float h, std::vector<OpeningShapePoint>& p) {
    const float r = w / 2.0f;
    const float k = ArcFactor(style);
    const float s = ArchRise(style, w, h);
    const bool legs = style != 601 && style != 602;
    if (legs) {
        p.push_back({-r, 0.0f});
    }
    for (int a = 180; a > 99; a -= 10) {
        p.push_back({-r * AbsCos(a), s + k * r * AbsSin(a)});
    }
    p.push_back({0.0f, s + k * r});
    for (int a = 80; a > -1; a -= 10) {
        p.push_back({r * AbsCos(a), s + k * r * AbsSin(a)});
    }
    if (legs) {
        p.push_back({r, 0.0f});
    }
}

// A quarter of a circle of the full width's radius, springing at the left jamb and rising to the
// right one.
void QuarterArc(int16_t style, float w, float h, std::vector<OpeningShapePoint>& p) {
    const float R = w;
    const float k = ArcFactor(style);
    const float s = QuarterRise(style, w, h);
    if (style >= 605 && style <= 608) {
        p.push_back({-w / 2.0f, -1.0f});  // the leg reaches one unit below the sill
    }
    for (int a = 180; a > 99; a -= 10) {
        p.push_back({w / 2.0f - R * AbsCos(a), s + k * R * AbsSin(a)});
    }
    p.push_back({w / 2.0f, s + k * R});
    p.push_back({w / 2.0f, 0.0f});
}

void ChipCorner(int16_t style, float w, float h, std::vector<OpeningShapePoint>& p) {
    const float c = NonZero(w * (style == 613 ? 0.25f : 0.5f));
    if (h < c) {
        h = c + 1.0f;
    }
    p.push_back({-w / 2.0f, 0.0f});
    p.push_back({-w / 2.0f, h - c});
    p.push_back({-w / 2.0f + c, h});
    if (style == 613) {
        p.push_back({w / 2.0f - c, h});
        p.push_back({w / 2.0f, h - c});
    } else {
        p.push_back({w / 2.0f, h});
    }
    p.push_back({w / 2.0f, 0.0f});
}

void Trapezoid(int16_t style, float w, float h, std::vector<OpeningShapePoint>& p) {
    if (h < w) {
        h = w + 1.0f;
    }
    p.push_back({-w / 2.0f, 0.0f});
    if (style == 614 || style == 615) {
        p.push_back({-w / 2.0f, h - w});
        p.push_back({w / 2.0f, h});
    } else {
        p.push_back({w / 2.0f, w});  // the triangle corner window: its height is its width
    }
    p.push_back({w / 2.0f, 0.0f});
}

void TriangleOrPentagon(int16_t style, float w, float h, std::vector<OpeningShapePoint>& p) {
    if (h < w / 2.0f) {
        h = w / 2.0f + 1.0f;
    }
    p.push_back({-w / 2.0f, 0.0f});
    if (style == 619) {
        p.push_back({-w / 2.0f, h - w / 2.0f});
        p.push_back({0.0f, h});
        p.push_back({w / 2.0f, h - w / 2.0f});
    } else {
        p.push_back({0.0f, w / 2.0f});
    }
    p.push_back({w / 2.0f, 0.0f});
}

// As high as it is wide, whatever the height.
void Parallelogram(float w, std::vector<OpeningShapePoint>& p) {
    const float c = NonZero(w * 0.25f);
    p.push_back({-w / 2.0f, 0.0f});
    p.push_back({-w / 2.0f + c, w});
    p.push_back({w / 2.0f, w});
    p.push_back({w / 2.0f - c, 0.0f});
}

// A square of the width with its corners chamfered, whatever the height.
void Octagon(float w, std::vector<OpeningShapePoint>& p) {
    const float c = NonZero(w * 0.3f);
    p.push_back({-w / 2.0f + c, 0.0f});
    p.push_back({-w / 2.0f, c});
    p.push_back({-w / 2.0f, w - c});
    p.push_back({-w / 2.0f + c, w});
    p.push_back({w / 2.0f - c, w});
    p.push_back({w / 2.0f, w - c});
    p.push_back({w / 2.0f, c});
    p.push_back({w / 2.0f - c, 0.0f});
}

// The width's circle standing on the sill, whatever the height: its four quarters from the left
// going over the top.
void Circle(float w, std::vector<OpeningShapePoint>& p) {
    const float r = w / 2.0f;
    for (int a = 180; a > 99; a -= 10) {
        p.push_back({-r * AbsCos(a), r + r * AbsSin(a)});
    }
    for (int a = 90; a > 9; a -= 10) {
        p.push_back({r * AbsCos(a), r + r * AbsSin(a)});
    }
    for (int a = 360; a > 279; a -= 10) {
        p.push_back({r * AbsCos(a), r - r * AbsSin(a)});
    }
    for (int a = 270; a > 189; a -= 10) {
        p.push_back({-r * AbsCos(a), r - r * AbsSin(a)});
    }
}

} // namespace

bool OpeningShapeHonoursMirror(int16_t style) {
    switch (FamilyOf(style)) {
    case ShapeFamily::ArchedTop:
    case ShapeFamily::QuarterArc:
    case ShapeFamily::ChipCorner:
    case ShapeFamily::Trapezoid:
    case ShapeFamily::Parallelogram:
        return true;
    default:
        return false;
    }
}

bool OpeningShapeHonoursFlip(int16_t style) {
    return OpeningShapeHonoursMirror(style) || FamilyOf(style) == ShapeFamily::Triangle;
}

std::vector<OpeningShapePoint> OpeningOutlineShape(int16_t style, float width, float height, int faceSide,
                                                   bool handFlag, bool flipped) {
    std::vector<OpeningShapePoint> points;
    // Room for the shape of most points, the circle.
    points.reserve(40);
    switch (FamilyOf(style)) {
    case ShapeFamily::Rectangle:
        points = {{-width / 2.0f, 0.0f}, {-width / 2.0f, height}, {width / 2.0f, height}, {width / 2.0f, 0.0f}};
        break;
    case ShapeFamily::ArchedTop:
        ArchedTop(style, width, height, points);
        break;
    case ShapeFamily::QuarterArc:
        QuarterArc(style, width, height, points);
        break;
    case ShapeFamily::ChipCorner:
        ChipCorner(style, width, height, points);
        break;
    case ShapeFamily::Trapezoid:
        Trapezoid(style, width, height, points);
        break;
    case ShapeFamily::Triangle:
        TriangleOrPentagon(style, width, height, points);
        break;
    case ShapeFamily::Parallelogram:
        Parallelogram(width, points);
        break;
    case ShapeFamily::Octagon:
        Octagon(width, points);
        break;
    case ShapeFamily::Circle:
        Circle(width, points);
        break;
    case ShapeFamily::None:
        break;
    }
    const bool mirrored = (faceSide == 1) != (handFlag && OpeningShapeHonoursMirror(style));
    if (mirrored) {
        for (OpeningShapePoint& p : points) {
            p.along = -p.along;
        }
    }
    if (flipped && OpeningShapeHonoursFlip(style) && !points.empty()) {
        // Turned about the middle of its own heights, so the shape keeps its place in the wall.
        const auto [low, high] = std::minmax_element(
            points.begin(), points.end(),
            [](const OpeningShapePoint& a, const OpeningShapePoint& b) { return a.up < b.up; });
        const float twiceMiddle = low->up + high->up;
        for (OpeningShapePoint& p : points) {
            p.up = twiceMiddle - p.up;
        }
    }
    return points;
}
