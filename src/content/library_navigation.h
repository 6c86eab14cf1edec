// The library navigation pane over the open library row of the content list: up to three rows,
// right-aligned, name the library, its category and its sub-category; a click on a row opens that
// row's menu, and the icon under them toggles Tappel placement (one item placed at every click).
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>

constexpr int kNavigationRowCount = 3;
constexpr int kNavigationTextSize = 512;
constexpr int kNavigationRowHeight = 15;

// One row of the pane: its whole text (empty: the row is absent), the text as shown (shortened to
// fit the pane), whether it opens a menu (drawn with the link arrow and a raised edge) and
// whether its menu is open now.
struct NavigationRow {
    char full[kNavigationTextSize];
    char shown[kNavigationTextSize];
    bool link;
    bool pressed;
};

// The pane's rows as the last ShowLibraryBrowser made them.
const NavigationRow* NavigationRows();

// Rebuilds the rows for the current library category (library, category, sub-category or
// search), shortens them to the pane's width, redraws the pane, hides the colour-ramp window
// unless the colour ramp is listed in the open colour row, and updates the pane's tool tips.
void ShowLibraryBrowser();
// Which of the three rows have a text: what the content list sizes the pane by.
void LibraryNavigationTextRows(bool shown[3]);

// Rows 1 and 2 from a library folder (a category folder, optionally a backslash and a
// sub-folder), each a link when not empty, then named as the category's catalog names them.
void SetNavFolderRows(const char* folder);
// Names rows 1 and 2 after the catalog entries of the current category whose folder is `folder`;
// rows stay as they are when the catalog does not list it or the category has none.
void ResolveNavCatalogNames(const char* folder);
// Appends " - A" to " - Y" for the open design's colour-ramp position (0 to 240 in steps of 10);
// nothing for any other position or without a design.
void AppendColorRampLetter(char* text, size_t size);
// The same for a ramp value given: 0 to 9 give " - A", ..., 240 to 249 " - Y", others nothing.
void AppendColorRampLetterOf(int32_t value, char* text, size_t size);

// Shortens `text` in place until `width` of it (plus 2) is below `available` (the pane's client
// width less 16): the last character becomes "...", then the characters before the "..." go one
// by one. Texts of 5 characters or fewer, and of 500 or more, are kept whole.
void ShortenNavigationText(char* text, int available, const std::function<int(const char*, int)>& width);

// The pane's window procedure (libraryNavClass) and its click handler.
LRESULT CALLBACK LibraryNavWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void HandleLibraryNavClick(HWND window, int x, int y);

// The menu of a navigation row (level 1 library, 2 category, 3 sub-category), opened at the row's
// rectangle in pane coordinates.
void ShowLibraryNavMenu(const RECT* row, HWND pane, int16_t level);
