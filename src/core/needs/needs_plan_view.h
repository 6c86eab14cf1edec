// What the design model asks of the plan view (plan module).
#pragma once
#include <windows.h>

#include <cstdint>

// Invalidates the 3D view when the design is shown in 3D and redraws the plan view at once.
void RedrawDesignViews();

// Sets both scroll bars' ranges from the current design's bounds, grown by 5000 on every side,
// and the plan view's size.
void UpdatePlanScrollRanges(HWND horizontalBar, HWND verticalBar);

// Scrolls the plan view by `amount` scroll units on one axis (`vertical` 0 horizontal, 1
// vertical), clamped to the bar's range; nothing without a bar or a view or for amount 0.
void ScrollPlanViewBy(HWND scrollBar, HWND planView, int16_t vertical, int16_t amount, int16_t pageSize,
                      bool redraw);
