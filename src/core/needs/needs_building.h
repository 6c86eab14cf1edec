// What the design model asks of the roof code, and the library bar of the door and window code
// (building module).
#pragma once

struct LibraryEntry;
struct PlanObject;

// The slope (rise per 12 of run) of a roof plane part (kinds 32 and 41), from the plane through its
// first three points; the texture projection lays shallower planes (below 12) of a part with a
// record flat in the plan. 12 for a part of fewer than three points, 1000 for a standing one.
float RoofPartSlope(const PlanObject* part);

// The door or window type just pressed in the library bar applies to the selected openings of its
// kind: doors while the bar lists doors, windows and skylights while it lists windows. Gives the
// number of openings changed.
int ChangeCustomOpeningType();

// The component just pressed in the library bar applies to the selected fixtures, units or
// edgings of the family the bar lists, as one undo step. Gives the number changed.
int ChangeCustomComponentType();
