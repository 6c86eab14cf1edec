// Estimation files (.QEF): the design the estimator works on, so that an estimate can be reopened
// without the main program. Only the design is kept: the settings block, the floors and their
// objects with their points, in the big-endian design stream of version 10450 with the
// estimator's 4046-byte settings block. No estimate, costs, rooms or framing options are kept:
// after opening, the estimate is computed again from what the file holds.
#pragma once
#include <cstdint>

// The version written, and the versions read.
constexpr int32_t kEstimationFileVersion = 10450;

// Writes the current design to `path`, through a new file that replaces the old one only once it
// is written whole. Afterwards the design's settings no longer mark it modified. False without a
// design, or after the "File Save Error" message when the file cannot be written.
bool SaveEstimationFile(const char* path);

// Replaces the current design's floors, objects and settings by the file's. The file is read into
// a design of its own, which replaces the current content only when the file was read whole and
// has the floors "First Floor", "Second Floor" and "Third Floor"; otherwise the current design is
// left exactly as it was. False without a design, when the file cannot be opened (no message),
// for a version the estimator does not read (after the unrecognized-format message), and when the
// file is damaged, cut short or lacks one of the three floors.
bool LoadEstimationFile(const char* path);

// The same from the design stream, which holds a whole estimation file from its start (loaded or
// in memory). The unrecognized-format message is shown while the stream is still open.
bool ReadEstimationStream();

// The settings block of an estimation stream being read at `version` (int32 length, not trusted,
// then the bytes of that version), read over a new block with the estimator's defaults and
// repaired; it becomes the current design's settings, the old ones freed. False, nothing changed,
// for a version without a block size, when out of memory or when the block is cut short.
bool ReadEstimationSettings(int32_t version);

// int32 4046 and the current design's settings block as it lies in memory.
void WriteEstimationSettings();

// Every floor of the current design with its objects, then the end tag.
void WriteEstimationLayers();
