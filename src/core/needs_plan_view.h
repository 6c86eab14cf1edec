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

struct PlanObject;

// True when the object shows in one of the plans of the mask (bit n: plan n): walls show in the
// Floor plan (exterior walls also in the Foundation plan), doors, windows and wall cabinets in
// the Floor plan, every object in the plans its PlanBits name. False for null.
bool IsObjectInPlanMask(const PlanObject* obj, uint32_t planMask);

// The object's pen width in device pixels: its LineWidth (times the plan zoom with
// applyLineScale, times the print scale while printing) plus 0.5 truncated, at least 1; for a
// width of 0 or less, 0 (the cosmetic pen) down to -0.1 and 1 below. 1 for null.
int16_t GetObjectPenWidth(const PlanObject* obj, uint8_t applyLineScale);

// Records an end-style command (5086 to 5092) on a dimension part (kinds 100 to 108); returns the
// object's kind, 0 for null.
int16_t SetDimensionEndStyle(PlanObject* obj, int32_t command);

// When the revert-to-select option is on and the current tool does not repeat, or when `force`
// is set, makes the Select tool current and redraws the tool buttons.
void RevertToSelectTool(int force);
