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

// Selection modes of SetSelectionOnFloor and SetSelectionOnFloors.
constexpr int8_t kSelectObjects = 1;
constexpr int8_t kDeselectObjects = 2;

// Applies a selection mode to every top-level object of a layer that is visible and active (mode 0
// or 1 selects, 2 deselects, 3 toggles); other layers are left as they are. `redraw` asks for the
// handles to be drawn.
void SetSelectionOnFloor(Layer* layer, int8_t mode, uint8_t redraw);

// Applies the selection mode to every object of every visible and active layer of the chain;
// with `refresh` it rebuilds the property panel and, after a deselect, redraws the views.
void SetSelectionOnFloors(Layer* firstLayer, int8_t mode, uint8_t refresh);

// Positions and shows the elevation pane's working-elevation marker for the record.
void ShowElevationMarker(const SharedElevation* record);

struct PlanObject;

// Selects (mode 0 or 1), deselects (2) or toggles (3) an object; `redraw` asks for its handles
// to be drawn. Nothing for null.
void SetObjectSelected(PlanObject* obj, int8_t mode, uint8_t redraw);

// True when the object counts as selected; false for null.
bool IsObjectSelected(const PlanObject* obj);

// The values of one object transform; each transform reads only its own members.
struct TransformRecord {
    float delta[3];       // translation (x, height, y)
    float factors[3];     // scale factors (x, height, y)
    float angle;          // turn in radians
    float centre[3];      // fixed point of a scale and a turn
    float handleFrom[3];  // a shear handle before its move
    float handleTo[3];    // and after it
};

// Scales the object's selected points (positions about `centre`, tangents about zero) by `factors`
// in the two axes of the design's view plane. Nothing for a null object or record or without a
// current design.
void ScaleObjectTree(PlanObject* obj, const TransformRecord* record);
