// The scene drawers still to come, in their least form: most draw nothing.
#include "view3d/pending_drawers.h"

#include "view3d/record_drawers.h"

// Until the display-list drawers exist, the fast pass (and the pick drawn through it) draws each
// record as the full-quality pass does.
void DrawSceneRecordFast(SceneRecord* record, int16_t mode) {
    DrawSceneRecordTextured(record, mode);
}
void DrawSceneRecordOpeningFast(SceneRecord* record, int16_t mode) {
    DrawSceneRecordOpening(record, mode);
}
void DrawSceneRecordProjectedFast(SceneRecord* record, int16_t mode) {
    DrawSceneRecordProjected(record, mode);
}

