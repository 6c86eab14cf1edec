// The door and window builders still to come, in their least form until they are built
// (PENDING.md): the styles they serve keep their cut-out alone, or, for custom doors and windows,
// whatever parts they have, and doors get no hardware.
#pragma once

struct OpeningRecord;
struct PlanObject;

// The glazed leaves of the French Door (508), the leaf of the 9-Light Door (509), the sections of
// the Garage Door (503) and the arched leaf of the Arch (506) and Elliptical Arch (507) doors,
// appended behind the cut-out.
void BuildFrenchDoorLeaf(PlanObject* door, OpeningRecord* record);
void BuildNineLightDoorLeaf(PlanObject* door, OpeningRecord* record);
void BuildGarageDoorLeaf(PlanObject* door, OpeningRecord* record);
void BuildArchDoorLeaf(PlanObject* door, OpeningRecord* record);

// The parts of a custom door (512) or window (626) scaled from its file into its opening, with
// its cut-out.
void BuildCustomOpening(PlanObject* item);

// The hardware of a door on both faces of its leaf, at its swing.
void BuildDoorExtras(PlanObject* door, OpeningRecord* record);
