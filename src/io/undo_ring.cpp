// The undo ring in its least form: no snapshot is written yet, but the ring positions and the
// design's change count behave as the close question and the menus expect.
#include "io/undo_ring.h"

#include <windows.h>

#include <cstring>

#include "core/app_state.h"
#include "core/check.h"
#include "core/document.h"

void ResetUndoRing() {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return;
    }
    doc->undoOldest = doc->undoNewest = doc->undoCurrent = -1;
}

void StoreUndoState(const char* caption) {
    Document* doc = g_App.currentDocument;
    if (!doc || !caption) {
        return;
    }
    // A caption must fit its slot's label: callers cut longer names (an add-on's display name)
    // before they store a step.
    CHECK(strlen(caption) < kUndoLabelSize);
    doc->undoCurrent = doc->undoCurrent < 0 ? 0 : (doc->undoCurrent + 1) % kUndoSlots;
    lstrcpynA(doc->undoLabels[doc->undoCurrent], caption, kUndoLabelSize);
    if (strcmp(caption, " ") != 0) {
        ++doc->redoCount;
    }
}

void PurgeDocumentUndoFiles(Document*) {}
