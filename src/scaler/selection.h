// Selection in the scaler's plan model lives in the outline points: an object counts as selected
// when one of its points, or of its members' points, carries the mark. Also the folding of the
// selection's elevations into one shared value.
#pragma once
#include <cstdint>

#include "core/settings/design_settings.h"
#include "scaler/plan_records.h"

namespace scaler {

constexpr int8_t kSelect = 1;
constexpr int8_t kDeselect = 2;

// The selection tool, current from the first tool pane on.
constexpr int16_t kSelectionTool = 200;

// The mode applied to every object of every visible and active floor of the chain from `first`.
void SetSelectionOnFloors(Layer* first, int8_t mode, uint8_t redraw);
// The mode applied to every object of one floor when it is visible and active.
void SetSelectionOnFloor(Layer* floor, int8_t mode, uint8_t redraw);

// Selects (mode 1) or deselects (mode 2) an object through its points. Nothing without an object
// or a view window.
void SetObjectSelected(PlanObject* obj, int8_t mode, uint8_t redraw);
// Every point of the object, then every member, recursively.
void SetObjectPointsSelected(PlanObject* obj, int8_t mode, uint8_t redraw);
// One point: deselecting always works, selecting needs a selectable point.
void SetPointSelected(PathPoint* point, int8_t mode, uint8_t redraw);

// A point of the object or, recursively, of a member is selected.
bool IsObjectSelected(const PlanObject* obj);
// A point of the object itself is selected, or one of its direct members is.
bool FindSelectedDescendant(const PlanObject* obj);
// True when the object is selected point by point under the tool, false when as a whole.
bool IsKindSelectable(int16_t tool, const PlanObject* obj);

// Folds the elevation of the object's outermost group into the record: the first value folded is
// kept; `same` stays 1 while every value equals it.
void FoldSelectionElevation(SharedElevation* record, PlanObject* obj);

// Would place the working-elevation marker; this program has no elevation pane.
void ShowElevationMarker(const SharedElevation* record);

// The per-object handler of the object commands: command 8007 folds the object's elevation into
// the settings' shared-elevation record. Returns 0.
int ApplyObjectCommandPost(PlanObject* obj, uint16_t command, DesignSettings* settings);

} // namespace scaler
