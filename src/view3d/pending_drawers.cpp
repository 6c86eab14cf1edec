// The scene drawers still to come, in their least form: most draw nothing.
#include "view3d/pending_drawers.h"

#include "view3d/record_drawers.h"

// Until their display-list twins exist, the fast pass (and the pick drawn through it) draws the
// openings' parts and the projected records as the full-quality pass does.
void DrawSceneRecordOpeningFast(SceneRecord* record, int16_t mode) {
    DrawSceneRecordOpening(record, mode);
}
void DrawSceneRecordProjectedFast(SceneRecord* record, int16_t mode) {
    DrawSceneRecordProjected(record, mode);
}

