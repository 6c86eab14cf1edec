// The library bar beside the opening panels: the custom doors or windows a panel offers, and the
// catalog folder they come from.
#pragma once
#include <windows.h>

#include <cstdint>

// The bar lists the custom openings of `category` (the custom doors or windows) in bar mode
// `barMode`, its selected entry the one remembered for that mode, shown without activation on top.
void ShowOpeningLibraryList(int16_t barMode, int16_t category);
// The same for any library whose lister is `list` (it lists the current category's folder).
void ShowLibraryList(int16_t barMode, int16_t category, void (*list)());
// The bar hidden, its mode that of a bar that lists nothing.
void HideOpeningLibraryList();

// The catalog button `buttonId` of a panel: a menu of the category's catalog folders and "Library
// Organizer...", right-aligned under the button. A folder that exists becomes the current one (the
// bar's list of `barMode` starts again at its top, nothing remembered); the organizer command
// opens the organizer. Either way, and when the menu is dismissed, the bar is listed again.
void ChooseOpeningCatalogFolder(HWND panel, int16_t buttonId, int16_t category, int16_t barMode);
// The same menu for any library whose lister is `list`.
void ChooseCatalogFolder(HWND panel, int16_t buttonId, int16_t category, int16_t barMode, void (*list)());
