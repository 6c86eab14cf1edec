// The plant details dialog stands in until it is built (see PENDING.md): no dialog opens.
#include "content/library_placement.h"

bool ShowPlantDetails(HWND, DesignSettings*, const char*, int32_t) {
    return false;
}

void RefreshPlantObjects(int32_t, const char*) {}
