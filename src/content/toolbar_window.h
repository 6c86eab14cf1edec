// The frame's tool-bar window (ToolbarClass), whose creation reads the library catalogs; the two
// button operations of tool bars; and the plant growth bar of the Landscape plan's growth control.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

// The procedure of ToolbarClass: at its creation it selects its font into its own context and gives
// every catalog library its first folder (InitializeLibraryCatalogs); it draws only its background
// and hands keys to the frame.
LRESULT CALLBACK ToolbarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Inverts the pixels of the rectangle on the window's context. Nothing for a null argument.
void InvertButtonRect(HWND window, const RECT* rect);

// Follows a press on a tool-bar button until the mouse button is released: the button is drawn
// pressed while the pointer is over it and raised while it is not. Returns whether the pointer was
// over the button at the release. Afterwards the button is drawn raised when it ended pressed
// without `latch`, or ended released with both `latch` and `restore`. False at once for a null
// argument.
bool TrackButtonPress(HWND window, const RECT* button, bool latch, bool restore);

// Draws the growth bar between the growth control's two buttons on the frame's context: the empty
// bar, and its filled part in proportion to the stage (clamped to 1 .. the largest stage). While
// the pointer is over the growth control the status bar tells the plants' age.
void DrawPlantGrowthBar(HDC dc, int16_t stage);

// The filled part of a growth bar `span` pixels long at `stage` of `maxStage`, rounded.
int PlantGrowthFilledWidth(int span, int16_t stage, int16_t maxStage);
// The status text of a growth stage: "Plant Growth at 3 Months" ... "Plant Growth at 20 Years",
// each piece through the translations (a translated format is used only with exactly one %d).
void PlantGrowthText(int16_t stage, char* out, size_t size);
