// The outline of a door's or window's opening in the plane of the wall face, by style: the polygon
// that the wall's 3D model masks out of the face and that its reveal and casing follow. Each shape
// family (rectangle, arched top, quarter arc, chip corner, trapezoid, triangle and pentagon,
// parallelogram, octagon, circle) has a fixed number of points in a fixed order.
#pragma once
#include <cstdint>
#include <vector>

// A point of an opening outline: `along` the face from the opening's centre (growing in the
// direction the face runs), `up` above the sill. Display units.
struct OpeningShapePoint {
    float along;
    float up;
};

// The outline of a standard style `width` wide and `height` high (display units) as it lies on
// the face, in the order the 3D cut-out takes its points. On the face that runs against the
// wall's points (`faceSide` 1) the shape is mirrored along the face; the opening's hand
// (`handFlag`) mirrors it once more for the families that honour it (OpeningShapeHonoursMirror),
// so a handed shape keeps its corner on both faces. `flipped` turns it upside down about the
// middle of its heights for the families that honour that (OpeningShapeHonoursFlip). Empty for
// the custom styles (512, 626) and every style that is no door 500-513 or window 600-626.
std::vector<OpeningShapePoint> OpeningOutlineShape(int16_t style, float width, float height, int faceSide,
                                                   bool handFlag, bool flipped);

// Whether the style's shape follows the opening's hand (`sideFlag`): every family but the
// rectangle, the triangle and pentagon, the octagon and the circle.
bool OpeningShapeHonoursMirror(int16_t style);

// Whether the style's shape is turned upside down by `flipVertical`: every family but the
// rectangle, the octagon and the circle.
bool OpeningShapeHonoursFlip(int16_t style);
