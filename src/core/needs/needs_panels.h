// What the design model asks of the property panels (building module).
#pragma once
#include <windows.h>

#include <cstdint>

// Shows the property panel of the selection's common kind, or of the current tool when nothing
// is selected: `refill` 1 rebuilds it, 0 only refreshes its values.
void UpdatePropertyPanel(uint8_t refill);
// The property panel now shown in the content list's first row; null while there is none.
HWND PropertyPanelWindow();
