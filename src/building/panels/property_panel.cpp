// The property panel of the selection or the current tool.
#include "core/needs/needs_panels.h"

void UpdatePropertyPanel(uint8_t) {
}

HWND PropertyPanelWindow() {
    return nullptr;
}
