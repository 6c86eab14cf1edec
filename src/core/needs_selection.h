// What the design model asks of the selection code (plan module).
#pragma once

struct DesignSettings;
struct SharedAttributes;
struct SharedElevation;

// Resets the record from the design: `first` and every same-flag 1, the values from the settings
// and the pattern pane. Nothing when either pointer is null.
void ResetSharedAttributes(const DesignSettings* settings, SharedAttributes* record);

// Resets the record to the design's working elevation (`first` 1, `same` 1). Nothing for nulls.
void GetWorkingElevation(const DesignSettings* settings, SharedElevation* record);
