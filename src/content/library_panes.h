// What the frame asks of the library panes (content pane, library bar, navigation bar).
#pragma once
#include <windows.h>

#include <cstdint>

// Places the content pane beside the frame's panes: 1 no 3D pane, 2 with it, 3 elevation view.
void PositionFloatingPanel(int mode);
// Lays out the content pane's children for a content mode.
void ShowContentMode(HWND contentPane, int mode);
// Lays the content list and its companions out again for a row (page) of the list.
void LayoutLibraryPanel(HWND contentList, int row);
// Shrinks the content list and hides its companions.
void CollapseContentList();
// Rebuilds the library navigation bar.
void ShowLibraryBrowser();
// Refill the library bar for a list state.
void PopulateObjectEntries();
void PopulateTemplateEntries();
void PopulateMaterialEntries();
void PopulateSymbolEntries();
void PopulateAccessoryEntries();
void ListPaintCategory();
// The library list state (3 objects, 6 templates, 9 materials, 12 symbols, 16 accessories,
// 17 paints; 0 none) and the seven list positions the frame resets on a resize.
int LibraryListState();
void ResetLibraryListPositions();
// The content mode of the content pane.
int CurrentContentMode();

// The open row of the content list (0 when all are closed), and opening a row from code as a
// click on its header would.
int OpenContentRow();
void SelectContentRow(HWND contentList, int row);
// What the library bar lists (0 with the properties page), and what the object row lists
// (0 2D symbols, 1 3D objects, any other value accessories).
void SetLibraryBarMode(int16_t mode);
void SetObjectRowChoice(int16_t choice);
