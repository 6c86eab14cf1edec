// The placement of library entries and the dialogs of their details stand in until those are
// built (see PENDING.md): a press only selects its entry, and no dialog opens.
#include "content/library_placement.h"

void DragSurfaceEntry(intptr_t, HWND, UINT, LPARAM) {}
void TappelApplySurfaceEntry(intptr_t, HWND, UINT, LPARAM) {}
void DragObjectEntry(LibraryEntry*, HWND, UINT, LPARAM) {}
void TappelPlaceObjectEntry(LibraryEntry*, HWND, UINT, LPARAM) {}

bool SurfaceDragRunning() {
    return false;
}

bool ShowLibraryItemInfo(HWND, DesignSettings*, const char*) {
    return false;
}

bool ShowPlantDetails(HWND, DesignSettings*, const char*, int32_t) {
    return false;
}

void RefreshPlantObjects(int32_t, const char*) {}

void ShowPaintChooser(DesignSettings*) {}
