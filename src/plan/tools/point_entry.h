// Point entry for the plan tools that draw an object of several points (floors, decks, roofs drawn
// freehand, property lines, polylines, stairways, railings, exterior-wall perimeters...): after
// the tool's press and release, every further click sets one more point, and a right-click, a
// double-click or a key ends the entry. The object grows in the plan while a red rubber band
// follows the cursor from the last point, with its length measured. User-interface thread only.
#pragma once
#include <windows.h>

#include <cstdint>

struct Layer;
struct PathPoint;
struct PlanObject;

// Set from a tool's press until its entry ends (the plan drawing reads it), and while the entry's
// own loop runs (the snapping reads it).
extern uint8_t g_PointEntryActive;
extern uint8_t g_PointEntryRunning;
// The last point set (x, height), the point the snap guides measure from; 32000 while no entry runs.
extern float g_PointEntryLastPoint[2];

// The kind the exterior-wall perimeter asks for: its rubber band is drawn 2 pixels wide.
constexpr int16_t kPerimeterEntryKind = 54;

// What one removed input message means to the entry.
enum class PointEntryInput : uint8_t {
    LeftPress,
    RightPress,
    DoubleClick,
    Key,     // any key but Shift and Ctrl
    Ignored, // Shift, Ctrl, or any other message
};
PointEntryInput ClassifyPointEntryMessage(const MSG& msg);

// What an accepted input does with the object built so far.
enum class PointEntryStep : uint8_t {
    Ignore,       // a click on the last point: no zero-length segment
    Add,          // a point at the cursor
    AddAndFinish, // the point, then the end (an open outline clicked back on its start)
    Finish,       // the end, without the point
};
// `count` points set so far, `lastPoint` the last of them and `cursor` the snapped cursor point
// (x, height, y each); `startDistance` the plan distance from the first point to the cursor as
// the view shows it (times the print scale). A left press adds a point; any other input ends the
// entry once two points exist and otherwise adds the point, since one point makes no object. A
// point within 1.0 of the last one on every axis is ignored. A point closer than 5 to the start,
// with two points or more, ends the entry: a closed outline ends without it.
PointEntryStep DecidePointEntryStep(PointEntryInput input, int32_t count, const float* lastPoint,
                                    const float* cursor, float startDistance, bool closed);

// The entry, called from a tool handler's phases with the handler's own arguments (window point,
// snapped plan point x, height, y, phase 1 press, 2 drag, 3 release). The press keeps the snap
// mode chosen for the first point; the release runs the entry from the press point (the tool
// reference point, g_ToolTrack.startPoint) and returns the new object: at least two points, in the
// current floor, selected, `kind` given, closed (kind 8 first) or open (kind 9 first) as asked,
// curves smoothed through the points with `curved`, in the design's object colour with fresh
// extents. Null for phases 1 and 2, without a design, settings or current floor, or when the
// object cannot be made. The floor owns the object; a caller that rejects it deletes it.
PlanObject* RunPointEntryTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase,
                              uint8_t curved, uint8_t closed, int16_t kind);

// Where the entry reads the cursor (logical units of the plan view): the system's cursor unless a
// test installs a reader of its own. Null puts the system's back; returns the one it replaces.
using PointEntryCursorReader = void (*)(POINT* point);
PointEntryCursorReader SetPointEntryCursorReader(PointEntryCursorReader reader);
// One reading through the installed reader; the tools' other steps that follow the cursor after
// a release read it here too.
void ReadPointEntryCursor(POINT* point);

// The wall a deck outline follows while its entry runs (the Custom Deck Wall Trace): the first
// click of the entry on one of the wall's points pulls the wall's own points, from the pressed
// segment (first, second) walking forward or backward, into the outline instead of the one
// point. Begin sets it; End clears it and returns how many wall points were pulled in.
void BeginDeckWallTracing(PlanObject* wall, PathPoint* first, PathPoint* second, bool forward);
int32_t EndDeckWallTracing();
// Appends to `outline` (on `floor`) the wall points the click at (x, y) on `clicked` (with its
// partner point) pulls in, at their own x and y and height 0, and counts them. Nothing unless
// the outline has a point and a wall is being traced.
void TraceWallOutlinePoints(PlanObject* outline, Layer* floor, float x, float y, PathPoint* clicked,
                            PathPoint* partner);
