// The content list: the accordion of eight library rows at the frame's right. A click on a header
// slides its row open (row 1 the property panel, rows 2 to 8 a library: the navigation pane over
// the library bar) or closed; the geometry and the row table are content/content_list_layout.h.
#pragma once
#include <windows.h>

#include <cstdint>

// The window procedure of ContentClass.
LRESULT CALLBACK ContentListWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A click at client point (x, y): opens, switches or closes the row whose header it hits, sliding
// the headers between the old and the new open row; a click in the content area does nothing.
// While an add-on or the workshop holds the design, only asks to close it.
void ClickContentList(HWND list, int x, int y);
// Opens a row from code as a click on its header would, and redraws the list.
void SelectContentRow(HWND list, int row);
// The open row (1 to 8), 0 when every row is closed.
int OpenContentRow();

// Lays out and fills the content of row 1 to 8 (any other row, or a missing library bar or
// navigation pane, does nothing): row 1 the property panel, the others the navigation pane and
// the library bar listing the row's library.
void LayoutLibraryPanel(HWND list, int row);
// Hides the windows of a row's content: the property panel for row 1, the library bar and the
// navigation pane for rows 2 to 8.
void HideLibraryPanelChildren(HWND list, int row);

// Moves the list for a frame layout (1 3D pane hidden, 2 beside the plan, 3 filling the design
// area; 4 only brings it to the top), keeping its size.
void PositionFloatingPanel(int layout);
// Closes every row without sliding: the list shrinks to its headers and one pixel where it stands
// and the row windows and the colour ramp are hidden.
void CollapseContentList();
// Shows or hides the list (the frame's library side pane).
void ShowContentList(HWND list, bool show);

// What the object row lists: 0 2D symbols, 1 3D objects, any other value accessories.
void SetObjectRowChoice(int16_t choice);
