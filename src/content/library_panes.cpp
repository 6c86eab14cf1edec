// Library pane services: the bar mode the panes set and the selected entry's file. Saving a
// template is content/library_templates.cpp.
#include "content/library_panes.h"

#include <cstdio>

#include "content/library_bar.h"
#include "content/library_entries.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"

bool GetSelectedLibraryEntryPath(char* path, size_t size) {
    if (!path || size == 0) {
        return false;
    }
    path[0] = '\0';
    const LibraryEntry* entry = SelectedLibraryEntry();
    const char* file = entry ? (entry->infoPath ? entry->infoPath : entry->itemPath) : nullptr;
    if (!file) {
        return false;
    }
    const int n = snprintf(path, size, "%s", file);
    if (n < 0 || (size_t)n >= size) {
        path[0] = '\0';
        return false;
    }
    return true;
}

int LibraryListState() {
    return g_App.libraryBar.mode;
}

// A resized frame lists its library from the top again.
void ResetLibraryListPositions() {
    LibraryBarState& bar = g_App.libraryBar;
    bar.scrollPosition = 0;
    for (int32_t& position : bar.savedScroll) {
        position = 0;
    }
}

void SetLibraryBarMode(int16_t mode) {
    LibraryBarState& bar = g_App.libraryBar;
    bar.mode = mode;
    if (mode >= 1 && mode <= kBarModeCount) {
        bar.selectedEntry = bar.rememberedEntry[mode];
    }
}

