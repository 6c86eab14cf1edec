// Palettes on disk: palette files (.QNPAL, little-endian), one palette's sections and entries
// exported and imported by the palette commands, and the palettes section of the design stream.
#pragma once
#include <cstdint>

#include "core/records/palettes.h"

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

// The palettes section of the design stream (design, undo and recovery files, object files), from
// version 11000: every palette of the current design with its sections and entries. Nothing is
// written or read for an older version or without a design with settings (the reader then
// returns true). The reader replaces the design's whole palette list; false on damaged or
// cut-short data (the stream is then marked damaged and the design keeps the palettes read so far).
void WriteDesignPalettes(int32_t version);
bool ReadDesignPalettes(int32_t version);

// The same section in an exchange file (versions 10000 and later): the same records, every tag,
// count and value little-endian.
void WriteExchangePalettes();
bool ReadExchangePalettes();
