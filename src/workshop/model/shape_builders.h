// Builders that turn an outline computed by a drawing tool into a finished shape on a layer: the
// points created selected, the shape linked, its bounds, facing and texture mapping computed. Also
// the regular polygon and the ellipse arc the shape tools trace, and the flat grid patch.
#pragma once
#include <cstdint>

namespace workshop {

struct Layer;
struct PlanObject;

// The outline of a shape as the builders take it: `count` triples of positions and of the
// tangents arriving at (curveA) and leaving (curveB) each point; the second row makes a two-row
// shape when all three of its arrays are given.
struct OutlineRows {
    const float* positions;
    const float* positions2;
    const float* tangentsIn;
    const float* tangentsOut;
    const float* tangentsIn2;
    const float* tangentsOut2;
};

// The common builder: a shape of `kind` on the layer, its points selected, its bounds measured; a
// closed two-row shape also gets its facing. Null without a layer, positions or tangents, or when
// memory is short. `useSettings` takes the design's new-object colour and drawing attributes;
// otherwise white, width 1, style 6.
PlanObject* BuildCurveShape(const OutlineRows& rows, int32_t count, Layer* layer, bool useSettings, int16_t kind,
                            bool closed);
// A closed path (kind 8) with its facing brought up to date, or an open path (kind 9); both with
// their texture mapping and row lengths.
PlanObject* MakeClosedCurveShape(const OutlineRows& rows, int32_t count, Layer* layer, bool useSettings);
PlanObject* MakeOpenCurveShape(const OutlineRows& rows, int32_t count, Layer* layer, bool useSettings);

// A flat patch of `columns` x `rows` cells of the given size (plan units) centred on the origin of
// the drawing plane: an open shape of rows + 1 rows of columns + 1 points each, on the current
// layer. Null without a current design with settings and layer.
PlanObject* MakeGridPatchShape(int32_t columns, int32_t rows, float cellWidth, float cellHeight);

// A temporary closed polygon of `sides` points on the layer (not selected), on the circle around
// the centre through the corner, in the builder's own x, y with `level` as z: the first point one
// step after the corner's angle (y grows downward), the last on the corner. Fewer than 3 sides
// count as 3. Null without a layer or memory.
PlanObject* RegularPolygonBuilder(float centreX, float centreY, float cornerX, float cornerY, Layer* layer,
                                  int32_t sides, float level);

// The ellipse inscribed in the box (left, top, right, bottom in the plane's u, v) from `startAngle`
// over `sweep` degrees, as a temporary open shape of quarter-turn (or shorter) cubic pieces: each
// point carries its tangents, the last point of a full turn repeats the first. The points lie on
// the drawing plane (1 X-Y, 2 X-Z, 3 Z-Y) at `level` along its normal. Null for a zero sweep, without
// a layer or memory.
PlanObject* EllipseArcBuilder(const float box[4], float startAngle, float sweep, float level, int16_t drawingPlane,
                              Layer* layer);

} // namespace workshop
