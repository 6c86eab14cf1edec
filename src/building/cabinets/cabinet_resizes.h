// Record-only resizes of a cabinet's doors and drawers, made when the cabinet window changes their
// placement, stacking, shelves or frame sizes; each does nothing for a null record.
#pragma once

struct CabinetRecord;

// The doors (drawers) sized to fill the front beside or above and below the other block after the
// door placement or stacking changed; a size that would divide by a count of 0 stays. Then
// ClampCabinetDimensions.
void ResizeDoorsForOrientation(CabinetRecord* record);
void ResizeDrawersForOrientation(CabinetRecord* record);

// The top doors span the length less each side shelf stack and its stile; then the clamp.
void UpdateShelfStacks(CabinetRecord* record);

// The front shared out again, 80 % to the doors and 20 % to the drawers; then the clamp.
void ResetDoorAndDrawerSizes(CabinetRecord* record);

// After the rails were made lower by `railDecrease` or the stiles narrower by `stileDecrease`
// (the other 0), the fronts grow by what each freed rail or stile gave back. No clamp.
void ApplyStyleSizeChange(CabinetRecord* record, float railDecrease, float stileDecrease);

// The smaller and the larger of two floats; `a` when they are equal.
float MinFloat(float a, float b);
float MaxFloat(float a, float b);
