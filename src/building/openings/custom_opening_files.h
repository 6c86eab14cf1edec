// Custom doors, windows and skylights read from the library's template files (.QTF), with their
// names from the information file beside each (.qti, [Description] AttachmentName); the chosen
// file applied to the selection ("Custom Door Type", "Custom Window Type"); door hardware read from
// a workshop object file (.QOB).
#pragma once

struct PlanObject;

// Reads the file chosen in the doors or windows library (GetSelectedPreviewFile) into the door's
// or window's custom part lists: outlines (kind 61), slabs (128 and 158) and lines (every other
// kind), each owned by the opening on its floor, and names it from the information file (no name
// for a missing key or "Done"). The lists are read afresh and take the place of the old ones only
// once the file was read; without a file the opening keeps its parts and name and the user reads
// "Cannot find the custom door file." (doors library) or "... window file.". Nothing without a
// design, an object or its record. True when the file was read.
bool LoadCustomOpeningFile(PlanObject* opening);

// The same for a skylight's file lists (outline 61, bars 19, panels 128, 158 and 165; any other
// kind is dropped), each part laid flat into the plan; its placed parts stay. "Cannot find the
// custom skylight file." without a file. True when the file was read.
bool LoadCustomSkylightFile(PlanObject* skylight);

// Applies the chosen library file to the selected doors (doors library) or windows and skylights
// (windows library) of the current floor: each becomes custom and is read and laid out again
// (skylights refitted about their centre and tested on their roof). Only openings whose file was
// read count; when any did, the views are redrawn and one undo step is stored ("Custom Door Type"
// or "Custom Window Type"). Skylights their roof can no longer hold are removed, and the user told
// so once. Returns how many openings changed.
int ChangeCustomOpeningType();

// Replaces the door's hardware group by the objects of a workshop object file (the door's record
// list kHardwarePartList): one group (kind 214) of the file's objects on the current floor,
// centred on the plan view and, in height, about 0. Nothing without a design, a door, its record
// or a path; the old hardware stays when the file cannot be read.
void LoadDoorHardware(PlanObject* door, const char* path);
