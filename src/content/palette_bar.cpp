// Palette and plant bar services in their least form.
#include "content/palette_bar.h"

void LayoutPaletteBar(int) {}

void RebuildPlantBar() {}

void RebuildPaletteBar() {}

void DestroyPlantEntryWindows(HWND) {}

void LayoutPlantBar(int) {}
void FillMaterialLibraryPane() {}

void SelectPlantBarEntry(const char*, int32_t) {}
