// The animation paths of the design (kind 228), as the menus and the 3D commands reach them.
#pragma once
#include <cstdint>

// CountAnimationPaths, AimAnimationViews, JumpCameraToPathKey, ShowAnimationPathNameDialog: the
// number of animation paths on every floor of the current design that pass each filter asked for
// (selected, active: numbered, not -1, named `name` exactly; 0 without a design), and what the
// plan's menus ask of the paths.
#include "core/needs/needs_exchange.h"

// Copies the current camera (the walk-through camera when `walkThrough`) into the selected points
// of animation paths; nothing yet (see PENDING.md).
void ApplyCameraToPathPoints(bool walkThrough);

// Plays the animation along the active paths (only the selected ones with `selectedOnly`), each
// frame rendered in the 3D view, handing the frames to the video writer when `exportVideo`; true
// when it ran to its end. Nothing yet: false.
bool RenderAnimationFrames(bool exportVideo, bool selectedOnly);
// Exports the animation as a video file (File > Export > Animation...); 0 yet.
int ExportAnimationVideo();
// The "Animation Paths" organiser (template ANIMATION_ORGANIZE) that sets the paths' play order;
// nonzero after OK. Nothing yet: 0.
int ShowAnimationOrganizer();
