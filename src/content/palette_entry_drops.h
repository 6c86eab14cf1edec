// A colour or material of the library bar dropped on an entry of the palette bar: the entry comes
// to hold it.
#pragma once
#include <windows.h>

#include <cstdint>

// Gives the palette entry shown by `paletteEntry` (a palette bar window) the item of bar mode
// `mode` (a colour for modes 1 and 8, a texture id for mode 2, the LibraryEntry record for modes
// 11, 16 and 17), as a drag (`tappel` false) or a Tappel click would. A colour entry is read by
// the surfaces that refer to it whenever they are drawn; for a material the caller re-applies the
// entry to the design (ApplyPaletteToDesign). Returns the undo caption the change stores, or null when the mode
// assigns nothing or the window shows no entry; the caller stores the step and redraws.
const char* AssignItemToPaletteEntry(int16_t mode, intptr_t item, HWND paletteEntry, bool tappel);
