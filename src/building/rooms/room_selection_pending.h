// The accessory matching of a press on an opening, in its least form until the openings work
// brings it (PENDING.md).
#pragma once

struct PlanObject;

// Resizes the selected accessories of the current floor to frame the door or window; true when
// one changed.
bool FitWallItemsToOpening(PlanObject* opening);
