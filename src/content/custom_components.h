// Custom components: library files whose 2D and 3D objects stand in for a fixture or a unit.
#pragma once

struct LibraryEntry;
struct PlanObject;

// A custom component pressed in the library bar (bar modes 18 to 27) becomes the component of the
// selected fixtures or units of its family.
void ChangeCustomComponentType(const LibraryEntry* entry);

// Lists the component files of the current component library's current folder in the library
// bar (bar modes 18 to 27).
void FillComponentContentList();

// Re-centres the 3D parts of a free-standing unit (a member of kind 88, 98, 121, 122 or 123 with
// attached parts) on its outermost group and turns them to the member's rotation, then rebuilds
// its 3D view. Nothing for null.
void CenterComponentChildren(PlanObject* obj);

// Replaces the content of a free-standing symbol group (a ceiling fan, water heater, furnace, air
// conditioner or heat pump) by the library component chosen for its family: its 2D and 3D objects
// and description. True when the group took a component; false when none is chosen, and the
// group stays as it was.
bool ReplaceCustomComponent(PlanObject* group);

// Rebuilds the parts of a custom component placed on a wall (a plumbing fixture whose opening
// record has style 196) from its component file, fitted to its record; `flag` 0 from the wall
// symbol regeneration. Nothing for null.
void RegenerateCustomComponent(PlanObject* symbol, int flag);
