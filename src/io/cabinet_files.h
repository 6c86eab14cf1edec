// Cabinet object files and the cabinet group header of object trees.
#pragma once

struct PlanObject;

// Writes the cabinet header of a cabinet group (a group of Subkind 136) after its tag 206,
// with the group's Elevation.
void WriteCabinetHeader(PlanObject* group);
