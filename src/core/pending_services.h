// Services of the design model that other modules already call but whose own work is not in yet.
// Each stands in with the least behaviour its callers need (listed in PENDING.md); the work that
// builds one moves it to the file of its topic and removes it here.
#pragma once
#include <cstdint>

struct Layer;
struct PlanObject;

// Grows a 3D extent (three minima, then three maxima, started at +32000 and -32000) by the
// objects of every visible floor of the chain; only the selected ones when `selectedOnly` is 1.
void ExtendExtentsByFloors(Layer* firstLayer, uint8_t selectedOnly, float* extent, uint8_t flag);

// Moves the selected objects of all floors so that their extent is centred in the plan area, and
// fills `extent` with the new one.
void CenterDesign(uint8_t selectedOnly, float* extent);

// Recomputes the object's 2D bounds and 3D extent.
void UpdateObjectBoundsAll(PlanObject* obj);

// Deletes the object (for a wall with selected segments only those) and refreshes the scene.
void DeletePlanObject(PlanObject* obj);

// Normalises the current design's nine plan flag words of the settings.
void NormalizeLayerFlags();
