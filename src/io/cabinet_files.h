// Cabinet group headers: the 158-byte record the cabinet designer makes for a cabinet, kept raw as
// the KindData of a cabinet group (a group of Subkind 136) and stored after tag 206 of a floors
// section.
#pragma once
#include <cstdint>

#include "core/records/cabinet_record.h"

struct PlanObject;

// Writes int32 158 and the header's bytes; nothing for null.
void WriteCabinetHeader(const CabinetHeader* header);

// Reads one header record (int32 length, not trusted, then 158 bytes) into a new header the caller
// owns. With the insert mode on and no cabinet being modified its Elevation becomes the design's
// working elevation. Null when out of memory (the record is skipped) or when it is cut short.
CabinetHeader* ReadCabinetHeader();

// Cabinet object files (.QJV, and QNCabinet.TMP, the cabinet designer's return): a design stream
// without settings, of the cabinet header, the cabinet's member objects and the design's palettes.

// Reads a cabinet object file of version 10450 to 11500 into the working floor: every object read
// selected, those that are neither groups nor library objects made cabinet parts (Kind 136) in the
// plans of the cabinet being modified or the design's current plans, and the selected cabinets
// lowered by their elevation. `*header` receives the file's cabinet header (the caller owns it)
// and g_App.returnedObject the first object read. False with `*header` null: without a design,
// plan view or `header`, for a file that cannot be opened (no message), and after the
// unrecognized-format message for another version, a missing header or a damaged or cut-short
// file, of which nothing stays in the design.
bool LoadCabinetObjectFile(const char* path, CabinetHeader** header);

// Writes the first selected cabinet of the working floor (its outermost group) as a version-11000
// cabinet object file. The cabinet is found before the file is touched: without a selected cabinet
// with a header the file is left as it was and false returned. A file that cannot be written shows
// the "File Save Error" message and leaves the file that was there untouched.
bool SaveCabinetObjectFile(const char* path);

// Writes every object of the sibling list from `first` as an object tree, then int16 400.
void WriteObjectList(PlanObject* first);

// Every selected cabinet part, island cabinet and wall cabinet on every floor: its points lowered
// by its elevation (in display units) and its elevation cleared.
void ApplyCabinetElevations();

// Makes the group the cabinet a read brought in: the header becomes its KindData (the group owns
// it), its Subkind 136 and its Elevation the header's. Only a group can hold a cabinet header: for
// anything else, or no object, the header is freed.
void GiveCabinetHeader(PlanObject* group, CabinetHeader* header);
