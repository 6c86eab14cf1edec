// The snap pane, nine buttons of the snap modes: pressing a button makes its mode the current
// snap mode, double-clicking locks it, and the current mode's button shows pressed (locked:
// with its lock). And the auto-snap options dialog of the current design.
#pragma once
#include <windows.h>

struct ToolButton;

// Window procedure of the snap buttons (class SnapPaneClass). Each button's record is a
// ToolButton whose tool id is the button's snap mode (500 to 508) with its normal picture.
LRESULT CALLBACK SnapPaneWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Makes the button's mode the current snap mode (unlocked), redrawing the old and the new
// button; choosing Segment-Offset from another mode asks for the offset. Without a design it
// offers a new one; while an add-on, the workshop or the updater holds the design it asks to
// close that first. `dc` is the button's; it may be null.
void SelectSnapButton(HDC dc, const ToolButton* record, HWND button);

// Draws the button's picture at (1, 1): the current mode's pressed picture (mode + 2000) or,
// locked, its locked picture (mode + 3100); any other mode its normal picture.
void DrawSnapButton(HDC dc, const ToolButton* record);

// Procedure of the "Snap Options" dialog (SNAP_OPTIONS): the snap radius on a slider from large
// (16 pixels) to small (7), auto snap on or off with the four kinds of points it finds, and laser
// alignment. OK stores them in the design and the preferences file and ends with 1; Cancel with 0.
INT_PTR CALLBACK SnapOptionsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
