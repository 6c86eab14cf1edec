// The cut-away of the 3D view: a clipping plane, square to one axis of the scene's box, that the
// slider beside the view moves through the design so that its inside shows. The position and the
// mode (axis and kept side) are design settings (`CutawayState`, `CutawayMode`); the box, its range
// along the axis and the plane are worked out again whenever a frame needs them. Every 3D drawing
// path calls ComputeSceneExtents and ApplyCutawayPlane after its camera and passes the plane in
// g_Frame.cutawayPlane to clip plane 0, which it enables while the position is not 0.
//
// Mode 4 (heights) and the reflections: while a mirrored image is drawn (g_Frame.reflectionPass set),
// ApplyCutawayPlane puts the plane at the mirror height g_Frame.mirrorHeight instead of the slider's
// position, so the mirrored scene is clipped at the reflecting surface. The reflection pass sets both
// fields, then calls ApplyCutawayPlane before it draws.
#pragma once
#include <windows.h>

#include <cstdint>

// Cut-away modes: which axis the slider moves along and which side of the plane stays.
constexpr int16_t kCutawayFromBack = 0;    // z <= largest z - position
constexpr int16_t kCutawayFromLeft = 1;    // x >= smallest x + position
constexpr int16_t kCutawayFromFront = 2;   // z >= smallest z + position
constexpr int16_t kCutawayFromRight = 3;   // x <= largest x - position
constexpr int16_t kCutawayFromTop = 4;     // heights

// Pixel sizes of the slider: the thumb, how close to the pane's ends it goes in a drag and on a click.
constexpr int kCutawayThumbWidth = 30;
constexpr int kCutawayThumbHeight = 18;
constexpr int kCutawayDragMargin = 18;

struct CutawaySlider {
    // Smallest height, x and z, then largest height, x and z, each widened by 100 inches.
    float box[6];
    // The box's extent along the mode's axis, never 0; the slider maps 0..range onto its pane.
    float range;
    HWND pane;   // SlicePaneClass, the slider's scale
    HWND thumb;  // SliceTrackClass, the thumb on it
};

extern CutawaySlider g_Cutaway;

// Recomputes the box and the range from the objects of every floor (mode 4 counts the 3D-only
// parts as well). Nothing without a design or its settings.
void ComputeSceneExtents();

// Works the clipping plane out of the mode, the position, the box and the range into
// g_Frame.cutawayPlane (a, b, c, d: the points with a x + b h + c z + d >= 0 stay). An unknown mode
// leaves the plane as it was.
void ApplyCutawayPlane();

// Where the thumb's centre sits for the current position, in pane client pixels, between the
// drag margins; and the position a drag (`drag` true) or a click puts at a pane y. A drag within
// the margin of the bottom removes the cut-away (0); a click keeps the small position it points at.
int CutawayThumbCentre(int32_t position, int paneHeight, float range);
int32_t CutawayPositionAt(int y, int paneHeight, float range, bool drag, int* thumbCentre);

// Places the thumb for the current position and repaints it. Nothing without a design or a thumb.
void PositionCutawayThumb();

// Repaints the pane and the thumb at once (after a saved view or an undo brought a new position).
void RedrawCutawaySlider();

// A left press on the pane: the thumb jumps under the cursor, then follows it as in a drag.
void JumpCutawayThumb(HWND pane);

// Moves the thumb, the position and the 3D view (fast frames) with the cursor until the mouse
// buttons are up; then one full-quality frame, and selected animation keys take the cut.
void DragCutawayThumb();

// "Remove Cut-Away": the position becomes 0, the view is redrawn, the thumb goes to the bottom.
void RemoveCutaway();

// The slider's context menu with its one item; true when "Remove Cut-Away" was chosen (and done).
bool ShowCutawayMenu(HWND window);
