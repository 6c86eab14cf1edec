// Animation paths in their least form: no camera is copied into them, no frame rendered or
// exported (the count and the plan menus' requests are in exchange/plan_menu_needs.cpp).
#include "exchange/animation_paths.h"

void ApplyCameraToPathPoints(bool) {}

bool RenderAnimationFrames(bool, bool) {
    return false;
}

int ExportAnimationVideo() {
    return 0;
}

int ShowAnimationOrganizer() {
    return 0;
}
