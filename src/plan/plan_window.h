// The plan view window (class MainClass) inside each design window, and what the shell asks of
// it besides core/needs_plan_view.h: the Select tool and the view's context menus.
#pragma once
#include <windows.h>

#include "core/needs_plan_view.h"

struct SelectedSegmentRecord;

// Erases the 3D-cursor marker of the plan view when it is drawn.
void EraseCursorLocator();

// Shows the plan's context menu of a kind (3 segment, 4 general) at a screen point.
void BuildObjectContextMenu(const SelectedSegmentRecord* segment, POINT point, int kind);

// Window procedure of MainClass. Its window long 0 holds the design's Document, which the plan
// view owns: destroying the view frees the Document and its settings, and forgets them (and the
// view) as the current design when they were.
LRESULT CALLBACK PlanViewWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
