// The palette menu button of the 3D pane and its menu, waiting for the palette bar's own work.
#include "content/palette_bar.h"

void DrawPaletteMenuButton(HDC, HWND, int) {}

void ShowPaletteMenu() {}
