// Walks over the scaler's floors and objects: the object command carried to the selection, the 3D
// extent of a floor, the redraw switch of child windows, and the end of a pending placement.
#pragma once
#include <cstdint>

#include "core/settings/design_settings.h"
#include "scaler/plan_records.h"

namespace scaler {

// Hands each selected object of a visible floor (FindSelectedDescendant) to ApplyObjectCommandPost.
void ApplyDuplicateOperationToFloor(Layer* floor, uint16_t command, DesignSettings* source);
// The same for every floor of the chain from `first`.
void ApplyDuplicateOperation(Layer* first, uint16_t command, DesignSettings* source);

// Grow a 3D box (three minima, then three maxima; the caller fills it empty) by the outlines of
// the objects of a visible floor, or of one object. A wall counts by its generated outline, and
// with `selectedOnly` only when it is selected.
void ExtendFloorExtent3D(Layer* floor, uint8_t selectedOnly, float* box, uint8_t straightOnly);
void ExtendObjectExtent3D(PlanObject* obj, uint8_t selectedOnly, float* box, uint8_t straightOnly);
// Every point of the object (only the selected ones with `selectedOnly`), curved spans sampled
// unless `straightOnly`, then every member but ground objects, recursively.
void ExtendExtentsByOutline3D(const PlanObject* obj, uint8_t selectedOnly, float* box, uint8_t straightOnly);

// Switches the redraw of every child window object on or off by its floor's visibility.
void UpdateObjectWindowsRedraw();
void SetObjectWindowRedraw(PlanObject* obj);

// Ends a pending object placement: no highlighted item, no placement flag.
void FinishPendingPlacement();

} // namespace scaler
