// Opening an object of the plan in the 3D object workshop: the exchange file it is handed, the
// command line that starts it, and what the design remembers while it runs.
#pragma once
#include <cstddef>

struct PlanObject;

// Writes the selected objects to "Vextor.TMP" in the user data folder into `path` (size `size`),
// removing the file an earlier run left first, with the wait cursor shown. False when the path does
// not fit or the write fails; a stale file never stands for the object.
bool WriteWorkshopFile(char* path, size_t size);

// Starts the workshop on the written file `path` (nullptr: the write failed) for a design in
// metric units or not. On success the workshop is marked open on `source` and the current design;
// otherwise the "3D Vextor Cannot Open" message is shown and the workshop marked closed. The
// program's path is quoted, since its folder may hold blanks.
bool StartWorkshopProgram(const char* path, bool metric, PlanObject* source);

// The object menus' workshop item and a library object's double click: asks to restart a
// workshop already open, selects the object's outermost group alone, writes it unturned and starts
// the workshop on it. Nothing happens unless the object is selected, the program and user data
// folders are known and the answer is Yes. Stores no undo step; true when the workshop started.
bool LaunchWorkshopOnObject(PlanObject* obj);
