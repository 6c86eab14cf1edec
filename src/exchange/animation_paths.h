// The animation paths of the design (kind 228), as the menus, the 3D commands and the plan reach
// them: counting and selection, aiming and snapping their keys, the camera into the keys and back,
// playing them in the 3D view, exporting them as video and ordering them.
#pragma once
#include <cstdint>

// CountAnimationPaths, AimAnimationViews, JumpCameraToPathKey, ShowAnimationPathNameDialog,
// CreateAnimationPath, AnyPathPointSelected, SnapPathViews, ApplyCameraToPathPoints and its parts.
#include "core/needs/needs_exchange.h"

// Plays the animation along the active paths (with `selectedOnly`, only the segments whose start
// point is selected), each frame rendered in the 3D view; with `exportVideo` the 3D view takes the
// video size and the frames go into the open video. True when it ran to its end (no ESC, no too
// short segment, no failed stream).
bool RenderAnimationFrames(bool exportVideo, bool selectedOnly);
// Exports the animation as a video file (File > Export > Animation...); 1 after a complete export.
int ExportAnimationVideo();
// The "Animation Paths" organiser (template ANIMATION_ORGANIZE) that sets the paths' play order;
// 1 after OK.
int ShowAnimationOrganizer();
