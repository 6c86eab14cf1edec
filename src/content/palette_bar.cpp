// Palette and plant bar services in their least form.
#include "content/palette_bar.h"

void LayoutPaletteBar(int) {}

void RebuildPlantBar() {}

void CreateDefaultPalette() {}

void FreeAllPalettes() {}

void RebuildPaletteBar() {}

void NoOpPaletteHook(int) {}

void DestroyPlantEntryWindows(HWND) {}

void LayoutPlantBar(int) {}
