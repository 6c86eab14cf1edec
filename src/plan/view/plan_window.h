// The plan view window (class MainClass) inside each design window: painting, the crosshair guide
// lines that follow the cursor, middle-button panning, and what the shell asks of it besides
// core/needs/needs_plan_view.h. The window procedure (shell/plan_view_window.cpp) only decodes its
// messages; each case is a plain function here that tests call directly.
#pragma once
#include <windows.h>

#include "core/needs/needs_plan_view.h"

struct SelectedSegmentRecord;

// Removes the crosshair guide lines when the current design shows them and they are drawn. The
// main loop calls it for a mouse move over any other window, and so do the frame, the tools'
// drags and the point entry.
void EraseCrosshairGuides();
// Draws the guide lines through a plan point (x, height, y) on the view's own context in NOT-XOR,
// so a second call at the same point removes them. Nothing without the view's context.
void ToggleWindowGuideLines(HWND view, const float* point);
// Draws the crosshair guide lines at the cursor when the cursor is over the current plan view
// and the current design shows them.
void DrawCrosshairGuides();
// Moves the guide lines to the point of a mouse move: erases them where they were and draws them
// at the snapped cursor point (lParam: signed device x and y of the view).
void MoveCrosshairGuides(HWND view, LPARAM lParam);

// Paints the view: its design is current for the paint (a view that was not the current one is
// painted in the plain top-view direction), the update area is painted through the plan painter,
// and the guide lines are drawn again at the cursor. Everything is as it was afterwards.
void PaintPlanView(HWND view);
// A mouse move: the quick-start screen's hover, or the guide lines or the hover feedback.
void TrackPlanMouse(HWND view, LPARAM lParam);
// Pans with the middle button held: the hand cursor and the Pan tool for the duration of the drag,
// then the views are redrawn.
void PanWithMiddleButton();
// A new view's own device context takes the hollow brush and the transparent text background it
// keeps for its whole life.
void PreparePlanViewContext(HWND view);
// The view goes: its Document (with its settings record) is freed and forgotten wherever it was
// current, and the view too when it was the current plan view.
void ReleasePlanViewDesign(HWND view);

// Window procedure of MainClass (shell/plan_view_window.cpp). Its window long 0 holds the
// design's Document, which the plan view owns.
LRESULT CALLBACK PlanViewWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
