// The palette bar beside the 3D view: a scrolling column of the active palette's 15 sections, each
// a titled divider over its 10 entries as 50-pixel swatches in two columns, and the palette menu
// button above it. The entry windows hold copies of the entries; the palette itself changes only
// through core/records/palettes.h, after which the bar is rebuilt or the entry's window refreshed.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

struct Palette;
struct PaletteEntry;

// Layout of the bar, in pixels: the swatches overlap their neighbours' borders by one pixel.
constexpr int kPaletteSwatchSize = 50;
constexpr int kPaletteRowPitch = 49;
constexpr int kPaletteDividerWidth = 100;
constexpr int kPaletteDividerHeight = 15;
constexpr int kPaletteSectionHeight = kPaletteRowPitch * 5;
// A press on a divider at or right of this x toggles its section; left of it opens its menu.
constexpr int kPaletteDividerArrowX = 85;

// The bar's scroll range for a palette (null: all sections collapsed) in a client area
// `clientHeight` high: what the expanded sections and the 15 dividers need beyond the client area,
// 0 when it all fits.
int PaletteBarScrollRange(const Palette* palette, int clientHeight);

// The unscrolled top of section `section`'s divider in the bar (0 to 14).
int PaletteDividerTop(const Palette* palette, int section);

// The scroll position that brings entry `id` (1 to 150) to the top of the bar, as if its section
// were expanded.
int PaletteEntryScrollPosition(const Palette* palette, int32_t id);

// False only for an entry of the active palette whose section is collapsed.
bool IsPaletteEntryShown(int32_t id);

// The bar's remembered scroll position (pixels from the top) and range.
int PaletteBarScrollPos();
int PaletteBarRange();

// Shortens a palette name in place until it is no wider than `maxWidth` in the context's font:
// two characters at a time, the last three becoming dots, never below 6 characters.
void ShortenPaletteLabel(HDC dc, char* label, int maxWidth);

// The two shades of the palette menu button's gradient: the pane's panel greys lightened halfway
// to white in value, with half their saturation.
COLORREF LightenPanelColour(COLORREF colour);

// What an entry says of itself: its tooltip (the material's name, size and transparency, the
// paint's name, or what to do with a colour or an empty entry), or with `hover` its status text
// (a library material's name alone). Empty when its files are missing or lie outside their folder.
void ComposePaletteEntryText(const PaletteEntry& entry, bool hover, char* out, size_t size);

// Takes the tooltip of a bar window off the application's tooltip control.
void RemovePaletteEntryTip(HWND window);

// Copies the active palette's entry into the entry window's record again (after the entry was
// changed), so that it paints and drags what the palette holds.
void RefreshPaletteEntryWindow(HWND entryWindow);

// The window procedures of the bar, its section dividers and its entries.
LRESULT CALLBACK PaletteBarClassWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PaletteDividerClassWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PaletteEntryClassWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// "Clear Palette Entry": after the user agrees, the bar's selected entry becomes empty (one undo
// step). Surfaces that refer to it show white until it is filled again.
void ClearSelectedPaletteEntry();
