// Custom object files (.VXQ): groups of meshes and shapes an add-on made, stored as the object
// records of its exchange file, imported into the working floor.
#pragma once

// True when the path is longer than four characters and ends in ".vxq" in any case.
bool HasVxqExtension(const char* path);

// Reads a custom object file of version 8000 or 12000 into the working floor: its objects and
// groups, selected, the members of a custom object (a group of Subkind 194) reflective and without
// outline; then the design's serial counters are raised above the serials read, the views redrawn
// and the 3D scene rebuilt. False, with no message, without a design and plan view or for a file
// that cannot be opened; false after the unrecognized-format message for another version or a
// damaged file, whose objects read before the damage stay in the design. Every false sets
// g_App.objectReadFailed, which a successful read clears.
bool ImportCustomObjectFile(const char* path);
