// The drawing tools of the plan that make detail lines (7702 and the line buttons 7141, 7212),
// polygons (7703), curves (7707), quarter arcs (7704) and regular polygons, "multigons" (7706);
// the Topography tool (7511) and the Deck tools (7600, 7601) use them for their own shapes.
#pragma once
#include <cstdint>

// The drawing methods the detail tool panel chooses: a line from its end (0) or its centre (1);
// polygons and curves closed (1) or open (0); the Topography tool's straight and curved outlines
// closed or open. A quarter arc is circular by the shapes panel's even-arc choice
// (plan/tools/drafting/shape_tools.h); a multigon has the design's MultigonSides.
struct DrawingToolMethods {
    uint8_t lineFromCentre = 0;
    uint8_t polygonClosed = 1;
    uint8_t curveClosed = 1;
    uint8_t topographyStraightClosed = 1;
    uint8_t topographyCurvedClosed = 1;
};
extern DrawingToolMethods g_DrawingMethods;

// A line's start for the press point and the current point (x, y each): the press point, or the
// foot of the perpendicular from the current point onto the segment (a, b) the press snapped to
// (when `segment` is given: x1, y1, x2, y2); with `fromCentre` mirrored through that start away
// from the current point, so the start is the line's middle.
void LineStartPoint(const float* press, const float* current, const float* segment, bool fromCentre, float* start);

// The quarter arc from the press point to the current point (x, y each): the box of its whole
// ellipse (first y, first x, second y, second x, centred on (current x, press y)) and its start
// angle; its sweep is always -90 degrees.
void QuarterArcBox(const float* press, const float* current, float* rect, float* startAngle);
constexpr float kQuarterArcSweep = -90.0f;

// The `sides` vertices (x, y each) of the regular polygon about the centre with one vertex, the
// last, at the corner point: the k-th at the corner's direction plus k steps of a full turn /
// sides, k = 1 to sides. Nothing for fewer than three sides.
void MultigonVertices(float cx, float cy, float px, float py, int32_t sides, float* vertices);

// The handlers, phase 1 press, 2 drag sample, 3 release, (x, height, y) the snapped point; the
// press record (plan/tools/tool_track.h) holds the rest. Line, Arc and Multigon make nothing from a
// release nearer than 20 to the press (the Select tool comes back); Polygon and Curve enter their
// points after the release. The drag loop stores the undo step.
void LineTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void PolygonCurveTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void ArcTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase, int16_t toolId);
void MultigonTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
