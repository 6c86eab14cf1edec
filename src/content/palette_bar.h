// What start-up asks of the palette bar (the plant bar: content/plant_bar.h).
#pragma once
#include <windows.h>

#include <cstdint>

// Shows or hides and places the palette bar (start-up passes 0).
void LayoutPaletteBar(int mode);

// Destroys and re-creates the palette bar's entry windows and its scroll range.
void RebuildPaletteBar();
// Fills the library bar with the lighting effects (.QTI, with their .QPV previews) of the current
// folder of the effects catalog in the installation folder, in the order the file system gives
// them, 93 pixels apart; the remembered effect is kept within the count (content/library_bar.cpp).
void FillMaterialLibraryPane();

// The palette bar's current entry (1 to 150; 0 none).
int32_t CurrentPaletteEntryId();
void SetCurrentPaletteEntryId(int32_t id);
// The palette entry a window of the palette bar shows (its window data), or null for any other
// window.
struct PaletteEntry;
PaletteEntry* GetPaletteEntryOfWindow(HWND window);
// The palette bar's entry window of the active palette's entry `id`; null when the bar shows none.
HWND FindPaletteEntryWindow(int32_t id);
// Makes entry `id` the bar's highlighted entry (-1: none), expands its section and scrolls the bar
// to it when it does not show whole, and redraws the bar at once.
void ShowPaletteEntryInBar(int32_t id);
// Shows the tip of a palette bar entry window, after taking its record from the palette again:
// the name of what it holds.
void ShowPaletteEntryTip(HWND entryWindow);

// The palette menu button at the top right of the 3D pane, drawn into the pane's context up
// (state 1) or pressed (state 2) with the active palette's name, while the bar shows.
void DrawPaletteMenuButton(HDC dc, HWND pane3D, int state);
