// Wall accessories: the flat panel an accessory stands on its wall as, and the matching of the
// selected accessories to a door or window ("Match Accessory To Door", "... To Window").
#pragma once

struct PlanObject;

// Makes the accessory's one part: an open surface of two rows of two points (its lower and its
// upper edge) between its span ends, set off its wall line by its wall offset on the side its
// flip chooses, wearing its first material. Nothing without its wall, record, span ends or an
// open design; the old part stays when a point cannot be made.
void BuildWallItem157(PlanObject* accessory);

// Resizes every accessory with a selected point on the walls of the current floor to frame the
// door or window: its trim width around it and 4 wider, and standing above its head. True when an
// accessory changed; false, and nothing redrawn, for anything but a door or window.
bool FitWallItemsToOpening(PlanObject* opening);
