// How the topography tools draw: the draw method is the press record's shape sub-tool, and the
// variant of each method is read from and written to the shape choices the drawing tools read
// (the topography toggles and the open or closed choice of straight and curved outlines), so the
// panel and the tools cannot disagree.
#include "core/ids/tool_ids.h"
#include "core/needs/needs_plan_view.h"
#include "plan/tools/drafting/drawing_tools.h"
#include "plan/tools/drafting/shape_tools.h"
#include "plan/tools/tool_track.h"

namespace {

constexpr int16_t kRectangleVariants = 11300;
constexpr int16_t kOvalVariants = 11310;
constexpr int16_t kPolygonVariants = 11330;
constexpr int16_t kArcVariants = 11340;
constexpr int16_t kSplineVariants = 11350;

bool Within(int16_t value, int16_t first, int16_t count) {
    return value >= first && value < first + count;
}

} // namespace

int16_t TopographyDrawMethod() {
    // The press record starts cleared: the tool draws polygons until another method is chosen.
    return g_ToolPress.topographyShapeTool != 0 ? g_ToolPress.topographyShapeTool : kPolygonTool;
}

void SetTopographyDrawMethod(int16_t method) {
    g_ToolPress.topographyShapeTool = method;
}

int16_t TopographyDrawVariant() {
    const ShapeToggles& t = g_ShapeToggles.topography;
    switch (TopographyDrawMethod()) {
    case kRectangleTool: return (int16_t)(kRectangleVariants + (t.square ? 2 : 0) + (t.rectangleFromCentre ? 1 : 0));
    case kCircleTool: return (int16_t)(kOvalVariants + (t.round ? 2 : 0) + (t.ovalFromCentre ? 1 : 0));
    case kPolygonTool: return (int16_t)(kPolygonVariants + (g_DrawingMethods.topographyStraightClosed ? 0 : 1));
    case kArcTool: return (int16_t)(kArcVariants + (t.arcEven ? 1 : 0));
    case kCurveTool: return (int16_t)(kSplineVariants + (g_DrawingMethods.topographyCurvedClosed ? 0 : 1));
    default: return 0;
    }
}

void SetTopographyDrawVariant(int16_t variant) {
    ShapeToggles& t = g_ShapeToggles.topography;
    if (Within(variant, kRectangleVariants, 4)) {
        t.square = (variant - kRectangleVariants) >= 2 ? 1 : 0;
        t.rectangleFromCentre = (variant - kRectangleVariants) % 2;
    } else if (Within(variant, kOvalVariants, 4)) {
        t.round = (variant - kOvalVariants) >= 2 ? 1 : 0;
        t.ovalFromCentre = (variant - kOvalVariants) % 2;
    } else if (Within(variant, kPolygonVariants, 2)) {
        g_DrawingMethods.topographyStraightClosed = variant == kPolygonVariants ? 1 : 0;
    } else if (Within(variant, kArcVariants, 2)) {
        t.arcEven = variant == kArcVariants ? 0 : 1;
    } else if (Within(variant, kSplineVariants, 2)) {
        g_DrawingMethods.topographyCurvedClosed = variant == kSplineVariants ? 1 : 0;
    }
}
