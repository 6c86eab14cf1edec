// Scrolling and panning of the plan view. The view's own device context carries the scroll as
// its window origin, so moving the origin moves the whole plan; the design window's (hidden)
// scroll bars keep the position and range in scroll units (one per pixel), and AppState's
// planScrollX and planScrollY the distance scrolled. ScrollPlanViewBy is in core/needs/needs_plan_view.h.
#pragma once
#include <windows.h>

#include <cstdint>

// Scrolls the view's contents by a blit and, with `repaint`, paints the plan again at once into
// the back buffer and presents it. Nothing without either window or for amount 0; the amount is
// held to the bar's range.
void ScrollPlanViewAndRepaint(HWND scrollBar, HWND view, int16_t vertical, int16_t amount, bool repaint);

// Pans the view after the mouse until no button is held. It polls the mouse without dispatching
// messages.
void RunPanDrag(HWND view);

// Scrolls the view by 5 units (50 without settings) on each axis on which the logical point
// (x, y) lies outside its client area; true when it scrolled. Never with the Viewpoint tool.
bool AutoScrollPlanView(HWND view, int32_t x, int32_t y);

// Tests bound the polled drags to this many milliseconds; 0 (the default) leaves them unbounded.
void SetPlanDragTimeLimit(DWORD milliseconds);
DWORD PlanDragTimeLimit();
