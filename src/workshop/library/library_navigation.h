// The library navigation bar over the library bar: up to three 17-pixel lines naming the library,
// its category and its subcategory, each opening the library menu of its level; and the colour
// ramp window under it.
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

struct DesignSettings;

// Library menu commands.
constexpr int kMenuObjectLibrary = 550;
constexpr int kMenuSearchObjects = 551;
constexpr int kMenuSortavo = 552;
constexpr int kMenuCustomColours = 590;
constexpr int kMenuColourRamp = 591;
constexpr int kMenuPaintLibrary = 592;
constexpr int kMenuPaintChooser = 593;
constexpr int kMenuMaterialLibrary = 600;
constexpr int kMenuCustomMaterialLibrary = 601;
constexpr int kMenuSearchWord = 14050;

// The library, category and mode of side pane `page` (0 to 6), with the mode's saved selection;
// then the list and the navigation lines are rebuilt.
void ShowLibraryOfPage(int page);

// Recomputes the lines, places and shows (or hides) the bar and the ramp window, relays out the
// panel and updates the bar's tooltips.
void FillLibraryTree();

// The bar's height: 17 pixels per line shown.
int LibraryNavHeight();

LRESULT CALLBACK LibraryNavClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void HandleLibraryNavClick(HWND window, int x, int y);
// Builds the menu of line `level` (1 to 3), tracks it at the line and carries out the choice.
void ShowLibraryMenu(const RECT* line, HWND bar, int level);
// Builds the menu of line `level` for the current library (the caller destroys it).
HMENU BuildLibraryMenu(int level, HBITMAP arrow);
// Carries out a command of the library menus; 0 does nothing.
void CarryOutLibraryMenuCommand(int command);

INT_PTR CALLBACK ColorRampDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The Paint Chooser over the paints of the current paint category; 1 after OK.
int ShowPaintChooser(DesignSettings* settings);

} // namespace workshop
