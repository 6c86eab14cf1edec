// The frames of a selection being moved, turned or resized by a tool. The plan under a drag does
// not change, so it is never drawn again: each frame either draws the selection, displaced by the
// drag record, over a fresh copy of the plan painted before the press (the default), or, in the
// XOR mode (plan/plan_view_state.h), draws the last frame's selection again to erase it and the
// new one in XOR.
#pragma once
#include <windows.h>

#include <cstdint>

struct DragRecord;
struct Layer;

// Forgets the last frame: the next frame erases nothing. At every press.
void BeginDragFrames();

// Draws what a tool shows over its frame besides the selection (live dimensions), given the frame's
// drag record.
using DragFrameOverlay = void (*)(HDC dc, const DragRecord* drag);

// One frame of the selected objects of the floors from the design's first, drawn with the drawing
// flags and the drag record, and shown in the plan view. The overlay (or null) is drawn over the
// frame before it shows; in the XOR mode it is left out, as a second XOR pass could not take its
// texts away again.
void DrawDragFrame(int32_t flags, const DragRecord* drag, DragFrameOverlay overlay = nullptr);

// The selected objects of the floors from `first` drawn in XOR (the pen's colour inverted against
// what lies under it): drawn twice with the same arguments, the picture is as it was.
void DrawSelectionXorPass(HDC dc, Layer* first, int32_t flags, const DragRecord* drag);
