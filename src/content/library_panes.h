// What the frame asks of the library panes (content pane, library bar, navigation bar).
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

// Shows or hides the content list (the frame's library side pane).
void ShowContentList(HWND contentList, bool show);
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
void PopulateIdRangeEntries();       // colours, library materials and plants, the colour ramp
void PopulatePlantTextureEntries();  // custom plants
void PopulateTrimEntries();
// The file of the entry selected in the library bar (a material's information file, .QTI);
// false, with an empty path, when none is selected.
bool GetSelectedLibraryEntryPath(char* path, size_t size);
// The cabinet style chosen in the cabinet library (4000 to 4040); 0 when none is chosen.
int16_t ChosenCabinetStyle();
// Saves the selection as a template of the library (asking its name and folder); true when saved.
bool SaveSelectionAsTemplate();
// Draws the plant-growth bar of the Landscape plan for a growth stage on the frame's context.
void DrawPlantGrowthBar(HDC dc, int16_t stage);
// The library list state, the mode SetLibraryBarMode last set (3 objects, 6 templates, 9 materials,
// 12 symbols, 16 accessories, 17 paints; 0 none), and the seven list positions the frame resets
// on a resize.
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
