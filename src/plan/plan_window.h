// The plan view window (class MainClass) inside each design window, and what the shell asks of
// it: scrolling, redrawing and the view's context menus.
#pragma once
#include <windows.h>

struct SelectedSegmentRecord;

// Erases the 3D-cursor marker of the plan view when it is drawn.
void EraseCursorLocator();

// Gives the two (hidden) scroll bars of the plan view their ranges and positions.
void UpdatePlanScrollRanges(HWND horizontalBar, HWND verticalBar);

// Scrolls the plan view by `amount` pixels on one axis (vertical 1, horizontal 0) and keeps the
// bar in step; `page` is the visible extent on that axis.
void ScrollPlanViewBy(HWND bar, HWND planView, int vertical, int amount, int page, int redraw);

// Redraws the plan view (and the views that show the design) at once.
void RedrawDesignViews();

// Makes the Select tool current; `force` also when another tool is held.
void RevertToSelectTool(int force);

// Shows the plan's context menu of a kind (3 segment, 4 general) at a screen point.
void BuildObjectContextMenu(const SelectedSegmentRecord* segment, POINT point, int kind);

// Window procedure of MainClass. Its window long 0 holds the design's Document, which the plan
// view owns: destroying the view frees the Document and its settings, and forgets them (and the
// view) as the current design when they were.
LRESULT CALLBACK PlanViewWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
