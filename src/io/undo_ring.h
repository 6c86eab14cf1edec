// The undo ring of a design on disk: one file per step in the per-user "Undo" folder.
#pragma once

struct Document;

// Empties the current design's ring and stores its present state as the base step; the design's
// change count is not touched.
void ResetUndoRing();

// Stores the current design as the next undo step under `caption` (localised); a caption other
// than null and the single blank " " counts one change of the design.
void StoreUndoState(const char* caption);

// Deletes every undo file of the design, and no other design's.
void PurgeDocumentUndoFiles(Document* doc);
