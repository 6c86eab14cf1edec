// The shape tools of one drag: rectangle (300), oval or Shift circle (301), multigon (302) and
// line (310). Each draws its rubber band at every phase and makes its shape at the release.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

namespace workshop {

// Tool handlers: (surface x, surface y, design X, Y, Z, phase).
int RectangleTool(int screenX, int screenY, float x, float y, float z, int phase);
int OvalTool(int screenX, int screenY, float x, float y, float z, int phase);
int MultigonTool(int screenX, int screenY, float x, float y, float z, int phase);
int LineTool(int screenX, int screenY, float x, float y, float z, int phase);

// The ellipse in the box (top v, left u, bottom v, right u of the drawing plane) from `startAngle`
// over `sweep` degrees at `level`: its points (and tangents) go to the vectors when given, and its
// pieces are drawn on `dc` when `draw` is set. A closed sweep drops the last point, which repeats
// the first. Returns the number of points, 0 when the ellipse cannot be traced.
int32_t TraceEllipsePoints(HDC dc, const float box[4], float startAngle, float sweep, int16_t drawingPlane,
                           float level, std::vector<float>* points, std::vector<float>* curveA,
                           std::vector<float>* curveB, bool draw, bool closed);

} // namespace workshop
