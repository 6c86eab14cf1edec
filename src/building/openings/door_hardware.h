// The door's hardware (knobs, handles) placed on both faces of its leaf, appended to the door's
// parts after its leaf.
#pragma once

struct OpeningRecord;
struct PlanObject;

// For each group of the record's hardware list, two copies: one on each face of the leaf at its
// swing, `hardwareDistance` (Params[1]) from the leaf's pivot end and `hardwareHeight` (Params[0])
// above the door's base. The hardware is drawn standing out toward +y from its back at its least
// y; each copy's back is set off the leaf line (2.0, 1.0 for the Pocket Door) and the two copies
// are mirror images of each other across the leaf. The stored groups are never changed. The
// Sliding Glass and Pocket doors have their swing angle set to 0, the Bi-Fold Door to pi/4, as
// their leaves have it. Garage doors carry the hardware on their flat body, custom doors on the
// leaf from their hinge; cased and arched openings and doors without hardware get nothing.
void BuildDoorExtras(PlanObject* door, OpeningRecord* record);
