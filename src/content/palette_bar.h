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
// Fills the library bar with the lighting effects (.QTI, with their .QPV previews) of the current
// folder of the effects catalog in the installation folder, in the order the file system gives
// them, 93 pixels apart; the remembered effect is kept within the count (content/library_bar.cpp).
void FillMaterialLibraryPane();
// Highlights the plant bar's entry of a custom plant's picture file (`path`, without regard to
// case) or, with a null path, of the library plant `plantId`, and scrolls the bar to it.
void SelectPlantBarEntry(const char* path, int32_t plantId);
// Every plant of the working floor that the plant bar's entry window stands for is replaced by
// the library plant or custom plant of the library entry.
struct LibraryEntry;
void ReplacePlantsOfBarEntry(const LibraryEntry* entry, HWND plantEntry);

// The palette bar's current entry (1 to 150; 0 none).
int32_t CurrentPaletteEntryId();
void SetCurrentPaletteEntryId(int32_t id);
// The palette entry a window of the palette bar shows (its window data), or null for any other
// window.
struct PaletteEntry;
PaletteEntry* GetPaletteEntryOfWindow(HWND window);
// The palette bar's entry window of the active palette's entry `id`; null when the bar shows none.
HWND FindPaletteEntryWindow(int32_t id);
// Makes entry `id` the bar's highlighted entry and redraws the bar at once (-1: none highlighted).
void ShowPaletteEntryInBar(int32_t id);
// Gives every surface of the design that refers to the active palette's entry `id` what the entry
// holds now.
void ApplyPaletteToDesign(int32_t id);
// Shows the tip of a palette bar entry window: the name of what it holds.
void ShowPaletteEntryTip(HWND entryWindow);

// The palette menu button at the top right of the 3D pane, drawn into the pane's context up
// (state 1) or pressed (state 2), and the palette menu it opens.
void DrawPaletteMenuButton(HDC dc, HWND pane3D, int state);
void ShowPaletteMenu();
