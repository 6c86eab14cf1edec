// The library bar: the scrolling column of entry windows in the library panel that lists the
// current library. Its state is g_App.libraryBar (core/library_bar_state.h); the listers of
// content/library_panes.h relist it whole for the mode the caller set.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/rgb16.h"

struct LibraryEntry;

constexpr int kEntrySlot = 93;        // from one entry's top to the next in most modes
constexpr int kSmallEntrySlot = 63;   // colour swatches, the ramp and paints
constexpr int32_t kMostBarEntries = 32767;  // entry numbers are 16-bit: a listing stops there

// The procedure of SymbarClass.
LRESULT CALLBACK SymbarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The distance between entries in a mode: 63 in modes 1, 8 and 17, else 93.
int LibraryBarSlot(int16_t mode);

// One scroll request (SB_LINEUP ... SB_THUMBTRACK) of the bar, with the thumb's position for the
// thumb requests. A range whose maximum is 1 or less takes no request at all. Lines are one slot,
// pages the client height less one slot; the new position stays inside the range. The children
// move with the client area, and the bar's position and the mode's saved position take the result.
void ScrollLibraryBar(HWND bar, int request, int32_t thumb);

// The colour of colour-ramp swatch n of the current design's ramp position: 1 to 25 run from a pale
// tint to the full hue, 26 to 45 darken it. Black without an open design.
COLORREF GetColorRampColor(int32_t n);
// The same swatch for a ramp position given (0 to 240), for a program with a settings record of
// its own.
COLORREF ColorRampColorAt(int32_t position, int32_t n);

// Gives every selected top-level object of the current design a copy of the text as its name
// (Text1) or its green description (Text2). Nothing for a null or empty text or without a design.
void SetSelectedObjectsName(const char* text);
void SetSelectedObjectsGreenDescription(const char* text);

// The record of the bar's selected entry (SelectedEntryNumber); null when none is selected or the
// bar has no entry of that number.
const LibraryEntry* SelectedLibraryEntry();

// The file of the chosen entry of the doors or windows library or of a component library (bar modes
// 13, 14 and 18 to 27), copied into `path`: the doors and windows libraries always have a choice
// (their first entry until one is picked). Any other library, or none chosen, warns "A selection
// needs to be made from the preview list before using this option." and gives false; false without
// a word when the bar has no entry of that number or the path does not fit.
bool GetSelectedPreviewFile(char* path, size_t size);

// Tests answer GetSelectedPreviewFile through a source of their own (null restores the library
// bar); returns the previous source.
using PreviewFileSource = bool (*)(char* path, size_t size);
PreviewFileSource SetPreviewFileSource(PreviewFileSource source);

// The accessories library's selected item, for the accessory tool: while the bar lists the
// accessories and one of them is selected, its picture is registered in the current design's
// texture table and its id returned, and `name` receives [Description] Name of its information
// file ("Done" when the file or the key is missing, as for no item). 0 without such an item.
int32_t TakeSelectedAccessoryItem(char* name, size_t size);

// Lists the object files (*.QOB) of a component library's current folder as component entries
// (kind 13) with their .QOD and .QPV side files, in bar mode `mode`; returns how many, or -1 when
// nothing was listed (no library root, bar, or design with its plan view).
int32_t ListComponentFolder(int16_t mode, int16_t category);

// One item of a listing that is not a folder of files: its caption (kept as the entry's preview
// text), its files, its colour and id, and its tool tip (none when empty).
struct LibraryListItem {
    std::string caption;
    std::string itemPath;
    std::string infoPath;
    uint16_t red = 0, green = 0, blue = 0;
    int32_t libraryId = 0;
    std::string tip;
};

// Relists the bar with one entry of `kind` per item, a slot of the mode apart, keeping the mode's
// saved scroll position inside the new range. Without a design and its plan view the bar is left
// empty and hidden.
void ListLibraryItems(int16_t mode, int16_t kind, const std::vector<LibraryListItem>& items);
