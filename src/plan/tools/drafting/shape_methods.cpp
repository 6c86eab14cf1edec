// The shape tools' drawing methods as the shapes panel shows and chooses them: each method is the
// number of its picture, read from and written to the choices the drawing tools read, so the
// panel and the tools cannot disagree.
#include "core/ids/tool_ids.h"
#include "core/needs/needs_plan_tools.h"
#include "plan/tools/drafting/drawing_tools.h"
#include "plan/tools/drafting/shape_tools.h"

namespace {

constexpr int16_t kRectangleMethods = 11300;
constexpr int16_t kOvalMethods = 11310;
constexpr int16_t kLineMethods = 11320;
constexpr int16_t kPolygonMethods = 11330;
constexpr int16_t kArcMethods = 11340;
constexpr int16_t kCurveMethods = 11350;

// The first method of the tool and how many it has; 0 for a tool without methods.
int16_t FirstMethod(int16_t tool, int16_t* count) {
    *count = 2;
    switch (tool) {
    case kRectangleTool: *count = 4; return kRectangleMethods;
    case kCircleTool: *count = 4; return kOvalMethods;
    case kLineTool: return kLineMethods;
    case kPolygonTool: return kPolygonMethods;
    case kArcTool: return kArcMethods;
    case kCurveTool: return kCurveMethods;
    default: *count = 0; return 0;
    }
}

} // namespace

int16_t ShapeDrawMethod(int16_t tool) {
    const ShapeToggles& t = g_ShapeToggles.shapes;
    switch (tool) {
    case kRectangleTool: return (int16_t)(kRectangleMethods + (t.square ? 2 : 0) + (t.rectangleFromCentre ? 1 : 0));
    case kCircleTool: return (int16_t)(kOvalMethods + (t.round ? 2 : 0) + (t.ovalFromCentre ? 1 : 0));
    case kLineTool: return (int16_t)(kLineMethods + (g_DrawingMethods.lineFromCentre ? 1 : 0));
    case kPolygonTool: return (int16_t)(kPolygonMethods + (g_DrawingMethods.polygonClosed ? 0 : 1));
    case kArcTool: return (int16_t)(kArcMethods + (t.arcEven ? 1 : 0));
    case kCurveTool: return (int16_t)(kCurveMethods + (g_DrawingMethods.curveClosed ? 0 : 1));
    default: return 0;
    }
}

void SetShapeDrawMethod(int16_t tool, int16_t method) {
    int16_t count = 0;
    const int16_t first = FirstMethod(tool, &count);
    if (count == 0 || method < first || method >= first + count) {
        return;
    }
    const int16_t index = (int16_t)(method - first);
    ShapeToggles& t = g_ShapeToggles.shapes;
    switch (tool) {
    case kRectangleTool:
        t.square = index >= 2 ? 1 : 0;
        t.rectangleFromCentre = (uint8_t)(index % 2);
        break;
    case kCircleTool:
        t.round = index >= 2 ? 1 : 0;
        t.ovalFromCentre = (uint8_t)(index % 2);
        break;
    case kLineTool: g_DrawingMethods.lineFromCentre = (uint8_t)index; break;
    case kPolygonTool: g_DrawingMethods.polygonClosed = index == 0 ? 1 : 0; break;
    case kArcTool: t.arcEven = (uint8_t)index; break;
    case kCurveTool: g_DrawingMethods.curveClosed = index == 0 ? 1 : 0; break;
    default: break;
    }
}
