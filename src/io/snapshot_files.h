// Snapshot files: an undo or recovery file holds the design's path (int32 length and bytes) and
// then the whole design body at version 11500, sun position included. The writer and the loaders
// of undo steps are declared in undo_ring.h; this is what the undo and recovery loaders share.
#pragma once

// Reads the snapshot at `path` into the current design in place of its content, with `keepZoom`
// keeping the design's plan and print zoom (an undo step), and gives the design the path the
// snapshot carried as its storedName. The current floor becomes the first of the three floors
// that is active and visible. False, with the design exactly as it was, when the file cannot be
// opened, is damaged or cut short, is not a snapshot of this program or lacks one of the three
// floors.
bool ReadSnapshotIntoDesign(const char* path, bool keepZoom);

// What follows a snapshot that was read: extents, island cabinets (and, after a recovery, the
// doors and windows of the current floor's walls), the Modified setting, the working elevation,
// the property panel, the palette and plant bars, the 3D scene and the plan view. An undo step
// also deselects what the design's plans do not show.
void RefreshAfterSnapshot(bool recovered);
