// Object files handed between the design program and the object workshop (Vextor.TMP, the
// workshop's .QOB files): the selected object written for the workshop, and an object file read
// into the current design, in every version from 10000 to 10004.
#pragma once
#include <cstdint>

struct Layer;
struct PlanObject;

// Writes the first selected 3D object of the working floor, taken with its outermost group, as an
// object file of version 10004: its floor record, its tree, the profile parts of its first member
// after the profile layer record, then the end tag, the design's palettes and the custom colours.
// An empty selection writes a body of the end tag alone. The file is written beside its place and
// only a whole file takes it. False, with no message, without a design with settings or when the
// file cannot be written whole.
bool SaveObject2DFile(const char* path);

// Writes one object as a tree: its record (a dimension writes none of its own), then its members,
// bracketed by 202 and 203 for a top-level group whose first member is not a dimension label. In
// clipboard mode an object that is not selected writes nothing.
void WriteObject2DTree(PlanObject* obj);

// Reads an object file into the current design. Every object read but a group becomes a library
// object (a 2D object when the file's .OBD side file says Object2D = 1 under Style) on the working
// floor, selected; groups are let go and their members kept; the workshop's profile parts become
// component parts of the first object read. Sets g_App.returnedObject to the first object read
// (null when none) and g_App.returnedObjectName to the name the file's settings give. True when
// the file was read and the design has a working floor. False without a design and plan view,
// for a file that cannot be opened (no message), and for a version the program does not read or a
// damaged or cut-short file (with the unrecognized-format message; nothing of the file stays in
// the design). Every false sets g_App.objectReadFailed, which a successful read clears.
bool LoadObject2DFile(const char* path);

// The three steps of a read, for readers of the workshop's files that put the objects elsewhere.
// The stream holds the file. ReadObjectFileHeader reads the version (the stream's ReadVersion)
// and returns it. ReadObjectFileSettings reads the workshop's settings (a fixed record in 10000, a
// block with its length after it; a block beyond the workshop's 2880 bytes is cut to them) and
// sets g_App.returnedObjectName; false on damage. ReadObjectFileBody reads the records up to the
// end tag or the end of the file into the working floor, or, with a parent, as the parent's
// generated parts (deselected) and component parts; false on damage, after freeing every object
// it had added.
int32_t ReadObjectFileHeader();
bool ReadObjectFileSettings();
bool ReadObjectFileBody(PlanObject* parent);

// Reads one object record (its tag read) into a new object on `layer`, linked to it when `link`
// is set, selected, its 3D records refreshed when linked. Null for a damaged record (the stream
// then marked damaged), an object without points that is no group, or one with a point beyond a
// million either way or not a number.
PlanObject* ReadObject2D(Layer* layer, bool link);

// Reads a version-10000 object file into the working floor while the reader's insert mode is on
// (otherwise nothing is added): each object a library object with the file's line colour as its
// fill, lowered by the working floor's base elevation, selected; every object's extents are then
// recomputed. False, with no message, without a design and plan view, for a file that cannot be
// opened or of another version, and for a damaged one (nothing of it stays).
bool LoadOldObjectFile(const char* path);
