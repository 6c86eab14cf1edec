// Design files: the whole design written to and read from one file.
#pragma once

// Writes the current design to `path`. False when no design is open or the file cannot be written
// (after its own message); saveFailed stays raised after any failure and is cleared on success.
bool SaveDesignFile(const char* path);

// Reads the design at `path` into the open design window's Document, replacing its floors,
// objects and settings. True when it was read and has its three floors; false after its own
// message, or without one when the file cannot be opened.
bool LoadDesignFile(const char* path);
