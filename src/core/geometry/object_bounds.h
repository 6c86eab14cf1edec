// Bounds of objects: the stored Bounds2D (top, left, bottom, right in screen units) and Extent3D
// (lowest height, x, y, highest height, x, y in display units), recomputed from empty boxes; the
// bounds of the groups of a floor; and the centring of the design (or of its selected objects)
// in the design bounds.
#pragma once
#include <cstdint>


struct DesignSettings;
struct Layer;
struct PlanObject;

// Bounds2D from the outline walk into a screen box (only selected points with selectedOnly, curved
// spans unsampled with straightOnly, no pen margin); Extent3D from the outline walk into a 3D box
// (every point, curves sampled). A null object is left alone.
void UpdateObjectBounds(PlanObject* obj, uint8_t selectedOnly, uint8_t straightOnly);
// The same with both bytes 0: the refresh after every change of an object's points.
void UpdateObjectBoundsAll(PlanObject* obj);
// Extent3D as UpdateObjectBoundsAll works it out, with Bounds2D left an empty box: for a part only
// the 3D views show, whose screen box nothing reads. A null object is left alone.
void UpdateObjectExtentOnly(PlanObject* obj);

// UpdateObjectBounds for every top-level group (kind 1000) of a visible floor, or with
// onlySelectedGroups for the selected ones; a null or hidden floor keeps its groups' bounds.
void UpdateGroupBoundsOnFloor(Layer* floor, uint8_t selectedOnly, uint8_t straightOnly, uint8_t onlySelectedGroups);
void UpdateGroupBoundsOnAllFloors(Layer* first, uint8_t selectedOnly, uint8_t straightOnly,
                                  uint8_t onlySelectedGroups);

// The move (dx, dy) that brings the middle of a 3D extent box's x and y ranges onto the centre of
// the design bounds. The bounds are taken as 16-bit integers (plus 0.5, truncated toward zero;
// values beyond 16 bits are held at its limits) and halved in integer arithmetic, so bounds of
// -3 and 4 centre on 1. Nothing unless all pointers are given.
void DesignCentringShift(const DesignSettings* settings, const float* extent, float* dx, float* dy);

// Moves every object (or every selected object) of the visible floors by the centring shift
// (object command 6000) and returns in `out` the screen box they cover afterwards. `out` is
// zeroed first and stays so without a current design with settings, a plan view or a floor.
void CenterDesignInBounds(uint8_t selectedOnly, float* out);
// The same, with the plan view's scroll offset (taken out of the zoom) added to the shift.
void CenterDesign(uint8_t selectedOnly, float* out);
