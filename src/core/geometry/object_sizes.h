// The size and turn of library-object instances as their property panel shows and edits them:
// spans measured as if the object were not turned, new widths, heights and depths along the
// object's own axes, and the drop of its members onto height 0.
#pragma once
#include <cstdint>

struct PlanObject;

// The smallest span, in inches, a percent resize leaves along a dimension it changes.
constexpr float kSmallestResizedSpan = 0.0625f;

// Scales the object and its members so that each dimension whose flag is set gets the new value:
// width along x, height, depth along y, in inches (or, with `percent`, in percent of the present
// span, never below kSmallestResizedSpan). A turned instance (its angle in Params[4]) is turned back
// first when the width or depth changes and turned again afterwards, its extent's centre kept: the
// new sizes lie along its own axes. One call changes either the plan dimensions or the height: with
// a width or depth to change the height factor is not applied. A dimension whose span is zero
// stays as it is. The object is left selected; the design's view plane is restored; the 3D
// records are rebuilt. Nothing without an open design or an object.
void ResizeObject(PlanObject* obj, uint8_t percent, float width, float height, float depth, uint8_t doWidth,
                  uint8_t doHeight, uint8_t doDepth);

// The object's width (x span), height and depth (y span) in plan coordinates, measured with the
// object turned back by its instance angle; the object is turned again and its bounds refreshed.
// Nothing without an open design, an object or any of the three outputs.
void GetUnrotatedObjectSize(PlanObject* obj, float* width, float* height, float* depth);

// Turns the object and its members by `degrees` about the middle of its extent's x and y ranges
// (at height 0), then rebuilds its 3D records and refreshes its bounds (both also for 0 degrees).
// The turn takes selected points, so callers turn selected objects; a selected instance adds the
// angle to its own. Nothing without an open design or an object.
void RotateObjectAboutCentre(PlanObject* obj, float degrees);

// Lowers every point of each direct member of the object by its extent's lowest height (with
// `useLowest`) or its highest, so that the bottom (or the top) lies at height 0; rebuilds its 3D
// records and refreshes its bounds. Nothing without an open design or an object.
void ShiftChildrenToZeroHeight(PlanObject* obj, uint8_t useLowest);
