// The animation paths of the design (kind 228), as the menus, the 3D commands and the plan reach
// them: counting and selection, aiming and snapping their keys, the camera into the keys and back,
// playing them in the 3D view, exporting them as video and ordering them.
#pragma once
#include <cstdint>

// CountAnimationPaths, AimAnimationViews, JumpCameraToPathKey, ShowAnimationPathNameDialog,
// CreateAnimationPath, AnyPathPointSelected.
#include "core/needs/needs_exchange.h"

struct PlanObject;

// The parts of the live camera a control changed; ApplyCameraToPathPoints copies only those.
constexpr uint32_t kCameraHeading = 0x01;
constexpr uint32_t kCameraPitch = 0x02;
constexpr uint32_t kCameraEyeHeight = 0x04;
constexpr uint32_t kCameraRenderStyle = 0x08;
constexpr uint32_t kCameraTrensa = 0x10;
constexpr uint32_t kCameraCutawayDirection = 0x20;
constexpr uint32_t kCameraCutawayDepth = 0x40;
constexpr uint32_t kCameraSunlight = 0x80;

// Copies the named parts of the live camera into every selected key of the selected paths on the
// current floor, so that a path follows what the user sets up in the 3D view. Nothing while the
// elevation view is open. No undo step.
void ApplyCameraToPathPoints(uint32_t parts);

// Turns every selected key of the path along the path; one undo step "Snap Path Views" when a
// point was selected.
void SnapPathViews(PlanObject* path);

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
