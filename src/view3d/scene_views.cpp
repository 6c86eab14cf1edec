// The 3D navigation services the shell calls, in their least form until the 3D pane's navigation
// exists.
#include "view3d/scene_views.h"

void ComputeSceneExtents() {}

void PositionCutawayThumb() {}

void SetViewCursorForTool() {}
