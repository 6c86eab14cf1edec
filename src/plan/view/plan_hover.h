// What the plan view shows while the mouse moves over it without a button: for the drawing tools
// the snap marker, the alignment guides and the distances to the nearest walls; for the Select
// tool and its relatives a light blue glow around the object a press would take, the move or
// resize cursor over a selected object and the room under the cursor; for the point-editing tools
// the handle of the point a press would edit. Every piece is one feedback frame.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/base/rgb16.h"

struct PathPoint;
struct PlanObject;

// The hover's state: the object glowing (null when none). The room or perimeter highlighted is
// the application's roomHoverIndex and roomHoverKind, which the room tints read too.
struct PlanHoverState {
    PlanObject* object;
};
extern PlanHoverState g_PlanHover;

// The glow's three passes, widest first: width and colour of each.
constexpr int32_t kGlowWidths[3] = {7, 3, 1};
constexpr int32_t kGlowBoxWidths[3] = {5, 3, 1};
extern const RGB16 kGlowColours[3];

// Forgets the hover (no object, no room). Draws nothing: the callers erase the feedback.
void ClearPlanHover();

// The feedback of a mouse move at lParam (signed device x and y of the view) for the current
// tool. Nothing is drawn again while the logical cursor point stays where it was.
void DrawPlanHoverFeedback(HWND window, LPARAM lParam);

// The pointer has left the plan view (window): the hover is forgotten and what it showed (the
// glow, the room tint, the snap marker, the guides and distances) is erased, so nothing stays
// marked that the pointer is no longer over; the next move over the view draws its feedback
// afresh, even at the point where the pointer left. Nothing for another window, on the
// quick-start screen, with the crosshair option on (no hover is drawn then) or while the view
// holds the mouse capture (a tool's drag owns the feedback).
void EndPlanHover(HWND window);

// True, with the object's extent3D copied into box (six floats), for the objects whose glow is
// their extent box: custom object groups, grouped library objects and the groups of ceiling fans,
// water heaters, furnaces, air conditioners and heat pumps. False otherwise, for wall symbols,
// and without the object or the design's settings.
bool GetObjectBoxExtent(const PlanObject* obj, float* box);

// Draws the glow of an object the hover is over (through the plan drawing context, clipped to the
// view's client area): a wall's segment band for a segment hit, a door three times in the pen of
// each pass, a window's highlight bands, every other object (its generated parts first) three
// times, or its extent box. `point` and `nextPoint` are the segment of a hit, when any.
void DrawHoverGlow(PlanObject* target, PathPoint* point, PathPoint* nextPoint, bool onSegment);
