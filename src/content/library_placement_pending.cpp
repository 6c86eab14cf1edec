// The dialogs of library items' details stand in until they are built (see PENDING.md): no
// dialog opens.
#include "content/library_placement.h"

bool ShowLibraryItemInfo(HWND, DesignSettings*, const char*) {
    return false;
}

bool ShowPlantDetails(HWND, DesignSettings*, const char*, int32_t) {
    return false;
}

void RefreshPlantObjects(int32_t, const char*) {}
