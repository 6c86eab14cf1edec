// The library bar: the scrolled column of entry windows (SymEntryClass) under the navigation bar,
// one per item of the current library, with the lists that fill it for every mode, the entries'
// painting, selection and menus, and the object commands "Delete Object" and "Edit Details...".
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace workshop {

constexpr int16_t kObjectEntry = 2;
constexpr int16_t kColourEntry = 4;
constexpr int16_t kTextureEntry = 5;
constexpr int16_t kCustomMaterialEntry = 8;
constexpr int16_t kPaintEntry = 14;
constexpr int16_t kEffectEntry = 15;

constexpr int kLibraryEntryWidth = 94;
constexpr int kTallEntry = 94;
constexpr int kShortEntry = 47;

// The record an entry window owns (its window data).
struct LibraryEntryItem {
    int16_t kind;
    int32_t entryId;            // 1, 2, 3 ... in list order; the window's child id
    int32_t colorIndex;         // colour entries of the custom colours: the slot
    int32_t itemNumber;         // texture number, effect ID or paint number
    int16_t paintRed, paintGreen, paintBlue;
    char* previewPath;
    char* filePath;             // objects: the .QOB; custom materials: folder\file.QTX
    char* infoPath;
    HBITMAP picture;            // the entry's picture as first painted, at pictureWidth x pictureHeight
    int pictureWidth, pictureHeight;
};

LibraryEntryItem* EntryItem(HWND entry);

LRESULT CALLBACK SymbarClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SymEntryClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// An entry for a file item (objects, custom materials, paints, effects); null when refused.
HWND CreateLibraryEntry(HWND bar, const char* previewPath, const char* filePath, const char* infoPath, int32_t y,
                        int32_t entryId, int16_t kind);
// An entry for a colour slot / ramp colour (kind 4) or a library texture (kind 5).
HWND CreateColorOrTextureEntry(HWND bar, int32_t value, int32_t y, int32_t entryId, int16_t kind);

void DestroyChildWindows(HWND window);

// The list builders.
void RefreshLibraryEntries();
void ListLibraryObjects();
void PopulateCustomMaterialEntries();
void ListPaintCategory();
void FillMaterialLibraryPane();
// The builder of the current mode.
void RebuildLibraryList();

// The bar's scroll range maximum for `count` entries of `height` in a client `clientHeight` tall.
int32_t LibraryScrollMaximum(int32_t count, int height, int clientHeight);
// The row height of a mode's entries (47 or 94).
int LibraryRowHeight(int16_t mode);
// One scroll request of the bar (SB_LINEUP ... SB_THUMBTRACK).
void ScrollLibraryBar(HWND bar, int request, int thumb);

// The tooltip text of a file entry, from its information file.
void LibraryEntryTip(int16_t kind, const char* infoPath, char* out, size_t size);

// The object commands (6101, 6102); the dispatcher relists the objects after them.
void DeleteLibraryObject();
void EditLibraryObjectDetails();

// Draws a picture file stretched into (x, y, width, height); with `blackAsGrey` every pure black
// pixel shows as RGB(210, 210, 210). Nothing when the file cannot be read.
void DrawDibFile(HWND window, HDC dc, const char* path, int width, int height, int x, int y,
                 bool blackAsGrey = false);

// Draws the text at (10, 10) of the status bar.
void DrawStatusText(const char* text);

} // namespace workshop
