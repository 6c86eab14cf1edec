// What start-up asks of the palette bar and the plant bar.
#pragma once

// Shows or hides and places the palette bar (start-up passes 0).
void LayoutPaletteBar(int mode);
// Refills the plant bar from the design.
void RebuildPlantBar();
