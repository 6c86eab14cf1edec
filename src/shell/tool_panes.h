// Tool panes: strips of tool buttons in windows of class ToolClass. The frame and the 3D pane
// create the pane windows; CreateToolPane fills each with its buttons, gives every button its
// bitmap and tip. Flyouts are panes that stay hidden until a button is held; they open directly
// below it and offer the sub-tools of its group.
#pragma once
#include <windows.h>

#include <cstdint>

// One tool window's record, kept in its window data and owned by the window.
struct ToolPaneDescriptor {
    int16_t paneKind;
    int16_t baseId;              // first child id, and the first tool id of kinds not in the catalogue
    int16_t buttonCount;
    HWND anchorButton;           // a flyout's button it was last opened from
};

// One tool button's record, kept in the button's window data and owned by the button.
struct ToolButton {
    int16_t toolId;
    HBITMAP bitmap;              // the bitmap resource of the tool id; null when it did not load
};

// The records of a pane and of a button (null when the window has none).
ToolPaneDescriptor* ToolPaneOf(HWND pane);
ToolButton* ToolButtonOf(HWND button);
// A button window is going: its record and picture are freed, and it is no longer the current
// tool, current snap or hovered button. Called from each button class's WM_NCDESTROY.
void ReleaseToolButton(HWND button);
// The kind of the pane that holds the button; 0 when it has none.
int16_t PaneKindOfButton(HWND button);

// Creates the buttons of one pane: class, size and places by kind, tool ids from the catalogue,
// bitmaps and tips. The Select pane's first button becomes the current tool button (tool 200) and
// the snap pane's first the current snap button (mode 500). Nothing for a missing window, instance
// or record, or a kind outside 1 to 93.
void CreateToolPane(HWND pane, HINSTANCE instance, ToolPaneDescriptor* descriptor);

// Registers the button with the tooltip window under the localised tip of `toolId`, the pane as
// owner; nothing for ids without a tip or without the tooltip window.
void AddToolTip(HWND pane, HWND button, int16_t toolId);
// Gives the button's registration the tip of its new tool (registering it when it has none, and
// removing it when the new tool has no tip), so the tip always names the tool the button shows.
void UpdateToolTip(HWND pane, HWND button, int16_t toolId);

// Gives the button another tool: its bitmap, id and tip follow. The press of a flyout uses it.
void SetButtonTool(HWND button, int16_t toolId);

// The press-and-hold action: opens the flyout of the button's tool (none for a button inside a
// flyout); a button without a flyout closes the open one. Only with a design open.
void OpenToolFlyoutForButton(HWND button);
// Places the flyout directly below the button, shifted left so it ends at the frame's right
// client edge, shows it and records the button as its anchor. Hides any other open flyout first.
// Returns the flyout's record, null when the flyout does not exist.
ToolPaneDescriptor* ShowToolFlyout(HWND flyout, HWND button);
// Hides the open flyout, if any, and restores the plan view under it from its back buffer.
void HideToolFlyout();
// Places the flyout 43 pixels below the pane's first button carrying `toolId`; nothing when a
// window is missing or the pane has no such button.
void AnchorToolFlyout(HWND pane, int16_t toolId, HWND flyout, HWND frame);
// True when the button's tool opens a flyout (never for a button inside a flyout).
bool ButtonHasFlyout(HWND button);

// RedrawPatternPane: plan/selection/shared_property_panes.h.

LRESULT CALLBACK ToolWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The pointer left the buttons for a pane's own background: ends the colour sampler's preview in
// the 3D pane's status bar (while it samples with SHIFT) and the hover, which closes an open flyout.
void LeaveToolButtons();
