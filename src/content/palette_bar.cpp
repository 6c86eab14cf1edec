// The palette bar's current entry and the records behind its entry windows.
#include "content/palette_bar.h"

#include <cstring>

#include "core/needs/needs_shell.h"
#include "core/records/palettes.h"

namespace {
// PaintEntry in the bar's window code compares this id with each swatch's record, so a new value
// shows only after the old and new windows are repainted.
int32_t g_currentPaletteEntry = 0;
}  // namespace

int32_t CurrentPaletteEntryId() {
    return g_currentPaletteEntry;
}

void SetCurrentPaletteEntryId(int32_t id) {
    g_currentPaletteEntry = id;
}

PaletteEntry* GetPaletteEntryOfWindow(HWND window) {
    char name[32] = "";
    // Dividers keep a record in the same window slot, so the class name is what tells an entry
    // from a divider.
    if (!window || !GetClassNameA(window, name, sizeof name) || strcmp(name, "PaletteEntryClass") != 0) {
        return nullptr;
    }
    return reinterpret_cast<PaletteEntry*>(GetWindowLongPtrA(window, 0));
}

HWND FindPaletteEntryWindow(int32_t id) {
    HWND bar = PaletteBarWindow();
    // A null bar gives a null first child, and the search ends at once.
    for (HWND child = bar ? GetWindow(bar, GW_CHILD) : nullptr; child; child = GetWindow(child, GW_HWNDNEXT)) {
        const PaletteEntry* entry = GetPaletteEntryOfWindow(child);
        if (entry && entry->id == id) {
            return child;
        }
    }
    return nullptr;
}
