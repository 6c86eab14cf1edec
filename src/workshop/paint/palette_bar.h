// The palette bar: the active palette of the open design as a scrolling column of 15 sections,
// each a divider strip over ten swatches in two columns. A swatch is dragged onto the 3D view (or
// placed click after click with Tappel placement) to paint the face under it with a reference to
// its palette entry; a divider opens or closes its section.
//
// The bar keeps one window per entry and per divider for its whole life: a rebuild copies the
// palette into the windows' records and moves, shows or hides only the windows whose place,
// visibility or content changed, and repaints only those.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

struct Palette;
struct PaletteEntry;

namespace workshop {

constexpr int kPaletteSwatch = 47;        // entry window side, border included
constexpr int kPaletteStep = 46;          // rows and columns overlap their borders
constexpr int kPaletteDividerWidth = 93;
constexpr int kPaletteDividerHeight = 15;
constexpr int kPaletteSectionRows = 5;

// The bar's state kept across rebuilds.
struct PaletteBarState {
    int32_t selectedEntry;   // -1 none
    int32_t scrollPosition;
    int32_t scrollMaximum;
    int32_t entryWindows;    // entry windows placed by the last rebuild
};
extern PaletteBarState g_PaletteBar;

LRESULT CALLBACK PaletteBarClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PaletteDividerClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PaletteEntryClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The frame's palette bar window, or null.
HWND PaletteBarWindow();

// Brings the bar's windows in line with the active palette (see above); the bar is left empty
// without a design, a design window or an active palette.
void RebuildPaletteBar();

// The copy of its palette entry an entry window paints and drags; null for other windows.
const PaletteEntry* PaletteEntryOfWindow(HWND window);
// The bar's window of entry `id`, or null.
HWND FindPaletteEntryWindow(int32_t id);

// The scroll range maximum of a palette (null: every section collapsed) in a client area
// `clientHeight` high.
int32_t PaletteScrollMaximum(const Palette* palette, int clientHeight);
// Where entry `id` (1..150) and the divider of section `section` sit before scrolling; the
// entry's y is meaningful only when its section is expanded.
POINT PaletteEntryOrigin(const Palette* palette, int32_t id);
int PaletteSectionTop(const Palette* palette, int section);

// Makes entry `id` the selected one, expands its section and scrolls the bar so that it shows.
void ScrollPaletteToEntry(int32_t id);

// Changes the selected entry, redrawing the old and the new one; nothing for the selected one.
void SelectPaletteEntry(int32_t id);

// The text an entry shows: its tooltip, or (`hover`) the status line while the pointer rests on it.
// False when the status line is to be left as it is (a catalog paint without its number).
bool PaletteEntryText(const PaletteEntry& entry, bool hover, char* out, size_t size);

// The status line for the entry under the pointer while no drag runs; shown once per entry until
// the pointer leaves it for the bar or another entry.
void ShowPaletteEntryHover(const PaletteEntry& entry);
// The entry whose text the status line shows: -1 after the pointer crossed the bar itself.
int32_t HoveredPaletteEntry();

} // namespace workshop
