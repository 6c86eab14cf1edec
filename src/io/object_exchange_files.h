// Object files handed between the design program and its companions: the workshop's object file
// (Vextor.TMP) and the cabinet designer's cabinet object file (QNCabinet.TMP).
#pragma once

struct CabinetObjectRecord;

// Reads an object file into the current design (on the active floor while importIntoActiveFloor
// is set), its objects selected. Sets g_App.returnedObject to the object made (null when none)
// and g_App.returnedObjectName to the name the file gives it (empty when none). True when the
// design has a working floor after the read; false on any failure, after its own message.
bool LoadObject2DFile(const char* path);

// Reads a cabinet object file into a new object of the current design. On success `*record`
// receives the cabinet-object record (owned by the caller until it is given to an object) and
// g_App.returnedObject the object made.
bool LoadCabinetObjectFile(const char* path, CabinetObjectRecord** record);

// The elevation a cabinet-object record carries, in inches; 0 for null.
float CabinetObjectElevation(const CabinetObjectRecord* record);
