// The cut-away slider's services the shell calls, in their least form until the slider exists.
#include "view3d/window/scene_views.h"

void ComputeSceneExtents() {}

void PositionCutawayThumb() {}
