// Fitting the doors, windows and other attachments of walls to their sections.
#include "core/needs_scene.h"
#include "core/needs_walls.h"
#include "core/plan_object.h"

// The fitting of attachments is not built yet: every attachment keeps its place and counts as
// fitting.
int16_t FitWallAttachments(PlanObject* wall) {
    (void)wall;
    return 0;
}

bool FitWallAttachment(PlanObject* attachment, uint8_t refresh) {
    if (attachment && refresh) {
        RefreshObject3D(attachment);
    }
    return true;
}

int16_t LayoutWallAttachments(PlanObject* attachment) {
    (void)attachment;
    return 0;
}
