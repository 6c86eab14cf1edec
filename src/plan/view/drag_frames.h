// The frames of a selection being moved, turned or resized by a tool. The plan under a drag does
// not change, so it is never drawn again: each frame either draws the selection, displaced by the
// drag record, over a fresh copy of the plan painted before the press (the default), or, in the
// XOR mode (plan/view/plan_view_state.h), draws the last frame's selection again to erase it and the
// new one in XOR.
#pragma once
#include <windows.h>

#include <cstdint>

struct DragRecord;
struct Layer;
struct PathPoint;
struct PlanObject;

// Forgets the last frame: the next frame erases nothing. At every press.
void BeginDragFrames();

// Draws what a tool shows over its frame besides the selection (live dimensions), given the frame's
// drag record.
using DragFrameOverlay = void (*)(HDC dc, const DragRecord* drag);

// A wall whose segment from `first` to `second` is dragged across itself: `placed` once the
// snapping has given the segment its new ends (x1, y1, x2, y2).
struct WallReshapeFrame {
    PlanObject* wall;
    const PathPoint* first;
    const PathPoint* second;
    bool placed;
    float ends[4];
};

// One frame of the selected objects of the floors from the design's first, drawn with the drawing
// flags and the drag record, and shown in the plan view. The overlay (or null) is drawn over the
// frame before it shows; in the XOR mode it is left out, as a second XOR pass could not take its
// texts away again. With `reshape` the reshaped wall's body is drawn where the segment now runs,
// over the frame; in the XOR mode it stands instead of the selection (nothing until it is placed).
void DrawDragFrame(int32_t flags, const DragRecord* drag, DragFrameOverlay overlay = nullptr,
                   const WallReshapeFrame* reshape = nullptr);

// The selected objects of the floors from `first` drawn in XOR (the pen's colour inverted against
// what lies under it): drawn twice with the same arguments, the picture is as it was.
void DrawSelectionXorPass(HDC dc, Layer* first, int32_t flags, const DragRecord* drag);
