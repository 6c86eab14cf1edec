// The tool-button protocol: a press makes the button's tool the current tool (SelectTool) or runs
// the button's action; holding a button opens its flyout; a double-click opens the tool's
// options; hovering marks the button and shows its status help. Tool buttons send no WM_COMMAND
// for tool changes. The window procedure only decodes; the plain functions below do the work.
#pragma once
#include <windows.h>

#include <cstdint>

struct ToolButton;

// How long a button must be held before its flyout opens.
constexpr DWORD kFlyoutHoldMilliseconds = 251;

// Makes the button's tool the current tool and runs its press behaviour (immediate, popup or
// momentary). Acts only for WM_LBUTTONDOWN; refuses while an add-on, the workshop or the updater
// holds the design, and offers a new design when none is open.
void SelectTool(ToolButton* record, HWND button, UINT message, POINT press);

// The double-click action of a button: the options dialog of its tool, or locking a snap mode.
void OpenToolOptions(ToolButton* record, HWND button, UINT message, POINT press);

// Hides an open flyout, removes the hover mark from the hovered button and repaints a highlight
// another window saved (SaveHoverHighlight). Called on every mouse move over any other window.
void ClearToolHover();

// Remembers a highlight another window drew (the frame's hot spots, the palette divider), so
// that ClearToolHover repaints that window over the rectangle grown by 1 pixel.
void SaveHoverHighlight(HWND window, const RECT& rect);
// The window whose saved highlight ClearToolHover will repaint (its rectangle is AppState's
// hoverRect); null when none is saved.
HWND SavedHoverWindow();

// Gives the plan view (and for 405 the 3D view) the cursor of the tool; nothing without a plan view.
void SetPlanCursorForTool(int16_t toolId);

// The Detail plan's tools draw with the current line properties: they are captured into the
// design's property record, gathered over every floor's objects and shown in the pattern pane.
void ApplyDetailLineProperties();

// The messages of ToolPaneWndProc as plain functions (`press` in client coordinates).
void HoverToolButton(HWND button);
void PressToolButton(HWND button, POINT press);
void ReleaseToolButton(HWND button, POINT press);
void DoubleClickToolButton(HWND button, POINT press);

LRESULT CALLBACK ToolPaneWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
