// Design files: the whole design written to and read from one file (.QRO, also opened as .QSH
// and .QDV), written at version 11500 and read in every version from 10000 to 11500.
#pragma once
#include <cstdint>

// Writes the current design to `path` as a version-11500 file. The file is written beside the
// target under a temporary name, every write and the final flush checked, and only then put in
// the target's place, so a failed save never harms the file that was there. True when the design
// was saved (its Modified setting cleared, saveFailed cleared); false without a design, or after
// the "File Save Error" message when the file could not be written or replaced. saveFailed stays
// raised after any failure.
bool SaveDesignFile(const char* path);

// Writes what `writeContent` puts into the stream to `path`: into a new file beside the target,
// every write, the flush and the close checked, and only then moved into the target's place. A
// failure leaves the file that was there untouched and no temporary file behind. False on any
// failure, without a message. `expectedBytes`, when the writer knows about how much it writes, is
// the size the stream's buffer is made for at once (BeginWriteBuffer).
bool WriteStreamToFileSafely(const char* path, void (*writeContent)(), int32_t expectedBytes = 0);

// For the files the program keeps for itself while it runs (undo snapshots): the content is
// written once into the stream's buffer, starting in the caller's `block` of `capacity` bytes
// (BeginWriteBufferInto; null for none), and from there over `path` and, once `path` holds it
// whole, over `copyPath` (when given), each in place (WriteBytesOverFile). The files are not
// forced to the disk: they outlive a crash of the program, which is what they are kept for. The
// result is that of `path`; a write that fails for want of room leaves the file it was meant for
// as it was.
bool WriteStreamToWorkFiles(const char* path, const char* copyPath, void (*writeContent)(), uint8_t* block,
                            int32_t capacity);

// The same for a file the user chose: a read-only target or any failure shows the "File Save
// Error" message (task-modal) and returns false.
bool WriteStreamToFileOrWarn(const char* path, void (*writeContent)());

// Reads the design at `path` into the current design window's Document, replacing its floors,
// objects, settings, texture table, terrain, elevation layer and the sections the file holds, then
// runs the passes that rebuild what is derived from them. The file is read into the design while
// its previous content is held apart: a file of another version, a damaged or cut-short file or
// one without the floors "First Floor", "Second Floor" and "Third Floor" is refused with the
// unrecognized-format message and the design is put back exactly as it was. Returns false then,
// and without a message when no design window is open or the file cannot be opened.
bool LoadDesignFile(const char* path);
