// The plan view's two off-screen pictures and the drawing context of tool feedback.
// - The back buffer holds the painted plan (background, grid, trace image, objects) between paints.
// - The presentation buffer is what the window shows: a feedback frame restores it from the back
//   buffer (which erases the last feedback), draws the feedback into it and copies it to the window
//   in one step, so feedback never flickers and never leaves traces. A frame touches only what the
//   feedback covers: the area drawn since the last restore is what the next restore puts back and
//   what, with the last frame's, the window is given.
// Both cover the view's client area in its logical units and are made anew after every paint and
// at the start of every tool drag, so their size follows the window. While the design shows its
// elevation view every operation works on the elevation view's buffers instead.
#pragma once
#include <windows.h>

// Replace the back buffer with a new one filled with the design's background; free it. Nothing
// (no buffer) without a current design with settings or a plan view.
void CreatePlanBackBuffer();
void FreePlanBackBuffer();

// Replace and free the presentation buffer. Creation that fails leaves none.
void CreatePresentationBuffer();
void FreePresentationBuffer();

// The context to draw feedback into: the presentation buffer's while it exists, else a context of
// the window from the system. Null without a current design with settings. Give it back with
// ReleasePlanDC, which releases only a context taken from the system.
HDC GetPlanDC(HWND window);
void ReleasePlanDC(HWND window, HDC dc);

// Copies the presentation buffer to the plan view. Nothing without both. While the window is
// known to show the restored plan but for the last frame's feedback, only that feedback's area and
// what was drawn since the last restore are copied.
void FlushPlanBackBuffer();
// Whoever draws on the plan view's window itself, or moves its pixels, calls this: the next
// FlushPlanBackBuffer copies the whole buffer again.
void ForgetShownFeedback();
// Copies the painted plan into the presentation buffer and draws the selection highlights of the
// active floor over it; shows nothing until FlushPlanBackBuffer. Nothing unless both buffers exist.
// The result is kept: while nothing was painted into the back buffer and the highlights would come
// out the same, a later call copies back from it only what was drawn into the presentation buffer
// since (the buffers record the areas drawn into them).
void RestoreFeedbackBuffer();

// The frames of a drag: the plan and the selection do not change under them, so the plan with its
// highlights is copied in once and kept. RestoreDragBase puts the kept copy into the presentation
// buffer, making it first with RestoreFeedbackBuffer when none is kept (or in an elevation view,
// which keeps none). ForgetDragBase drops the copy: at each press, and whenever the feedback
// buffer is restored anew (the plan was painted or scrolled, the selection changed).
void RestoreDragBase();
void ForgetDragBase();
