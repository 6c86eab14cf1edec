// The arc tools: a centre pressed, a radius dragged out, then the sweep chosen with the mouse and
// fixed by a click. The arc becomes an open detail arc (Circular Arc), a sprinkler head's watered
// sector, a curved contour of the terrain, or a deck shaped as a sector, by the tool. The object
// is made by plain functions here; the tool handler (CircularArcTool) runs the two steps.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "core/ids/tool_ids.h"

struct DesignSettings;
struct Layer;
struct PlanObject;

// The Topography tool while its shape is the circular arc draws curved contours.
constexpr int16_t kCurvedTopographyTool = kTopographyTool;

// The points of an arc around `centre` (x, height, y) of `radius`, from `startDegrees` through
// `sweepDegrees` (counter-clockwise on screen; negative turns the other way) in spans of at most
// 90 degrees, at the centre's height, as records of (x, height, y) with their two curve controls;
// the first point's incoming and the last point's outgoing control are zero. Empty without a
// design with settings.
struct ArcPoints {
    std::vector<float> positions, curveA, curveB;
    int32_t Count() const { return (int32_t)positions.size() / 3; }
};
ArcPoints BuildToolArcPoints(const float* centre, float startDegrees, float radius, float sweepDegrees);

// The object the tool makes of the arc on `layer`: an open detail arc in the current plans
// (7705), a closed sprinkler sector ending at the centre in the landscape plan with the absolute
// sweep as its spray angle (7508), a contour at the design's contour elevation (7511, deselected,
// the terrain regenerated), or a sector to be made a deck (7600, 7601: closed at the centre, the
// kind and values left to the deck tools). Bounds and extent follow the outline. Null for another
// tool, without a layer, settings or arc points, or when it cannot be made.
PlanObject* CreateArcToolObject(int16_t tool, const ArcPoints& arc, const float* centre, float sweepDegrees,
                                Layer* layer, DesignSettings* settings);

// The handler of those tools, run by the dispatcher with the window point and the plan point (x,
// height, y) of each phase (1 press, 2 drag, 3 release); the centre is the press point of the
// press record. Every phase draws the circle through the current point, its radius with its
// dimension and its direction. The release, 20 window units or more from the press, runs the
// sweep step: the arc follows the snapped cursor from the release point round the circle until a
// left click fixes it (right clicks and keys are ignored), and the tool's object is made on the
// active floor. A shorter drag makes nothing and gives the Select tool back. Nothing without a
// design with settings.
void CircularArcTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);

// The sweep step of the arc tools and the Curved Wall tool: until a left press the arc from
// `start` round `centre` (x, height, y; `radius` away, `startAngle` in radians) follows the
// snapped cursor, its sweep labelled 15 above the centre; the press fixes the sweep (degrees,
// negative with Shift) at the cursor's last place. Right presses and keys are taken off the queue
// and ignored; nothing else is dispatched.
float RunArcSweepStep(const float* centre, const float* start, float startAngle, float radius);

// Where the sweep step reads the cursor (logical units of the plan view): the system's cursor
// unless a test installs a reader of its own. Null puts the system's back; returns the one it
// replaces.
using ArcSweepCursorReader = void (*)(POINT* point);
ArcSweepCursorReader SetArcSweepCursorReader(ArcSweepCursorReader reader);
