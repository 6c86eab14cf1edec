// Tool panes: strips of tool buttons in ToolClass windows. The buttons here are the least the
// frame needs (placed, bevelled, the current tool marked); their pictures, tips, flyouts and
// clicks come with the tool-pane and tool-selection work.
#pragma once
#include <windows.h>

#include <cstdint>

// One tool window's record, kept in its window data and owned by the window.
struct ToolPaneDescriptor {
    int16_t paneKind;
    int16_t baseId;
    int16_t buttonCount;
    HWND anchorButton;           // a flyout's button it was last opened from
};

// One tool button's record, kept in the button's window data and owned by the button.
struct ToolButton {
    int16_t toolId;
    HBITMAP bitmap;
};

// Creates the buttons of one pane. Nothing for a missing window, instance or record, or a kind
// outside 1 to 93.
void CreateToolPane(HWND pane, HINSTANCE instance, ToolPaneDescriptor* descriptor);

// Removes the hover look from the tool button under the pointer, if any.
void ClearToolHover();

// Switches the content-list page of the tool categories from `previous` to `next`.
void SwitchToolCategory(uint16_t previous, uint16_t next);

LRESULT CALLBACK ToolWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ToolPaneWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Draws a sunken bevel around the rectangle.
void DrawSunkenEdge(HDC dc, const RECT* rect);
