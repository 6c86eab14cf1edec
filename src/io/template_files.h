// Template files (.QTF): plan objects saved from a design, in the layout of a design file of any
// version from 10000 to 11500, whose objects are added to the open design. Library templates,
// custom doors, windows and skylights, trim profiles and the cabinet code's scratch files use them.
#pragma once

// Reads the template at `path` into the current design: its settings are passed over and its
// objects are added, selected and in the design's current plan, to the current floor (or to the
// layer a loader prepared in AppState::templateFloor). True when the file was read. False without
// a message when no design window is open or the file cannot be opened; false after the
// unrecognized-format message for a version the program does not read.
bool LoadTemplateFile(const char* path);

// Reads the floors section of a template (after its settings) into the current design, up to tag
// 400, the end of the data, or, while a loader reads into its own layer, tag 1999. Floor records
// are passed over; a protected group (GroupCode not 0) is not taken over, except while the library
// places a 2D symbol (LibraryDetailMode), which also marks its detail objects. A room set read onto
// a floor joins the floor's own set, its walls re-keyed to their new points: a template never
// replaces the floor's rooms (a loader's private layer takes it as its own). While the library
// places a template (LibraryRoomsMode), one older than 11400 is read only onto a floor with a room
// set: the floor's objects and set wait aside, the template's rooms are built as an older design's
// and join the set, and the floor's objects come back in front; a failure on the way gives the
// floor back as it was. False when the section is damaged (the stream is then marked damaged);
// apart from that older template, what was read before stays.
bool ReadTemplateBody();
