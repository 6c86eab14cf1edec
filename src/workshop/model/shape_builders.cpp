// The shape builders of the drawing tools and the grid patch.
#include "workshop/model/shape_builders.h"

#include <cmath>

#include "core/geometry/angles.h"
#include "workshop/edit/shape_facing.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/model/texture_mapping.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

namespace {

// The builders create an unlinked shape through NewStyledShape, fill it with AppendRow and call
// AddObjectToLayer only when all its points exist, so a failed build is freed before the layer has
// been touched. BuildCurveShape and the grid patch then set pointRows and measure the bounds;
// texture mapping comes after that, because it divides the point count by pointRows. The polygon
// and the arc stop once the shape is linked and its row count set: they compute no bounds, facing
// or mapping.
constexpr float kZero[3] = {0.0f, 0.0f, 0.0f};

// A new unlinked shape in the style of new shapes: the design's colour and attributes, or white,
// width 1, style 6.
PlanObject* NewStyledShape(int16_t kind, bool closed, Layer* layer, bool useSettings) {
    // Settings stay null both when the caller does not want them and when there is no current
    // design, so either case falls through to the defaults below instead of failing.
    const DesignSettings* s = useSettings ? CurrentSettings() : nullptr;
    const RGB16 white = {65535, 65535, 65535};
    const RGB16 colour = s ? s->newObjectColour : white;
    const float width = s ? static_cast<float>(s->attributeSet.lineWidth) : 1.0f;
    const int16_t style = s ? static_cast<int16_t>(s->attributeSet.lineStyle) : 6;
    // The one colour fills both colour arguments. Passing the layer here does not replace
    // AddObjectToLayer, which each builder still calls at its end.
    return CreateShape(kind, closed ? 1 : 0, 1, &colour, &colour, width, style, nullptr, nullptr, nullptr, nullptr,
                       layer, nullptr);
}

// Appends one row of points; false when a point cannot be made.
bool AppendRow(PlanObject* shape, const float* positions, const float* in, const float* out, int32_t count,
               uint8_t selected) {
    for (int32_t i = 0; i < count; i++) {
        // Positions and tangents are packed triples, so point 2 starts at entry 6. A null tangent
        // array gives its side of every point a zero tangent.
        const float* p = positions + 3 * i;
        PathPoint* point = CreateShapePoint(kOrdinaryPoint, selected, 0, in ? in + 3 * i : kZero, p[0], p[1], p[2],
                                            out ? out + 3 * i : kZero, kZero, shape);
        if (!point) {
            // Points appended so far stay on the shape; the caller has to give up the whole shape
            // with FreeShape.
            return false;
        }
        AppendPathPoint(point, shape);
    }
    return true;
}

// The view and 3D bounds of a shape over all its points, curves sampled.
void MeasureShape(PlanObject* shape) {
    // Both boxes are reset and gathered in locals, then copied, so bounds already stored in the
    // shape cannot widen the result.
    float view[4];
    ResetViewBox(view);
    ExtendViewBoundsByShape(shape, false, view, false);
    for (int i = 0; i < 4; i++) {
        shape->bounds2D[i] = view[i];
    }
    float box[6];
    ResetExtentBox(box);
    ExtendBoundsByShape(shape, false, box, false);
    for (int i = 0; i < 6; i++) {
        shape->extent3D[i] = box[i];
    }
}

// A point of the drawing plane: u, v in the plane and the level along its normal.
void PlanePoint(int16_t plane, float u, float v, float level, float out[3]) {
    // With u 3, v 5 and level 2 the front plane gives (3, 5, 2), the side plane (2, 5, 3) and any
    // other code the floor's (3, 2, 5).
    switch (plane) {
    case kFrontPlane:
        out[0] = u, out[1] = v, out[2] = level;
        break;
    case kSidePlane:
        out[0] = level, out[1] = v, out[2] = u;
        break;
    default:
        out[0] = u, out[1] = level, out[2] = v;
        break;
    }
}

} // namespace

PlanObject* BuildCurveShape(const OutlineRows& rows, int32_t count, Layer* layer, bool useSettings, int16_t kind,
                            bool closed) {
    if (!layer || !rows.positions || !rows.tangentsIn || !rows.tangentsOut || count < 1) {
        return nullptr;
    }
    PlanObject* shape = NewStyledShape(kind, closed, layer, useSettings);
    if (!shape) {
        return nullptr;
    }
    // A second row with an array missing is not an error: the shape is built with the first row
    // alone.
    const bool twoRows = rows.positions2 && rows.tangentsIn2 && rows.tangentsOut2;
    // Both rows go into one point list, first row first, and only pointRows tells where to split
    // it: a count of 4 with two rows gives 8 points. The second row is not tried once the first
    // has failed.
    if (!AppendRow(shape, rows.positions, rows.tangentsIn, rows.tangentsOut, count, 1) ||
        (twoRows && !AppendRow(shape, rows.positions2, rows.tangentsIn2, rows.tangentsOut2, count, 1))) {
        FreeShape(shape);
        return nullptr;
    }
    AddObjectToLayer(shape, layer);
    shape->pointRows = twoRows ? 2 : 1;
    MeasureShape(shape);
    // Open shapes and single rows skip this; MakeClosedCurveShape calls UpdateShapeFacing
    // afterwards for one row or two.
    if (closed && shape->pointRows > 1) {
        ComputeShapeFacing(shape, true);
    }
    return shape;
}

PlanObject* MakeClosedCurveShape(const OutlineRows& rows, int32_t count, Layer* layer, bool useSettings) {
    PlanObject* shape = BuildCurveShape(rows, count, layer, useSettings, kShapeClosedPath, true);
    if (shape) {
        UpdateShapeFacing(shape);
        // The shape is already on its layer here, so when it maps against the design's box, the
        // refreshed box includes it.
        RebuildShapeMapping(shape, true);
        MeasureRowPaths(shape);
    }
    return shape;
}

PlanObject* MakeOpenCurveShape(const OutlineRows& rows, int32_t count, Layer* layer, bool useSettings) {
    PlanObject* shape = BuildCurveShape(rows, count, layer, useSettings, kShapeOpenPath, false);
    if (shape) {
        RebuildShapeMapping(shape, true);
        MeasureRowPaths(shape);
    }
    return shape;
}

PlanObject* MakeGridPatchShape(int32_t columns, int32_t rows, float cellWidth, float cellHeight) {
    const Document* doc = CurrentDocument;
    const DesignSettings* s = CurrentSettings();
    if (!doc || !s || !doc->CurrentLayer || columns < 1 || rows < 1) {
        return nullptr;
    }
    PlanObject* shape = NewStyledShape(kShapeOpenPath, false, doc->CurrentLayer, true);
    if (!shape) {
        return nullptr;
    }
    // The cell size is converted from plan units once; the coordinates below are all in display
    // units.
    const float w = PlanUnitsToDisplay(cellWidth, s, false);
    const float h = PlanUnitsToDisplay(cellHeight, s, false);
    // Both loops include their upper limit because n cells need n + 1 points: 2 columns by 1 row
    // make 2 rows of 3 points.
    for (int32_t r = 0; r <= rows; r++) {
        for (int32_t c = 0; c <= columns; c++) {
            // Half the total width is taken off to centre the patch: 4 columns of width 10 run
            // -20, -10, 0, 10, 20.
            const float first = -(columns * w / 2.0f) + c * w;
            const float second = -(rows * h / 2.0f) + r * h;
            float p[3];
            // The patch lies in the drawing plane through the origin.
            switch (s->drawingPlane) {
            case kFrontPlane:
                p[0] = first, p[1] = second, p[2] = 0.0f;
                break;
            case kSidePlane:
                p[0] = 0.0f, p[1] = second, p[2] = first;
                break;
            default:
                p[0] = first, p[1] = 0.0f, p[2] = second;
                break;
            }
            if (!AppendRow(shape, p, nullptr, nullptr, 1, 1)) {
                FreeShape(shape);
                return nullptr;
            }
        }
    }
    AddObjectToLayer(shape, doc->CurrentLayer);
    // This must be set before RebuildShapeMapping, which returns early for fewer than one row and
    // uses the value to find the length of the first row.
    shape->pointRows = static_cast<int16_t>(rows + 1);
    MeasureShape(shape);
    RebuildShapeMapping(shape, true);
    MeasureRowPaths(shape);
    return shape;
}

PlanObject* RegularPolygonBuilder(float centreX, float centreY, float cornerX, float cornerY, Layer* layer,
                                  int32_t sides, float level) {
    if (!layer) {
        return nullptr;
    }
    const int32_t n = sides < 3 ? 3 : sides;
    PlanObject* shape = NewStyledShape(kShapeClosedPath, true, layer, true);
    if (!shape) {
        return nullptr;
    }
    const float dx = cornerX - centreX;
    const float dy = cornerY - centreY;
    const float radius = std::sqrt(dx * dx + dy * dy);
    // Angles as the screen shows them: y grows downward, so a positive angle turns upward.
    const float start = std::atan2(-dy, dx);
    // For a centre (0, 0), corner (10, 0) and 4 sides, start is 0 and step a quarter turn, giving
    // (0, -10), (-10, 0), (0, 10) and last (10, 0).
    const float step = 2.0f * kPiF / static_cast<float>(n);
    for (int32_t k = 1; k <= n; k++) {
        const float a = start + step * static_cast<float>(k);
        float p[3] = {centreX + std::cos(a) * radius, centreY - std::sin(a) * radius, level};
        // The last point copies the corner itself, so rounding in the sine and cosine cannot move
        // it off the position the caller gave.
        if (k == n) {
            p[0] = cornerX, p[1] = cornerY;
        }
        if (!AppendRow(shape, p, nullptr, nullptr, 1, 0)) {
            FreeShape(shape);
            return nullptr;
        }
    }
    AddObjectToLayer(shape, layer);
    shape->pointRows = 1;
    return shape;
}

PlanObject* EllipseArcBuilder(const float box[4], float startAngle, float sweep, float level, int16_t drawingPlane,
                              Layer* layer) {
    if (!box || !layer || sweep == 0.0f) {
        return nullptr;
    }
    PlanObject* shape = NewStyledShape(kShapeOpenPath, false, layer, true);
    if (!shape) {
        return nullptr;
    }
    const float cu = (box[0] + box[2]) / 2.0f;
    const float cv = (box[1] + box[3]) / 2.0f;
    const float ru = (box[2] - box[0]) / 2.0f;
    const float rv = (box[3] - box[1]) / 2.0f;
    // The small subtraction keeps exact quarter turns from gaining a piece through rounding: 90
    // degrees gives 1 piece, 100 gives 2 and 360 gives 4.
    const int pieces = static_cast<int>(std::ceil(std::fabs(sweep) / 90.0f - 0.0001f));
    const float piece = sweep / static_cast<float>(pieces) * kRadiansPerDegreeF;
    // For a quarter turn this is about 1.657, three times the familiar Bezier handle factor
    // 0.5523. A negative sweep makes both piece and handle negative, so the tangents still point
    // along the direction of travel.
    const float handle = 4.0f * std::tan(piece / 4.0f);
    for (int k = 0; k <= pieces; k++) {
        const float a = startAngle * kRadiansPerDegreeF + piece * static_cast<float>(k);
        // v grows downward, so the angle turns upward. A piece's end tangents are d/da of the point
        // times 4 tan(piece / 4), the length that keeps the cubic closest to the arc.
        const float u = cu + ru * std::cos(a);
        const float v = cv - rv * std::sin(a);
        const float du = -ru * std::sin(a) * handle;
        const float dv = -rv * std::cos(a) * handle;
        float p[3], t[3];
        PlanePoint(drawingPlane, u, v, level, p);
        // A tangent is a direction, so its level is 0; adding the shape's level would tilt it out
        // of the plane.
        PlanePoint(drawingPlane, du, dv, 0.0f, t);
        // The same tangent arrives and leaves, which makes neighbouring pieces join smoothly.
        if (!AppendRow(shape, p, t, t, 1, 0)) {
            FreeShape(shape);
            return nullptr;
        }
    }
    AddObjectToLayer(shape, layer);
    shape->pointRows = 1;
    return shape;
}

} // namespace workshop
