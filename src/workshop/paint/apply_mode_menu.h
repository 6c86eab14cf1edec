// The apply mode (how far a dropped material spreads) and Tappel placement (one material placed
// at every click): the small button above the side pane that shows the mode, and its menu.
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

// The button's width: a press to the right of it opens nothing.
constexpr int kApplyModeButtonWidth = 110;

// The label of a mode for the button ("Apply Wrap" ...); null for a value that is no mode.
const char* ApplyModeLabel(int16_t mode);

// Paints the button face: its picture (pressed while the menu is open) and the mode's label.
void DrawApplyModeButton(HDC dc);

// Opens the menu of the five modes and Tappel placement below `anchor`; the choice goes to the
// frame as WM_COMMAND.
void ShowApplyModeMenu(HWND anchor);

// Whether Tappel placement is on, and the flip the frame's command 5484 makes.
bool TappelPlacementOn();
void ToggleTappelPlacement();

LRESULT CALLBACK ApplyModeClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace workshop
