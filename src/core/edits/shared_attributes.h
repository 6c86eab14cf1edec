// What the selected objects have in common (the line-weight and pattern pane, the working
// elevation), and the pane choices that new shapes take.
#pragma once
#include <cstdint>

#include "core/settings/design_settings.h"

struct DesignSettings;
struct Layer;
struct PlanObject;
struct SharedAttributes;
struct SharedElevation;

// The fill pattern (0 to 8) last chosen in the line-weight and pattern pane; 0 until one is chosen.
// New shapes drawn with the design's pen take it.
extern int16_t CurrentPatternIndex;

// The current text alignment code (40 to 42); 41 at start.
extern int16_t CurrentTextAlignment;

// Resets the record from the design: `first` and every same-flag 1, the values from the settings
// and the pattern pane. Nothing when either pointer is null.
void ResetSharedAttributes(const DesignSettings* settings, SharedAttributes* record);

// Resets the record to the design's working elevation (`first` 1, `same` 1). Nothing for nulls.
void GetWorkingElevation(const DesignSettings* settings, SharedElevation* record);

// The working elevation shown from the selection's common elevation on every floor from `first`,
// and its marker placed. Nothing without settings.
void RefreshWorkingElevation(DesignSettings* settings, Layer* first);

// Folds one object's pattern, colours, line width and line style into the record of what the
// selection has in common (first object: the values; later ones clear the same-flag of each
// value that differs). Nothing unless all three are given.
void AccumulateSharedAttributes(const DesignSettings* settings, SharedAttributes* record, const PlanObject* obj);
// Folds the elevation of the object's outermost group into the record: a wall its selected
// segments and wholly selected attachments on unselected segments, railings and animation paths
// their selected points, other objects their Elevation; an object that floats above the terrain
// has no common elevation. Nothing for nulls or without a current design.
void AccumulateSharedElevation(SharedElevation* record, const PlanObject* obj);
