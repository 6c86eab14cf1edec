// The door and window builders still to come, in their least form until they are built
// (PENDING.md): custom doors and windows keep whatever parts they have, and doors get no hardware.
#pragma once

struct OpeningRecord;
struct PlanObject;

// The parts of a custom door (512) or window (626) scaled from its file into its opening, with
// its cut-out.
void BuildCustomOpening(PlanObject* item);

// The hardware of a door on both faces of its leaf, at its swing.
void BuildDoorExtras(PlanObject* door, OpeningRecord* record);

