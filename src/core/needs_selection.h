// What the design model asks of the selection code (plan module).
#pragma once
#include <cstdint>

struct DesignSettings;
struct Layer;
struct SharedAttributes;
struct SharedElevation;

// Resets the record from the design: `first` and every same-flag 1, the values from the settings
// and the pattern pane. Nothing when either pointer is null.
void ResetSharedAttributes(const DesignSettings* settings, SharedAttributes* record);

// Resets the record to the design's working elevation (`first` 1, `same` 1). Nothing for nulls.
void GetWorkingElevation(const DesignSettings* settings, SharedElevation* record);

// Applies a selection mode to every top-level object of a layer that is visible and active (mode 0
// or 1 selects, 2 deselects, 3 toggles); other layers are left as they are. `redraw` asks for the
// handles to be drawn.
void SetSelectionOnFloor(Layer* layer, int8_t mode, uint8_t redraw);

struct PlanObject;

// Selects (mode 0 or 1), deselects (2) or toggles (3) an object; `redraw` asks for its handles
// to be drawn. Nothing for null.
void SetObjectSelected(PlanObject* obj, int8_t mode, uint8_t redraw);

// True when the object counts as selected; false for null.
bool IsObjectSelected(const PlanObject* obj);
