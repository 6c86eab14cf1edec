// The tool framework of the drawing surface: one press, drag and release of a mouse button become
// calls of the current tool's handler with the surface point, the design point on the drawing plane
// and the phase (1 press, 2 drag step, 3 release). Rubber bands are drawn by inversion on the
// surface's own device context, so a band drawn twice is gone.
#pragma once
#include <windows.h>

#include <cstdint>

#include "workshop/model/hit_testing.h"
#include "workshop/model/snapping.h"

namespace workshop {

// Phases of a tool handler call.
constexpr int kToolPress = 1;
constexpr int kToolDragStep = 2;
constexpr int kToolRelease = 3;

// Tools the framework routes by number, beside the Pointer (200) and Rotate (202).
constexpr int16_t kSelectInPolygonTool = 201;
constexpr int16_t kSkewTool = 203;
constexpr int16_t kExtrudeTool = 204;
constexpr int16_t kHandleDragTool = 264;
constexpr int16_t kRectangleTool = 300;
constexpr int16_t kOvalTool = 301;
constexpr int16_t kMultigonTool = 302;
constexpr int16_t kClosedPolygonTool = 303;
constexpr int16_t kClosedCurveTool = 306;
constexpr int16_t kOpenPolygonTool = 307;
constexpr int16_t kLineTool = 310;
constexpr int16_t kOpenCurveTool = 311;
constexpr int16_t kCentreOnObjectTool = 554;
// The route of a press that no tool of its own takes: the marquee selection.
constexpr int16_t kMarqueeRoute = 0;

// The interaction in progress (design coordinates).
struct ToolDragState {
    POINT press;                 // logical surface point of the press
    float start[3];              // design point of the press, snapped and kept in the grid
    float pressCopy[3];          // the same, never changed during the drag
    float end[3];                // design point of the release
    float referenceCentre[3];    // centre of the shape under the press, or the origin
    float pressAngle;            // radians from the reference centre to the start point (x, y)
    float axisFactor[3];         // 1 or -1, set by the handle drag
    bool firstMove;              // set at the press, cleared by the first drag step
    bool handleDrag;             // the Move/Resize press became a handle drag
    bool running;                // a drag runs (the capture mark)
    float readout[3];            // the size readouts last shown, display units
    float selectionPlaneSize[2]; // width and height of the selection on the drawing plane
    float pressExtent[6];        // the selection's 3D box at the press (min y, x, z, max y, x, z)
    bool rightDrag;              // the drag was started by the right button
};
extern ToolDragState g_ToolDrag;

// The hit record of the last press on the surface, filled by the click handler before the drag.
extern SnapHit g_PressHit;

// After a drag's first step and its release: the snap buttons' mode (g_SnapButtons) goes back to
// "(No Snap)" unless a double click chose it.
void ReleaseOneShotSnapMode();

// The press's capture ends: the capture mark is cleared and the mouse let go.
void EndToolCapture();

// The three phases, with logical surface coordinates.
void ToolMouseDown(int x, int y);
void ToolMouseDrag(int x, int y, int previousX, int previousY, int pressX, int pressY);
void ToolMouseUp(int x, int y, int previousX, int previousY, int pressX, int pressY);

// The current tool's handler for the phase; its value is the handler's.
int DispatchToolMouse(int screenX, int screenY, float x, float y, float z, int phase);
// Which handler a press of `tool` goes to: the tool itself, 264 for a handle drag of Move/Resize,
// or kMarqueeRoute when a transform tool pressed on nothing (or Extrude on a two-row shape).
int16_t RouteToolPress(int16_t tool, const SnapHit& hit);

// The design point under a logical surface point, on the drawing plane at the level of the hit
// point (or of the drawing grid), grid-snapped with `snap` while a tool other than Rotate is
// current. Without `applyZoom` the point stays times the view zoom.
void ViewPointToDesignPoint(int x, int y, float* outX, float* outY, float* outZ, bool snap, const SnapHit* hit,
                            bool applyZoom);
// Keeps a dragged point inside the drawing grid's bounds (and, with the grid constraint, on the
// start's side of the other visible grids); three times as far without the constraint.
void ConstrainToGridBounds(const float start[3], float point[3]);

// For the tools' own point loops: the cursor in the surface's logical units, read as the drag loops
// read it; and Tab's step of the snap mode from inside a tool (true when the mode changed).
POINT LogicalSurfaceCursor();
bool StepSnapModeInTool();
// A tool's point outside the surface scrolls the view a step towards it; then, while a button is
// held, a mouse move at the cursor is posted so the loop sees a fresh point. The surface draws in
// copy mode meanwhile.
void AutoScrollDuringTool(POINT logical);

// The drag loop: the press, a drag step for each poll of the mouse while a button is held (no
// messages are dispatched), the release; then the drawing tools return to the Pointer.
void RunToolDrag(HWND surface, int pressX, int pressY);

} // namespace workshop
