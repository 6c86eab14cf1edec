// What start-up asks of the palette bar and the plant bar.
#pragma once
#include <windows.h>

#include <cstdint>

// Shows or hides and places the palette bar (start-up passes 0).
void LayoutPaletteBar(int mode);
// Refills the plant bar from the design.
void RebuildPlantBar();

// Destroys and re-creates the palette bar's entry windows and its scroll range.
void RebuildPaletteBar();
// Destroys the plant bar's entry windows.
void DestroyPlantEntryWindows(HWND plantBar);
// Shows (1) or hides (0) and places the plant bar.
void LayoutPlantBar(int mode);
// Fills the library bar with the lighting effects of the current folder.
void FillMaterialLibraryPane();
// Highlights the plant bar's entry of a custom plant's picture file (`path`, without regard to
// case) or, with a null path, of the library plant `plantId`, and scrolls the bar to it.
void SelectPlantBarEntry(const char* path, int32_t plantId);

// The palette menu button at the top right of the 3D pane, drawn into the pane's context up
// (state 1) or pressed (state 2), and the palette menu it opens.
void DrawPaletteMenuButton(HDC dc, HWND pane3D, int state);
void ShowPaletteMenu();
