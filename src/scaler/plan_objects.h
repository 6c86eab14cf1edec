// Creating, linking and freeing the scaler's plan objects and outline points, and the program-wide
// counters that number them.
#pragma once
#include <cstdint>

#include "scaler/plan_records.h"

namespace scaler {

// The object counter (serial numbers), the point counter (point ids) and the counter of picture
// texture ids; all three start at 1. The first two go back to 1 whenever a document's settings
// receive their defaults.
extern int32_t g_NextObjectSerial;
extern int32_t g_NextPointId;
extern int32_t g_NextPictureTextureId;

// A new object, not linked anywhere: every field from the arguments (colours and bounds copied)
// or its default, the serial taken from the counter. Null when memory is short. Without a current
// document the record comes back zero-filled; with a document without settings it comes back
// zero-filled after the message "Cannot create the object - this document is not initialized.".
PlanObject* CreatePlanObjectOld(int16_t kind, uint8_t closed, uint8_t selectable, const RGB16* lineColour,
                                const RGB16* fillColour, float lineWidth, int16_t lineStyle, int16_t option,
                                const float* bounds, PathPoint* firstPoint, PlanObject* firstChild,
                                PlanObject* parent, Layer* layer, void* extra);

// A new point, not linked: the arguments in field order, every other field its default, the id
// taken from the point counter. Null when memory is short.
PathPoint* CreateOutlineSegment(int16_t segmentKind, uint8_t selected, uint8_t flag8, const float* curveA, float x,
                                float height, float y, const float* curveB, const float* curveC,
                                PlanObject* owner);

// Appends the point to the object's outline and sets its owner; returns the new point count, or
// 0 (and does nothing) when either is null.
int32_t AppendPathPoint(PathPoint* point, PlanObject* obj);

// Frees every point of the object; it is left with none.
void FreePathPoints(PlanObject* obj);

// Releases the object's kind-specific record by its kind (a generated panel, a child window, a
// text, a link record of a measured pair).
void ReleaseObjectExtra(PlanObject* obj);

// Drops the object's scene nodes, unlinks it and frees it with everything it owns, members
// included. Returns 0.
int FreePlanObject(PlanObject* obj);

// Frees every object of a list, from `first` along the next links.
void FreePlanObjectList(PlanObject* first);

// Appends the object at the end of the layer's list and sets its layer. Nothing for nulls.
void AddObjectToLayer(PlanObject* obj, Layer* layer);

// Takes the object out of its sibling list (moving its parent's or its layer's first link on)
// and clears its links and layer. Returns the object.
PlanObject* UnlinkPlanObject(PlanObject* obj);

// The outermost group that holds the object; the object itself at top level; null for null.
PlanObject* GetRootObject(PlanObject* obj);

// Sets the selection mark of every point of every object of the current floor, the pictures
// excepted, to 1 (value not 0) or 0. Nothing without a current document.
void ClearPointMarks(int value);

} // namespace scaler
