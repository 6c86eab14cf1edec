// Generated parts of wall items.
#include "building/walls/wall_attachment_parts.h"

#include "core/records/plan_object.h"

// The door, window, symbol and cabinet builders are still to come: an item keeps the parts it has.
void RegenerateWallAttachment(PlanObject* attachment) {
    (void)attachment;
}

// The library's file choice is still to come: the opening keeps no custom parts.
void LoadCustomOpeningFile(PlanObject* opening) {
    (void)opening;
}
