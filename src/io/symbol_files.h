// The symbol prototypes: for every symbol code a 2D prototype (its plan drawing) and a 3D
// prototype (its model), read at start-up from the symbol files (.QTM) of the content library's
// "OBJECTS\SYMBOL2D" and "OBJECTS\SYMBOL3D" folders into AppState::symbolPrototypes2D and
// symbolPrototypes3D. A prototype is a bare object whose Kind is the code; its parts hang on its
// FirstChild list. Prototypes belong to the program, never to a design: their parts point into no
// design, and consumers copy them.
#pragma once

struct PlanObject;

// Builds both prototype lists (replacing any), with the stored serials of the parts dropped and
// the current design's serial counters left as they were. Needs an open design window, whose
// reader state the files are read with. A missing or unreadable file leaves its code's prototype
// without parts; a file of a version the program does not read also shows the unrecognized-format
// message. Without a library folder both lists stay empty.
void LoadSymbolPrototypes();

// The two halves of LoadSymbolPrototypes, for callers that set the read mode themselves.
void LoadSymbols2D();
void LoadSymbols3D();

// Reads one symbol file into `prototype` (parts appended, each taking the prototype's code as its
// Kind, selected) and centres the parts. False when no design window is open, the file cannot be
// opened, or its version is not one the program reads (after the message).
bool LoadSymbolFile(const char* path, PlanObject* prototype);

// Moves the parts of the prototype's FirstChild list (with `componentParts`, its ComponentParts
// list) so that their extent is centred in x on 0 and, by the code's placement, centred in plan y
// on 0 or with its back edge at plan y 0.
void CentreSymbolPrototype(PlanObject* prototype, bool componentParts);

// The first prototype of a list (symbolPrototypes2D or symbolPrototypes3D) whose Kind is `code`;
// lent. Null when none.
PlanObject* FindSymbolPrototype(PlanObject* list, int code);

// Frees both prototype lists with their parts.
void FreeSymbolPrototypes();
