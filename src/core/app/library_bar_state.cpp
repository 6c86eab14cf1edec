// The library bar's state at the start of a run.
#include "core/app/library_bar_state.h"

LibraryBarState StartLibraryBarState() {
    LibraryBarState bar = {};
    // The zero fill does not mean "none" for entries, so every slot gets -1, the unused index 0
    // included.
    for (int32_t& entry : bar.rememberedEntry) {
        entry = -1;
    }
    bar.selectedEntry = -1;
    bar.lastHoveredEntry = -1;
    bar.textureGroupFirst = 850;
    bar.textureGroupCount = 66;
    bar.plantGroupFirst = 7000;
    bar.plantGroupCount = 231;
    bar.trimKindFirst = 100;
    bar.trimKindCount = 5;
    bar.rampFirst = 1;
    bar.rampCount = 45;
    return bar;
}

// Only the two selections are dropped; the saved scroll positions of both modes stay. A null bar
// is ignored.
void ForgetOpeningLibraryEntries(LibraryBarState* bar) {
    if (bar) {
        bar->rememberedEntry[kBarModeWindows] = -1;
        bar->rememberedEntry[kBarModeDoors] = -1;
    }
}
