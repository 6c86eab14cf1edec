// Palette files (.QNPAL, little-endian): one palette's sections and entries, exported and imported
// by the palette commands. The palettes section of design files is declared in
// core/needs_materials.h.
#pragma once

struct PaletteEntry;

// Writes the active palette of the current design to a new palette file at `path`, replacing any
// file there. False without a design or an active palette, and (after the message "An error was
// encountered while attempting to create a Palette file...") when the file cannot be created or
// written whole; a file that could not be written whole is removed.
bool SavePaletteFile(const char* path);

// Reads a palette file: its section flags and titles go into the active palette, its entries into
// the entries from `target` on (the importer makes the target's palette active first). A file cut
// short fills what it holds and succeeds. False without a design, a target or an active palette,
// and silently when the file cannot be read; false after the unrecognised-format message for a
// file of another version or a damaged one, which changes nothing.
bool LoadPaletteFile(const char* path, PaletteEntry* target);
