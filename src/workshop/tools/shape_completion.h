// How every shape tool ends: its outline becomes a shape on the current layer, in the 3D design
// tools first pulled out of the drawing plane to a depth the user shows with the mouse; then the
// view is refreshed and one undo step stored.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

namespace workshop {

struct PlanObject;

// The outline a shape tool hands over: n points (x, y, z each) and their arriving and leaving
// tangents (empty: straight).
struct ToolOutline {
    std::vector<float> points;
    std::vector<float> curveA;
    std::vector<float> curveB;
    bool closed;
    const char* caption;  // the undo step's name
    int16_t kind;         // the finished shape's kind; 0 keeps the builder's path kind
    bool pointByPoint;    // entered click by click: made from two points on, wherever the drag ended
};

// Creates the shape of the outline unless the drag ended where it began (an outline entered point
// by point: unless it has fewer than 2 points): flat, or with a second row at the depth chosen in
// the 3D design tools; an open flat one entered point by point is uncapped. Always ends the
// press's capture. Returns whether a shape was made.
bool CompleteShape(const ToolOutline& outline);

// With the elevation slider shown and its working elevation enabled, the new shape's lowest point
// goes to the slider's working elevation.
void PlaceAtWorkingElevation(PlanObject* shape);

// The depth phase: the button is up and the outline's copy follows the mouse along the drawing
// plane's normal until a left or right press; the back points take the chosen whole-unit level.
// Messages that arrive meanwhile are taken and dropped, but a quit is posted again, paints and
// timers are handled and other programs' registered messages stay queued.
void TrackShapeDepth(const float* front, float* back, int32_t n, bool closed);

// The extrude's depth: while a mouse button is held the back points follow the cursor along the
// drawing plane's normal, read at the front point `reference`; the readout shows the depth on its
// axis. Reads no messages; the design view is repainted at the end.
void TrackExtrudeDepth(const float* front, float* back, int32_t n, int reference);

// The outline through n points (x, y, z each), closed or not, projected, with the dc's pen and mode.
void DrawOutline(HDC dc, const float* points, int32_t n, bool closed);

// The points of the drawing plane: u and v in the plane, the level along its normal.
struct PlaneAxes {
    int u, v, normal;
};
PlaneAxes AxesOfPlane(int16_t drawingPlane);

} // namespace workshop
