// The tool panes the frame keeps from the older design editor: host windows holding a row or a
// column of button windows, or one readout. In this program they are inert: no button has a
// picture and nothing a button does changes the current tool.
#pragma once
#include <windows.h>

#include <cstdint>

namespace scaler {

// What the frame asks of a pane: its kind (the button class, size, start and direction), the id
// of its first button and the number of buttons.
struct PaneRecord {
    int16_t kind;
    int16_t firstId;
    int16_t count;
};

// A button's picture, kept only when the bitmap of the button's id loads.
struct ToolButtonRecord {
    int16_t id;
    HBITMAP bitmap;
};

// A hidden pane host of class ToolClass at the given place, holding a copy of the record and its
// buttons, put on top of its siblings. Null without a record or when a window or the copy cannot
// be made.
HWND CreateToolWindow(const PaneRecord* record, int x, int y, int width, int height, int childId, HWND parent);

// Creates the buttons of the host's pane: kinds 1 and 30 a column of 21 x 23 buttons, 15, 18 and
// 33 a row of 34 x 27 from x = 1, 19 the same row from x = 7, 5 one readout 483 x 23. Other kinds
// create nothing. The first button of a kind-1 pane becomes the selection tool's button.
void LayoutToolPanes(HWND host, HINSTANCE instance, const PaneRecord* record);

LRESULT CALLBACK ToolWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ToolPaneWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Reports the current plan state to the frame (command 5403 for state 0) and invalidates the
// document view. Nothing without a design and its settings.
void ReissuePlanCommand();

} // namespace scaler
