// The custom doors, windows and skylights of the doors and windows libraries: each a template
// (.QTF) written with the program's own design writer, holding the parts a custom opening is built
// from (outlines, kind 61; slabs, kinds 128 and 158, each with its depth; drawn lines, kind 19),
// drawn upright with x across the opening and up as negative height; its information file (.qti,
// [Description] AttachmentName) and its preview (.QPV), the parts seen from the front.
#pragma once
#include <string>

struct Layer;

// Writes every custom opening below the shared data folder, building each on `floor` (which it
// leaves empty). False when a file could not be written.
bool WriteCustomOpenings(const std::string& shared, Layer* floor);
